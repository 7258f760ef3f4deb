// CAboutDlg: the About box. Everything it does is the base dialog's: "OK"
// and Enter end it with IDOK, Escape with IDCANCEL.
#pragma once

#include "platform/afxwin.h"
#include "res/resource.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

    enum { IDD = IDD_ABOUTBOX };
};
