// Runs a form by its field names the way kalvex-calc does: a fresh form, the
// given texts typed into their inputs, "Calculate" pressed, the results read.
// And reads a form's template by what its controls are.
#pragma once

#include "forms/runner.h"
#include "platform/resources/afxdlgtemplate.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct FormRun {
    std::map<std::string, std::string> outputs;  // by field name
    std::vector<std::string> warnings;
};

// Inputs as (name, text) pairs of any string types, in typing order, as
// (control id, text) pairs.
template <class Inputs>
std::vector<std::pair<int, CString>> TypedInputs(unsigned number, const FormFields& fields,
                                                 const Inputs& inputs) {
    std::vector<std::pair<int, CString>> typed;
    for (const auto& [name, text] : inputs) {
        const std::string_view wanted(name);
        int id = 0;
        for (const FormField& field : fields.inputs) {
            if (wanted == field.name) id = field.controlId;
        }
        EXPECT_NE(id, 0) << "form " << number << " has no input " << wanted;
        typed.emplace_back(id, CString(std::string_view(text)));
    }
    return typed;
}

template <class Inputs>
FormRun RunFormWithInputs(unsigned number, const Inputs& inputs) {
    const FormInfo* form = FindForm(number);
    EXPECT_NE(form, nullptr) << "no form " << number;
    if (form == nullptr) return {};
    const FormFields fields = SplitFields(*form);
    const std::vector<std::pair<int, CString>> typed = TypedInputs(number, fields, inputs);
    const WindowlessResult result = CalculateWithoutWindow(*form, fields, typed);
    FormRun run;
    for (std::size_t i = 0; i < fields.outputs.size(); ++i) {
        run.outputs[fields.outputs[i].name] = result.outputs[i].Str();
    }
    for (const CString& warning : result.warnings) run.warnings.push_back(warning.Str());
    return run;
}

inline FormRun RunForm(
    unsigned number, std::initializer_list<std::pair<std::string_view, std::string_view>> inputs) {
    return RunFormWithInputs(number, inputs);
}

// The kalvex-calc names and the control ids of a form's fields.
inline std::vector<std::string> Names(const std::vector<FormField>& fields) {
    std::vector<std::string> names;
    for (const FormField& field : fields) names.emplace_back(field.name);
    return names;
}

inline std::vector<int> Ids(const std::vector<FormField>& fields) {
    std::vector<int> ids;
    for (const FormField& field : fields) ids.push_back(field.controlId);
    return ids;
}

// One row of a form table: inputs by name, the expected text of every
// output, and the expected warnings (none unless given).
struct FormCase {
    const char* name;
    unsigned form;
    std::initializer_list<std::pair<std::string_view, std::string_view>> inputs;
    std::map<std::string, std::string> outputs;
    std::vector<std::string> warnings = {};
};

inline void ExpectFormCase(const FormCase& row) {
    SCOPED_TRACE(row.name);
    const FormRun run = RunForm(row.form, row.inputs);
    EXPECT_EQ(run.outputs, row.outputs);
    EXPECT_EQ(run.warnings, row.warnings);
}

// A template's controls by what they are, each kind in template order.
struct TemplateControls {
    std::vector<const DLGITEM*> edits;     // the inputs
    std::vector<const DLGITEM*> results;   // left-aligned texts with an id: the outputs
    std::vector<const DLGITEM*> labels;    // right-aligned texts
    std::vector<const DLGITEM*> notes;     // centred texts
    std::vector<const DLGITEM*> pictures;  // bitmaps
    std::vector<int> tabOrder;             // the ids of the tab stops
    // The text of the label that comes just before each edit and each
    // result in the template; "" where none does.
    std::vector<std::string> inputLabels, outputLabels;
};

inline TemplateControls WalkTemplate(const DLGTEMPLATEDATA& data) {
    TemplateControls controls;
    const char* lastLabel = nullptr;
    const auto takeLabel = [&lastLabel] {
        std::string label = lastLabel ? lastLabel : "";
        lastLabel = nullptr;
        return label;
    };
    for (const DLGITEM& item : data.items) {
        switch (item.kind) {
        case DlgItemKind::EditText:
            controls.edits.push_back(&item);
            controls.inputLabels.push_back(takeLabel());
            break;
        case DlgItemKind::LeftText:
            if (item.id != IDC_STATIC) {
                controls.results.push_back(&item);
                controls.outputLabels.push_back(takeLabel());
            }
            break;
        case DlgItemKind::RightText:
            controls.labels.push_back(&item);
            lastLabel = item.text;
            break;
        case DlgItemKind::CenterText: controls.notes.push_back(&item); break;
        case DlgItemKind::Bitmap: controls.pictures.push_back(&item); break;
        default: break;
        }
        if (item.style & WS_TABSTOP) controls.tabOrder.push_back(item.id);
    }
    return controls;
}

// The ids, rows, texts and pictures of a list of controls.
template <class Value, class Member>
std::vector<Value> CollectOf(const std::vector<const DLGITEM*>& items, Member DLGITEM::*member) {
    std::vector<Value> values;
    for (const DLGITEM* item : items) values.emplace_back(item->*member);
    return values;
}
inline std::vector<int> IdsOf(const std::vector<const DLGITEM*>& items) {
    return CollectOf<int>(items, &DLGITEM::id);
}
inline std::vector<int> RowsOf(const std::vector<const DLGITEM*>& items) {
    return CollectOf<int>(items, &DLGITEM::y);
}
inline std::vector<std::string> TextsOf(const std::vector<const DLGITEM*>& items) {
    return CollectOf<std::string>(items, &DLGITEM::text);
}
inline std::vector<int> ImagesOf(const std::vector<const DLGITEM*>& items) {
    return CollectOf<int>(items, &DLGITEM::image);
}

// The tab order of a form: its inputs, with "Calculate" and "Close" before
// or after them.
inline std::vector<int> FormTabOrder(const std::vector<int>& inputs, bool buttonsFirst) {
    std::vector<int> order = inputs;
    const std::vector<int> buttons = {IDC_CALCULATE, IDCANCEL};
    order.insert(buttonsFirst ? order.begin() : order.end(), buttons.begin(), buttons.end());
    return order;
}

// "Calculate" is the default push button and "Close" a push button.
inline void ExpectFormButtons(const DLGTEMPLATEDATA& data) {
    int calculate = 0, close = 0;
    for (const DLGITEM& item : data.items) {
        if (item.id == IDC_CALCULATE) {
            ++calculate;
            EXPECT_EQ(item.kind, DlgItemKind::DefPushButton);
            EXPECT_EQ(std::string(item.text), "Calculate");
        }
        if (item.id == IDCANCEL) {
            ++close;
            EXPECT_EQ(item.kind, DlgItemKind::PushButton);
            EXPECT_EQ(std::string(item.text), "Close");
        }
    }
    EXPECT_EQ(calculate, 1);
    EXPECT_EQ(close, 1);
}

// What a family's template test finds and checks first of every form: its
// template and registry entry, the title, kalvex-calc's names for the
// fields, the registry's inputs and outputs as the template's edits and
// results in template order, and the two buttons. data is nullptr, after a
// failure, when the template or the registry entry is missing.
struct CheckedTemplate {
    const DLGTEMPLATEDATA* data = nullptr;
    FormFields fields;
    TemplateControls controls;
};

inline CheckedTemplate CheckFormTemplate(unsigned form, const std::string& title,
                                         const std::vector<std::string>& inputNames,
                                         const std::vector<std::string>& outputNames) {
    CheckedTemplate checked;
    const DLGTEMPLATEDATA* data = AfxFindDialogTemplate(form);
    const FormInfo* info = FindForm(form);
    EXPECT_NE(data, nullptr);
    EXPECT_NE(info, nullptr);
    if (data == nullptr || info == nullptr) return checked;
    EXPECT_EQ(std::string(data->caption), title);
    checked.fields = SplitFields(*info);
    EXPECT_EQ(Names(checked.fields.inputs), inputNames);
    EXPECT_EQ(Names(checked.fields.outputs), outputNames);
    checked.controls = WalkTemplate(*data);
    EXPECT_EQ(IdsOf(checked.controls.edits), Ids(checked.fields.inputs));
    EXPECT_EQ(IdsOf(checked.controls.results), Ids(checked.fields.outputs));
    ExpectFormButtons(*data);
    checked.data = data;
    return checked;
}

// Runs a form by control ids with every output showing "old", and records
// for every warning its box type and the texts the fields show meanwhile.
struct WarningObservation {
    std::vector<UINT> types;
    std::vector<std::map<int, std::string>> fieldsWhileWarning;
    std::map<int, std::string> fieldsAfter;
};

inline WarningObservation ObserveWarnings(unsigned number,
                                          std::initializer_list<std::pair<int, const char*>> inputs,
                                          int presses = 1) {
    const FormInfo* info = FindForm(number);
    EXPECT_NE(info, nullptr);
    WarningObservation seen;
    if (info == nullptr) return seen;
    const FormFields fields = SplitFields(*info);
    std::unique_ptr<CCalcForm> form = info->create();
    form->OnInitDialog();
    for (const auto& [id, text] : inputs) form->SetDlgItemText(id, text);
    for (const FormField& output : fields.outputs) form->SetDlgItemText(output.controlId, "old");
    const auto texts = [&] {
        std::map<int, std::string> shown;
        for (const FormField& field : info->fields) {
            CString text;
            form->GetDlgItemText(field.controlId, text);
            shown[field.controlId] = text.Str();
        }
        return shown;
    };
    CMessageBoxRoute route([&](const CString&, const CString&, UINT type) {
        seen.types.push_back(type);
        seen.fieldsWhileWarning.push_back(texts());
        return IDOK;
    });
    for (int i = 0; i < presses; ++i) {
        form->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED));
    }
    seen.fieldsAfter = texts();
    return seen;
}
