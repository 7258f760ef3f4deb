// TextToNumber never crashes, and for a text that is exactly a number of its
// grammar it agrees with strtod in the "C" locale (which reads "e" where the
// grammar also allows "d").
#include "numbers.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, sign, mantissa with at least one digit, optional complete exponent,
// and nothing after it.
bool IsWholeNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) digit = true;
        else if (text[i] == '.' && !point) point = true;
        else break;
    }
    if (!digit) return false;
    if (i < text.size() && std::memchr("eEdD", text[i], 4) != nullptr) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == text.size() || !IsDigit(text[i])) return false;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    return i == text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::setlocale(LC_ALL, "C");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = TextToNumber(std::string_view(text));
    if (!IsWholeNumber(text)) return 0;
    std::string forStrtod = text;
    for (char& c : forStrtod) {
        if (c == 'd' || c == 'D') c = 'e';
    }
    const double expected = std::strtod(forStrtod.c_str(), nullptr);
    if (std::memcmp(&value, &expected, sizeof value) != 0) std::abort();
    return 0;
}
