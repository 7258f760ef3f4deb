// Exact decimal numbers as the program writes them: a significand and a
// power of ten. The values code rounds, compares and shifts these instead of
// doubles, so that a standard value or an engineering text is exactly the
// decimal the user reads, never a binary neighbour of it.
#pragma once

#include <cstdint>
#include <string>

// (-1)^negative * significand * 10^exponent.
struct Decimal {
    bool negative = false;
    std::uint64_t significand = 0;  // at most 17 digits
    int exponent = 0;
};

// A finite double as NumberToText(value, digits) writes it (1 to 17 digits,
// half up after rounding to 17), with trailing zeros of the significand
// removed. The caller guarantees a finite value.
//
//   0.00150778366574836, 4 -> {false, 1508, -6}     999.95e-6, 4 -> {false, 1, -3}
//   -2.5, 15 -> {true, 25, -1}                      0.0, 15 -> {false, 0, 0}
Decimal DecimalOf(double value, int digits);

// The number of decimal digits of a significand; 1 for 0.
int DigitCount(std::uint64_t significand);
