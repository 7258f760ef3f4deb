#include "afxqt.h"

#include <QApplication>

int AfxWinMain(int argc, char** argv) {
    QApplication application(argc, argv);
    CQtWindowSystem windowSystem;
    CWinApp* app = AfxGetApp();
    ASSERT(app != nullptr);  // the program defines one application object
    // As the class library's start: a failed InitInstance ends the program
    // through ExitInstance; otherwise Run ends in ExitInstance.
    if (!app->InitInstance()) {
        return app->ExitInstance();
    }
    return app->Run();
}
