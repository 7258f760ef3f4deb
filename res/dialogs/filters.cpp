// Templates of the highpass, lowpass and doublefilter forms.
#include "res/dialogs/dialogs.h"
#include "res/resource.h"

namespace {

// Each row of kTemplates names this face, followed by 8. Dialog coordinates are not pixels:
// Windows scales them from the dialog font, a horizontal unit being a quarter of the average
// character width and a vertical unit an eighth of the character height. With characters 6 pixels
// wide and 13 high, the 328 by 146 form of 157 gets a client area of about 492 by 237 pixels.
// Another face or size therefore resizes and moves the controls of these forms together, while the
// bitmaps keep their own pixel size unless they are stretched to fit.
constexpr const char* kFont = "MS Sans Serif";
// The right alignment comes from RTEXT, not from this value, which holds only the vertical
// centring; used with LTEXT it would give left-aligned text. A label and its field share y and
// height in the single filter forms, so centring puts both texts on one line. In 158 the label
// spans x 12 to 106 (12 + 94) and the edit field starts at 112, which leaves a gap of 6 units. The
// style also keeps the text on a single line, so a longer label is not wrapped within its
// rectangle and needs a wider one.
constexpr DWORD kLabel = SS_CENTERIMAGE;   // right-aligned, vertically centred
// Same value as kLabel, kept apart so that labels and results can be restyled separately; the left
// alignment comes from LTEXT. Results are static texts, so the user can't type in them, and unlike
// the labels with IDC_STATIC they carry an id of their own through which code can fill them. A
// quantity keeps its id when it changes sides: IDC_FREQUENCY is a result in 157 and an edit field
// in 158. Code that handles several forms must therefore know from the form, not from the id,
// whether it reads or writes a control.
constexpr DWORD kResult = SS_CENTERIMAGE;  // left-aligned, vertically centred
// ES_AUTOHSCROLL lets a number grow past the visible width of the field; without it Windows stops
// accepting characters once the field is full, which matters for values with many decimals, such
// as small capacitances in farads. ES_RIGHT sets the digits against the right edge. In 158 that
// edge is at x 204 (112 + 92), the same as for the result fields below it (110 + 94). The order of
// the items in an array is also the tab order in Windows, so moving an edit field to another line
// changes how the keyboard steps through the form.
constexpr DWORD kEdit = ES_RIGHT | ES_AUTOHSCROLL;

// Control 1024 is Z in the L-C sections (IDC_IMPEDANCE) and R elsewhere;
// 1045 is L2 in 167 but C2 in 178 (IDC_CAPACITANCE2_ALT).

// 157 Calculate L - C highpass: f and Z from L and C
// clang-format off
constexpr DLGITEM kLcHighpassFromLc[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 22, 84, 12, kEdit),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE, 112, 38, 84, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 56, BS_CENTER),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_FREQUENCY, 110, 82, 94, 12, kResult),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 100, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 100, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LC_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 128, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 128, 50, 14),
};
// clang-format on

// 158 Calculate L - C highpass: C and Z from L and f
// clang-format off
constexpr DLGITEM kLcHighpassFromLf[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 56, BS_CENTER),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE, 110, 82, 94, 12, kResult),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 100, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 100, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LC_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 128, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 128, 50, 14),
};
// clang-format on

// 159 Calculate L - C highpass: L and Z from C and f
// clang-format off
constexpr DLGITEM kLcHighpassFromCf[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 56, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 82, 94, 12, kResult),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 100, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 100, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LC_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 128, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 128, 50, 14),
};
// clang-format on

// 160 Calculate L - C highpass: L and C from Z and f
// clang-format off
constexpr DLGITEM kLcHighpassFromZf[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 128, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 128, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_IMPEDANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 56, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 82, 94, 12, kResult),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 100, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE, 110, 100, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LC_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
};
// clang-format on

// 161 Calculate R - C highpass: f from R and C
// clang-format off
constexpr DLGITEM kRcHighpassFrequency[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_FREQUENCY, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_RC_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
};
// clang-format on

// 162 Calculate R - C highpass: C from R and f
// clang-format off
constexpr DLGITEM kRcHighpassCapacitance[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_RC_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
};
// clang-format on

// 163 Calculate R - C highpass: R from C and f
// clang-format off
constexpr DLGITEM kRcHighpassResistance[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_RESISTANCE, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_RC_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
};
// clang-format on

// 164 Calculate L - R highpass: f from R and L
// clang-format off
constexpr DLGITEM kLrHighpassFrequency[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_FREQUENCY, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LR_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
};
// clang-format on

// 165 Calculate L - R highpass: R from L and f
// clang-format off
constexpr DLGITEM kLrHighpassResistance[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_RESISTANCE, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LR_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
};
// clang-format on

// 166 Calculate L - R highpass: L from R and f
// clang-format off
constexpr DLGITEM kLrHighpassInductance[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LR_HIGHPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_HIGHPASS_CURVE, IDC_STATIC, 234, 70, 73, 46),
};
// clang-format on

// 167 Calculate L - C highpass doublefilter
// clang-format off
constexpr DLGITEM kHighpassDoublefilter[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 8, 164, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 164, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Frequency 1 (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_FREQUENCY1, 112, 24, 88, 12, kEdit),
    RTEXT("Border frequency (Hz) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_BORDER_FREQUENCY, 112, 40, 88, 12, kEdit),
    RTEXT("Resistance at output (Ohms) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 56, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 78, 204, 82, BS_CENTER),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 10, 92, 95, 13, kLabel),
    LTEXT("", IDC_INDUCTANCE1, 110, 92, 95, 13, kResult),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 10, 108, 95, 13, kLabel),
    LTEXT("", IDC_INDUCTANCE2, 110, 108, 95, 13, kResult),
    RTEXT("Capacitance (F) :", IDC_STATIC, 10, 124, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE, 110, 124, 95, 13, kResult),
    RTEXT("Z (Ohms) :", IDC_STATIC, 10, 140, 95, 13, kLabel),
    LTEXT("", IDC_DOUBLEFILTER_IMPEDANCE, 110, 140, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 152, BS_CENTER),
    BITMAP(IDB_HIGHPASS_DOUBLE, IDC_STATIC, 234, 24, 73, 43),
    BITMAP(IDB_HIGHPASS_DOUBLE_CURVE, IDC_STATIC, 234, 96, 73, 46),
};
// clang-format on

// 168 Calculate L - C lowpass: f and Z from L and C
// clang-format off
constexpr DLGITEM kLcLowpassFromLc[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 128, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 128, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 22, 84, 12, kEdit),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE, 112, 38, 84, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 56, BS_CENTER),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_FREQUENCY, 110, 82, 94, 12, kResult),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 100, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 100, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LC_LOWPASS, IDC_STATIC, 234, 24, 73, 46),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 238, 72, 66, 44),
};
// clang-format on

// 169 Calculate L - C lowpass: L and Z from C and f
// clang-format off
constexpr DLGITEM kLcLowpassFromCf[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 56, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 82, 94, 12, kResult),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 100, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 100, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LC_LOWPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 238, 70, 66, 44),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 128, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 128, 50, 14),
};
// clang-format on

// 170 Calculate L - C lowpass: C and Z from L and f
// clang-format off
constexpr DLGITEM kLcLowpassFromLf[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 128, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 128, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 56, BS_CENTER),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE, 110, 82, 94, 12, kResult),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 100, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 100, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LC_LOWPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 238, 70, 66, 44),
};
// clang-format on

// 171 Calculate L - C lowpass: L and C from Z and f
// clang-format off
constexpr DLGITEM kLcLowpassFromZf[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_IMPEDANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 56, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 82, 94, 12, kResult),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 100, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE, 110, 100, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LC_LOWPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 238, 70, 66, 44),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 128, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 128, 50, 14),
};
// clang-format on

// 172 Calculate R - C lowpass: f from R and C
// clang-format off
constexpr DLGITEM kRcLowpassFrequency[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_FREQUENCY, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_RC_LOWPASS, IDC_STATIC, 236, 22, 67, 45),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 236, 68, 66, 49),
};
// clang-format on

// 173 Calculate R - C lowpass: C from R and f
// clang-format off
constexpr DLGITEM kRcLowpassCapacitance[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_RC_LOWPASS, IDC_STATIC, 238, 20, 67, 45),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 238, 66, 66, 49),
};
// clang-format on

// 174 Calculate R - C lowpass: R from C and f
// clang-format off
constexpr DLGITEM kRcLowpassResistance[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Capacitance (F) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_RESISTANCE, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_RC_LOWPASS, IDC_STATIC, 238, 20, 67, 45),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 238, 66, 66, 49),
};
// clang-format on

// 175 Calculate L - R lowpass: f from R and L
// clang-format off
constexpr DLGITEM kLrLowpassFrequency[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_FREQUENCY, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LR_LOWPASS, IDC_STATIC, 234, 20, 75, 47),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 238, 70, 67, 45),
};
// clang-format on

// 176 Calculate L - R lowpass: L from R and f
// clang-format off
constexpr DLGITEM kLrLowpassInductance[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LR_LOWPASS, IDC_STATIC, 234, 20, 75, 47),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 238, 70, 67, 45),
};
// clang-format on

// 177 Calculate R - L lowpass: R from L and f
// clang-format off
constexpr DLGITEM kLrLowpassResistance[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 52, BS_CENTER),
    RTEXT("Inductance (H) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE, 112, 22, 92, 12, kEdit),
    RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_FREQUENCY, 112, 38, 92, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Resistance (Ohms) :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", IDC_RESISTANCE, 110, 82, 94, 12, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 114, BS_CENTER),
    BITMAP(IDB_LR_LOWPASS, IDC_STATIC, 234, 20, 75, 47),
    BITMAP(IDB_LOWPASS_CURVE, IDC_STATIC, 238, 70, 67, 45),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
};
// clang-format on

// 178 Calculate L - C lowpass doublefilter
// clang-format off
constexpr DLGITEM kLowpassDoublefilter[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Frequency 1 (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_FREQUENCY1, 112, 24, 88, 12, kEdit),
    RTEXT("Border frequency  (Hz) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_BORDER_FREQUENCY, 112, 40, 88, 12, kEdit),
    RTEXT("Resistance at output (Ohms) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE, 112, 56, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 78, 204, 82, BS_CENTER),
    RTEXT("Inductance  (H) :", IDC_STATIC, 10, 92, 95, 13, kLabel),
    LTEXT("", IDC_INDUCTANCE, 110, 92, 95, 13, kResult),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 10, 108, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE1, 110, 108, 95, 13, kResult),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 10, 124, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE2_ALT, 110, 124, 95, 13, kResult),
    RTEXT("Z (Ohms) :", IDC_STATIC, 10, 140, 95, 13, kLabel),
    LTEXT("", IDC_DOUBLEFILTER_IMPEDANCE, 110, 140, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 152, BS_CENTER),
    BITMAP(IDB_LOWPASS_DOUBLE, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_LOWPASS_DOUBLE_CURVE, IDC_STATIC, 234, 98, 73, 46),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 8, 164, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 164, 50, 14),
};
// clang-format on

// clang-format off
constexpr DLGTEMPLATEDATA kTemplates[] = {
    {157, FORM_DIALOG_STYLE, 0, 0, 328, 146, "Calculate L - C highpass", kFont, 8,
     kLcHighpassFromLc},
    {158, FORM_DIALOG_STYLE, 0, 0, 328, 146, "Calculate L - C highpass", kFont, 8,
     kLcHighpassFromLf},
    {159, FORM_DIALOG_STYLE, 0, 0, 328, 146, "Calculate L - C highpass", kFont, 8,
     kLcHighpassFromCf},
    {160, FORM_DIALOG_STYLE, 0, 0, 328, 145, "Calculate L - C highpass", kFont, 8,
     kLcHighpassFromZf},
    {161, FORM_DIALOG_STYLE, 0, 0, 328, 127, "Calculate R - C highpass", kFont, 8,
     kRcHighpassFrequency},
    {162, FORM_DIALOG_STYLE, 0, 0, 328, 127, "Calculate R - C highpass", kFont, 8,
     kRcHighpassCapacitance},
    {163, FORM_DIALOG_STYLE, 0, 0, 328, 127, "Calculate R - C highpass", kFont, 8,
     kRcHighpassResistance},
    {164, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate L - R highpass", kFont, 8,
     kLrHighpassFrequency},
    {165, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate L - R highpass", kFont, 8,
     kLrHighpassResistance},
    {166, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate L - R highpass", kFont, 8,
     kLrHighpassInductance},
    {167, FORM_DIALOG_STYLE, 0, 0, 328, 183, "Calculate L - C highpass doublefilter", kFont, 8,
     kHighpassDoublefilter},
    {168, FORM_DIALOG_STYLE, 0, 0, 342, 145, "Calculate L - C lowpass", kFont, 8, kLcLowpassFromLc},
    {169, FORM_DIALOG_STYLE, 0, 0, 328, 146, "Calculate L - C lowpass", kFont, 8, kLcLowpassFromCf},
    {170, FORM_DIALOG_STYLE, 0, 0, 328, 146, "Calculate L - C lowpass", kFont, 8, kLcLowpassFromLf},
    {171, FORM_DIALOG_STYLE, 0, 0, 328, 146, "Calculate L - C lowpass", kFont, 8, kLcLowpassFromZf},
    {172, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate R - C lowpass", kFont, 8,
     kRcLowpassFrequency},
    {173, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate R - C lowpass", kFont, 8,
     kRcLowpassCapacitance},
    {174, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate R - C lowpass", kFont, 8,
     kRcLowpassResistance},
    {175, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate L - R lowpass", kFont, 8,
     kLrLowpassFrequency},
    {176, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate L - R lowpass", kFont, 8,
     kLrLowpassInductance},
    {177, FORM_DIALOG_STYLE, 0, 0, 328, 125, "Calculate R - L lowpass", kFont, 8,
     kLrLowpassResistance},
    {178, FORM_DIALOG_STYLE, 0, 0, 328, 181, "Calculate L - C lowpass doublefilter", kFont, 8,
     kLowpassDoublefilter},
};
// clang-format on

}  // namespace

// The span refers to kTemplates itself, without a copy; the table has static storage, so pointers
// to its rows stay valid for the whole run. Its length comes from the array type, now 22 rows with
// ids 157 to 178, so an added row is counted without further change. A new control array is
// reachable only once a row pairs it with an id. AfxFindDialogTemplate asks the shell and
// component families first, so an id used there as well would hide the row here. The unnamed
// namespace lets shell.cpp have its own kTemplates.
std::span<const DLGTEMPLATEDATA> FilterTemplates() { return kTemplates; }
