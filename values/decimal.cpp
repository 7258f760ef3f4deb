/*
 * Turns a finite double into an exact decimal by parsing the text NumberToText writes for it, so
 * that the rounding happens there once and the steps here work on integers alone.
 */
#include "values/decimal.h"

#include "numbers/numbers.h"

#include <cassert>
#include <cmath>
#include <string>
#include <string_view>

Decimal DecimalOf(double value, int digits) {
    assert(std::isfinite(value));
    // NumberToText's text is [-]digits[.digits][e(+|-)ddd]: read it back.
    const std::string text = NumberToText(value, digits);
    std::string_view rest = text;
    Decimal decimal;
    if (rest.starts_with('-')) {
        decimal.negative = true;
        rest.remove_prefix(1);
    }
    bool seenPoint = false;
    int fractionDigits = 0;
    std::size_t i = 0;
    for (; i < rest.size() && rest[i] != 'e'; ++i) {
        if (rest[i] == '.') {
            seenPoint = true;
            continue;
        }
        // At most 17 digits come in, which std::uint64_t holds without overflow.
        decimal.significand = decimal.significand * 10 + static_cast<std::uint64_t>(rest[i] - '0');
        if (seenPoint) ++fractionDigits;
    }
    int exponent = 0;
    if (i < rest.size()) {
        const bool negativeExponent = rest[i + 1] == '-';
        for (std::size_t k = i + 2; k < rest.size(); ++k)
            exponent = exponent * 10 + (rest[k] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    // The text "1.508e-003" leaves significand 1508 with three fraction digits, so the exponent
    // becomes -3 - 3 = -6.
    decimal.exponent = exponent - fractionDigits;
    // Zero leaves here, without its sign, because the loop below would never end on it.
    if (decimal.significand == 0) return {};
    while (decimal.significand % 10 == 0) {
        decimal.significand /= 10;
        ++decimal.exponent;
    }
    return decimal;
}

int DigitCount(std::uint64_t significand) {
    int count = 1;
    while (significand >= 10) {
        significand /= 10;
        ++count;
    }
    return count;
}
