// Templates of the coil, capacitor and resistor forms.
#include "res/dialogs/dialogs.h"
#include "res/resource.h"

namespace {

// Describes fifteen Win32 input forms as constant data: one control array per form, plus a table
// that ties each array to a dialog id, size, caption and font. A form becomes reachable only
// through its row in that table, which the accessor at the end hands out. Every form pairs
// labelled edit fields with a single, initially empty result text, a Calculate button and a Close
// button. Control ids are shared between forms and fix neither role nor unit: IDC_INDUCTANCE is a
// result in nH in form 142, an input in µH in 144 and a result in H in 149.
constexpr const char* kFont = "MS Sans Serif";
// The horizontal alignment comes from RTEXT; this value adds only the vertical centring. It lines
// captions up with the edit field beside them: in form 142 both boxes start at y 22 and are 12
// high, so both centre on 28, while in form 143 the caption centres on 22 + 13/2 = 28.5 and its
// field on 24 + 12/2 = 30. A static text with SS_CENTERIMAGE stays on one line and doesn't wrap,
// so a longer caption is cut off at the box edge. The multi-line CTEXT notes are declared without
// it for that reason.
constexpr DWORD kLabel = SS_CENTERIMAGE;   // right-aligned, vertically centred
// Same bits as kLabel, kept under a separate name because it goes with LTEXT, which supplies the
// left alignment. The result starts just right of its caption: in form 142 the caption ends at 12
// + 94 = 106 and the result begins at 110. These controls hold an empty string in the template and
// have a real id instead of IDC_STATIC, so that code can find them and set their text. The value
// has to fit on one line, roughly 23 average characters in a box 94 or 95 units wide, since the
// style rules out wrapping.
constexpr DWORD kResult = SS_CENTERIMAGE;  // left-aligned, vertically centred
// Used by every edit field in these forms. ES_AUTOHSCROLL lets the text scroll sideways; without
// it, typing stops once the visible width is full, which would be about 10 characters in the
// 40-wide fields. ES_RIGHT puts numbers flush right. There is no ES_NUMBER, because that style
// accepts digits only and would block the decimal point in entries such as 0.0155, the value form
// 155 quotes for copper. The control therefore doesn't filter letters or blank input, and whoever
// reads the text has to deal with both.
constexpr DWORD kEdit = ES_RIGHT | ES_AUTOHSCROLL;

// 142 Inductance of coils
// clang-format off
constexpr DLGITEM kInductanceOfCoils[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 122, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 122, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Diameter of winding (cm) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_DIAMETER, 110, 22, 40, 12, kEdit),
    RTEXT("Length of winding (cm) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LENGTH, 110, 38, 40, 12, kEdit),
    RTEXT("Number of windings :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_WINDINGS, 110, 54, 40, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 36, BS_CENTER),
    RTEXT("Inductance (nH) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 96, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 108, BS_CENTER),
    BITMAP(IDB_COIL, IDC_STATIC, 224, 28, 91, 77),
};
// clang-format on

// 143 Calculate required number of windings
// clang-format off
constexpr DLGITEM kRequiredWindings[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 118, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 118, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Diameter of winding (cm) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_DIAMETER, 112, 24, 40, 12, kEdit),
    RTEXT("Length of winding (cm) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_LENGTH, 112, 40, 40, 12, kEdit),
    RTEXT("Inductance (nH) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 56, 40, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 78, 204, 34, BS_CENTER),
    RTEXT("Required number of windings :", IDC_STATIC, 10, 92, 95, 13, kLabel),
    LTEXT("", IDC_WINDINGS, 110, 92, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 104, BS_CENTER),
    BITMAP(IDB_COIL, IDC_STATIC, 224, 24, 93, 78),
};
// clang-format on

// 144 Calculate XL
// clang-format off
constexpr DLGITEM kInductiveReactance[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Frequency (MHz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 22, 40, 12, kEdit),
    RTEXT("Inductance (µH) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 38, 40, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("XL (Ohms) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_XL, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 94, BS_CENTER),
    BITMAP(IDB_XL_GRAPH, IDC_STATIC, 234, 22, 73, 73),
};
// clang-format on

// 145 Calculate Q of a coil
// clang-format off
constexpr DLGITEM kCoilQuality[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 54, BS_CENTER),
    RTEXT("XL (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_XL, 112, 22, 40, 12, kEdit),
    RTEXT("R (Ohms) :", IDC_STATIC, 12, 40, 94, 12, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 40, 40, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Q :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_Q, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 94, BS_CENTER),
    CTEXT("\"R\" is the result of the loss of the coils wire,mainly depending on its length "
          "and on the kind of material (copper,silver...).",
          IDC_STATIC, 224, 22, 92, 54),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
};
// clang-format on

// 146 Calculate inductance of a straight wire
// clang-format off
constexpr DLGITEM kStraightWireInductance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Length of wire (m) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_LENGTH, 112, 24, 54, 12, kEdit),
    RTEXT("Diameter of wire (mm) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_DIAMETER, 112, 40, 54, 12, kEdit),
    RTEXT("Hight above ground (m) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_HEIGHT, 112, 56, 54, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 78, 204, 34, BS_CENTER),
    RTEXT("Inductance of wire (µH) :", IDC_STATIC, 10, 92, 95, 13, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 92, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 104, BS_CENTER),
    BITMAP(IDB_STRAIGHT_WIRE, IDC_STATIC, 222, 32, 97, 62),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 118, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 118, 50, 14),
};
// clang-format on

// 147 Calculate inductance of a parallel line
// clang-format off
constexpr DLGITEM kParallelLineInductance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Length of line (m) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_LINE_LENGTH, 112, 24, 54, 12, kEdit),
    RTEXT("Diameter of line (mm) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_LINE_DIAMETER, 112, 40, 54, 12, kEdit),
    RTEXT("Distance between wires (mm) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_DISTANCE, 112, 56, 54, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 78, 204, 34, BS_CENTER),
    RTEXT("Inductance of line (µH) :", IDC_STATIC, 10, 92, 95, 13, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 92, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 102, 104, BS_CENTER),
    BITMAP(IDB_PARALLEL_LINE, IDC_STATIC, 232, 24, 75, 77),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 118, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 118, 50, 14),
};
// clang-format on

// 148 Calculate inductance of coaxline
// clang-format off
constexpr DLGITEM kCoaxInductance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Length of line (m) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_LINE_LENGTH, 112, 24, 54, 12, kEdit),
    RTEXT("Diameter of wire (mm) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_DIAMETER, 112, 40, 54, 12, kEdit),
    RTEXT("Diameter of shield (mm) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_SHIELD_DIAMETER, 112, 56, 54, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 78, 204, 34, BS_CENTER),
    RTEXT("Inductance of coax (µH) :", IDC_STATIC, 10, 92, 95, 13, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 92, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 102, 124, BS_CENTER),
    BITMAP(IDB_COAX, IDC_STATIC, 228, 22, 83, 78),
    CTEXT("Calculation is oly reliable if D and d << l", IDC_STATIC, 224, 112, 92, 16),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 118, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 118, 50, 14),
};
// clang-format on

// 149 Calculate inductance of AF - chokes
// clang-format off
constexpr DLGITEM kChokeInductance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Number of windings :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_WINDINGS, 112, 24, 54, 12, kEdit),
    RTEXT("Cross-section of core (cm^2) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_CROSS_SECTION, 112, 40, 54, 12, kEdit),
    RTEXT("Gap (mm) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_GAP, 112, 56, 54, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 78, 204, 34, BS_CENTER),
    RTEXT("Inductance of choke (H) :", IDC_STATIC, 10, 92, 95, 13, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 92, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_CHOKE, IDC_STATIC, 234, 24, 72, 73),
    CTEXT("Calculation is oly reliable if core is of dynamo-sheetmetal type 4,and gap >=0.5mm. ",
          IDC_STATIC, 224, 106, 92, 24),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 118, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 118, 50, 14),
};
// clang-format on

// 150 Calculate XC
// clang-format off
constexpr DLGITEM kCapacitiveReactance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 22, 88, 12, kEdit),
    RTEXT("Capacitance (pF) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE, 112, 38, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("XC (Ohms) :", IDC_STATIC, 12, 82, 95, 13, kLabel),
    LTEXT("", IDC_XC, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 214, 8, 112, 100, BS_CENTER),
    BITMAP(IDB_XC_GRAPH, IDC_STATIC, 218, 16, 104, 87),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
};
// clang-format on

// 151 Calculate homebrew capacitors
// clang-format off
constexpr DLGITEM kHomebrewCapacitors[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Surface of 1 plate (cm°2) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_PLATE_SURFACE, 112, 24, 88, 12, kEdit),
    RTEXT("Distance between plates(cm) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_PLATE_DISTANCE, 112, 40, 88, 12, kEdit),
    RTEXT("Number of plates :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_PLATE_COUNT, 112, 56, 88, 12, kEdit),
    RTEXT("Dielectric constant :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_DIELECTRIC, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Capacitance (pF) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_PLATES, IDC_STATIC, 234, 22, 75, 62),
    CTEXT("Dielectric constants : Air=1 , Trolitul=2.2 , Vulcanite=3 , Glass=6 , Calit=6.5 , "
          "Glimmer=7 , Condensa C=80.  ",
          IDC_STATIC, 224, 96, 92, 34),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
};
// clang-format on

// 152 Calculate capacitance of a straight wire
// clang-format off
constexpr DLGITEM kStraightWireCapacitance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Length of wire (cm) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_LENGTH, 112, 24, 54, 12, kEdit),
    RTEXT("Diameter of wire (cm) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_DIAMETER, 112, 40, 54, 12, kEdit),
    RTEXT("Hight above ground (cm) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_HEIGHT, 112, 56, 54, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 78, 204, 34, BS_CENTER),
    RTEXT("Capacitance of wire (pF) :", IDC_STATIC, 10, 92, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE, 110, 92, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 104, BS_CENTER),
    BITMAP(IDB_STRAIGHT_WIRE, IDC_STATIC, 222, 32, 97, 62),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 118, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 118, 50, 14),
};
// clang-format on

// 153 Calculate capacitance of a parallel line
// clang-format off
constexpr DLGITEM kParallelLineCapacitance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 100, BS_CENTER),
    RTEXT("Length of line (cm) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_LINE_LENGTH, 112, 24, 88, 12, kEdit),
    RTEXT("Diameter of wires (cm) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_DIAMETER, 112, 40, 88, 12, kEdit),
    RTEXT("Hight above ground (cm) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_HEIGHT, 112, 56, 88, 12, kEdit),
    RTEXT("Dielectric constant :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_DIELECTRIC, 112, 72, 88, 12, kEdit),
    RTEXT("Distance between wires (cm) :", IDC_STATIC, 12, 88, 95, 13, kLabel),
    EDITTEXT(IDC_WIRE_DISTANCE, 112, 88, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 114, 204, 34, BS_CENTER),
    RTEXT("Capacitance of line (pF) :", IDC_STATIC, 12, 130, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE, 112, 130, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 102, 140, BS_CENTER),
    BITMAP(IDB_PARALLEL_LINE, IDC_STATIC, 232, 22, 75, 77),
    CTEXT("Dielectric constants : Air=1 , Trolitul=2.2 , Vulcanite=3 , Glass=6 , Calit=6.5 , "
          "Glimmer=7 , Condensa C=80.",
          IDC_STATIC, 224, 114, 92, 32),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 154, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 154, 50, 14),
};
// clang-format on

// 154 Calculate capacitance of a coax line
// clang-format off
constexpr DLGITEM kCoaxCapacitance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Length of line (cm) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_LINE_LENGTH, 112, 24, 88, 12, kEdit),
    RTEXT("Diameter of wire (cm) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_DIAMETER, 112, 40, 88, 12, kEdit),
    RTEXT("Diameter of shield (cm) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_SHIELD_DIAMETER, 112, 56, 88, 12, kEdit),
    RTEXT("Dielectric constant :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_DIELECTRIC, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Capacitance of coax (pF) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 102, 144, BS_CENTER),
    BITMAP(IDB_COAX, IDC_STATIC, 228, 22, 83, 78),
    CTEXT("Dielectric constants : Air=1 , Trolitul=2.2 , Vulcanite=3 , Glass=6 , Calit=6.5 , "
          "Glimmer=7 , Condensa C=80.  ",
          IDC_STATIC, 224, 114, 92, 32),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
};
// clang-format on

// 155 Calculate resistance
// clang-format off
constexpr DLGITEM kWireResistance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Length of wire (m) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_LENGTH, 112, 24, 40, 12, kEdit),
    RTEXT("Diameter of wire (mm) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_DIAMETER, 112, 40, 40, 12, kEdit),
    RTEXT("Specific resistance (Ohms) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_SPECIFIC_RESISTANCE, 112, 56, 40, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 78, 204, 34, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 10, 92, 95, 13, kLabel),
    LTEXT("", IDC_WIRE_RESISTANCE, 110, 92, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RESISTANCE_WIRE, IDC_STATIC, 240, 22, 63, 49),
    // The runs of blanks (17, then 12) break the centred text into lines.
    CTEXT("Specific resistance of some                 metals (Ohms) :            "
          "Silver=0.015 , Copper=0.0155 , Aluminium=0.025 , Iron=0.0871",
          IDC_STATIC, 224, 80, 94, 50),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 118, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 118, 50, 14),
};
// clang-format on

// 156 Calculate maximal current of resistors
// clang-format off
constexpr DLGITEM kMaximalCurrent[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Diameter of wire (mm) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_DIAMETER, 112, 22, 40, 12, kEdit),
    RTEXT("Material's constant :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_MATERIAL_CONSTANT, 112, 38, 40, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Maximal current (A) :", IDC_STATIC, 12, 82, 95, 13, kLabel),
    LTEXT("", IDC_MAX_CURRENT, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 94, BS_CENTER),
    BITMAP(IDB_RESISTANCE_WIRE, IDC_STATIC, 240, 24, 63, 49),
    CTEXT("Material's constant for copper = 60.", IDC_STATIC, 232, 80, 80, 18),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
};
// clang-format on

// clang-format off
constexpr DLGTEMPLATEDATA kTemplates[] = {
    {142, FORM_DIALOG_STYLE, 0, 0, 328, 141, "Inductance of coils", kFont, 8, kInductanceOfCoils},
    {143, FORM_DIALOG_STYLE, 0, 0, 326, 138, "Calculate required number of windings", kFont, 8,
     kRequiredWindings},
    {144, FORM_DIALOG_STYLE, 0, 0, 326, 127, "Calculate XL", kFont, 8, kInductiveReactance},
    {145, FORM_DIALOG_STYLE, 0, 0, 328, 127, "Calculate Q of a coil", kFont, 8, kCoilQuality},
    {146, FORM_DIALOG_STYLE, 0, 0, 328, 138, "Calculate inductance of a straight wire", kFont, 8,
     kStraightWireInductance},
    {147, FORM_DIALOG_STYLE, 0, 0, 326, 138, "Calculate inductance of a parallel line", kFont, 8,
     kParallelLineInductance},
    {148, FORM_DIALOG_STYLE, 0, 0, 326, 138, "Calculate inductance of coaxline", kFont, 8,
     kCoaxInductance},
    {149, FORM_DIALOG_STYLE, 0, 0, 328, 137, "Calculate inductance of AF - chokes", kFont, 8,
     kChokeInductance},
    {150, FORM_DIALOG_STYLE, 0, 0, 328, 127, "Calculate XC", kFont, 8, kCapacitiveReactance},
    {151, FORM_DIALOG_STYLE, 0, 0, 328, 157, "Calculate homebrew capacitors", kFont, 8,
     kHomebrewCapacitors},
    {152, FORM_DIALOG_STYLE, 0, 0, 328, 137, "Calculate capacitance of a straight wire", kFont, 8,
     kStraightWireCapacitance},
    {153, FORM_DIALOG_STYLE, 0, 0, 326, 170, "Calculate capacitance of a parallel line", kFont, 8,
     kParallelLineCapacitance},
    {154, FORM_DIALOG_STYLE, 0, 0, 326, 154, "Calculate capacitance of a coax line", kFont, 8,
     kCoaxCapacitance},
    {155, FORM_DIALOG_STYLE, 0, 0, 328, 137, "Calculate resistance", kFont, 8, kWireResistance},
    {156, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate maximal current of resistors", kFont, 8,
     kMaximalCurrent},
};
// clang-format on

}  // namespace

// The sole way out of this file, as everything else sits in the unnamed namespace. The span copies
// nothing: it views a constant array with static storage duration, so it and the item arrays
// behind it stay valid for the whole run. Its length follows the table, so a new form needs its
// array and a row but no change here. Rows run in ascending id order from 142 to 156, yet the
// position is not the id: form 150 is at index 8. A row's height must also cover its lowest
// control, as in form 153, where the buttons end at 154 + 14 = 168 of 170.
std::span<const DLGTEMPLATEDATA> ComponentTemplates() { return kTemplates; }
