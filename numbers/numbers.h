// Number entry and display: the conversions between field texts and doubles,
// the decimal digits of a double, and the program's constants.
//
// A library of its own that needs nothing but the standard library, so that
// the fuzz targets, the benchmarks and any other front end use it alone; the
// forms reach it through framework/fieldtext.h, which adds the CString of a
// field. Both conversions are pure functions, independent of the locale and
// of the floating-point rounding mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The program's own pi and two pi. They differ from true pi from the ninth
// significant digit on; every formula uses them in place of a library pi.
inline constexpr double CALC_PI = 3.141592665359;
inline constexpr double CALC_TWO_PI = 6.283185330718;  // exactly 2 * CALC_PI
// The double nearest to 1 / CALC_TWO_PI. Formulas multiply by it; dividing
// by CALC_TWO_PI can differ in the last bit.
inline constexpr double CALC_ONE_OVER_TWO_PI = 0.15915494249566037;

// Reads a field text as a number: optional white space, then the longest
// prefix of the form [+-] digits [. digits] [(e|E|d|D) [+-] digits]; the
// rest is ignored. No digit gives +0. The result is the double nearest to
// the decimal number written; beyond the double range it is a signed
// infinity, below the smallest subnormal a signed zero.
//
//   ""        -> 0          "12.5 mH" -> 12.5      "1,5"  -> 1
//   "2d3"     -> 2000       "1e+"     -> 1         "0x1A" -> 0
//   "-0"      -> -0.0       "1e400"   -> +inf      "inf"  -> 0
double TextToNumber(std::string_view text);

// How many bytes of the text TextToNumber reads: the leading white space and
// the number's text; 0 when the text holds no number (no mantissa digit).
// The rest is what TextToNumber ignores.
//
//   "12.5 mH" -> 4      "  7 " -> 3      "1e" -> 1      "1e+5x" -> 4
//   "2,5"     -> 1      "abc"  -> 0      ""   -> 0      "  -"   -> 0
std::size_t TextToNumberLength(std::string_view text);

// Writes a double with at most `digits` significant digits (1 to 17). The
// exact value is rounded half up to 17 significant digits and then to
// `digits`. Magnitudes from 0.1 up to 10^digits take the fixed form, others
// the exponent form with a three-digit exponent; trailing zeros go, the
// point stays. Special values: "1.#INF", "-1.#INF", "-1.#IND" (the NaN of
// invalid operations), "1.#QNAN" and "-1.#QNAN" (other quiet NaNs),
// "1.#SNAN" and "-1.#SNAN" (signalling NaNs).
//
//   12 -> "12."     2.5 -> "2.5"    0.05 -> "5.e-002"    1e15 -> "1.e+015"
//   1.0/3 -> "0.333333333333333"    -0.0 -> "0."         123456 (5) -> "1.2346e+005"
std::string NumberToText(double value, int digits = 15);

// The most bytes NumberToText writes: "-1.2345678901234567e-308", a
// negative number in the exponent form with 17 digits.
inline constexpr std::size_t kNumberTextMaxLength = 24;

// The same text, written from out on without a terminating NUL, where there
// is room for kNumberTextMaxLength bytes (bytes after the text's end may
// change too); returns the end of the text. For appending a result to a
// buffer without making a string:
//
//   char text[kNumberTextMaxLength];
//   line.append(text, NumberToText(value, 15, text));
char* NumberToText(double value, int digits, char* out);

// A decimal number: (-1)^negative * significand * 10^exponent. The functions
// below give it without trailing zeros in the significand (and zero as
// significand 0, exponent 0), so that equal numbers are equal structs.
struct Decimal {
    bool negative = false;
    std::uint64_t significand = 0;  // at most 17 digits
    int exponent = 0;
};

// The decimal NumberToText(value, digits) writes for a finite value, as a
// number: the exact value rounded half up to 17 significant digits and then
// to `digits` (1 to 17). Zero of either sign is {false, 0, 0}, as "0." has
// no sign. The caller guarantees a finite value.
//
//   0.00150778366574836, 4 -> {false, 1508, -6}    999.95e-6, 4 -> {false, 1, -3}
//   -2.5, 15 -> {true, 25, -1}                     0.1, 17 -> {false, 10000000000000001, -17}
Decimal DecimalOf(double value, int digits);

// The shortest decimal that TextToNumber reads back as exactly `value`; of
// several such, the nearest to the value, and of two equally near the one
// with the even last digit. Zero keeps its sign: -0.0 is {true, 0, 0}. The
// caller guarantees a finite value.
//
//   0.1 -> {false, 1, -1}      1.0 / 3 -> {false, 3333333333333333, -16}
//   5e-324 -> {false, 5, -324} 1.7976931348623157e308 -> {false, 17976931348623157, 292}
Decimal ShortestDecimal(double value);

// How many decimal digits a significand has; 1 for 0.
//
//   0 -> 1    9 -> 1    10 -> 2    18446744073709551615 -> 20
int DigitCount(std::uint64_t significand);

// The shortest text that reads back as exactly `value` (ShortestDecimal), in
// C notation: the fixed form or the exponent form with at least two exponent
// digits, whichever is shorter, the fixed form when both are as long. A
// whole number in the fixed form is written with its exact digits, the
// nearest text of that length. Special values: "inf", "-inf", "nan" and
// "-nan" (by the sign bit). The same text as std::to_chars(value), which not
// every standard library has.
//
//   0.1 -> "0.1"       1000 -> "1000"     1e6 -> "1e+06"     1e-5 -> "1e-05"
//   0.001 -> "0.001"   -0.0 -> "-0"       1e300 -> "1e+300"  2^60 -> "1152921504606846976"
std::string ExactNumber(double value);

// The most bytes ExactNumber writes: "-2.2250738585072014e-308".
inline constexpr std::size_t kExactNumberMaxLength = 24;

// The same text, written from out on where there is room for
// kExactNumberMaxLength bytes, without a terminating NUL; returns its end.
char* ExactNumber(double value, char* out);
