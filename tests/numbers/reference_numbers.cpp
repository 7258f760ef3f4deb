// A second, independent reading and writing of numbers, slow and plain:
// the writer takes the exact decimal expansion from printf("%.800e") and
// rounds it as text; the reader normalises the digits and lets from_chars
// round. The tests hold the fast conversions against it.
#include "tests/numbers/reference_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The range from tab to carriage return is the five codes 9 to 13, which include newline, vertical
// tab and form feed. Comparing codes keeps the locale out of it.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Gathers the digits and two exponents, writes them as one plain text and has it rounded once.
// "-12.5e1" gives the digits 125, pointExponent 2 and exponent 1, so "0.125e3" is read as 125 and
// then negated.
double ReferenceTextToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;              // significant digits, leading zeros removed
    std::int64_t pointExponent = 0;  // value = 0.digits * 10^pointExponent
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                // A zero between the point and the first significant digit only moves the point:
                // "0.005" ends with the digits "5" and pointExponent -2, that is 0.5 * 10^-2.
                if (seenPoint) --pointExponent;
                continue;
            }
            // 800 digits are more than the midpoint of two doubles can have, so what follows can
            // only break a tie. One 1 stands for all of it; it makes the size 801, so it is added
            // once at most.
            if (digits.size() < 800) {
                digits.push_back(c);
            } else if (c != '0' && digits.size() == 800) {
                digits.push_back('1');  // sticky: some non-zero digit follows
            }
            // Counted even for a digit that was not stored, since it still makes the number ten
            // times larger.
            if (!seenPoint) ++pointExponent;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // Returns before the sign is applied, so "-" gives the positive zero.
    if (!anyDigit) return 0.0;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        // A second index looks ahead. If no digit follows the letter and its sign, exponent stays
        // 0 and the letter counts as text after the number.
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size() && IsDigit(text[j]); ++j) {
                // Once the value has reached 10^9 further digits are ignored. It stays below
                // 10^10, so no length of exponent overflows the 64 bits.
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[j] - '0');
            }
            if (expNegative) exponent = -exponent;
        }
    }
    double magnitude = 0.0;
    // With zeros only there is nothing to scale, so "0e999999999999" stays 0 and does not become
    // infinite.
    if (!digits.empty()) {
        std::int64_t decimalExponent =
            pointExponent + exponent;  // value = 0.d * 10^decimalExponent
        // From 311 on the value is at least 10^310, above the largest double. Below -330 it is
        // under 10^-331, less than half the smallest one. Only what lies between needs from_chars.
        if (decimalExponent > 310) {
            magnitude = HUGE_VAL;
        } else if (decimalExponent < -330) {
            magnitude = 0.0;
        } else {
            std::string normal = "0." + digits + "e" + std::to_string(decimalExponent);
            auto result = std::from_chars(normal.data(), normal.data() + normal.size(), magnitude);
            // from_chars leaves magnitude unchanged when out of range and does not say which end
            // was passed; the sign of the exponent tells.
            if (result.ec == std::errc::result_out_of_range) {
                magnitude = decimalExponent > 0 ? HUGE_VAL : 0.0;
            }
        }
    }
    return negative ? -magnitude : magnitude;
}

std::string ReferenceNumberToText(double value, int digits) {
    if (digits < 1) digits = 1;
    if (digits > 17) digits = 17;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    if (std::isinf(value)) return negative ? "-1.#INF" : "1.#INF";
    if (std::isnan(value)) {
        const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
        const bool quiet = (mantissa >> 51) != 0;
        if (quiet && negative && mantissa == (std::uint64_t{1} << 51)) return "-1.#IND";
        if (quiet) return negative ? "-1.#QNAN" : "1.#QNAN";
        return negative ? "-1.#SNAN" : "1.#SNAN";
    }
    // Catches -0.0 too, which is why no zero is written with a sign.
    if (value == 0.0) return "0.";

    // Exact decimal digits; a double has at most 767 significant digits.
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, "%.800e", std::fabs(value));
    std::string exact;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (IsDigit(*p)) exact.push_back(*p);
    }
    int e = std::atoi(p + 1);
    // Half up to 17 digits: the 18th digit decides.
    std::string d = exact.substr(0, 17);
    // Adds one to the last digit in the text: 199 becomes 200. If all are nines, 999 becomes 100
    // with the exponent one higher, so the number of digits stays the same.
    auto roundUpAt = [](std::string& s, int& exponent) {
        int k = static_cast<int>(s.size()) - 1;
        while (k >= 0 && s[k] == '9') s[k--] = '0';
        if (k < 0) {
            s.insert(s.begin(), '1');
            s.pop_back();
            ++exponent;
        } else {
            ++s[k];
        }
    };
    if (exact[17] >= '5') roundUpAt(d, e);

    std::string out = negative ? "-" : "";
    if (e < -1 || e > digits - 1) {
        std::string m = d.substr(0, digits);
        // This second rounding works on the digits already rounded to 17. At digits = 17, d[17] is
        // the string's terminating NUL, which is below '5', so nothing is rounded again. A carry
        // here may raise e to -1, but the form stays: 0.09999999999999999 gives "1.e-001" at 15
        // digits.
        if (d[digits] >= '5') roundUpAt(m, e);
        out += m[0];
        out += '.';
        std::string fraction = m.substr(1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        out += fraction;
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%03d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        out += exp;
    } else {
        // Fixed form with digits - 1 - e fraction digits, i.e. `digits` significant.
        std::string m = d.substr(0, digits);
        int intDigits = e + 1;  // may be 0 when e = -1
        if (d[digits] >= '5') {
            int before = e;
            roundUpAt(m, e);
            // 99999.5 at 5 digits: m goes from 99999 to 10000 and e from 4 to 5. The added zero
            // and the sixth integer digit make it 100000.
            if (e != before) {  // carry into a new leading digit: keep the fraction length
                m.push_back('0');
                ++intDigits;
            }
        }
        std::string integer = intDigits > 0 ? m.substr(0, intDigits) : "0";
        std::string fraction = intDigits > 0 ? m.substr(intDigits) : m;
        out += integer;
        // Tested before the zeros are removed, so 12 keeps its point as "12." while a number whose
        // integer part takes all the digits has none.
        if (!fraction.empty()) {
            while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
            out += '.';
            out += fraction;
        }
    }
    return out;
}
