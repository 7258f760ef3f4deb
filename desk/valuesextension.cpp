/*
 * Adds readings of a form's texts to its menus and fields: a suggested number for an input,
 * engineering notation for a result, and the way to the window of standard values.
 * BuildContextMenu adds the entries and remembers the control the menu was opened on; OnCommand
 * runs later with nothing but a command id and finds the control there. No reading is kept between
 * calls, as each hook reads label and text anew. OnInputChanged renews the note of one input, and
 * OnCalculated renews those of the results together with an open window.
 */
#include "desk/valuesextension.h"

#include "desk/formtexts.h"
#include "desk/standardvalueswindow.h"
#include "framework/calcform.h"
#include "values/readout.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// A command text of the core as a menu entry, with its mnemonic on the
// character at byte `at` ("Use 2.5" -> "U&se 2.5").
CString MenuText(std::string_view text, std::size_t at) {
    std::string entry;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A position past the end is never reached and simply leaves the entry without a mnemonic.
        if (i == at) entry += '&';
        entry += text[i];
        // A menu takes a single ampersand as the mark of a mnemonic, so one that belongs to the
        // text is doubled.
        if (text[i] == '&') entry += '&';
    }
    return CString(std::move(entry));
}

CString StandardValuesEntry() {
    return MenuText(kStandardValuesCommand, kStandardValuesCommand.find("values"));
}

ResultReadout ReadoutOf(const CDialog& form, int id) {
    return ReadResult(FieldLabelOf(form, id), FieldTextOf(form, id).View());
}

// The results of a form in template order, each id once.
std::vector<int> ResultIds(const CDialog& form) {
    // Takes in results that are not part values too, because OnCalculated sets a note on every
    // result.
    std::vector<int> ids;
    for (const DLGITEM& item : form.GetTemplate().items) {
        if (AfxIsProgramText(item) && std::find(ids.begin(), ids.end(), item.id) == ids.end()) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

// The position just after the menu's item `id`; the end when it has none.
UINT PositionAfter(const CMenu& menu, UINT id) {
    for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
        if (menu.GetMenuItemID(position) == id) return static_cast<UINT>(position + 1);
    }
    return static_cast<UINT>(menu.GetMenuItemCount());
}

void UseSuggestion(CDialog& form, int id) {
    // The field is read again when the command runs, so the number put in belongs to the text as
    // it is now; without a suggestion the field stays untouched.
    const InputReading reading = ReadField(FieldLabelOf(form, id), FieldTextOf(form, id).View());
    if (reading.suggestion.empty()) return;
    // A form without a window has no edit control to send messages to, so the text is set
    // directly.
    if (form.GetSafeHwnd() == nullptr) {
        form.SetDlgItemText(id, CString(reading.suggestion));
        return;
    }
    // The whole text replaced as one edit, which Undo takes back.
    form.SendDlgItemMessage(id, EM_SETSEL, 0, -1);
    // TRUE makes the replacement undoable. The pointer reaches into reading, which outlives this
    // synchronous call.
    form.SendDlgItemMessage(id, EM_REPLACESEL, TRUE,
                            reinterpret_cast<LPARAM>(reading.suggestion.c_str()));
}

}  // namespace

void CValuesExtension::BuildContextMenu(CCalcForm& form, CMenu& menu, CWnd* pWnd) {
    if (pWnd == nullptr) return;
    if (pWnd == &form) {
        // One result with a part's label is enough for the entry to appear; it stays grayed until
        // at least one result has standard values.
        bool anyPart = false;
        bool anyStandardValues = false;
        for (int id : ResultIds(form)) {
            const ResultReadout readout = ReadoutOf(form, id);
            anyPart = anyPart || readout.part != PartQuantity::None;
            anyStandardValues = anyStandardValues || readout.hasStandardValues;
        }
        if (anyPart) {
            menu.AppendMenu(MF_STRING | (anyStandardValues ? MF_ENABLED : MF_GRAYED),
                            ID_VALUES_FORM_STANDARD, StandardValuesEntry());
        }
        return;
    }
    const int id = pWnd->GetDlgCtrlID();
    if (form.IsEditItem(id)) {
        // Remembered for OnCommand, which is not told which field the menu was for.
        m_menuInput = id;
        const InputReading reading =
            ReadField(FieldLabelOf(form, id), FieldTextOf(form, id).View());
        if (!reading.useCommand.empty()) {
            // The entry goes to the very top, and the separator at position 1 divides it from what
            // the menu already held.
            menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, ID_VALUES_USE_SUGGESTION,
                            MenuText(reading.useCommand, 1));
            menu.InsertMenu(1, MF_BYPOSITION | MF_SEPARATOR);
        }
    } else if (form.IsResultItem(id)) {
        m_menuResult = id;
        const ResultReadout readout = ReadoutOf(form, id);
        if (!readout.copyCommand.empty()) {
            // Lands directly below Copy, or at the end if the menu has no Copy. "Copy as 1.508 mF"
            // becomes "C&opy as 1.508 mF".
            menu.InsertMenu(PositionAfter(menu, ID_EDIT_COPY), MF_BYPOSITION | MF_STRING,
                            ID_VALUES_COPY_ENGINEERING, MenuText(readout.copyCommand, 1));
        }
        if (readout.part != PartQuantity::None) {
            menu.AppendMenu(MF_SEPARATOR);
            menu.AppendMenu(MF_STRING | (readout.hasStandardValues ? MF_ENABLED : MF_GRAYED),
                            ID_VALUES_RESULT_STANDARD, StandardValuesEntry());
        }
    }
}

BOOL CValuesExtension::OnCommand(CCalcForm& form, UINT nID) {
    switch (nID) {
    case ID_VALUES_USE_SUGGESTION: UseSuggestion(form, m_menuInput); return TRUE;
    case ID_VALUES_COPY_ENGINEERING: {
        const ResultReadout readout = ReadoutOf(form, m_menuResult);
        // The command counts as handled even when there is no notation to copy or no window system
        // to copy with.
        if (!readout.engineering.empty() && AfxGetWindowSystem() != nullptr) {
            AfxGetWindowSystem()->SetClipboardText(CString(readout.engineering));
        }
        return TRUE;
    }
    case ID_VALUES_RESULT_STANDARD: CStandardValuesWindow::open(form, m_menuResult); return TRUE;
    case ID_VALUES_FORM_STANDARD: CStandardValuesWindow::open(form, 0); return TRUE;
    default: return FALSE;
    }
}

void CValuesExtension::OnCalculated(CCalcForm& form) {
    for (int id : ResultIds(form)) {
        // A result without engineering notation gets an empty text, which replaces the note of an
        // earlier calculation.
        form.SetDlgItemNote(id, CString(ReadoutOf(form, id).engineering));
    }
    // Renews a window that is already open, but never opens one.
    if (CStandardValuesWindow* window = CStandardValuesWindow::of(form)) {
        window->refresh();
    }
}

void CValuesExtension::OnInputChanged(CCalcForm& form, int nID) {
    if (!form.IsEditItem(nID)) return;
    const InputReading reading = ReadField(FieldLabelOf(form, nID), FieldTextOf(form, nID).View());
    // Once the text is no longer marked, the empty string takes the place of the old note.
    form.SetDlgItemNote(nID, reading.marked ? CString(reading.description) : CString());
}
