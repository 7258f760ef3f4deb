// NumberToText on any 8 bytes and any digit count from 1 to 17: never
// crashes; the text is the special text of an infinity or NaN, "0." for
// zero, or has the shape of the fixed or exponent form that the value's
// magnitude calls for; it reads back with TextToNumber to the double that
// its digits name (as strtod reads them); with 17 digits that is the value
// itself; and it is the text that the plain reference writer gives.
#include "fuzz/checked_build.h"
#include "numbers/numbers.h"
#include "tests/numbers/reference_numbers.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void Check(bool condition) {
    if (!condition) std::abort();
}

std::string Digits(const std::string& text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
}

bool IsPowerOfTen(const std::string& digits) {
    return digits.size() >= 1 && digits[0] == '1' &&
           digits.find_first_not_of('0', 1) == std::string::npos;
}

// Whether a text for a finite non-zero value has one of the two forms for
// n digits. The decimal exponent E of the value rounded to 17 digits picks
// the form; the text shows E, or E + 1 when rounding to n digits carried
// into a new leading digit (the text's digits are then 1 and zeros).
//   exponent form (E < -1 or E > n - 1): d.[f]e(+|-)ddd, d not 0, at most
//     n - 1 fraction digits, the last not 0;
//   fixed form (-1 <= E <= n - 1): integer part "0" (E = -1) or without a
//     leading zero, a point exactly when n - 1 - E > 0, then at most
//     n - 1 - E fraction digits, the last not 0.
bool HasTheFormFor(const std::string& text, int n) {
    std::size_t i = text[0] == '-' ? 1 : 0;
    const std::string integer = Digits(text, i);
    if (integer.empty()) return false;
    const bool point = i < text.size() && text[i] == '.';
    std::string fraction;
    if (point) {
        ++i;
        fraction = Digits(text, i);
        if (!fraction.empty() && fraction.back() == '0') return false;
    }
    if (i < text.size()) {  // exponent form
        if (!point || integer.size() != 1 || integer[0] == '0') return false;
        if (static_cast<int>(fraction.size()) > n - 1) return false;
        if (text.size() - i != 5 || text[i] != 'e' || (text[i + 1] != '+' && text[i + 1] != '-'))
            return false;
        std::size_t e = i + 2;
        if (Digits(text, e).size() != 3) return false;
        int shown = std::atoi(text.c_str() + i + 2);
        if (text[i + 1] == '-') shown = -shown;
        const bool carried = integer == "1" && fraction.empty();
        const auto exponentForm = [n](int exponent) { return exponent < -1 || exponent > n - 1; };
        return exponentForm(shown) || (carried && exponentForm(shown - 1));
    }
    // fixed form
    if (integer == "0") {  // E = -1: n fraction digits at most, the first not 0
        return point && !fraction.empty() && fraction[0] != '0' &&
               static_cast<int>(fraction.size()) <= n;
    }
    if (integer[0] == '0') return false;
    const int length = static_cast<int>(integer.size());
    const auto fixedFormFor = [&](int exponent) {
        return -1 <= exponent && exponent <= n - 1 && point == (n - 1 - exponent > 0) &&
               static_cast<int>(fraction.size()) <= n - 1 - exponent;
    };
    const bool carried = IsPowerOfTen(integer) && fraction.empty();
    return fixedFormFor(length - 1) || (carried && fixedFormFor(length - 2));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int digits = 1 + data[8] % 17;
    const std::string text = NumberToText(value, digits);
    Check(text == ReferenceNumberToText(value, digits));
    if (std::isnan(value)) {
        static const char* const kNaNs[] = {"-1.#IND", "1.#QNAN", "-1.#QNAN", "1.#SNAN",
                                            "-1.#SNAN"};
        for (const char* nan : kNaNs) {
            if (text == nan) return 0;
        }
        std::abort();
    }
    if (std::isinf(value)) {
        Check(text == (value > 0 ? "1.#INF" : "-1.#INF"));
        return 0;
    }
    if (value == 0) {
        Check(text == "0.");
        return 0;
    }
    Check((text[0] == '-') == std::signbit(value));
    Check(HasTheFormFor(text, digits));
    const double back = TextToNumber(std::string_view(text));
    const double named = std::strtod(text.c_str(), nullptr);
    Check(std::memcmp(&back, &named, sizeof back) == 0);
    if (digits == 17) Check(back == value);
    return 0;
}
