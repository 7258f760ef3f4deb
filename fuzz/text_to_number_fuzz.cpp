// TextToNumber on any bytes: never crashes, and gives exactly what strtod in
// the "C" locale gives for the longest prefix of the text that the grammar
// accepts (blanks, a sign, a mantissa with at least one digit, and an
// exponent only when a digit follows its letter and sign), with "d" and "D"
// read as "e"; +0 when there is no mantissa digit. strtod sees that prefix
// only, so its hexadecimal, "inf" and "nan" readings never come into play.
// TextToNumberLength gives the length of that prefix in the text.
#include "fuzz/checked_build.h"
#include "numbers/numbers.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct Prefix {
    std::string number;  // as strtod should read it; "" when there is no mantissa digit
    std::size_t length;  // of the number's text, blanks included; 0 without a number
};

// The number at the start of the text.
Prefix NumberPrefix(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return {"", 0};
    std::string prefix = text.substr(0, i);
    if (i < text.size() && std::memchr("eEdD", text[i], 4) != nullptr) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            prefix += 'e';
            prefix.append(text, i + 1, j - i - 1);
            i = j;
        }
    }
    return {prefix, i};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = TextToNumber(std::string_view(text));
    const Prefix prefix = NumberPrefix(text);
    const double expected =
        prefix.number.empty() ? 0.0 : std::strtod(prefix.number.c_str(), nullptr);
    if (std::memcmp(&value, &expected, sizeof value) != 0) std::abort();
    if (TextToNumberLength(std::string_view(text)) != prefix.length) std::abort();
    return 0;
}
