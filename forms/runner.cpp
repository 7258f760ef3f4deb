/*
 * Drives one dialog object through repeated calculations: empty the fields, type the inputs, send
 * the button's command, and copy the outputs into a result that every call reuses. One Calculate
 * addresses controls by id; the other writes through text pointers, which SetColumns must have
 * gathered first. RecordValues adds the numeric results to later presses.
 */
#include "forms/runner.h"

#include "framework/fieldtext.h"

#include <algorithm>
#include <limits>
#include <optional>

FormFields SplitFields(const FormInfo& form) {
    const DLGTEMPLATEDATA* data = AfxFindDialogTemplate(form.number);
    ASSERT(data != nullptr);
    FormFields fields;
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
    m_result.outputs.resize(fields.outputs.size());
    for (const FormField& field : m_fields.outputs) {
        // These pointers are kept for the runner's lifetime, so each stored text must stay at its
        // address while the dialog lives.
        m_outputs.push_back(m_dialog->GetStoredText(field.controlId));
    }
}

void WindowlessRunner::PressCalculate() {
    m_result.warnings.clear();
    // Each warning is answered with IDOK, as if the user had closed the box, so the calculation
    // goes on.
    CMessageBoxRoute route([this](const CString& text, const CString&, UINT) {
        m_result.warnings.push_back(text);
        return IDOK;
    });
    // Declared outside the if block so that a recorder, when wanted, still exists while the
    // command below runs.
    std::optional<CResultValueRecord> record;
    if (m_recordValues) {
        // Without this, an output not written this time would keep the value of the previous
        // press.
        std::fill(m_result.values.begin(), m_result.values.end(),
                  std::numeric_limits<double>::quiet_NaN());
        record.emplace(m_outputs, m_result.values);
    }
    // SendMessage returns only after the command is handled, so callers can read the outputs
    // straight away.
    m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED));
}

const WindowlessResult& WindowlessRunner::Calculate(
    std::span<const std::pair<int, CString>> inputs) {
    // What a fresh form shows: every field empty but the inputs typed.
    const CString empty;
    for (const FormField& field : m_fields.inputs) {
        const bool typed = std::any_of(inputs.begin(), inputs.end(), [&field](const auto& input) {
            return input.first == field.controlId;
        });
        if (!typed) m_dialog->SetDlgItemText(field.controlId, empty);
    }
    for (const FormField& field : m_fields.outputs) {
        m_dialog->SetDlgItemText(field.controlId, empty);
    }
    // If a control id occurs twice, the later text wins.
    for (const auto& [controlId, text] : inputs) {
        m_dialog->SetDlgItemText(controlId, text);
    }
    PressCalculate();
    for (std::size_t i = 0; i < m_fields.outputs.size(); ++i) {
        m_dialog->GetDlgItemText(m_fields.outputs[i].controlId, m_result.outputs[i]);
    }
    return m_result;
}

void WindowlessRunner::SetColumns(std::span<const int> controlIds) {
    m_columns.clear();
    m_emptied.clear();
    for (const int id : controlIds) m_columns.push_back(m_dialog->GetStoredText(id));
    // With inputs A, B and C and columns for A and C, B's text is emptied before each row, along
    // with every output.
    for (const FormField& field : m_fields.inputs) {
        if (std::find(controlIds.begin(), controlIds.end(), field.controlId) == controlIds.end()) {
            m_emptied.push_back(m_dialog->GetStoredText(field.controlId));
        }
    }
    m_emptied.insert(m_emptied.end(), m_outputs.begin(), m_outputs.end());
}

void WindowlessRunner::RecordValues() {
    m_recordValues = true;
    m_result.values.resize(m_outputs.size());
}

const WindowlessResult& WindowlessRunner::Calculate(std::span<const std::string_view> texts) {
    ASSERT(texts.size() == m_columns.size());
    // As Calculate(inputs), typing straight into the controls' texts.
    for (CString* text : m_emptied) text->Empty();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A string_view need not end in a null character, so its length is passed too.
        m_columns[i]->SetString(texts[i].data(), static_cast<int>(texts[i].size()));
    }
    PressCalculate();
    // m_outputs was filled in the order of the output fields, so both indexes agree.
    for (std::size_t i = 0; i < m_outputs.size(); ++i) m_result.outputs[i] = *m_outputs[i];
    return m_result;
}

WindowlessResult CalculateWithoutWindow(const FormInfo& form, const FormFields& fields,
                                        std::span<const std::pair<int, CString>> inputs) {
    WindowlessRunner runner(form, fields);
    // Must come before Calculate, because the press checks the flag. The returned result is a
    // copy, as the runner ends here.
    runner.RecordValues();
    return runner.Calculate(inputs);
}
