// The templates of the bandfilter and bandpass forms against their forms:
// title, size, every field's control, name and label in screen order, the
// pictures and the tab order. The texts are written out here as the forms
// show them.
#include "platform/resources/afxdlgtemplate.h"
#include "res/resource.h"
#include "tests/forms/form_test_support.h"

#include <string>
#include <vector>

namespace {

// One field of a form as its template should show it. CheckFormTemplate gets the name, while the
// control id and the label are compared with the template in the test itself.
struct Field {
    std::string name;
    int controlId;
    std::string label;
};

// What one form's template must look like. The inputs, outputs and pictures are compared as
// ordered lists, so two swapped entries fail just as a wrong one does.
struct TemplateRow {
    unsigned form;
    std::string title;
    // Kept per row because a family does not share one size: form 182 is 215 high, its neighbours
    // and its bandpass twin 192 are 213.
    int width, height;
    std::vector<Field> inputs;  // top to bottom
    std::vector<Field> outputs;
    std::vector<int> pictures;
    // Differs even between twins, so it can't be derived from the form's family: 181 is true, but
    // 191, with the same fields, is false.
    bool buttonsFirst;  // "Calculate", "Close", inputs; else inputs first
};

// Labels are compared as whole strings, so the blank before the colon and the spelling count.
const char* const kCentre = "Centerfrequency (Hz) :";
const char* const kLower = "Lower borderfrequency (Hz) :";
const char* const kUpper = "Upper borderfrequency (Hz) :";
const char* const kBandwidth = "Bandwidth (Hz) :";
const char* const kImpedance = "Z (Ohms) :";
const char* const kL1 = "Inductance 1 (H) :";
const char* const kL2 = "Inductance 2 (H) :";
const char* const kC1 = "Capacitance 1 (F) :";
const char* const kC2 = "Capacitance 2 (F) :";
const char* const kR1 = "Resistance 1 (Ohms) :";
const char* const kR2 = "Resistance 2 (Ohms) :";

// An id belongs to a control within one form, not to a quantity: 1053 is B here and R1 in the R-C
// forms. No row may combine two fields with the same id.
const Field fc{"fc", 1048, kCentre};
const Field fl{"fl", 1049, kLower};
const Field fu{"fu", 1050, kUpper};
const Field B{"B", 1053, kBandwidth};
const Field Z{"Z", 1024, kImpedance};
const Field L1{"L1", 1044, kL1};
const Field L2{"L2", 1045, kL2};
const Field C1{"C1", 1046, kC1};
const Field C2{"C2", 1051, kC2};
// Forms 183 and 193 place three elements on other controls.
const Field L2Alt{"L2", 1046, kL2};
// L2Alt sits on 1046, the usual control of C1, so C1 needs 1052 here.
const Field C1Alt{"C1", 1052, kC1};
const Field C2Alt{"C2", 1045, kC2};
// Forms 182 and 192 label their input C1 without the blank.
const Field C1Given{"C1", 1046, "Capacitance 1(F) :"};
// The R-C forms.
const Field R1{"R1", 1053, kR1};
const Field R2{"R2", 1054, kR2};
// Same id and label as C1 above, whereas RcC2 takes 1045 instead of the 1051 of C2.
const Field RcC1{"C1", 1046, kC1};
const Field RcC2{"C2", 1045, kC2};

const std::string kLcFilter = "Calculate L - C bandfilter";
// Form 187 spells out its own title in the table, because it has no blank between the R and the
// hyphen.
const std::string kRcFilter = "Calculate R - C bandfilter";
const std::string kLcPass = "Calculate L - C bandpass";
const std::string kRcPass = "Calculate R - C bandpass";
// Circuit first, then curve; the test compares the pictures in this order.
const std::vector<int> kLcFilterPictures = {IDB_LC_BANDFILTER, IDB_LC_BANDFILTER_CURVE};
const std::vector<int> kRcFilterPictures = {IDB_RC_BANDFILTER, IDB_RC_BANDFILTER_CURVE};
const std::vector<int> kLcPassPictures = {IDB_LC_BANDPASS, IDB_LC_BANDPASS_CURVE};
const std::vector<int> kRcPassPictures = {IDB_RC_BANDPASS, IDB_RC_BANDPASS_CURVE};

// clang-format off
const TemplateRow kTemplateRows[] = {
    {179, kLcFilter, 328, 213, {fc, fl, Z}, {fu, B, L1, L2, C1, C2}, kLcFilterPictures, true},
    {180, kLcFilter, 328, 213, {fu, fl, L1}, {Z, B, fc, L2, C1, C2}, kLcFilterPictures, true},
    {181, kLcFilter, 328, 213, {fu, fl, L2}, {Z, B, fc, L1, C1, C2}, kLcFilterPictures, true},
    {182, kLcFilter, 328, 215, {fu, fl, C1Given}, {Z, B, fc, L1, L2, C2}, kLcFilterPictures, true},
    {183, kLcFilter, 328, 213, {fu, fl, C2Alt}, {Z, B, fc, L1, L2Alt, C1Alt}, kLcFilterPictures,
     true},
    {184, kRcFilter, 328, 154, {R1, R2, RcC1, RcC2}, {fc}, kRcFilterPictures, true},
    {185, kRcFilter, 328, 154, {fc, R1, R2, RcC1}, {RcC2}, kRcFilterPictures, true},
    {186, kRcFilter, 328, 154, {fc, R1, R2, RcC2}, {RcC1}, kRcFilterPictures, true},
    {187, "Calculate R- C bandfilter", 328, 154, {fc, R2, RcC1, RcC2}, {R1}, kRcFilterPictures,
     true},
    {188, kRcFilter, 328, 154, {fc, R1, RcC1, RcC2}, {R2}, kRcFilterPictures, true},
    {189, kLcPass, 328, 213, {fc, fl, Z}, {fu, B, L1, L2, C1, C2}, kLcPassPictures, true},
    {190, kLcPass, 328, 213, {fu, fl, L1}, {Z, B, fc, L2, C1, C2}, kLcPassPictures, true},
    {191, kLcPass, 328, 213, {fu, fl, L2}, {Z, B, fc, L1, C1, C2}, kLcPassPictures, false},
    {192, kLcPass, 328, 213, {fu, fl, C1Given}, {Z, B, fc, L1, L2, C2}, kLcPassPictures, false},
    {193, kLcPass, 328, 213, {fu, fl, C2Alt}, {Z, B, fc, L1, L2Alt, C1Alt}, kLcPassPictures, true},
    {194, kRcPass, 328, 154, {R1, R2, RcC1, RcC2}, {fc}, kRcPassPictures, true},
    {195, kRcPass, 328, 154, {fc, R1, R2, RcC1}, {RcC2}, kRcPassPictures, true},
    {196, kRcPass, 328, 154, {fc, R1, R2, RcC2}, {RcC1}, kRcPassPictures, false},
    {197, kRcPass, 328, 154, {fc, R2, RcC1, RcC2}, {R1}, kRcPassPictures, true},
    {198, kRcPass, 328, 154, {fc, R1, RcC1, RcC2}, {R2}, kRcPassPictures, false},
};
// clang-format on

std::vector<std::string> NamesOf(const std::vector<Field>& fields) {
    // The three helpers below each pull one member out of the fields and keep the row's order,
    // which the comparisons in the test rely on.
    std::vector<std::string> names;
    for (const Field& field : fields) names.push_back(field.name);
    return names;
}

std::vector<int> IdsOf(const std::vector<Field>& fields) {
    std::vector<int> ids;
    for (const Field& field : fields) ids.push_back(field.controlId);
    return ids;
}

std::vector<std::string> LabelsOf(const std::vector<Field>& fields) {
    std::vector<std::string> labels;
    for (const Field& field : fields) labels.push_back(field.label);
    return labels;
}

TEST(BandTemplates, MatchTheirForms) {
    for (const TemplateRow& row : kTemplateRows) {
        // The expectations don't stop the loop, so a failure needs the form number to be traced to
        // its row.
        SCOPED_TRACE(row.form);
        const CheckedTemplate checked =
            CheckFormTemplate(row.form, row.title, NamesOf(row.inputs), NamesOf(row.outputs));
        // Without template data the checks below would dereference null; skipping just this row
        // still lets the remaining forms be checked.
        if (checked.data == nullptr) continue;
        EXPECT_EQ(checked.data->cx, row.width);
        EXPECT_EQ(checked.data->cy, row.height);
        EXPECT_EQ(Ids(checked.fields.inputs), IdsOf(row.inputs));
        EXPECT_EQ(Ids(checked.fields.outputs), IdsOf(row.outputs));

        // The fields in template order, each with the label just before it.
        const TemplateControls& controls = checked.controls;
        EXPECT_EQ(controls.inputLabels, LabelsOf(row.inputs));
        EXPECT_EQ(controls.outputLabels, LabelsOf(row.outputs));
        // Matching lists above don't rule out further labels in the template, so the total is
        // checked as well: form 184 must have 4 + 1 = 5, form 179 must have 3 + 6 = 9.
        EXPECT_EQ(controls.labels.size(), row.inputs.size() + row.outputs.size());
        EXPECT_EQ(ImagesOf(controls.pictures), row.pictures);

        // Tab order, whose first control has the focus when the form opens.
        EXPECT_EQ(controls.tabOrder, FormTabOrder(IdsOf(row.inputs), row.buttonsFirst));
    }
}

}  // namespace
