/*
 * Drives a form through its real command path: texts go into the dialog's controls, a click on
 * IDC_CALCULATE is sent, and the output texts are read back while a CMessageBoxRoute gathers the
 * warnings. SplitFields comes first, as the runner keeps a reference to the lists it returns. The
 * two Calculate overloads differ in how they reach the controls: by id, or through CString
 * pointers that SetColumns has looked up, which must therefore run before the second.
 */
#include "forms/runner.h"

#include <algorithm>

FormFields SplitFields(const FormInfo& form) {
    const DLGTEMPLATEDATA* data = AfxFindDialogTemplate(form.number);
    ASSERT(data != nullptr);
    FormFields fields;
    // Both lists keep the order of form.fields; output texts are later matched to their fields by
    // that position.
    for (const FormField& field : form.fields) {
        const DLGITEM* control = nullptr;
        for (const DLGITEM& item : data->items) {
            if (item.id == field.controlId) {
                control = &item;
            }
        }
        ASSERT(control != nullptr);
        (control->kind == DlgItemKind::EditText ? fields.inputs : fields.outputs).push_back(field);
    }
    return fields;
}

WindowlessRunner::WindowlessRunner(const FormInfo& form, const FormFields& fields)
    : m_fields(fields), m_dialog(form.create()) {
    m_dialog->ShareTextsWithMembers();
    m_dialog->OnInitDialog();
    // Both Calculate overloads assign outputs by index, so the elements must exist beforehand.
    m_result.outputs.resize(fields.outputs.size());
}

const WindowlessResult& WindowlessRunner::Calculate(
    std::span<const std::pair<int, CString>> inputs) {
    m_result.warnings.clear();
    CMessageBoxRoute route([this](const CString& text, const CString&, UINT) {
        m_result.warnings.push_back(text);
        // The answer that the single button of Warn's box would give.
        return IDOK;
    });
    // What a fresh form shows: every field empty but the inputs typed.
    const CString empty;
    for (const FormField& field : m_fields.inputs) {
        const bool typed = std::any_of(inputs.begin(), inputs.end(), [&field](const auto& input) {
            return input.first == field.controlId;
        });
        // Inputs about to be typed are skipped, since the loop below replaces their texts anyway.
        // If an id is given twice, the later text wins.
        if (!typed) m_dialog->SetDlgItemText(field.controlId, empty);
    }
    for (const FormField& field : m_fields.outputs) {
        m_dialog->SetDlgItemText(field.controlId, empty);
    }
    for (const auto& [controlId, text] : inputs) {
        m_dialog->SetDlgItemText(controlId, text);
    }
    m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED));
    for (std::size_t i = 0; i < m_fields.outputs.size(); ++i) {
        m_dialog->GetDlgItemText(m_fields.outputs[i].controlId, m_result.outputs[i]);
    }
    return m_result;
}

// For two inputs, one output and one input named as a column, m_columns gets one pointer,
// m_emptied two and m_outputs one.
void WindowlessRunner::SetColumns(std::span<const int> controlIds) {
    m_columns.clear();
    m_emptied.clear();
    m_outputs.clear();
    for (const int id : controlIds) m_columns.push_back(m_dialog->GetStoredText(id));
    for (const FormField& field : m_fields.inputs) {
        if (std::find(controlIds.begin(), controlIds.end(), field.controlId) == controlIds.end()) {
            m_emptied.push_back(m_dialog->GetStoredText(field.controlId));
        }
    }
    for (const FormField& field : m_fields.outputs) {
        m_emptied.push_back(m_dialog->GetStoredText(field.controlId));
        // An output is in both lists: emptied before the press, read after it.
        m_outputs.push_back(m_emptied.back());
    }
}

const WindowlessResult& WindowlessRunner::Calculate(std::span<const std::string_view> texts) {
    ASSERT(texts.size() == m_columns.size());
    m_result.warnings.clear();
    CMessageBoxRoute route([this](const CString& text, const CString&, UINT) {
        m_result.warnings.push_back(text);
        return IDOK;
    });
    // As Calculate(inputs), typing straight into the controls' texts.
    for (CString* text : m_emptied) text->Empty();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        m_columns[i]->SetString(texts[i].data(), static_cast<int>(texts[i].size()));
    }
    m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED));
    for (std::size_t i = 0; i < m_outputs.size(); ++i) m_result.outputs[i] = *m_outputs[i];
    return m_result;
}

WindowlessResult CalculateWithoutWindow(const FormInfo& form, const FormFields& fields,
                                        std::span<const std::pair<int, CString>> inputs) {
    WindowlessRunner runner(form, fields);
    // Returned by value, so the result is copied out before the runner that owns it is destroyed.
    return runner.Calculate(inputs);
}
