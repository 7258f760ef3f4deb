// The digits of a double: ExactNumber (the shortest text that reads back),
// ShortestDecimal and DecimalOf, and DigitCount. ExactNumber is held equal
// to the standard library's std::to_chars(double), which this build has,
// over named cases and deterministic random doubles; a longer sweep is off
// by default:
//
//   numbers_test --gtest_also_run_disabled_tests --gtest_filter='*Sweep*'
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// Tests the conversions from a double to decimal digits, each against an independent source.
// ExactNumber is compared with a table and with StandardText, over values that RandomDouble draws
// from seven kinds in turn. The Decimal results are compared field by field through ExpectDecimal,
// with table rows or with what ReadWrittenDecimal parses back out of NumberToText's output. Fixed
// seeds make the random values the same on each run.
double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

std::string StandardText(double value) {
    // The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308",
    // so the result's error code needs no look. to_chars writes no terminator; result.ptr marks
    // the end.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// One value and the exact text wanted for it. The group is shared by several rows, so the trace
// prints the text beside it to tell them apart.
struct ExactCase {
    const char* group;
    double value;
    const char* text;
};

// clang-format off
const ExactCase kExactCases[] = {
    {"fixed, the shorter form", 50, "50"},
    {"fixed, the shorter form", -2.5, "-2.5"},
    {"fixed, the shorter form", 0.1, "0.1"},
    {"fixed, the shorter form", 0.3, "0.3"},
    {"fixed, the shorter form", 1000, "1000"},
    {"fixed, the shorter form", 0.000123, "0.000123"},
    {"fixed, the shorter form", 159.15494309189535, "159.15494309189535"},
    {"fixed, the shorter form", 1.0 / 3, "0.3333333333333333"},
    {"fixed, the shorter form", 123456789012345.6, "123456789012345.6"},
    {"fixed, as long as the exponent form", 0.001, "0.001"},
    {"fixed, as long as the exponent form", 100, "100"},
    {"exponent, the shorter form", 0.0001, "1e-04"},
    {"exponent, the shorter form", 1e-5, "1e-05"},
    {"exponent, the shorter form", 4.35e-5, "4.35e-05"},
    {"exponent, the shorter form", 1e6, "1e+06"},
    {"exponent, the shorter form", 1e15, "1e+15"},
    {"exponent, the shorter form", 1.5e17, "1.5e+17"},
    {"exponent, the shorter form", 1e22, "1e+22"},
    {"exponent, three digits", 1e100, "1e+100"},
    {"exponent, three digits", 1.5e300, "1.5e+300"},
    {"exponent, three digits", 1e-100, "1e-100"},
    {"whole numbers from 2^53: the exact digits", 9007199254740992.0, "9007199254740992"},
    {"whole numbers from 2^53: the exact digits", 0x1p60, "1152921504606846976"},
    {"whole numbers from 2^53: the exact digits", 0x1p63, "9223372036854775808"},
    {"whole numbers from 2^53: the exact digits", 0x1p70, "1180591620717411303424"},
    {"whole numbers from 2^53: the exact digits", 123456789012345680.0, "123456789012345680"},
    {"whole numbers from 2^53: the exact digits", 12345678901234567890.0, "12345678901234567168"},
    {"a power of two, its interval wider above", 0x1p-44, "5.684341886080802e-14"},
    {"a power of two, its interval wider above", 1e23, "1e+23"},
    {"a tie of two nearest, the even one", (9007199254740992.0 - 1) / 4, "2251799813685247.8"},
    {"the ends of the doubles", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {"the ends of the doubles", std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
    {"the ends of the doubles", std::nextafter(std::numeric_limits<double>::min(), 0.0),
     "2.225073858507201e-308"},
    {"the ends of the doubles", std::numeric_limits<double>::denorm_min(), "5e-324"},
    {"the ends of the doubles", -std::numeric_limits<double>::denorm_min(), "-5e-324"},
    {"subnormals, with fewer digits", FromBits(96), "4.74e-322"},
    {"zero and the specials", 0.0, "0"},
    {"zero and the specials", -0.0, "-0"},
    {"zero and the specials", std::numeric_limits<double>::infinity(), "inf"},
    {"zero and the specials", -std::numeric_limits<double>::infinity(), "-inf"},
    {"zero and the specials", std::numeric_limits<double>::quiet_NaN(), "nan"},
    {"zero and the specials", -std::numeric_limits<double>::quiet_NaN(), "-nan"},
};
// clang-format on

TEST(ExactNumber, WritesTheNamedCasesAsToCharsDoes) {
    for (const ExactCase& row : kExactCases) {
        SCOPED_TRACE(std::string(row.group) + ": " + row.text);
        EXPECT_EQ(ExactNumber(row.value), row.text);
        // Holds the table itself to the standard library: a mistyped row fails the line above,
        // while a row and function that are wrong in the same way fail here.
        EXPECT_EQ(ExactNumber(row.value), StandardText(row.value));
        char buffer[kExactNumberMaxLength];
        // The overload that writes into the caller's buffer must give the same text. Its result
        // bounds the string, so the buffer needs no terminator.
        EXPECT_EQ(std::string(buffer, ExactNumber(row.value, buffer)), row.text);
        if (std::isfinite(row.value)) {
            // Reading the text back must restore the same bits. Comparing bits instead of values
            // tells -0 from 0, and the specials are left out because only finite values are asked
            // to read back.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(TextToNumber(row.text)),
                      std::bit_cast<std::uint64_t>(row.value));
        }
    }
}

// The double of each kind of value that matters: any bit pattern, whole
// numbers, short decimals, powers of two and ten and their neighbours,
// subnormals.
double RandomDouble(std::mt19937_64& random, int kind) {
    // Callers pass their loop counter, so the kinds come round in turn and get equal shares:
    // 100000 each in a run of 700000.
    switch (kind % 7) {
    // The only kind that can give an infinity or a NaN.
    case 0: return FromBits(random());
    // Shifting by 0 to 63 bits spreads the whole numbers over every magnitude instead of leaving
    // nearly all of them close to 2^64.
    case 1: return static_cast<double>(random() >> (random() % 64));
    case 2: {
        const double digits = static_cast<double>(random() % 100000);
        // Up to five digits times 10^-20 to 10^19, a span that crosses the sizes at which the text
        // changes between fixed and exponent form.
        return digits * std::pow(10.0, static_cast<int>(random() % 40) - 20);
    }
    // The exponent runs from -1074 to 1023, which is every power of two a double can hold. At a
    // normal power of two the gap to the next double below is half the gap above, so the interval
    // of texts that read back is lopsided.
    case 3: return std::ldexp(1.0, static_cast<int>(random() % 2098) - 1074);
    case 4: {
        const double power = std::pow(10.0, static_cast<int>(random() % 600) - 300);
        // One step below or above a power from 10^-300 to 10^299, where the count of digits before
        // the point changes.
        return std::nextafter(power, random() % 2 == 0 ? 0.0 : HUGE_VAL);
    }
    // Patterns below 2^52 have an exponent field of zero; pattern 0 itself, the value zero, can
    // come up as well.
    case 5: return FromBits(random() % 0x0010000000000000);  // subnormals
    // The mask keeps the sign and the 52 fraction bits and clears the exponent field, which is
    // then set to 1 to 2046. Leaving out 0 and 2047 makes the value always normal and finite.
    default: return FromBits((random() & 0x800FFFFFFFFFFFFF) | ((1 + random() % 2046) << 52));
    }
}

TEST(ExactNumber, AgreesWithToCharsOnRandomDoubles) {
    std::mt19937_64 random(20270102);
    for (int i = 0; i < 700000; ++i) {
        const double value = RandomDouble(random, i);
        // ASSERT stops at the first mismatch, and hexfloat prints the argument exactly, so the
        // value can be copied into a named case.
        ASSERT_EQ(ExactNumber(value), StandardText(value)) << std::hexfloat << value;
    }
}

TEST(ExactNumber, DISABLED_SweepAgreesWithToCharsOnAHundredMillionDoubles) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 100'000'000; ++i) {
        const double value = RandomDouble(random, i);
        ASSERT_EQ(ExactNumber(value), StandardText(value)) << std::hexfloat << value;
    }
    // Every double next to each power of ten.
    for (int exponent = -323; exponent <= 308; ++exponent) {
        double value = std::pow(10.0, exponent);
        // Steps 1000 doubles down, so that the 2000 checked below run from 1000 under the power to
        // 999 over it. Near 10^-323 the walk down reaches zero and stays there, so the checks
        // start from zero.
        for (int step = 0; step < 1000; ++step) value = std::nextafter(value, 0.0);
        for (int step = 0; step < 2000; ++step, value = std::nextafter(value, HUGE_VAL)) {
            ASSERT_EQ(ExactNumber(value), StandardText(value)) << std::hexfloat << value;
        }
    }
}

// A Decimal stands for significand times 10^exponent, with the sign apart: 1500 is 15 and 2, and
// -2.5 is negative, 25 and -1.
struct DecimalCase {
    const char* name;
    double value;
    Decimal decimal;
};

// Compares field by field, so a failure names the field that differs and the sign of a zero
// counts.
void ExpectDecimal(const Decimal& decimal, const Decimal& wanted) {
    EXPECT_EQ(decimal.negative, wanted.negative);
    EXPECT_EQ(decimal.significand, wanted.significand);
    EXPECT_EQ(decimal.exponent, wanted.exponent);
}

TEST(ShortestDecimal, GivesTheDigitsOfExactNumber) {
    // clang-format off
    const DecimalCase rows[] = {
        {"one digit", 0.1, {false, 1, -1}},
        {"sixteen digits", 1.0 / 3, {false, 3333333333333333, -16}},
        {"seventeen digits", 0.1 + 0.2, {false, 30000000000000004, -17}},
        {"trailing zeros go", 1500, {false, 15, 2}},
        {"negative", -2.5, {true, 25, -1}},
        {"zero keeps its sign", -0.0, {true, 0, 0}},
        {"zero", 0.0, {false, 0, 0}},
        {"the smallest subnormal", 5e-324, {false, 5, -324}},
        {"the largest double", std::numeric_limits<double>::max(), {false, 17976931348623157, 292}},
    };
    // clang-format on
    for (const DecimalCase& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectDecimal(ShortestDecimal(row.value), row.decimal);
    }
}

// A value with the number of significant digits to round it to before trailing zeros are dropped.
// The double written 5e-324 is really about 4.94e-324, so three digits give 494 and -326 where
// ShortestDecimal gives 5 and -324.
struct RoundedCase {
    const char* name;
    double value;
    int digits;
    Decimal decimal;
};

TEST(DecimalOf, GivesTheDigitsNumberToTextWrites) {
    // clang-format off
    const RoundedCase rows[] = {
        {"exponent form", 0.00150778366574836, 4, {false, 1508, -6}},
        {"a carry into the next power", 999.95e-6, 4, {false, 1, -3}},
        {"fixed form", -2.5, 15, {true, 25, -1}},
        {"zero", 0.0, 15, {false, 0, 0}},
        {"zero has no sign, as \"0.\"", -0.0, 15, {false, 0, 0}},
        {"\"12.\"", 12, 15, {false, 12, 0}},
        {"fifteen digits, no point", 1e14, 15, {false, 1, 14}},
        {"seventeen digits", 0.1, 17, {false, 10000000000000001, -17}},
        {"fifteen digits of 0.1", 0.1, 15, {false, 1, -1}},
        {"half up twice: 0.125 to two digits", 0.125, 2, {false, 13, -2}},
        {"the largest double", 1.7976931348623157e308, 17, {false, 17976931348623157, 292}},
        {"the smallest subnormal", 5e-324, 3, {false, 494, -326}},
    };
    // clang-format on
    for (const RoundedCase& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectDecimal(DecimalOf(row.value, row.digits), row.decimal);
    }
}

// The number a text of NumberToText, [-]digits[.digits][e(+|-)ddd], writes,
// read digit by digit.
Decimal ReadWrittenDecimal(const std::string& text) {
    // The loop below adds to these fields, so it relies on a default Decimal being a zero without
    // a sign.
    Decimal decimal;
    std::size_t i = 0;
    if (text[0] == '-') {
        decimal.negative = true;
        ++i;
    }
    bool seenPoint = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            seenPoint = true;
            continue;
        }
        decimal.significand = decimal.significand * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // Each digit after the point lowers the exponent by one, and the written exponent is added
        // at the end: "12.5e+003" gives 125 with -1, then 2.
        if (seenPoint) --decimal.exponent;
    }
    // The loop stopped either at the 'e' or at the end of the text. stoi takes the sign and the
    // leading zeros, so "+003" reads as 3.
    if (i < text.size()) decimal.exponent += std::stoi(text.substr(i + 1));
    // Must come before the loop below, which would never end on a zero significand. It also drops
    // a minus sign, since DecimalOf gives zero none.
    if (decimal.significand == 0) return {};
    // Brings the number to the form DecimalOf returns: "1.500e-03" is read as 1500 and -6 and
    // becomes 15 and -4.
    while (decimal.significand % 10 == 0) {
        decimal.significand /= 10;
        ++decimal.exponent;
    }
    return decimal;
}

TEST(DecimalOf, IsTheNumberNumberToTextWritesOnRandomDoubles) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 100000; ++i) {
        const double value = RandomDouble(random, i);
        // The reader above understands digits only, not the texts of infinities and NaNs.
        if (!std::isfinite(value)) continue;
        // From 1 to 17 digits. As 7 and 17 share no factor, each kind of value meets each digit
        // count once in every 119 rounds.
        const int digits = 1 + i % 17;
        const std::string written = NumberToText(value, digits);
        SCOPED_TRACE(written);
        ExpectDecimal(DecimalOf(value, digits), ReadWrittenDecimal(written));
        // ExpectDecimal's checks do not end the test, so this stops after the first bad value
        // instead of reporting thousands.
        if (HasFailure()) return;
    }
}

TEST(DigitCount, CountsTheDigitsOfASignificand) {
    // The rows sit on both sides of powers of ten, where the count changes, and end with the
    // largest 64-bit value. Zero counts as one digit, because it is written with one.
    const struct {
        std::uint64_t significand;
        int digits;
    } rows[] = {{0, 1},
                {1, 1},
                {9, 1},
                {10, 2},
                {99, 2},
                {100, 3},
                {999999999999999999, 18},
                {1000000000000000000, 19},
                {18446744073709551615u, 20}};
    for (const auto& row : rows)
        EXPECT_EQ(DigitCount(row.significand), row.digits) << row.significand;
}

}  // namespace
