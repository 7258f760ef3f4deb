// The slow, plain conversions the tests hold the program's against.
#pragma once

#include <string>
#include <string_view>

double ReferenceTextToNumber(std::string_view text);
std::string ReferenceNumberToText(double value, int digits);
