#include "runner.h"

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

WindowlessResult CalculateWithoutWindow(const FormInfo& form, const FormFields& fields,
                                        std::span<const std::pair<int, CString>> inputs) {
    WindowlessResult result;
    CMessageBoxRoute route([&result](const CString& text, const CString&, UINT) {
        result.warnings.push_back(text);
        return IDOK;
    });
    std::unique_ptr<CCalcForm> dialog = form.create();
    dialog->OnInitDialog();
    for (const auto& [controlId, text] : inputs) {
        dialog->SetDlgItemText(controlId, text);
    }
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED));
    result.outputs.reserve(fields.outputs.size());
    for (const FormField& field : fields.outputs) {
        CString text;
        dialog->GetDlgItemText(field.controlId, text);
        result.outputs.push_back(std::move(text));
    }
    return result;
}
