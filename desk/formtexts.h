// A form's field texts as the additions beside the forms read them.
#pragma once

#include "platform/afxwin.h"
#include "values/readout.h"

#include <string_view>

// The label of field `id` in the form's template ("Inductance 1 (H) :").
inline std::string_view FieldLabelOf(const CDialog& form, int id) {
    return FieldLabel(form.GetTemplateId(), id);
}

// The text field `id` shows now.
inline CString FieldTextOf(const CDialog& form, int id) {
    CString text;
    form.GetDlgItemText(id, text);
    return text;
}
