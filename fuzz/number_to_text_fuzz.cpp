// NumberToText on any 8 bytes and any digit count from 1 to 17: never
// crashes; the text has one of the program's shapes; it reads back with
// TextToNumber to the double its digits name; with 17 digits it names the
// value itself; it has at most the digit count's significant digits.
#include "numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -?D+[.D*] or -?D.D*e[+-]DDD; returns the number of significant digits, or
// -1 when the shape is wrong.
int SignificantDigits(const std::string& text) {
    std::size_t i = text[0] == '-' ? 1 : 0;
    std::string digits;
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) digits += text[i++];
    if (i == start) return -1;
    const bool exponentForm = text.find('e') != std::string::npos;
    if (i < text.size()) {
        if (text[i++] != '.') return -1;
        const std::size_t fraction = i;
        while (i < text.size() && IsDigit(text[i])) digits += text[i++];
        if (i > fraction && text[i - 1] == '0') return -1;  // trailing zeros go
    }
    if (exponentForm) {
        if (i + 5 != text.size() || text[i] != 'e' || (text[i + 1] != '+' && text[i + 1] != '-') ||
            !IsDigit(text[i + 2]) || !IsDigit(text[i + 3]) || !IsDigit(text[i + 4])) {
            return -1;
        }
        if (start + 1 >= text.size() || text[start + 1] != '.' || text[start] == '0') return -1;
    } else if (i != text.size()) {
        return -1;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return -1;  // zero is "0." and never reaches here
    std::size_t last = digits.size();
    if (!exponentForm && text.find('.') == std::string::npos) {
        // An integer without a point: its trailing zeros may be significant
        // or not; count them as not.
        while (last > first + 1 && digits[last - 1] == '0') --last;
    }
    return static_cast<int>(last - first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int digits = 1 + data[8] % 17;
    const std::string text = NumberToText(value, digits).Str();
    if (std::isnan(value)) {
        static const char* const kNaNs[] = {"-1.#IND", "1.#QNAN", "-1.#QNAN", "1.#SNAN", "-1.#SNAN"};
        for (const char* nan : kNaNs) {
            if (text == nan) return 0;
        }
        std::abort();
    }
    if (std::isinf(value)) {
        if (text != (value > 0 ? "1.#INF" : "-1.#INF")) std::abort();
        return 0;
    }
    if (value == 0) {
        if (text != "0.") std::abort();
        return 0;
    }
    const int significant = SignificantDigits(text);
    if (significant < 1 || significant > digits) std::abort();
    if ((text[0] == '-') != std::signbit(value)) std::abort();
    const double back = TextToNumber(std::string_view(text));
    const double named = std::strtod(text.c_str(), nullptr);
    if (std::memcmp(&back, &named, sizeof back) != 0) std::abort();
    if (digits == 17 && back != value) std::abort();
    return 0;
}
