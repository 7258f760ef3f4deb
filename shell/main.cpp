// kalvex: the electronics calculator.
#include "afxqt.h"
#include "calcapp.h"
#include "valuesextension.h"

// The one application object.
CCalcApp theApp;

int main(int argc, char** argv) {
    // Beside every form: how its inputs read, its results in engineering
    // notation and their standard values.
    CValuesExtension values;
    AddFormExtension(&values);
    return AfxWinMain(argc, argv);
}
