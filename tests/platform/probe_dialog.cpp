/*
 * Moves three texts between members and controls through one DoDataExchange, which UpdateData runs
 * in both directions. OnCalculate counts before it looks for a hook, so the hook already sees the
 * new count, and a hook replaces the saving too.
 */
#include "tests/platform/probe_dialog.h"

BEGIN_MESSAGE_MAP(CProbeDialog, CDialog)
    ON_BN_CLICKED(kProbeCalculate, OnCalculate)
END_MESSAGE_MAP()

void CProbeDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kProbeFirst, m_first);
    DDX_Text(pDX, kProbeSecond, m_second);
    DDX_Text(pDX, kProbeResult, m_result);
}

BOOL CProbeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_onInit) m_onInit(*this);
    return m_initResult;
}

void CProbeDialog::OnCancel() {
    ++m_cancels;
    CDialog::OnCancel();
}

void CProbeDialog::OnCalculate() {
    ++m_calculations;
    if (m_onCalculate) {
        m_onCalculate(*this);
        return;
    }
    UpdateData(TRUE);
    m_result = m_first + "|" + m_second;
    UpdateData(FALSE);
}
