#include "calcform.h"

#include "calcmath.h"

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
        CalcFloatEnvironment environment;
        Calculate();
    }
    UpdateData(FALSE);
}
