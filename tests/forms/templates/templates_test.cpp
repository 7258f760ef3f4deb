// Every form's template against the layout its family's tables give
// (form_layouts.cpp): the same controls with the same kinds, ids, texts,
// pictures, places, sizes and styles, nothing more, and the same tab order;
// then the rules of layout that every form follows.
#include "forms/registry.h"
#include "platform/resources/afxdlgtemplate.h"
#include "tests/forms/form_test_support.h"
#include "tests/forms/templates/form_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// How a failing row names its layout.
void PrintTo(const FormLayout& layout, std::ostream* out) { *out << "form " << layout.form; }

namespace {

// Both ends belong to the extent: Between(10, 13) admits 10 and 13 but not 14. kAny runs from 0 to
// 1000, so even a free length or place fails when it is negative.
bool Within(int value, Extent extent) { return extent.least <= value && value <= extent.most; }

// One control the layout calls for; sizes within their extents, the style
// with every `required` bit and no `forbidden` one.
struct ExpectedControl {
    std::string what;  // for the failure message
    DlgItemKind kind;
    int id;
    std::string text;
    int image;
    // Ranges throughout, so that figures the table fixes and figures it leaves open pass through
    // the same test; a fixed 12 becomes 12..12.
    Extent x, y, cx, cy;
    // Style bits named in neither mask are not compared, so a control may carry further styles and
    // still match.
    DWORD required, forbidden;

    // Each part has to agree. A style value of several bits needs all of them: BS_CENTER is
    // BS_LEFT and BS_RIGHT together, so a box with one of the two does not match.
    bool Matches(const DLGITEM& item) const {
        return item.kind == kind && item.id == id && text == item.text && item.image == image &&
               Within(item.x, x) && Within(item.y, y) && Within(item.cx, cx) &&
               Within(item.cy, cy) && (item.style & required) == required &&
               (item.style & forbidden) == 0;
    }
};

// An exact extent prints as one number, "94", and a range as "94..95".
std::string Describe(Extent extent) {
    return extent.least == extent.most
               ? std::to_string(extent.least)
               : std::to_string(extent.least) + ".." + std::to_string(extent.most);
}

// The style masks are left out of the text. When a control misses its match by style alone, the
// row reported as left over in the template prints the same place and size, with its style in hex.
std::string Describe(const ExpectedControl& control) {
    std::ostringstream out;
    out << control.what << ": id " << control.id << " \"" << control.text << "\" at ("
        << Describe(control.x) << ", " << Describe(control.y) << ") " << Describe(control.cx)
        << " x " << Describe(control.cy);
    if (control.image != 0) out << ", picture " << control.image;
    return out.str();
}

const char* KindName(DlgItemKind kind) {
    switch (kind) {
    case DlgItemKind::PushButton: return "PUSHBUTTON";
    case DlgItemKind::DefPushButton: return "DEFPUSHBUTTON";
    case DlgItemKind::GroupBox: return "GROUPBOX";
    case DlgItemKind::LeftText: return "LTEXT";
    case DlgItemKind::RightText: return "RTEXT";
    case DlgItemKind::CenterText: return "CTEXT";
    case DlgItemKind::EditText: return "EDITTEXT";
    case DlgItemKind::Bitmap: return "BITMAP";
    case DlgItemKind::Icon: return "ICON";
    case DlgItemKind::TreeView: return "TREEVIEW";
    }
    // Reached by a kind that has no case above, so a failure message can still be written for it.
    return "?";
}

// Writes the control as the template has it. The stream goes back to decimal after the style,
// because the picture number may follow and would otherwise print in hex: 26 as 1a.
std::string Describe(const DLGITEM& item) {
    std::ostringstream out;
    out << KindName(item.kind) << ", id " << item.id << " \"" << item.text << "\" at (" << item.x
        << ", " << item.y << ") " << item.cx << " x " << item.cy << ", style 0x" << std::hex
        << item.style << std::dec;
    if (item.image != 0) out << ", picture " << item.image;
    return out.str();
}

// Serves in two ways: ExpectedControls asks that an edit have at least these bits, while the
// FormRules test of the inputs compares the whole style with it, so there one bit more fails too.
constexpr DWORD kEditStyle = WS_TABSTOP | WS_BORDER | ES_RIGHT | ES_AUTOHSCROLL;
// Boxes, labels, results, pictures and notes can neither take the focus by Tab nor draw a border.
constexpr DWORD kStaticForbidden = WS_TABSTOP | WS_BORDER;

// Turns a fixed rectangle into four one-value extents. The braces fill ExpectedControl by
// position, so this list must follow the order of its fields. An image left at 0 is compared as
// well: the control must then have no picture number.
ExpectedControl Exact(std::string what, DlgItemKind kind, int id, std::string text, Rect rect,
                      DWORD required, DWORD forbidden, int image = 0) {
    return {std::move(what),
            kind,
            id,
            std::move(text),
            image,
            Exactly(rect.x),
            Exactly(rect.y),
            Exactly(rect.cx),
            Exactly(rect.cy),
            required,
            forbidden};
}

// The place is exact, while width and height keep whatever range the table gives. An uncentred
// family requires no bit here but forbids none either, so a label that has SS_CENTERIMAGE still
// matches.
ExpectedControl Label(const LayoutField& field, bool centred) {
    return {"label \"" + field.label + "\"",
            DlgItemKind::RightText,
            IDC_STATIC,
            field.label,
            0,
            Exactly(field.labelX),
            Exactly(field.labelY),
            field.labelWidth,
            field.labelHeight,
            centred ? SS_CENTERIMAGE : 0u,
            kStaticForbidden};
}

// Builds the full list a template must hold: five fixed controls, two for each input and output,
// one for each picture and note. A layout with 3 inputs, 2 outputs and 1 picture gives 5 + 6 + 4 +
// 1 = 16.
std::vector<ExpectedControl> ExpectedControls(const FormLayout& layout) {
    std::vector<ExpectedControl> controls = {
        Exact("INPUT box", DlgItemKind::GroupBox, IDC_STATIC, "INPUT", layout.input, BS_CENTER,
              kStaticForbidden),
        Exact("OUTPUT box", DlgItemKind::GroupBox, IDC_STATIC, "OUTPUT", layout.output, BS_CENTER,
              kStaticForbidden),
        Exact("OVERVIEW box", DlgItemKind::GroupBox, IDC_STATIC, "OVERVIEW", layout.overview,
              BS_CENTER, kStaticForbidden),
        Exact("Calculate", DlgItemKind::DefPushButton, kCalculate, "Calculate", layout.calculate,
              WS_TABSTOP, 0),
        Exact("Close", DlgItemKind::PushButton, kClose, "Close", layout.close, WS_TABSTOP, 0),
    };
    // The label has the shared IDC_STATIC id and the edit has the field's own. The empty text is
    // compared too, so an edit that starts with a text in the template does not match.
    for (const LayoutField& field : layout.inputs) {
        controls.push_back(Label(field, layout.labelsCentred));
        controls.push_back(Exact("edit " + std::to_string(field.id), DlgItemKind::EditText,
                                 field.id, "", field.field, kEditStyle, 0));
    }
    // A result differs from its label by kind, LeftText against RightText, and by having an id of
    // its own.
    for (const LayoutField& field : layout.outputs) {
        controls.push_back(Label(field, layout.labelsCentred));
        controls.push_back(Exact("result " + std::to_string(field.id), DlgItemKind::LeftText,
                                 field.id, "", field.field, SS_CENTERIMAGE, kStaticForbidden));
    }
    for (const LayoutPicture& picture : layout.pictures) {
        controls.push_back(Exact("picture " + std::to_string(picture.image), DlgItemKind::Bitmap,
                                 IDC_STATIC, "", picture.frame, 0, kStaticForbidden,
                                 picture.image));
    }
    for (const LayoutNote& note : layout.notes) {
        controls.push_back(Exact("note", DlgItemKind::CenterText, IDC_STATIC, note.text, note.frame,
                                 0, kStaticForbidden));
    }
    return controls;
}

// The parameter is a whole layout, which gtest prints through PrintTo. It finds that function by
// argument-dependent lookup in the namespace of FormLayout, so PrintTo has to stay outside this
// unnamed namespace.
class FormTemplate : public testing::TestWithParam<FormLayout> {};

TEST_P(FormTemplate, HasTheFrameOfItsTable) {
    const FormLayout& layout = GetParam();
    const DLGTEMPLATEDATA* data = AfxFindDialogTemplate(layout.form);
    // An ASSERT, since it leaves the test before the lines below follow a null pointer.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->id, layout.form);
    EXPECT_EQ(std::string(data->caption), layout.title);
    EXPECT_EQ(data->cx, layout.width);
    EXPECT_EQ(data->cy, layout.height);
}

// Pairs the two lists one to one, without regard to order. A control with one wrong figure is
// reported twice: once as an expected control nothing matches, once as an item the table does not
// have.
TEST_P(FormTemplate, HoldsExactlyTheControlsOfItsTable) {
    const FormLayout& layout = GetParam();
    const DLGTEMPLATEDATA* data = AfxFindDialogTemplate(layout.form);
    ASSERT_NE(data, nullptr);
    // One flag per template item, set when an expected control claims it. Two equal expected
    // controls therefore need two items.
    std::vector<bool> used(data->items.size(), false);
    for (const ExpectedControl& control : ExpectedControls(layout)) {
        bool found = false;
        // The search stops at the first match. If it ran on, one expected control would claim a
        // duplicate item as well, and the loop below would not report it.
        for (std::size_t i = 0; i < data->items.size() && !found; ++i) {
            if (!used[i] && control.Matches(data->items[i])) {
                used[i] = found = true;
            }
        }
        EXPECT_TRUE(found) << "no control matches " << Describe(control);
    }
    for (std::size_t i = 0; i < data->items.size(); ++i) {
        EXPECT_TRUE(used[i]) << "the table has no " << Describe(data->items[i]);
    }
}

// Compares the sequence of ids. Two controls swapped in the template pass the test above, which
// ignores order, and are caught here.
TEST_P(FormTemplate, TabsInTheOrderOfItsTable) {
    const FormLayout& layout = GetParam();
    const DLGTEMPLATEDATA* data = AfxFindDialogTemplate(layout.form);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(WalkTemplate(*data).tabOrder, layout.tabOrder);
}

// The name generator gives readable names such as Form145. gtest demands that the names within a
// suite be unique, so two layouts with one form number are refused.
INSTANTIATE_TEST_SUITE_P(EveryForm, FormTemplate, testing::ValuesIn(FormLayouts()),
                         [](const testing::TestParamInfo<FormLayout>& entry) {
                             return "Form" + std::to_string(entry.param.form);
                         });

// Comparing the vectors whole catches a form that is missing, extra, listed twice or out of the
// registry's order.
TEST(FormLayouts, DescribeEveryFormOnce) {
    std::vector<unsigned> forms;
    for (const FormLayout& layout : FormLayouts()) forms.push_back(layout.form);
    std::vector<unsigned> expected;
    for (const FormInfo& form : AllForms()) expected.push_back(form.number);
    EXPECT_EQ(forms, expected);
}

// ---------------------------------------------------------------------------
// The rules every form's layout follows, checked on the templates alone.

bool Inside(const DLGITEM& item, const DLGITEM& box) {
    // Edges may touch. A box at x 6 that is 204 wide ends at 210, so an item at 160 may be 50 wide
    // but not 51.
    return box.x <= item.x && item.x + item.cx <= box.x + box.cx && box.y <= item.y &&
           item.y + item.cy <= box.y + box.cy;
}

// Gives the first group box with this caption, or null. The pointer leads into data.items, so it
// is good as long as data is.
const DLGITEM* FindBox(const DLGTEMPLATEDATA& data, const char* caption) {
    for (const DLGITEM& item : data.items) {
        if (item.kind == DlgItemKind::GroupBox && std::string(item.text) == caption) return &item;
    }
    return nullptr;
}

// Gives the first match, so it suits ids that one control has; IDC_STATIC is shared by boxes,
// labels, pictures and notes.
const DLGITEM* FindControl(const DLGTEMPLATEDATA& data, int id) {
    for (const DLGITEM& item : data.items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

// Some text must stand before the ending: "Load :" passes, while "Load:" and a bare " :" fail.
bool EndsInColon(const std::string& text) { return text.size() > 2 && text.ends_with(" :"); }

// Takes form numbers rather than layouts, so these rules hold the templates to account without the
// tables.
class FormRules : public testing::TestWithParam<unsigned> {
protected:
    // A fatal failure in SetUp makes gtest skip the test's body, which is why Data() can
    // dereference the lookup without a check.
    void SetUp() override { ASSERT_NE(AfxFindDialogTemplate(GetParam()), nullptr); }
    const DLGTEMPLATEDATA& Data() const { return *AfxFindDialogTemplate(GetParam()); }
};

TEST_P(FormRules, FrameIsAModalDialogOfTheFormSize) {
    const DLGTEMPLATEDATA& data = Data();
    EXPECT_EQ(data.style,
              FORM_DIALOG_STYLE);  // a title bar, no system menu, no alignment of its own
    EXPECT_EQ(std::string(data.fontFace), "MS Sans Serif");
    EXPECT_EQ(data.pointSize, 8);
    EXPECT_EQ(data.x, 0);
    EXPECT_EQ(data.y, 0);
    EXPECT_TRUE(Within(data.cx, Between(326, 342))) << data.cx;
    EXPECT_TRUE(Within(data.cy, Between(125, 215))) << data.cy;
}

TEST_P(FormRules, GroupBoxesStandWhereEveryFormHasThem) {
    const DLGTEMPLATEDATA& data = Data();
    const DLGITEM* input = FindBox(data, "INPUT");
    const DLGITEM* output = FindBox(data, "OUTPUT");
    const DLGITEM* overview = FindBox(data, "OVERVIEW");
    ASSERT_TRUE(input && output && overview);
    for (const DLGITEM* box : {input, output, overview})
        EXPECT_TRUE(box->style & BS_CENTER) << box->text;
    // Both boxes end at 6 + 204 = 210, which leaves 4 units before an OVERVIEW at 214 and 8 before
    // one at 218.
    EXPECT_EQ(input->x, 6);
    EXPECT_EQ(input->cx, 204);
    EXPECT_EQ(output->x, 6);
    EXPECT_EQ(output->cx, 204);
    EXPECT_GT(output->y, input->y + input->cy);  // below INPUT
    const bool wide = overview->x == 214 && overview->cx == 112;
    EXPECT_TRUE(wide || (overview->x == 218 && Within(overview->cx, Between(102, 104))))
        << overview->x << ", " << overview->cx;
}

// Fields of one kind: each in its box, with its style and height, after a
// label that names its quantity and unit and ends in " :".
void ExpectFields(const DLGITEM& box, const std::vector<const DLGITEM*>& fields,
                  const std::vector<std::string>& labels, DWORD style, Extent height) {
    // Without this an empty list would pass, as the loop would check nothing. The ASSERT leaves
    // this helper, not the test that called it.
    ASSERT_FALSE(fields.empty());
    // The lists run in parallel: labels[i] belongs to fields[i], so labels needs an entry for each
    // field.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const DLGITEM& field = *fields[i];
        SCOPED_TRACE(field.id);
        // The whole style must be equal, so an unexpected extra bit fails here.
        EXPECT_EQ(field.style, style);
        EXPECT_TRUE(Within(field.cy, height)) << field.cy;
        EXPECT_TRUE(Inside(field, box));
        EXPECT_TRUE(EndsInColon(labels[i])) << labels[i];
    }
}

TEST_P(FormRules, InputsAreLabelledRightAlignedEditsInTheInputBox) {
    const TemplateControls controls = WalkTemplate(Data());
    // Bordered, right-aligned and scrolling, with no character filter.
    ExpectFields(*FindBox(Data(), "INPUT"), controls.edits, controls.inputLabels, kEditStyle,
                 Exactly(12));
    const std::vector<int> rows = RowsOf(controls.edits);
    // Looks for a neighbouring pair whose first row is not above its second; finding none means
    // the rows strictly descend the form. Rows 20, 34, 34 fail at the second pair.
    EXPECT_TRUE(std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<>()) == rows.end());
}

TEST_P(FormRules, OutputsAreLabelledLeftAlignedTextsInTheOutputBox) {
    const TemplateControls controls = WalkTemplate(Data());
    // Borderless and vertically centred.
    ExpectFields(*FindBox(Data(), "OUTPUT"), controls.results, controls.outputLabels,
                 SS_CENTERIMAGE, Between(10, 13));
}

// Relies on the order of the items in the template: a field's label is the nearest RightText
// before it.
TEST_P(FormRules, EveryLabelStandsLeftOfItsFieldInItsBox) {
    const DLGTEMPLATEDATA& data = Data();
    const DLGITEM& input = *FindBox(data, "INPUT");
    const DLGITEM& output = *FindBox(data, "OUTPUT");
    const DLGITEM* label = nullptr;
    for (const DLGITEM& item : data.items) {
        if (item.kind == DlgItemKind::RightText) label = &item;
        // A LeftText with IDC_STATIC is plain text, not a result, and is passed over.
        const bool field = item.kind == DlgItemKind::EditText ||
                           (item.kind == DlgItemKind::LeftText && item.id != IDC_STATIC);
        if (!field) continue;
        SCOPED_TRACE(item.id);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->x + label->cx, item.x);
        // A label at y 30 goes with a field from 28 to 32.
        EXPECT_LE(std::abs(label->y - item.y), 2);  // on the field's row
        EXPECT_TRUE(Inside(*label, item.kind == DlgItemKind::EditText ? input : output));
        // Each label serves one field. Without the reset, a field lacking a label would be
        // measured against the label of the field before it.
        label = nullptr;
    }
}

TEST_P(FormRules, OverviewHoldsPicturesAndNotes) {
    const DLGTEMPLATEDATA& data = Data();
    const DLGITEM& overview = *FindBox(data, "OVERVIEW");
    const TemplateControls controls = WalkTemplate(data);
    // One or two pictures, or a note alone (as in 145); which form has which,
    // the form's layout holds.
    if (controls.pictures.empty()) {
        EXPECT_EQ(controls.notes.size(), 1u);
    } else {
        EXPECT_TRUE(Within(static_cast<int>(controls.pictures.size()), Between(1, 2)));
    }
    // The braces copy the two lists, but their elements still point at the template's own items.
    for (const auto& kind : {controls.pictures, controls.notes}) {
        for (const DLGITEM* item : kind) EXPECT_TRUE(Inside(*item, overview)) << Describe(*item);
    }
}

TEST_P(FormRules, ButtonsShareALineBelowTheGroups) {
    const DLGTEMPLATEDATA& data = Data();
    const DLGITEM* calculate = FindControl(data, IDC_CALCULATE);
    // Close has the id of Cancel, which Windows dialogs also send for the Esc key.
    const DLGITEM* close = FindControl(data, IDCANCEL);
    ASSERT_TRUE(calculate && close);
    ExpectFormButtons(data);
    EXPECT_TRUE(calculate->x == 6 || calculate->x == 8) << calculate->x;
    // 160 + 50 = 210, so the button ends flush with the right edge of the INPUT and OUTPUT boxes.
    EXPECT_EQ(close->x, 160);
    for (const DLGITEM* button : {calculate, close}) {
        EXPECT_EQ(button->cx, 50);
        EXPECT_EQ(button->cy, 14);
        EXPECT_EQ(button->y, calculate->y);
    }
    const DLGITEM& output = *FindBox(data, "OUTPUT");
    // The buttons may touch the OUTPUT box, unlike OUTPUT itself, which must leave a gap below
    // INPUT.
    EXPECT_GE(calculate->y, output.y + output.cy);
}

// Accepts either of the two orders built from the template's own inputs. Which of them a form has
// is settled by TabsInTheOrderOfItsTable.
TEST_P(FormRules, TabsThroughTheInputsWithTheButtonsBeforeOrAfter) {
    const DLGTEMPLATEDATA& data = Data();
    const TemplateControls controls = WalkTemplate(data);
    const std::vector<int> inputs = IdsOf(controls.edits);
    const std::vector<int>& order = controls.tabOrder;
    EXPECT_TRUE(order == FormTabOrder(inputs, true) || order == FormTabOrder(inputs, false));
}

// The numbers come from the registry, so a registered form without a template fails in SetUp
// instead of going untested.
std::vector<unsigned> EveryFormNumber() {
    std::vector<unsigned> forms;
    for (const FormInfo& form : AllForms()) forms.push_back(form.number);
    return forms;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FormRules, testing::ValuesIn(EveryFormNumber()),
                         [](const testing::TestParamInfo<unsigned>& entry) {
                             return "Form" + std::to_string(entry.param);
                         });

}  // namespace
