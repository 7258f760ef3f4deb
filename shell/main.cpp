// kalvex: the electronics calculator.
#include "afxqt.h"
#include "calcapp.h"
#include "formextension.h"
#include "responseextension.h"

// The one application object.
CCalcApp theApp;

int main(int argc, char** argv) {
    // What the forms offer beyond themselves, for as long as they run.
    CResponseExtension response;
    AddFormExtension(&response);
    return AfxWinMain(argc, argv);
}
