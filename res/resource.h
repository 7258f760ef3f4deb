// Resource ids: dialog templates, controls, pictures, icons and strings.
#pragma once

// Dialog templates. A calculation form's number is its template id.
#define IDD_ABOUTBOX 100
#define IDD_KALVEX_DIALOG 102

// Strings and system menu.
#define IDS_ABOUTBOX 101
#define IDM_ABOUTBOX 0x0010

// Icons.
#define IDR_MAINFRAME 128
#define IDI_CATEGORY 139
#define IDI_GROUP 140
#define IDI_LEAF 141

// Pictures (bitmaps shown by the forms).
#define IDB_CHOKE 200
#define IDB_COIL 201
#define IDB_XL_GRAPH 202
#define IDB_XC_GRAPH 203
#define IDB_RC_LOWPASS 206
#define IDB_LOWPASS_CURVE 207
#define IDB_LR_LOWPASS 208
#define IDB_LC_LOWPASS 209
#define IDB_LOWPASS_DOUBLE 210
#define IDB_LOWPASS_DOUBLE_CURVE 211
#define IDB_HIGHPASS_CURVE 212
#define IDB_RC_HIGHPASS 213
#define IDB_LR_HIGHPASS 214
#define IDB_LC_HIGHPASS 215
#define IDB_HIGHPASS_DOUBLE 216
#define IDB_HIGHPASS_DOUBLE_CURVE 217
#define IDB_LC_BANDFILTER 218
#define IDB_LC_BANDFILTER_CURVE 219
#define IDB_LC_BANDPASS 220
#define IDB_LC_BANDPASS_CURVE 221
#define IDB_RC_BANDPASS 222
#define IDB_RC_BANDPASS_CURVE 224
#define IDB_COAX 225
#define IDB_PARALLEL_LINE 226
#define IDB_RC_BANDFILTER 227
#define IDB_RC_BANDFILTER_CURVE 228
#define IDB_PLATES 229
#define IDB_STRAIGHT_WIRE 230
#define IDB_RESISTANCE_WIRE 231

// Controls of the main window.
#define IDC_TOPICS 1011
#define IDC_GOTO_SELECTION 1015

// Controls of the calculation forms. Where forms reuse an id for another
// quantity, an alias below names it for them.
#define IDC_DIAMETER 1017
#define IDC_LENGTH 1018
#define IDC_WINDINGS 1019
#define IDC_INDUCTANCE 1020
#define IDC_XL 1021
#define IDC_CALCULATE 1022
#define IDC_FREQUENCY 1023
#define IDC_RESISTANCE 1024
#define IDC_Q 1025
#define IDC_HEIGHT 1026
#define IDC_LINE_LENGTH 1027
#define IDC_LINE_DIAMETER 1028
#define IDC_DISTANCE 1029
#define IDC_SHIELD_DIAMETER 1030
#define IDC_CROSS_SECTION 1031
#define IDC_GAP 1032
#define IDC_CAPACITANCE 1033
#define IDC_XC 1034
#define IDC_PLATE_SURFACE 1035
#define IDC_PLATE_DISTANCE 1036
#define IDC_PLATE_COUNT 1037
#define IDC_DIELECTRIC 1038
#define IDC_WIRE_DISTANCE 1039
#define IDC_MATERIAL_CONSTANT 1040
#define IDC_MAX_CURRENT 1041
#define IDC_FREQUENCY1 1042
#define IDC_INDUCTANCE1 1044
#define IDC_INDUCTANCE2 1045
#define IDC_CAPACITANCE1 1046
#define IDC_BORDER_FREQUENCY 1047
#define IDC_CENTER_FREQUENCY 1048
#define IDC_LOWER_BORDER 1049
#define IDC_UPPER_BORDER 1050
#define IDC_CAPACITANCE2 1051
#define IDC_CAPACITANCE1_ALT 1052  // C1 of forms 183 and 193
#define IDC_BANDWIDTH 1053
#define IDC_RESISTANCE1 1053
#define IDC_RESISTANCE2 1054

// The same controls for other quantities.
#define IDC_IMPEDANCE 1024               // Z of the L-C sections and the L-C band forms
#define IDC_DOUBLEFILTER_IMPEDANCE 1034  // Z of the doublefilters
#define IDC_SPECIFIC_RESISTANCE 1038     // of the wire, form 155
#define IDC_WIRE_RESISTANCE 1039         // the result of form 155
#define IDC_CAPACITANCE2_ALT 1045        // C2 of forms 178, 183, 193 and the R-C band forms
#define IDC_INDUCTANCE2_ALT 1046         // L2 of forms 183 and 193
