#include "shell/calcapp.h"

#include "shell/maindlg.h"

BEGIN_MESSAGE_MAP(CCalcApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

// No application name of its own: the class library takes the program
// file's name.
CCalcApp::CCalcApp() = default;

BOOL CCalcApp::InitInstance() {
    Enable3dControlsStatic();

    CMainDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();  // however it ended, the program ends
    m_pMainWnd = nullptr;
    return FALSE;
}
