#include "tests/forms/templates/form_layouts.h"

#include <algorithm>
#include <utility>

namespace {

// A field as a family's tables name it: its label and its control.
struct Quantity {
    std::string label;
    int id;
};

struct Row {
    int label, edit;  // y of the label and of its field
};

struct Point {
    int x, y;
};

// The labels of a family: how wide and high its tables make them.
struct LabelSize {
    Extent width, height;
};

std::vector<int> TabOrder(const std::vector<Quantity>& inputs, bool buttonsFirst) {
    std::vector<int> order;
    if (buttonsFirst) order = {kCalculate, kClose};
    for (const Quantity& input : inputs) order.push_back(input.id);
    if (!buttonsFirst) order.insert(order.end(), {kCalculate, kClose});
    return order;
}

// What every form has: its frame, the three group boxes and the two buttons,
// "Close" at x 160 on the row of "Calculate", both 50 x 14.
FormLayout Frame(unsigned form, std::string title, Point size, Rect input, Rect output,
                 Rect overview, Point calculate, bool labelsCentred) {
    FormLayout layout;
    layout.form = form;
    layout.title = std::move(title);
    layout.width = size.x;
    layout.height = size.y;
    layout.input = input;
    layout.output = output;
    layout.overview = overview;
    layout.calculate = {calculate.x, calculate.y, 50, 14};
    layout.close = {160, calculate.y, 50, 14};
    layout.labelsCentred = labelsCentred;
    return layout;
}

// Fields one per row, top to bottom: the labels at x labelX, the fields at
// x fieldX and fieldWidth wide.
struct Column {
    int labelX;
    LabelSize labelSize;
    int fieldX, fieldWidth;
};

std::vector<LayoutField> Fields(const std::vector<Quantity>& quantities, Column column,
                                const std::vector<int>& labelRows,
                                const std::vector<int>& fieldRows,
                                const std::vector<int>& fieldHeights) {
    std::vector<LayoutField> fields;
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        fields.push_back({quantities[i].label,
                          quantities[i].id,
                          column.labelX,
                          labelRows.at(i),
                          column.labelSize.width,
                          column.labelSize.height,
                          {column.fieldX, fieldRows.at(i), column.fieldWidth, fieldHeights.at(i)}});
    }
    return fields;
}

// ---------------------------------------------------------------------------
// Coils, capacitors and resistors, forms 142 to 156. Each form has its own
// row in its family's geometry table: the INPUT box at (6, 8) and 204 wide,
// the OUTPUT box at x 6 and 204 wide, the labels at x 12, edits 12 high;
// "Calculate" at x 6 and "Close" at x 160, 50 x 14, on the buttons' row.

struct ComponentGeometry {
    int width, height;
    int inputHeight;
    std::vector<Row> rows;  // one per input
    int editX, editWidth;
    int outputY, outputHeight;
    Point resultLabel;
    Rect result;
    Rect overview;
    std::vector<Rect> pictureFrame;  // none or one
    std::vector<Rect> noteFrame;     // none or one
    int buttonsY;
};

struct ComponentForm {
    unsigned form;
    std::string title;
    std::vector<Quantity> inputs;  // top to bottom
    Quantity output;
    std::vector<int> picture;       // none or one
    std::vector<std::string> note;  // none or one
    std::vector<int> focus;         // the focus order of the template
    ComponentGeometry geometry;
};

FormLayout ComponentLayout(const ComponentForm& form, LabelSize labels) {
    const ComponentGeometry& g = form.geometry;
    FormLayout layout =
        Frame(form.form, form.title, {g.width, g.height}, {6, 8, 204, g.inputHeight},
              {6, g.outputY, 204, g.outputHeight}, g.overview, {6, g.buttonsY}, true);
    std::vector<int> labelRows, editRows;
    for (const Row row : g.rows) {
        labelRows.push_back(row.label);
        editRows.push_back(row.edit);
    }
    layout.inputs = Fields(form.inputs, {12, labels, g.editX, g.editWidth}, labelRows, editRows,
                           std::vector<int>(form.inputs.size(), 12));
    layout.outputs = Fields({form.output}, {g.resultLabel.x, labels, g.result.x, g.result.cx},
                            {g.resultLabel.y}, {g.result.y}, {g.result.cy});
    for (std::size_t i = 0; i < form.picture.size(); ++i) {
        layout.pictures.push_back({form.picture[i], g.pictureFrame.at(i)});
    }
    for (std::size_t i = 0; i < form.note.size(); ++i)
        layout.notes.push_back({form.note[i], g.noteFrame.at(i)});
    layout.tabOrder = form.focus;
    return layout;
}

constexpr int C = kCalculate;
constexpr int X = kClose;

// Coils: labels 94 or 95 wide and 12 or 13 high; each form's edit x and
// width from the table. The note of form 145 begins with "R" in quotation
// marks; that of form 149 ends in one blank.
// clang-format off
const ComponentForm kCoils[] = {
    {142, "Inductance of coils",
     {{"Diameter of winding (cm) :", 1017}, {"Length of winding (cm) :", 1018}, {"Number of windings :", 1019}},
     {"Inductance (nH) :", 1020}, {201}, {}, {C, X, 1017, 1018, 1019},
     {328, 141, 67, {{22, 22}, {38, 38}, {54, 54}}, 110, 40, 80, 36, {12, 96}, {110, 96, 94, 12},
      {218, 8, 104, 108}, {{224, 28, 91, 77}}, {}, 122}},
    {143, "Calculate required number of windings",
     {{"Diameter of winding (cm) :", 1017}, {"Length of winding (cm) :", 1018}, {"Inductance (nH) :", 1020}},
     {"Required number of windings :", 1019}, {201}, {}, {C, X, 1017, 1018, 1020},
     {326, 138, 67, {{22, 24}, {38, 40}, {54, 56}}, 112, 40, 78, 34, {10, 92}, {110, 92, 95, 13},
      {218, 8, 104, 104}, {{224, 24, 93, 78}}, {}, 118}},
    {144, "Calculate XL", {{"Frequency (MHz) :", 1023}, {"Inductance (\u00b5H) :", 1020}},
     {"XL (Ohms) :", 1021}, {202}, {}, {C, X, 1023, 1020},
     {326, 127, 52, {{22, 22}, {38, 38}}, 112, 40, 66, 36, {12, 82}, {110, 82, 94, 12},
      {218, 8, 104, 94}, {{234, 22, 73, 73}}, {}, 108}},
    {145, "Calculate Q of a coil", {{"XL (Ohms) :", 1021}, {"R (Ohms) :", 1024}}, {"Q :", 1025}, {},
     {"\"R\" is the result of the loss of the coils wire,mainly depending on its length and on the kind "
      "of material (copper,silver...)."},
     {1021, 1024, C, X},
     {328, 127, 54, {{22, 22}, {40, 40}}, 112, 40, 66, 36, {12, 82}, {110, 82, 94, 12},
      {218, 8, 104, 94}, {}, {{224, 22, 92, 54}}, 108}},
    {146, "Calculate inductance of a straight wire",
     {{"Length of wire (m) :", 1018}, {"Diameter of wire (mm) :", 1017}, {"Hight above ground (m) :", 1026}},
     {"Inductance of wire (\u00b5H) :", 1020}, {230}, {}, {1018, 1017, 1026, C, X},
     {328, 138, 67, {{22, 24}, {38, 40}, {54, 56}}, 112, 54, 78, 34, {10, 92}, {110, 92, 95, 13},
      {218, 8, 104, 104}, {{222, 32, 97, 62}}, {}, 118}},
    {147, "Calculate inductance of a parallel line",
     {{"Length of line (m) :", 1027}, {"Diameter of line (mm) :", 1028},
      {"Distance between wires (mm) :", 1029}},
     {"Inductance of line (\u00b5H) :", 1020}, {226}, {}, {1027, 1028, 1029, C, X},
     {326, 138, 67, {{22, 24}, {38, 40}, {54, 56}}, 112, 54, 78, 34, {10, 92}, {110, 92, 95, 13},
      {218, 8, 102, 104}, {{232, 24, 75, 77}}, {}, 118}},
    {148, "Calculate inductance of coaxline",
     {{"Length of line (m) :", 1027}, {"Diameter of wire (mm) :", 1017}, {"Diameter of shield (mm) :", 1030}},
     {"Inductance of coax (\u00b5H) :", 1020}, {225}, {"Calculation is oly reliable if D and d << l"},
     {1027, 1017, 1030, C, X},
     {326, 138, 67, {{22, 24}, {38, 40}, {54, 56}}, 112, 54, 78, 34, {10, 92}, {110, 92, 95, 13},
      {218, 8, 102, 124}, {{228, 22, 83, 78}}, {{224, 112, 92, 16}}, 118}},
    {149, "Calculate inductance of AF - chokes",
     {{"Number of windings :", 1019}, {"Cross-section of core (cm^2) :", 1031}, {"Gap (mm) :", 1032}},
     {"Inductance of choke (H) :", 1020}, {200},
     {"Calculation is oly reliable if core is of dynamo-sheetmetal type 4,and gap >=0.5mm. "},
     {1019, 1031, 1032, C, X},
     {328, 137, 67, {{22, 24}, {38, 40}, {54, 56}}, 112, 54, 78, 34, {10, 92}, {110, 92, 95, 13},
      {218, 8, 104, 124}, {{234, 24, 72, 73}}, {{224, 106, 92, 24}}, 118}},
};
// clang-format on

// Capacitors: labels 95 x 13; edits 88 wide (54 in form 152). The
// dielectric note of forms 151 and 154 ends in two blanks, that of 153 in
// none.
const std::string kDielectrics =
    "Dielectric constants : Air=1 , Trolitul=2.2 , Vulcanite=3 , Glass=6 , Calit=6.5 , Glimmer=7 , "
    "Condensa C=80.";

// clang-format off
const ComponentForm kCapacitors[] = {
    {150, "Calculate XC", {{"Frequency (Hz) :", 1023}, {"Capacitance (pF) :", 1033}}, {"XC (Ohms) :", 1034},
     {203}, {}, {1023, 1033, C, X},
     {328, 127, 52, {{22, 22}, {38, 38}}, 112, 88, 66, 36, {12, 82}, {110, 82, 94, 12},
      {214, 8, 112, 100}, {{218, 16, 104, 87}}, {}, 108}},
    {151, "Calculate homebrew capacitors",
     {{"Surface of 1 plate (cm\u00b02) :", 1035}, {"Distance between plates(cm) :", 1036},
      {"Number of plates :", 1037}, {"Dielectric constant :", 1038}},
     {"Capacitance (pF) :", 1033}, {229}, {kDielectrics + "  "}, {1035, 1036, 1037, 1038, C, X},
     {328, 157, 84, {{22, 24}, {38, 40}, {54, 56}, {70, 72}}, 112, 88, 98, 34, {12, 114}, {112, 114, 95, 13},
      {218, 8, 104, 124}, {{234, 22, 75, 62}}, {{224, 96, 92, 34}}, 138}},
    {152, "Calculate capacitance of a straight wire",
     {{"Length of wire (cm) :", 1018}, {"Diameter of wire (cm) :", 1017}, {"Hight above ground (cm) :", 1026}},
     {"Capacitance of wire (pF) :", 1033}, {230}, {}, {1018, 1017, 1026, C, X},
     {328, 137, 67, {{22, 24}, {38, 40}, {54, 56}}, 112, 54, 78, 34, {10, 92}, {110, 92, 95, 13},
      {218, 8, 104, 104}, {{222, 32, 97, 62}}, {}, 118}},
    {153, "Calculate capacitance of a parallel line",
     {{"Length of line (cm) :", 1027}, {"Diameter of wires (cm) :", 1017}, {"Hight above ground (cm) :", 1026},
      {"Dielectric constant :", 1038}, {"Distance between wires (cm) :", 1039}},
     {"Capacitance of line (pF) :", 1033}, {226}, {kDielectrics}, {1027, 1017, 1026, 1038, 1039, C, X},
     {326, 170, 100, {{22, 24}, {38, 40}, {54, 56}, {70, 72}, {88, 88}}, 112, 88, 114, 34, {12, 130},
      {112, 130, 95, 13}, {218, 8, 102, 140}, {{232, 22, 75, 77}}, {{224, 114, 92, 32}}, 154}},
    {154, "Calculate capacitance of a coax line",
     {{"Length of line (cm) :", 1027}, {"Diameter of wire (cm) :", 1017}, {"Diameter of shield (cm) :", 1030},
      {"Dielectric constant :", 1038}},
     {"Capacitance of coax (pF) :", 1033}, {225}, {kDielectrics + "  "}, {1027, 1017, 1030, 1038, C, X},
     {326, 154, 84, {{22, 24}, {38, 40}, {54, 56}, {70, 72}}, 112, 88, 98, 34, {12, 114}, {112, 114, 95, 13},
      {218, 8, 102, 144}, {{228, 22, 83, 78}}, {{224, 114, 92, 32}}, 138}},
};
// clang-format on

// Resistors: labels 95 x 13; edits at x 112, 40 wide; the OVERVIEW box at
// (218, 8), 104 wide. The runs of blanks in the note of form 155 break it
// into lines.
// clang-format off
const ComponentForm kResistors[] = {
    {155, "Calculate resistance",
     {{"Length of wire (m) :", 1018}, {"Diameter of wire (mm) :", 1017}, {"Specific resistance (Ohms) :", 1038}},
     {"Resistance (Ohms) :", 1039}, {231},
     {"Specific resistance of some" + std::string(17, ' ') + "metals (Ohms) :" + std::string(12, ' ') +
      "Silver=0.015 , Copper=0.0155 , Aluminium=0.025 , Iron=0.0871"},
     {1018, 1017, 1038, C, X},
     {328, 137, 67, {{22, 24}, {38, 40}, {54, 56}}, 112, 40, 78, 34, {10, 92}, {110, 92, 95, 13},
      {218, 8, 104, 124}, {{240, 22, 63, 49}}, {{224, 80, 94, 50}}, 118}},
    {156, "Calculate maximal current of resistors", {{"Diameter of wire (mm) :", 1017}, {"Material's constant :", 1040}},
     {"Maximal current (A) :", 1041}, {231}, {"Material's constant for copper = 60."}, {1017, 1040, C, X},
     {328, 125, 52, {{22, 22}, {38, 38}}, 112, 40, 66, 36, {12, 82}, {110, 82, 94, 12},
      {218, 8, 104, 94}, {{240, 24, 63, 49}}, {{232, 80, 80, 18}}, 108}},
};
// clang-format on

// ---------------------------------------------------------------------------
// Highpasses and lowpasses, forms 157 to 178.

// A section or filter form as its family's form table gives it.
struct FilterForm {
    unsigned form;
    std::string title;
    std::vector<Quantity> inputs, outputs;  // top to bottom
    int circuit, curve;                     // the upper and the lower picture
    bool buttonsFirst;                      // tab order: "Calculate", "Close", inputs
};

// The L-C sections: an id stands for the same quantity in all eight forms.
const Quantity kSectionL{"Inductance (H) :", 1020};
const Quantity kSectionC{"Capacitance (F) :", 1033};
const Quantity kSectionF{"Frequency (Hz) :", 1023};
const Quantity kSectionZ{"Z (Ohms) :", 1024};

const std::string kLcHighpass = "Calculate L - C highpass";
const std::string kLcLowpass = "Calculate L - C lowpass";

// clang-format off
const FilterForm kSections[] = {
    {157, kLcHighpass, {kSectionL, kSectionC}, {kSectionF, kSectionZ}, 215, 212, false},
    {158, kLcHighpass, {kSectionL, kSectionF}, {kSectionC, kSectionZ}, 215, 212, false},
    {159, kLcHighpass, {kSectionC, kSectionF}, {kSectionL, kSectionZ}, 215, 212, false},
    {160, kLcHighpass, {kSectionZ, kSectionF}, {kSectionL, kSectionC}, 215, 212, true},
    {168, kLcLowpass, {kSectionL, kSectionC}, {kSectionF, kSectionZ}, 209, 207, true},
    {169, kLcLowpass, {kSectionC, kSectionF}, {kSectionL, kSectionZ}, 209, 207, false},
    {170, kLcLowpass, {kSectionL, kSectionF}, {kSectionC, kSectionZ}, 209, 207, true},
    {171, kLcLowpass, {kSectionZ, kSectionF}, {kSectionL, kSectionC}, 209, 207, false},
};
// clang-format on

// The dialog 328 x 146 (160: 145 high; 168: 342 x 145); INPUT box (6, 8),
// 204 x 52, rows at y 22 and 38; OUTPUT box (6, 66), 204 x 56, rows at y 82
// and 100; labels at x 12, 94 or 95 wide; edits at x 112, 92 x 12 (84 wide
// in 157 and 168); results at x 110, 94 x 12; OVERVIEW box (218, 8),
// 104 x 114; highpass pictures at (234, 22) and (234, 70), 73 x 46; the
// lowpass circuit at (234, 22), 73 x 46, its curve at (238, 70), 66 x 44,
// both 2 lower in 168; "Calculate" at (6, 128), "Close" at (160, 128).
FormLayout SectionLayout(const FilterForm& form) {
    const Point size =
        form.form == 168 ? Point{342, 145} : Point{328, form.form == 160 ? 145 : 146};
    FormLayout layout = Frame(form.form, form.title, size, {6, 8, 204, 52}, {6, 66, 204, 56},
                              {218, 8, 104, 114}, {6, 128}, false);
    const int editWidth = form.form == 157 || form.form == 168 ? 84 : 92;
    layout.inputs = Fields(form.inputs, {12, {Between(94, 95), kAny}, 112, editWidth}, {22, 38},
                           {22, 38}, {12, 12});
    layout.outputs = Fields(form.outputs, {12, {Between(94, 95), kAny}, 110, 94}, {82, 100},
                            {82, 100}, {12, 12});
    const int lower = form.form == 168 ? 2 : 0;
    const Rect curve = form.form < 168 ? Rect{234, 70, 73, 46} : Rect{238, 70 + lower, 66, 44};
    layout.pictures = {{form.circuit, {234, 22 + lower, 73, 46}}, {form.curve, curve}};
    layout.tabOrder = TabOrder(form.inputs, form.buttonsFirst);
    return layout;
}

// The R-C and L-R filters: an id stands for the same quantity in all twelve.
const Quantity kFilterR{"Resistance (Ohms) :", 1024};
const Quantity kFilterC{"Capacitance (F) :", 1033};
const Quantity kFilterL{"Inductance (H) :", 1020};
const Quantity kFilterF{"Frequency (Hz) :", 1023};

const std::string kRcHighpass = "Calculate R - C highpass";
const std::string kLrHighpass = "Calculate L - R highpass";
const std::string kRcLowpass = "Calculate R - C lowpass";
const std::string kLrLowpass = "Calculate L - R lowpass";

// clang-format off
const FilterForm kFilters[] = {
    {161, kRcHighpass, {kFilterR, kFilterC}, {kFilterF}, 213, 212, true},
    {162, kRcHighpass, {kFilterR, kFilterF}, {kFilterC}, 213, 212, true},
    {163, kRcHighpass, {kFilterC, kFilterF}, {kFilterR}, 213, 212, true},
    {164, kLrHighpass, {kFilterR, kFilterL}, {kFilterF}, 214, 212, true},
    {165, kLrHighpass, {kFilterL, kFilterF}, {kFilterR}, 214, 212, true},
    {166, kLrHighpass, {kFilterR, kFilterF}, {kFilterL}, 214, 212, true},
    {172, kRcLowpass, {kFilterR, kFilterC}, {kFilterF}, 206, 207, true},
    {173, kRcLowpass, {kFilterR, kFilterF}, {kFilterC}, 206, 207, true},
    {174, kRcLowpass, {kFilterC, kFilterF}, {kFilterR}, 206, 207, true},
    {175, kLrLowpass, {kFilterR, kFilterL}, {kFilterF}, 208, 207, true},
    {176, kLrLowpass, {kFilterR, kFilterF}, {kFilterL}, 208, 207, true},
    {177, "Calculate R - L lowpass", {kFilterL, kFilterF}, {kFilterR}, 208, 207, false},
};
// clang-format on

// Where the two pictures of a filter form sit.
std::pair<Rect, Rect> FilterPictureFrames(unsigned form) {
    if (form <= 166) return {{234, 22, 73, 46}, {234, 70, 73, 46}};
    if (form == 172) return {{236, 22, 67, 45}, {236, 68, 66, 49}};
    if (form <= 174) return {{238, 20, 67, 45}, {238, 66, 66, 49}};
    return {{234, 20, 75, 47}, {238, 70, 67, 45}};
}

// The dialog 328 x 125 (161 to 163: 127 high); INPUT box (6, 8), 204 x 52,
// rows at y 22 and 38; OUTPUT box (6, 66), 204 x 36, its row at y 82; labels
// at x 12, 94 or 95 wide; edits at x 112, 92 x 12; the result at x 110,
// 94 x 12; OVERVIEW box (218, 8), 104 x 114; "Calculate" at (6, 108),
// "Close" at (160, 108).
FormLayout FilterLayout(const FilterForm& form) {
    FormLayout layout =
        Frame(form.form, form.title, {328, form.form <= 163 ? 127 : 125}, {6, 8, 204, 52},
              {6, 66, 204, 36}, {218, 8, 104, 114}, {6, 108}, false);
    layout.inputs =
        Fields(form.inputs, {12, {Between(94, 95), kAny}, 112, 92}, {22, 38}, {22, 38}, {12, 12});
    layout.outputs = Fields(form.outputs, {12, {Between(94, 95), kAny}, 110, 94}, {82}, {82}, {12});
    const auto [circuit, curve] = FilterPictureFrames(form.form);
    layout.pictures = {{form.circuit, circuit}, {form.curve, curve}};
    layout.tabOrder = TabOrder(form.inputs, form.buttonsFirst);
    return layout;
}

// The doublefilters, each with its own field table. The dialog 328 x 183
// (167) or 181 (178); INPUT box (6, 8), 204 x 67, labels at x 12 and y 22,
// 38, 54, 95 x 13, edits at x 112 and y 24, 40, 56, 88 x 12; OUTPUT box
// (6, 78), 204 x 82, labels at x 10 and y 92, 108, 124, 140, 95 x 13, results
// at x 110 on the same rows, 95 x 13; OVERVIEW box (218, 8), 104 x 152;
// "Calculate" at (8, 164), "Close" at (160, 164).
FormLayout DoublefilterLayout(unsigned form, const std::string& title,
                              const std::vector<Quantity>& inputs,
                              const std::vector<Quantity>& outputs,
                              std::vector<LayoutPicture> pictures, bool buttonsFirst) {
    FormLayout layout = Frame(form, title, {328, form == 167 ? 183 : 181}, {6, 8, 204, 67},
                              {6, 78, 204, 82}, {218, 8, 104, 152}, {8, 164}, false);
    const LabelSize labels = {Exactly(95), Exactly(13)};
    layout.inputs = Fields(inputs, {12, labels, 112, 88}, {22, 38, 54}, {24, 40, 56}, {12, 12, 12});
    layout.outputs = Fields(outputs, {10, labels, 110, 95}, {92, 108, 124, 140},
                            {92, 108, 124, 140}, {13, 13, 13, 13});
    layout.pictures = std::move(pictures);
    layout.tabOrder = TabOrder(inputs, buttonsFirst);
    return layout;
}

std::vector<FormLayout> Doublefilters() {
    return {
        DoublefilterLayout(167, "Calculate L - C highpass doublefilter",
                           {{"Frequency 1 (Hz) :", 1042},
                            {"Border frequency (Hz) :", 1047},
                            {"Resistance at output (Ohms) :", 1024}},
                           {{"Inductance 1 (H) :", 1044},
                            {"Inductance 2 (H) :", 1045},
                            {"Capacitance (F) :", 1033},
                            {"Z (Ohms) :", 1034}},
                           {{216, {234, 24, 73, 43}}, {217, {234, 96, 73, 46}}}, true),
        // Two labels with two blanks before the parenthesis.
        DoublefilterLayout(178, "Calculate L - C lowpass doublefilter",
                           {{"Frequency 1 (Hz) :", 1042},
                            {"Border frequency  (Hz) :", 1047},
                            {"Resistance at output (Ohms) :", 1024}},
                           {{"Inductance  (H) :", 1020},
                            {"Capacitance 1 (F) :", 1046},
                            {"Capacitance 2 (F) :", 1045},
                            {"Z (Ohms) :", 1034}},
                           {{210, {234, 22, 73, 46}}, {211, {234, 98, 73, 46}}}, false),
    };
}

// ---------------------------------------------------------------------------
// Bandfilters and bandpasses, forms 179 to 198.

struct BandForm {
    unsigned form;
    std::vector<Quantity> inputs, outputs;  // top to bottom
    bool buttonsFirst;
};

const Quantity kBandFc{"Centerfrequency (Hz) :", 1048};
const Quantity kBandFl{"Lower borderfrequency (Hz) :", 1049};
const Quantity kBandFu{"Upper borderfrequency (Hz) :", 1050};
const Quantity kBandB{"Bandwidth (Hz) :", 1053};
const Quantity kBandZ{"Z (Ohms) :", 1024};
const Quantity kBandL1{"Inductance 1 (H) :", 1044};
const Quantity kBandL2{"Inductance 2 (H) :", 1045};
const Quantity kBandC1{"Capacitance 1 (F) :", 1046};
const Quantity kBandC2{"Capacitance 2 (F) :", 1051};
// Forms 183 and 193 place three elements on other controls.
const Quantity kBandL2Given183{"Inductance 2 (H) :", 1046};
const Quantity kBandC1Given183{"Capacitance 1 (F) :", 1052};
const Quantity kBandC2Given183{"Capacitance 2 (F) :", 1045};
// Forms 182 and 192 label their input C1 without the blank.
const Quantity kBandC1Input{"Capacitance 1(F) :", 1046};

// The L-C forms, 179 to 183 (all with the buttons first) and 189 to 193.
// clang-format off
const BandForm kLcBands[] = {
    {179, {kBandFc, kBandFl, kBandZ}, {kBandFu, kBandB, kBandL1, kBandL2, kBandC1, kBandC2}, true},
    {180, {kBandFu, kBandFl, kBandL1}, {kBandZ, kBandB, kBandFc, kBandL2, kBandC1, kBandC2}, true},
    {181, {kBandFu, kBandFl, kBandL2}, {kBandZ, kBandB, kBandFc, kBandL1, kBandC1, kBandC2}, true},
    {182, {kBandFu, kBandFl, kBandC1Input}, {kBandZ, kBandB, kBandFc, kBandL1, kBandL2, kBandC2}, true},
    {183, {kBandFu, kBandFl, kBandC2Given183},
     {kBandZ, kBandB, kBandFc, kBandL1, kBandL2Given183, kBandC1Given183}, true},
    {189, {kBandFc, kBandFl, kBandZ}, {kBandFu, kBandB, kBandL1, kBandL2, kBandC1, kBandC2}, true},
    {190, {kBandFu, kBandFl, kBandL1}, {kBandZ, kBandB, kBandFc, kBandL2, kBandC1, kBandC2}, true},
    {191, {kBandFu, kBandFl, kBandL2}, {kBandZ, kBandB, kBandFc, kBandL1, kBandC1, kBandC2}, false},
    {192, {kBandFu, kBandFl, kBandC1Input}, {kBandZ, kBandB, kBandFc, kBandL1, kBandL2, kBandC2}, false},
    {193, {kBandFu, kBandFl, kBandC2Given183},
     {kBandZ, kBandB, kBandFc, kBandL1, kBandL2Given183, kBandC1Given183}, true},
};
// clang-format on

// The dialog 328 x 213 (182: 215 high); INPUT box (6, 8), 204 x 67, rows at
// y 22, 38, 54; OUTPUT box (6, 80), 204 x 112, results at y 96, 112, 128,
// 144, 160, 174 and their labels at y 96, 112, 128, 144, 158, 172; labels
// at x 12, 94 wide; edits at x 110, 90 x 12; results at x 110, 94 wide, 12
// high (the last two 10 high); OVERVIEW box (218, 8), 104 x 184; pictures
// 218 at (234, 22), 73 x 38, and 219 at (234, 108), 73 x 62 (bandfilters),
// 220 at (234, 22), 73 x 46, and 221 at (234, 114), 73 x 60 (bandpasses);
// "Calculate" at (6, 196), "Close" at (160, 196).
FormLayout LcBandLayout(const BandForm& form) {
    const bool bandfilter = form.form <= 183;
    FormLayout layout =
        Frame(form.form, bandfilter ? "Calculate L - C bandfilter" : "Calculate L - C bandpass",
              {328, form.form == 182 ? 215 : 213}, {6, 8, 204, 67}, {6, 80, 204, 112},
              {218, 8, 104, 184}, {6, 196}, false);
    const LabelSize labels = {Exactly(94), kAny};
    layout.inputs =
        Fields(form.inputs, {12, labels, 110, 90}, {22, 38, 54}, {22, 38, 54}, {12, 12, 12});
    layout.outputs = Fields(form.outputs, {12, labels, 110, 94}, {96, 112, 128, 144, 158, 172},
                            {96, 112, 128, 144, 160, 174}, {12, 12, 12, 12, 10, 10});
    if (bandfilter) {
        layout.pictures = {{218, {234, 22, 73, 38}}, {219, {234, 108, 73, 62}}};
    } else {
        layout.pictures = {{220, {234, 22, 73, 46}}, {221, {234, 114, 73, 60}}};
    }
    layout.tabOrder = TabOrder(form.inputs, form.buttonsFirst);
    return layout;
}

const Quantity kBandR1{"Resistance 1 (Ohms) :", 1053};
const Quantity kBandR2{"Resistance 2 (Ohms) :", 1054};
const Quantity kRcBandC1{"Capacitance 1 (F) :", 1046};
const Quantity kRcBandC2{"Capacitance 2 (F) :", 1045};

// The R-C forms, 184 to 188 (all with the buttons first) and 194 to 198.
// clang-format off
const BandForm kRcBands[] = {
    {184, {kBandR1, kBandR2, kRcBandC1, kRcBandC2}, {kBandFc}, true},
    {185, {kBandFc, kBandR1, kBandR2, kRcBandC1}, {kRcBandC2}, true},
    {186, {kBandFc, kBandR1, kBandR2, kRcBandC2}, {kRcBandC1}, true},
    {187, {kBandFc, kBandR2, kRcBandC1, kRcBandC2}, {kBandR1}, true},
    {188, {kBandFc, kBandR1, kRcBandC1, kRcBandC2}, {kBandR2}, true},
    {194, {kBandR1, kBandR2, kRcBandC1, kRcBandC2}, {kBandFc}, true},
    {195, {kBandFc, kBandR1, kBandR2, kRcBandC1}, {kRcBandC2}, true},
    {196, {kBandFc, kBandR1, kBandR2, kRcBandC2}, {kRcBandC1}, false},
    {197, {kBandFc, kBandR2, kRcBandC1, kRcBandC2}, {kBandR1}, true},
    {198, {kBandFc, kBandR1, kRcBandC1, kRcBandC2}, {kBandR2}, false},
};
// clang-format on

// The dialog 328 x 154; INPUT box (6, 8), 204 x 84, labels at y 22, 38, 54,
// 70 and edits at y 24, 40, 56, 72; OUTPUT box (6, 98), 204 x 34, label and
// result at y 114; labels at x 12, 95 x 13; edits at x 112, 88 x 12; the
// result at x 112, 95 x 13; OVERVIEW box (218, 8), 104 x 124; pictures 227
// at (238, 22), 67 x 46, and 228 at (234, 78), 73 x 47 (bandfilters), 222 at
// (234, 22), 73 x 44, and 224 at (234, 80), 73 x 46 (bandpasses);
// "Calculate" at (6, 138), "Close" at (160, 138). Form 187 has no blank
// between R and the hyphen in its title.
FormLayout RcBandLayout(const BandForm& form) {
    const bool bandfilter = form.form <= 188;
    const std::string title = !bandfilter        ? "Calculate R - C bandpass"
                              : form.form == 187 ? "Calculate R- C bandfilter"
                                                 : "Calculate R - C bandfilter";
    FormLayout layout = Frame(form.form, title, {328, 154}, {6, 8, 204, 84}, {6, 98, 204, 34},
                              {218, 8, 104, 124}, {6, 138}, false);
    const LabelSize labels = {Exactly(95), Exactly(13)};
    layout.inputs = Fields(form.inputs, {12, labels, 112, 88}, {22, 38, 54, 70}, {24, 40, 56, 72},
                           {12, 12, 12, 12});
    layout.outputs = Fields(form.outputs, {12, labels, 112, 95}, {114}, {114}, {13});
    if (bandfilter) {
        layout.pictures = {{227, {238, 22, 67, 46}}, {228, {234, 78, 73, 47}}};
    } else {
        layout.pictures = {{222, {234, 22, 73, 44}}, {224, {234, 80, 73, 46}}};
    }
    layout.tabOrder = TabOrder(form.inputs, form.buttonsFirst);
    return layout;
}

std::vector<FormLayout> CollectLayouts() {
    std::vector<FormLayout> layouts;
    for (const ComponentForm& form : kCoils)
        layouts.push_back(ComponentLayout(form, {Between(94, 95), Between(12, 13)}));
    for (const ComponentForm& form : kCapacitors)
        layouts.push_back(ComponentLayout(form, {Exactly(95), Exactly(13)}));
    for (const ComponentForm& form : kResistors)
        layouts.push_back(ComponentLayout(form, {Exactly(95), Exactly(13)}));
    for (const FilterForm& form : kSections) layouts.push_back(SectionLayout(form));
    for (const FilterForm& form : kFilters) layouts.push_back(FilterLayout(form));
    for (FormLayout& layout : Doublefilters()) layouts.push_back(std::move(layout));
    for (const BandForm& form : kLcBands) layouts.push_back(LcBandLayout(form));
    for (const BandForm& form : kRcBands) layouts.push_back(RcBandLayout(form));
    std::sort(layouts.begin(), layouts.end(),
              [](const FormLayout& a, const FormLayout& b) { return a.form < b.form; });
    return layouts;
}

}  // namespace

const std::vector<FormLayout>& FormLayouts() {
    static const std::vector<FormLayout> layouts = CollectLayouts();
    return layouts;
}
