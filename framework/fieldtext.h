// Field texts as numbers: the number library (numbers.h) on the CString a
// field holds. NumberToText's text becomes a field's CString as it is
// assigned, m_strResult = NumberToText(result), or, without a string made
// and freed on the way (the field keeps its room from one calculation to
// the next), as SetNumberText(m_strResult, result) writes it.
#pragma once

#include "numbers/numbers.h"
#include "platform/afxstr.h"

#include <string>
#include <string_view>

inline double TextToNumber(const CString& text) { return TextToNumber(text.View()); }
// A NUL-terminated text and a std::string, which would otherwise match both
// the CString and the std::string_view overload.
inline double TextToNumber(const char* text) { return TextToNumber(std::string_view(text)); }
inline double TextToNumber(const std::string& text) { return TextToNumber(std::string_view(text)); }

inline void SetNumberText(CString& field, double value, int digits = 15) {
    char text[kNumberTextMaxLength];
    field.SetString(text, static_cast<int>(NumberToText(value, digits, text) - text));
}
