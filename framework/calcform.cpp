/*
 * Takes a click on "Calculate" through the form's own Calculate and on to the extensions. Other
 * commands and input changes pass through OnCmdMsg, which offers them to the dialog first and to
 * the extensions only if it leaves them unhandled.
 */
#include "framework/calcform.h"

#include "framework/calcmath.h"
#include "framework/formextension.h"

BEGIN_MESSAGE_MAP(CCalcForm, CDialog)
    ON_BN_CLICKED(IDC_CALCULATE, OnCalculate)
END_MESSAGE_MAP()

void CCalcForm::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
    DDX_Control(pDX, IDC_CALCULATE, m_btnCalculate);
}

void CCalcForm::Warn(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONINFORMATION); }

void CCalcForm::OnCalculate() {
    UpdateData(TRUE);
    {
        // The inner block restores the caller's floating-point environment before the exchange and
        // the extensions run.
        CalcFloatEnvironment environment;
        Calculate();
    }
    UpdateData(FALSE);
    for (CFormExtension* extension : FormExtensions()) {
        extension->OnCalculated(*this);
    }
}

void CCalcForm::BuildContextMenu(CMenu& menu, CWnd* pWnd) {
    CDialog::BuildContextMenu(menu, pWnd);
    for (CFormExtension* extension : FormExtensions()) {
        extension->BuildContextMenu(*this, menu, pWnd);
    }
}

BOOL CCalcForm::OnCmdMsg(UINT nID, UINT nCode) {
    if (CDialog::OnCmdMsg(nID, nCode)) {
        return TRUE;
    }
    if (nCode == EN_CHANGE) {
        for (CFormExtension* extension : FormExtensions()) {
            // Every extension hears of a change, whereas a command stops at the first one that
            // accepts it.
            extension->OnInputChanged(*this, static_cast<int>(nID));
        }
        return TRUE;
    }
    if (nCode != BN_CLICKED) {  // menu commands arrive as clicks
        return FALSE;
    }
    for (CFormExtension* extension : FormExtensions()) {
        if (extension->OnCommand(*this, nID)) {
            return TRUE;
        }
    }
    return FALSE;
}
