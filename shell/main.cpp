// kalvex: the electronics calculator.
#include "afxqt.h"
#include "calcapp.h"

// The one application object.
CCalcApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
