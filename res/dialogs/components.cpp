// Templates of the coil, capacitor and resistor forms.
#include "dialogs.h"
#include "resource.h"

namespace {

constexpr const char* kFont = "MS Sans Serif";
constexpr DWORD kLabel = SS_CENTERIMAGE;                // right-aligned, vertically centred
constexpr DWORD kResult = SS_CENTERIMAGE;               // left-aligned, vertically centred
constexpr DWORD kEdit = ES_RIGHT | ES_AUTOHSCROLL;

// 142 Inductance of coils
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

// 143 Calculate required number of windings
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

// 144 Calculate XL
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

// 145 Calculate Q of a coil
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

// 146 Calculate inductance of a straight wire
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

// 147 Calculate inductance of a parallel line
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

// 148 Calculate inductance of coaxline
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

// 149 Calculate inductance of AF - chokes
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
};

}  // namespace

std::span<const DLGTEMPLATEDATA> ComponentTemplates() { return kTemplates; }
