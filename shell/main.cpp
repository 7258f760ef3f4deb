// kalvex: the electronics calculator.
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
    // standard values; the response curves.
    CValuesExtension values;
    AddFormExtension(&values);
    CResponseExtension response;
    AddFormExtension(&response);
    return AfxWinMain(argc, argv);
}
