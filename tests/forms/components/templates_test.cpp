// The templates of the capacitor and resistor forms against their forms:
// titles, field controls in screen order, labels, pictures, notes and the
// focus order. The texts are written out here as the forms show them.
#include "platform/resources/afxdlgtemplate.h"
#include "res/resource.h"
#include "tests/forms/form_test_support.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each row is one form's whole expected template. The comparisons are exact, so spacing,
// punctuation and spelling count, "Hight" included.
struct TemplateRow {
    unsigned form;
    const char* title;
    std::vector<std::string> inputNames;  // top to bottom
    std::vector<std::string> outputNames;
    // Labels stand beside results as well as inputs: form 150 has two inputs and one output, hence
    // three labels.
    std::vector<std::string> labels;  // right-aligned texts, top to bottom
    std::vector<int> pictures;
    // An empty list is an expectation too: the template must then hold no centred text.
    std::vector<std::string> notes;  // centred texts
};

// Shared by forms 151, 153 and 154. Forms 151 and 154 add two trailing spaces in their rows and
// 153 adds none, so the spaces cannot move into this constant.
const std::string kDielectrics =
    "Dielectric constants : Air=1 , Trolitul=2.2 , Vulcanite=3 , Glass=6 , Calit=6.5 , "
    "Glimmer=7 , Condensa C=80.";

// clang-format off
const TemplateRow kTemplateRows[] = {
    {150, "Calculate XC", {"f", "C"}, {"XC"},
     {"Frequency (Hz) :", "Capacitance (pF) :", "XC (Ohms) :"}, {IDB_XC_GRAPH}, {}},
    {151, "Calculate homebrew capacitors", {"A", "d", "n", "er"}, {"C"},
     {"Surface of 1 plate (cm\u00b02) :", "Distance between plates(cm) :", "Number of plates :",
      "Dielectric constant :", "Capacitance (pF) :"},
     {IDB_PLATES}, {kDielectrics + "  "}},
    {152, "Calculate capacitance of a straight wire", {"l", "d", "h"}, {"C"},
     {"Length of wire (cm) :", "Diameter of wire (cm) :", "Hight above ground (cm) :",
      "Capacitance of wire (pF) :"},
     {IDB_STRAIGHT_WIRE}, {}},
    {153, "Calculate capacitance of a parallel line", {"l", "d", "h", "er", "a"}, {"C"},
     {"Length of line (cm) :", "Diameter of wires (cm) :", "Hight above ground (cm) :",
      "Dielectric constant :", "Distance between wires (cm) :", "Capacitance of line (pF) :"},
     {IDB_PARALLEL_LINE}, {kDielectrics}},
    {154, "Calculate capacitance of a coax line", {"l", "d", "Ds", "er"}, {"C"},
     {"Length of line (cm) :", "Diameter of wire (cm) :", "Diameter of shield (cm) :",
      "Dielectric constant :", "Capacitance of coax (pF) :"},
     {IDB_COAX}, {kDielectrics + "  "}},
    {155, "Calculate resistance", {"l", "d", "rho"}, {"R"},
     {"Length of wire (m) :", "Diameter of wire (mm) :", "Specific resistance (Ohms) :",
      "Resistance (Ohms) :"},
     {IDB_RESISTANCE_WIRE},
     {"Specific resistance of some" + std::string(17, ' ') + "metals (Ohms) :" +
      std::string(12, ' ') + "Silver=0.015 , Copper=0.0155 , Aluminium=0.025 , Iron=0.0871"}},
    {156, "Calculate maximal current of resistors", {"d", "k"}, {"I"},
     {"Diameter of wire (mm) :", "Material's constant :", "Maximal current (A) :"},
     {IDB_RESISTANCE_WIRE}, {"Material's constant for copper = 60."}},
};
// clang-format on

TEST(ComponentTemplates, MatchTheirForms) {
    for (const TemplateRow& row : kTemplateRows) {
        SCOPED_TRACE(row.form);
        const CheckedTemplate checked =
            CheckFormTemplate(row.form, row.title, row.inputNames, row.outputNames);
        // Without template data there is nothing to compare, so only this row is skipped and the
        // later forms are still checked.
        if (checked.data == nullptr) continue;

        // The controls as the template lists them, and each one's row.
        const TemplateControls& controls = checked.controls;
        // One position per control, in the order the template lists them. The sorted checks below
        // let equal neighbours pass, so two controls may share a row.
        const std::vector<int> editRows = RowsOf(controls.edits);
        const std::vector<int> labelRows = RowsOf(controls.labels);
        const std::vector<int> resultRows = RowsOf(controls.results);
        EXPECT_TRUE(std::is_sorted(editRows.begin(), editRows.end()));
        EXPECT_TRUE(std::is_sorted(labelRows.begin(), labelRows.end()));
        // back() and front() below are undefined on an empty vector, so these two must be
        // assertions. A failure leaves the whole test, and the remaining rows are not run.
        ASSERT_FALSE(editRows.empty());
        ASSERT_FALSE(resultRows.empty());
        // Strictly less: the last listed input must lie above the first listed result, not beside
        // it.
        EXPECT_LT(editRows.back(), resultRows.front());
        // Compared in listing order. Together with the sorted check on the label rows, this ties
        // the texts to their order from top to bottom.
        EXPECT_EQ(TextsOf(controls.labels), row.labels);
        EXPECT_EQ(ImagesOf(controls.pictures), row.pictures);
        EXPECT_EQ(TextsOf(controls.notes), row.notes);

        // Focus order: the inputs, then "Calculate" (the default button),
        // then "Close".
        EXPECT_EQ(controls.tabOrder, FormTabOrder(Ids(checked.fields.inputs), false));
    }
}

}  // namespace
