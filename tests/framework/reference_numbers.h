// The slow, plain conversions the tests hold the program's against.
#pragma once

#include "afxstr.h"

#include <string_view>

double ReferenceTextToNumber(std::string_view text);
CString ReferenceNumberToText(double value, int digits);
