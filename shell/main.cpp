// kalvex: the electronics calculator.
#include "desk/buildextension.h"
#include "desk/responseextension.h"
#include "desk/valuesextension.h"
#include "framework/formextension.h"
#include "platform/qt/afxqt.h"
#include "shell/calcapp.h"

// The one application object.
CCalcApp theApp;

int main(int argc, char** argv) {
    // What the forms offer beyond themselves, for as long as they run: how
    // their inputs read, their results in engineering notation and their
    // standard values; the response curves; the circuit built with standard
    // parts.
    CValuesExtension values;
    AddFormExtension(&values);
    CResponseExtension response;
    AddFormExtension(&response);
    CBuildExtension build;
    AddFormExtension(&build);
    return AfxWinMain(argc, argv);
}
