// CCalcApp: the application. Its start-up runs the main window as a modal
// dialog and ends the program when that ends.
#pragma once

#include "platform/afxwin.h"

class CCalcApp : public CWinApp {
public:
    CCalcApp();

    // Turns on the three-dimensional look, runs the main window modally and
    // returns FALSE: the program has no message loop of its own.
    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};
