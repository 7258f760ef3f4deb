// Number entry and display: the conversions between field texts and doubles,
// and the program's constants.
//
// A library of its own that needs nothing but the standard library, so that
// the fuzz targets, the benchmarks and any other front end use it alone; the
// forms reach it through framework/fieldtext.h, which adds the CString of a
// field. Both conversions are pure functions, independent of the locale and
// of the floating-point rounding mode.
#pragma once

#include <cstddef>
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
