// Templates of the bandfilter and bandpass forms.
#include "res/dialogs/dialogs.h"
#include "res/resource.h"

namespace {

// Each of the twenty rows in kTemplates passes this face with point size 8, so the forms share one
// font. The name matters for more than looks: positions and sizes here are in dialog units, which
// by their usual definition are fractions of the average character size of the dialog's font (a
// quarter of its width, an eighth of its height). Another face or point size would therefore
// rescale whole forms, and captions that just fit, such as "Lower borderfrequency (Hz) :" in a
// text 94 units wide, would need checking again.
constexpr const char* kFont = "MS Sans Serif";
// The flag sets only the vertical centring; the right alignment comes from the RTEXT statement
// that each label uses. Labels carry IDC_STATIC and end just left of their field, which is what
// AfxFindFieldLabel looks for: in the L - C forms a label spans 12 + 94 = 106 and its field starts
// at 110, in the R - C forms 12 + 95 = 107 against 112. A label moved past the left edge of its
// field, or off its row, would no longer name that field.
constexpr DWORD kLabel = SS_CENTERIMAGE;   // right-aligned, vertically centred
// The same bit as kLabel under a second name, so that labels and results can be restyled apart;
// the left alignment comes from LTEXT. Every text with this style has an empty caption and a real
// id, so AfxIsProgramText holds for it and the program can write the result there. Some results
// are 10 units high beside a label of 12: a result at y 160 covers 160 to 170 and its label at y
// 158 covers 158 to 170, so they share the full 10 units and the label is still found by its row.
constexpr DWORD kResult = SS_CENTERIMAGE;  // left-aligned, vertically centred
// EDITTEXT adds WS_TABSTOP and WS_BORDER to this, so the bits of an input edit are ES_RIGHT (2048)
// + ES_AUTOHSCROLL (4096) + WS_TABSTOP (256) + WS_BORDER (1024) = 7424. The horizontal scrolling
// lets a number longer than the box be typed, which in a Windows edit control would otherwise stop
// at the visible width. An input edit ends at x 200 in both families, 110 + 90 in the L - C forms
// and 112 + 88 in the R - C forms, inside the INPUT box that ends at 6 + 204 = 210.
constexpr DWORD kEdit = ES_RIGHT | ES_AUTOHSCROLL;

// 179 Calculate L - C bandfilter
// clang-format off
constexpr DLGITEM kLcBandfilterFromCenter[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_IMPEDANCE, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_UPPER_BORDER, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE1, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE2, 110, 144, 94, 12, kResult),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE1, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE2, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDFILTER, IDC_STATIC, 234, 22, 73, 38),
    BITMAP(IDB_LC_BANDFILTER_CURVE, IDC_STATIC, 234, 108, 73, 62),
};
// clang-format on

// 180 Calculate L - C bandfilter
// clang-format off
constexpr DLGITEM kLcBandfilterFromL1[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_UPPER_BORDER, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE1, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE2, 110, 144, 94, 12, kResult),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE1, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE2, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDFILTER, IDC_STATIC, 234, 22, 73, 38),
    BITMAP(IDB_LC_BANDFILTER_CURVE, IDC_STATIC, 234, 108, 73, 62),
};
// clang-format on

// 181 Calculate L - C bandfilter
// clang-format off
constexpr DLGITEM kLcBandfilterFromL2[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_UPPER_BORDER, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE2, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE1, 110, 144, 94, 12, kResult),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE1, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE2, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDFILTER, IDC_STATIC, 234, 22, 73, 38),
    BITMAP(IDB_LC_BANDFILTER_CURVE, IDC_STATIC, 234, 108, 73, 62),
};
// clang-format on

// 182 Calculate L - C bandfilter
// clang-format off
constexpr DLGITEM kLcBandfilterFromC1[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_UPPER_BORDER, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Capacitance 1(F) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE1, 110, 144, 94, 12, kResult),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE2, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE2, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDFILTER, IDC_STATIC, 234, 22, 73, 38),
    BITMAP(IDB_LC_BANDFILTER_CURVE, IDC_STATIC, 234, 108, 73, 62),
};
// clang-format on

// 183 Calculate L - C bandfilter: its own ids for C2 (1045), L2 (1046) and C1 (1052)
// clang-format off
constexpr DLGITEM kLcBandfilterFromC2[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_UPPER_BORDER, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE1, 110, 144, 94, 12, kResult),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE2_ALT, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE1_ALT, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDFILTER, IDC_STATIC, 234, 22, 73, 38),
    BITMAP(IDB_LC_BANDFILTER_CURVE, IDC_STATIC, 234, 108, 73, 62),
};
// clang-format on

// 184 Calculate R - C bandfilter (in every R-C form control 1045 is C2)
// clang-format off
constexpr DLGITEM kRcBandfilterFrequency[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE1, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE2, 112, 40, 88, 12, kEdit),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDFILTER, IDC_STATIC, 238, 22, 67, 46),
    BITMAP(IDB_RC_BANDFILTER_CURVE, IDC_STATIC, 234, 78, 73, 47),
};
// clang-format on

// 185 Calculate R - C bandfilter
// clang-format off
constexpr DLGITEM kRcBandfilterCapacitance2[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE1, 112, 40, 88, 12, kEdit),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE2, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE2_ALT, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDFILTER, IDC_STATIC, 238, 22, 67, 46),
    BITMAP(IDB_RC_BANDFILTER_CURVE, IDC_STATIC, 234, 78, 73, 47),
};
// clang-format on

// 186 Calculate R - C bandfilter
// clang-format off
constexpr DLGITEM kRcBandfilterCapacitance1[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE1, 112, 40, 88, 12, kEdit),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE2, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE1, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDFILTER, IDC_STATIC, 238, 22, 67, 46),
    BITMAP(IDB_RC_BANDFILTER_CURVE, IDC_STATIC, 234, 78, 73, 47),
};
// clang-format on

// 187 Calculate R- C bandfilter
// clang-format off
constexpr DLGITEM kRcBandfilterResistance1[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE2, 112, 40, 88, 12, kEdit),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_RESISTANCE1, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDFILTER, IDC_STATIC, 238, 22, 67, 46),
    BITMAP(IDB_RC_BANDFILTER_CURVE, IDC_STATIC, 234, 78, 73, 47),
};
// clang-format on

// 188 Calculate R - C bandfilter
// clang-format off
constexpr DLGITEM kRcBandfilterResistance2[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE1, 112, 40, 88, 12, kEdit),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_RESISTANCE2, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDFILTER, IDC_STATIC, 238, 22, 67, 46),
    BITMAP(IDB_RC_BANDFILTER_CURVE, IDC_STATIC, 234, 78, 73, 47),
};
// clang-format on

// 189 Calculate L - C bandpass
// clang-format off
constexpr DLGITEM kLcBandpassFromCenter[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_IMPEDANCE, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_UPPER_BORDER, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE1, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE2, 110, 144, 94, 12, kResult),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE1, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE2, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_LC_BANDPASS_CURVE, IDC_STATIC, 234, 114, 73, 60),
};
// clang-format on

// 190 Calculate L - C bandpass
// clang-format off
constexpr DLGITEM kLcBandpassFromL1[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_UPPER_BORDER, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE1, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE2, 110, 144, 94, 12, kResult),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE1, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE2, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_LC_BANDPASS_CURVE, IDC_STATIC, 234, 114, 73, 60),
};
// clang-format on

// 191 Calculate L - C bandpass
// clang-format off
constexpr DLGITEM kLcBandpassFromL2[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_UPPER_BORDER, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_INDUCTANCE2, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE1, 110, 144, 94, 12, kResult),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE1, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE2, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_LC_BANDPASS_CURVE, IDC_STATIC, 234, 114, 73, 60),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
};
// clang-format on

// 192 Calculate L - C bandpass
// clang-format off
constexpr DLGITEM kLcBandpassFromC1[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_UPPER_BORDER, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Capacitance 1(F) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE1, 110, 144, 94, 12, kResult),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE2, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE2, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_LC_BANDPASS_CURVE, IDC_STATIC, 234, 114, 73, 60),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
};
// clang-format on

// 193 Calculate L - C bandpass: its own ids for C2 (1045), L2 (1046) and C1 (1052)
// clang-format off
constexpr DLGITEM kLcBandpassFromC2[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 196, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 196, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 67, BS_CENTER),
    RTEXT("Upper borderfrequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(IDC_UPPER_BORDER, 110, 22, 90, 12, kEdit),
    RTEXT("Lower borderfrequency (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    EDITTEXT(IDC_LOWER_BORDER, 110, 38, 90, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 54, 94, 12, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 110, 54, 90, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 80, 204, 112, BS_CENTER),
    RTEXT("Z (Ohms) :", IDC_STATIC, 12, 96, 94, 12, kLabel),
    LTEXT("", IDC_IMPEDANCE, 110, 96, 94, 12, kResult),
    RTEXT("Bandwidth (Hz) :", IDC_STATIC, 12, 112, 94, 12, kLabel),
    LTEXT("", IDC_BANDWIDTH, 110, 112, 94, 12, kResult),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 128, 94, 12, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 110, 128, 94, 12, kResult),
    RTEXT("Inductance 1 (H) :", IDC_STATIC, 12, 144, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE1, 110, 144, 94, 12, kResult),
    RTEXT("Inductance 2 (H) :", IDC_STATIC, 12, 158, 94, 12, kLabel),
    LTEXT("", IDC_INDUCTANCE2_ALT, 110, 160, 94, 10, kResult),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 172, 94, 12, kLabel),
    LTEXT("", IDC_CAPACITANCE1_ALT, 110, 174, 94, 10, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 184, BS_CENTER),
    BITMAP(IDB_LC_BANDPASS, IDC_STATIC, 234, 22, 73, 46),
    BITMAP(IDB_LC_BANDPASS_CURVE, IDC_STATIC, 234, 114, 73, 60),
};
// clang-format on

// 194 Calculate R - C bandpass
// clang-format off
constexpr DLGITEM kRcBandpassFrequency[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE1, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE2, 112, 40, 88, 12, kEdit),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_CENTER_FREQUENCY, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDPASS, IDC_STATIC, 234, 22, 73, 44),
    BITMAP(IDB_RC_BANDPASS_CURVE, IDC_STATIC, 234, 80, 73, 46),
};
// clang-format on

// 195 Calculate R - C bandpass
// clang-format off
constexpr DLGITEM kRcBandpassCapacitance2[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE1, 112, 40, 88, 12, kEdit),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE2, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE2_ALT, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDPASS, IDC_STATIC, 234, 22, 73, 44),
    BITMAP(IDB_RC_BANDPASS_CURVE, IDC_STATIC, 234, 80, 73, 46),
};
// clang-format on

// 196 Calculate R - C bandpass
// clang-format off
constexpr DLGITEM kRcBandpassCapacitance1[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE1, 112, 40, 88, 12, kEdit),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE2, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_CAPACITANCE1, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDPASS, IDC_STATIC, 234, 22, 73, 44),
    BITMAP(IDB_RC_BANDPASS_CURVE, IDC_STATIC, 234, 80, 73, 46),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
};
// clang-format on

// 197 Calculate R - C bandpass
// clang-format off
constexpr DLGITEM kRcBandpassResistance1[] = {
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE2, 112, 40, 88, 12, kEdit),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_RESISTANCE1, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDPASS, IDC_STATIC, 234, 22, 73, 44),
    BITMAP(IDB_RC_BANDPASS_CURVE, IDC_STATIC, 234, 80, 73, 46),
};
// clang-format on

// 198 Calculate R - C bandpass
// clang-format off
constexpr DLGITEM kRcBandpassResistance2[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 84, BS_CENTER),
    RTEXT("Centerfrequency (Hz) :", IDC_STATIC, 12, 22, 95, 13, kLabel),
    EDITTEXT(IDC_CENTER_FREQUENCY, 112, 24, 88, 12, kEdit),
    RTEXT("Resistance 1 (Ohms) :", IDC_STATIC, 12, 38, 95, 13, kLabel),
    EDITTEXT(IDC_RESISTANCE1, 112, 40, 88, 12, kEdit),
    RTEXT("Capacitance 1 (F) :", IDC_STATIC, 12, 54, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE1, 112, 56, 88, 12, kEdit),
    RTEXT("Capacitance 2 (F) :", IDC_STATIC, 12, 70, 95, 13, kLabel),
    EDITTEXT(IDC_CAPACITANCE2_ALT, 112, 72, 88, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 98, 204, 34, BS_CENTER),
    RTEXT("Resistance 2 (Ohms) :", IDC_STATIC, 12, 114, 95, 13, kLabel),
    LTEXT("", IDC_RESISTANCE2, 112, 114, 95, 13, kResult),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 124, BS_CENTER),
    BITMAP(IDB_RC_BANDPASS, IDC_STATIC, 234, 22, 73, 44),
    BITMAP(IDB_RC_BANDPASS_CURVE, IDC_STATIC, 234, 80, 73, 46),
    DEFPUSHBUTTON("Calculate", IDC_CALCULATE, 6, 138, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 138, 50, 14),
};
// clang-format on

constexpr const char* kLcBandfilter = "Calculate L - C bandfilter";
// Title of forms 184, 185, 186 and 188. Row 187 carries its own literal, with no blank before the
// hyphen, so a change made here does not reach that form. In all five forms four of the quantities
// R1, R2, C1, C2 and centre frequency are edits and the fifth is the one result. A quantity keeps
// its control id whether it is typed or calculated: IDC_RESISTANCE1 is an edit in 184 and the
// result text in 187, so the id alone does not tell which kind of control it names.
constexpr const char* kRcBandfilter = "Calculate R - C bandfilter";
// Title of forms 189 to 193, which therefore look alike in a title bar; the template id is what
// tells them apart. Form 189 starts from centre frequency, lower border and Z, the other four from
// both borders and one component. Control order differs too, and it is the tab order: 191 and 192
// list Calculate and Close last, so tabbing starts at the upper border edit, while 189, 190 and
// 193 list the buttons first. Reordering an array for tidiness would change how the form is used
// from the keyboard.
constexpr const char* kLcBandpass = "Calculate L - C bandpass";
// Title of forms 194 to 198, which repeat the fields of 184 to 188 row for row with the bandpass
// pictures in place of the bandfilter ones. Here 196 and 198 put the buttons at the end of the tab
// order, the other three at its start. Capacitance 2 has the id IDC_CAPACITANCE2_ALT in these
// forms, not the IDC_CAPACITANCE2 that the L - C forms 189 to 192 use, so code that reads or
// writes C2 has to choose the id by form. The buttons end at 138 + 14 = 152, within the form
// height of 154.
constexpr const char* kRcBandpass = "Calculate R - C bandpass";

// clang-format off
constexpr DLGTEMPLATEDATA kTemplates[] = {
    {179, FORM_DIALOG_STYLE, 0, 0, 328, 213, kLcBandfilter, kFont, 8, kLcBandfilterFromCenter},
    {180, FORM_DIALOG_STYLE, 0, 0, 328, 213, kLcBandfilter, kFont, 8, kLcBandfilterFromL1},
    {181, FORM_DIALOG_STYLE, 0, 0, 328, 213, kLcBandfilter, kFont, 8, kLcBandfilterFromL2},
    {182, FORM_DIALOG_STYLE, 0, 0, 328, 215, kLcBandfilter, kFont, 8, kLcBandfilterFromC1},
    {183, FORM_DIALOG_STYLE, 0, 0, 328, 213, kLcBandfilter, kFont, 8, kLcBandfilterFromC2},
    {184, FORM_DIALOG_STYLE, 0, 0, 328, 154, kRcBandfilter, kFont, 8, kRcBandfilterFrequency},
    {185, FORM_DIALOG_STYLE, 0, 0, 328, 154, kRcBandfilter, kFont, 8, kRcBandfilterCapacitance2},
    {186, FORM_DIALOG_STYLE, 0, 0, 328, 154, kRcBandfilter, kFont, 8, kRcBandfilterCapacitance1},
    {187, FORM_DIALOG_STYLE, 0, 0, 328, 154, "Calculate R- C bandfilter", kFont, 8,
     kRcBandfilterResistance1},
    {188, FORM_DIALOG_STYLE, 0, 0, 328, 154, kRcBandfilter, kFont, 8, kRcBandfilterResistance2},
    {189, FORM_DIALOG_STYLE, 0, 0, 328, 213, kLcBandpass, kFont, 8, kLcBandpassFromCenter},
    {190, FORM_DIALOG_STYLE, 0, 0, 328, 213, kLcBandpass, kFont, 8, kLcBandpassFromL1},
    {191, FORM_DIALOG_STYLE, 0, 0, 328, 213, kLcBandpass, kFont, 8, kLcBandpassFromL2},
    {192, FORM_DIALOG_STYLE, 0, 0, 328, 213, kLcBandpass, kFont, 8, kLcBandpassFromC1},
    {193, FORM_DIALOG_STYLE, 0, 0, 328, 213, kLcBandpass, kFont, 8, kLcBandpassFromC2},
    {194, FORM_DIALOG_STYLE, 0, 0, 328, 154, kRcBandpass, kFont, 8, kRcBandpassFrequency},
    {195, FORM_DIALOG_STYLE, 0, 0, 328, 154, kRcBandpass, kFont, 8, kRcBandpassCapacitance2},
    {196, FORM_DIALOG_STYLE, 0, 0, 328, 154, kRcBandpass, kFont, 8, kRcBandpassCapacitance1},
    {197, FORM_DIALOG_STYLE, 0, 0, 328, 154, kRcBandpass, kFont, 8, kRcBandpassResistance1},
    {198, FORM_DIALOG_STYLE, 0, 0, 328, 154, kRcBandpass, kFont, 8, kRcBandpassResistance2},
};
// clang-format on

}  // namespace

// The one name here visible to other sources; the arrays have internal linkage. The span refers to
// kTemplates without copying it, and as that table and its control arrays are constants with
// static storage, the view and pointers into it stay valid for the whole run and need no set-up
// before first use. Lengths come from the arrays themselves, so a new row or control needs no
// count changed. Ids must stay unique, since a search like AfxFindTemplateIn returns the first
// match: 187 gives the ninth row, 199 gives nullptr.
std::span<const DLGTEMPLATEDATA> BandTemplates() { return kTemplates; }
