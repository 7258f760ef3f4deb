// "Response..." in the context menus of the filter and band forms (157 to
// 198): the response window of the form (responsewindow.h), which follows
// each new Calculate of the form while both are open.
//
// The entry is there on every context menu of such a form, the form's own
// and its results', and greyed until the form has been calculated. The
// window shows the curve of the values of the form's last Calculate, the
// parts the user would build; a text typed into an input since then
// changes nothing until the next Calculate.
#pragma once

#include "desk/commandids.h"  // ID_VIEW_RESPONSE
#include "framework/formextension.h"

class CResponseWindow;

class CResponseExtension final : public CFormExtension {
public:
    void BuildContextMenu(CCalcForm& form, CMenu& menu, CWnd* pWnd) override;
    BOOL OnCommand(CCalcForm& form, UINT nID) override;
    void OnCalculated(CCalcForm& form) override;
};

// The response window open over `form`, or nullptr.
CResponseWindow* ResponseWindowOf(const CDialog& form);
