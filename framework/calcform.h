// CCalcForm: what every calculation form shares.
//
// A form is a dialog on the template whose number is its form number. Its
// data are one CString per field and the two buttons. "Calculate" runs the
// Calculate sequence:
//   1. every field's text from its control (UpdateData(TRUE));
//   2-4. the form's Calculate(): convert the inputs, run the plausibility
//        tests and the formulas in order (a failed test shows its warning
//        and the calculation goes on), set every output text;
//   5. every field's text back into its control (UpdateData(FALSE)).
// The formulas run with round to nearest and every exception masked; the
// caller's floating-point environment is restored afterwards. Then the
// installed form extensions hear of the new results; they also hear of
// every change of an input's text (EN_CHANGE).
#pragma once

#include "platform/afxwin.h"
#include "res/resource.h"

class CCalcForm : public CDialog {
public:
    explicit CCalcForm(UINT nIDTemplate) : CDialog(nIDTemplate) {}

protected:
    // Binds "Close" and "Calculate"; a form's own DoDataExchange calls this
    // first and then exchanges its fields.
    void DoDataExchange(CDataExchange* pDX) override;

    // Reads the input strings, warns where the inputs are implausible and
    // writes every output string.
    virtual void Calculate() = 0;

    // The warning box: information icon, one OK button. Returns when the
    // user has closed it.
    static void Warn(const CString& text);

    afx_msg void OnCalculate();

    // The context menus, commands and input changes of the installed form
    // extensions (formextension.h), after the dialog's own.
    void BuildContextMenu(CMenu& menu, CWnd* pWnd) override;
    BOOL OnCmdMsg(UINT nID, UINT nCode) override;

    CButton m_btnClose;
    CButton m_btnCalculate;

    DECLARE_MESSAGE_MAP()
};
