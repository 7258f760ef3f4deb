// Number entry and display: the worked conversions, the boundaries of the
// two display forms, the special values, and a large random comparison with
// the plain reference conversions.
#include "numbers/numbers.h"
#include "tests/numbers/reference_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Comparing bits instead of values tells -0.0 from 0.0, which == holds equal, and lets a NaN match
// the same NaN. The reading tests below depend on this to check the sign of a zero.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }
double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

struct DisplayCase {
    double value;
    int digits;
    const char* text;
};

TEST(NumberToText, WritesTheWorkedConversions) {
    // The fixed form holds while the decimal exponent of the leading digit is from -1 to digits -
    // 1. At 15 digits 0.1 (exponent -1) is fixed, 0.099 (-2) and 1e15 (15) are not. The form is
    // chosen before the last rounding: 999999999999999.9 has exponent 14, so its carry gives 16
    // digits in fixed form. The point is left out only when the integer part uses up all the
    // digits: 42 gives "42.", 123456789012345 has no point.
    const double smallestSubnormal = std::numeric_limits<double>::denorm_min();
    // clang-format off
    const DisplayCase cases[] = {
        {0.0, 15, "0."},
        {-0.0, 15, "0."},
        {12, 15, "12."},
        {100, 15, "100."},
        {2.5, 15, "2.5"},
        {-2.5, 15, "-2.5"},
        {0.5, 15, "0.5"},
        {0.1, 15, "0.1"},
        {0.099, 15, "9.9e-002"},
        {0.05, 15, "5.e-002"},
        {0.01, 15, "1.e-002"},
        {-0.001234, 15, "-1.234e-003"},
        {1.0 / 3, 15, "0.333333333333333"},
        {2.0 / 3, 15, "0.666666666666667"},
        {10.0 / 3, 15, "3.33333333333333"},
        {1234567.891, 15, "1234567.891"},
        {6.283185330718, 15, "6.283185330718"},
        {0.15915494249566037, 15, "0.15915494249566"},
        {1e13, 15, "10000000000000."},
        {1e14, 15, "100000000000000"},
        {123456789012345, 15, "123456789012345"},
        {1e15, 15, "1.e+015"},
        {1e-5, 15, "1.e-005"},
        {1.5e-7, 15, "1.5e-007"},
        {1e300, 15, "1.e+300"},
        {std::numeric_limits<double>::max(), 15, "1.79769313486232e+308"},
        {smallestSubnormal, 15, "4.94065645841247e-324"},
        {2, 5, "2."},
        {2.25, 5, "2.25"},
        {1.0 / 3, 5, "0.33333"},
        {12345.6, 5, "12346"},
        {99999.5, 5, "100000"},
        {123456, 5, "1.2346e+005"},
        {0.05, 5, "5.e-002"},
        // The boundaries of the fixed form and the carries at its edges.
        {0.09999999999999999, 15, "1.e-001"},
        {999999999999999.9, 15, "1000000000000000"},
        {99999999999999.98, 15, "100000000000000."},
        {42, 15, "42."},
        {12345678901234, 15, "12345678901234."},
        {1234567890123456, 15, "1.23456789012346e+015"},
        // Digit counts at both ends.
        {2.5, 1, "3"},
        {0.15, 1, "0.1"},  // 0.1499999999999999944...,
        {9.5, 1, "10"},   // the carry adds an integer digit,
        {0.1, 17, "0.10000000000000001"},
        {1.0 / 3, 17, "0.33333333333333331"},
        {1e16, 17, "10000000000000000"},
        {-1e-300, 17, "-1.e-300"},  // 1.00000000000000002630...e-300
        {0.25, 1, "0.3"},  // a tie rounds up,
    };
    // clang-format on
    for (const DisplayCase& c : cases) {
        EXPECT_EQ(NumberToText(c.value, c.digits), c.text)
            << "value " << c.value << " digits " << c.digits;
    }
}

TEST(NumberToText, RoundsTwiceFirstToSeventeenDigits) {
    // 0.56538286892327249688...: the 16th to 18th digits are 4, 9 and 6, so
    // the 17-digit text ends in ...50 and the 15-digit one rounds up, where
    // a single rounding (printf's) rounds down.
    const double value = 0.5653828689232725;
    // The 17 digits end in 50, and the trailing zero is dropped, so only 16 of them show.
    EXPECT_EQ(NumberToText(value, 17), "0.5653828689232725");
    EXPECT_EQ(NumberToText(value, 15), "0.565382868923273");
    char once[64];
    std::snprintf(once, sizeof once, "%.15g", value);
    EXPECT_STREQ(once, "0.565382868923272");
}

TEST(NumberToText, NamesTheSpecialValuesBySignAndPayload) {
    // In the mantissa's 52 bits the top one, bit 51, marks a quiet NaN. A signalling NaN has it
    // clear and some lower bit set, as quiet - 1 does with all 51 lower bits.
    const std::uint64_t quiet = std::uint64_t{1} << 51;
    const std::uint64_t exponent = std::uint64_t{0x7ff} << 52;
    const std::uint64_t sign = std::uint64_t{1} << 63;
    // A zero known only at run time: a compiler may fold 0.0 / 0.0 of a
    // constant to a NaN of another sign than the processor gives.
    volatile double zero = 0.0;
    // A negative quiet NaN with no other mantissa bit is the one called IND. The same bits without
    // the sign, or with one more low bit, are QNAN, so both the sign and the payload take part in
    // the choice.
    struct {
        double value;
        const char* text;
    } const cases[] = {
        {HUGE_VAL, "1.#INF"},
        {-HUGE_VAL, "-1.#INF"},
        {zero / zero, "-1.#IND"},
        {std::sqrt(-1.0 + zero), "-1.#IND"},
        {FromBits(sign | exponent | quiet), "-1.#IND"},
        {FromBits(exponent | quiet), "1.#QNAN"},
        {FromBits(sign | exponent | quiet | 1), "-1.#QNAN"},
        {FromBits(exponent | quiet | 12345), "1.#QNAN"},
        {FromBits(exponent | 1), "1.#SNAN"},
        {FromBits(sign | exponent | (quiet - 1)), "-1.#SNAN"},
    };
    for (const auto& c : cases) {
        // The names take no notice of the digit count: "1.#INF" stays whole even where one digit
        // is asked for.
        for (int digits : {1, 5, 15, 17}) {
            EXPECT_EQ(NumberToText(c.value, digits), c.text) << std::hex << Bits(c.value);
        }
    }
}

TEST(NumberToText, KeepsDigitCountsInRange) {
    // Outside 1 to 17 the count is taken at the nearest end.
    EXPECT_EQ(NumberToText(2.5, 0), NumberToText(2.5, 1));
    // A count of 40 is taken as 17, so both sides give 0.33333333333333331. In the same way 0 is
    // taken as 1 above, and both sides give "3".
    EXPECT_EQ(NumberToText(1.0 / 3, 40), NumberToText(1.0 / 3, 17));
}

TEST(NumberToText, WritesIntoABufferWhatItReturnsAsAString) {
    // The same text, never beyond kNumberTextMaxLength bytes, which the
    // longest texts take.
    const auto written = [](double value, int digits) {
        // Eight bytes more than the promised room, filled with '#' beforehand. A write past the
        // limit changes one of them and shows up in the comparison below, instead of damaging the
        // stack unseen.
        char buffer[kNumberTextMaxLength + 8];
        std::memset(buffer, '#', sizeof buffer);
        const char* const end = NumberToText(value, digits, buffer);
        EXPECT_LE(end - buffer, static_cast<std::ptrdiff_t>(kNumberTextMaxLength));
        EXPECT_EQ(std::string_view(buffer + kNumberTextMaxLength, 8), "########")
            << "bytes written beyond the room";
        // The text is taken up to the returned end, so the check needs no terminating NUL. The
        // cast gives both pointers the same type, which the string's range constructor requires.
        return std::string(static_cast<const char*>(buffer), end);
    };
    EXPECT_EQ(written(-1.2345678901234567e-308, 17), "-1.2345678901234567e-308");
    // The longest text has a sign, a digit, the point, 16 more digits and the five characters of
    // "e-308": 1 + 1 + 1 + 16 + 5 = 24. This keeps the constant exact, neither too small nor
    // wasteful.
    EXPECT_EQ(written(-1.2345678901234567e-308, 17).size(), kNumberTextMaxLength);
    std::mt19937_64 random(23);
    for (int i = 0; i < 100000; ++i) {
        // Any bit pattern may come up, so infinities and NaNs pass through the buffer form too.
        // The comparison is between texts, so a NaN does no harm to it.
        const double value = FromBits(random());
        // Gives -1 to 17. The cast comes before the subtraction because the random number is
        // unsigned, and 0 - 1 would wrap round there.
        const int digits = static_cast<int>(random() % 19) - 1;  // out of range too
        ASSERT_EQ(written(value, digits), NumberToText(value, digits)) << std::hexfloat << value;
    }
}

struct ReadCase {
    const char* text;
    double value;
};

// The grammar is: blanks, a sign, digits with at most one point, then an exponent letter that
// counts only if a digit follows it, after a sign or not. Reading stops at the first character
// that does not fit, so "12.5 mH" is 12.5 and "1e+x" is 1. Without any digit the result is 0. Too
// large a number becomes an infinity, too small a one a zero.
TEST(TextToNumber, ReadsTheWorkedTexts) {
    // clang-format off
    const ReadCase cases[] = {
        {"", 0},        {"   ", 0},       {"abc", 0},       {"-", 0},        {"- 5", 0},
        {".", 0},       {"+.", 0},        {"  7.5", 7.5},   {"7.5  ", 7.5},  {"\t-3e2", -300},
        {"\n\v\f\r 1", 1}, {"1e3", 1000}, {"1D3", 1000},    {"1d-3", 0.001}, {"1E+3", 1000},
        {"1e", 1},      {"1e+", 1},       {"1e+x", 1},      {"1ex3", 1},     {"2d3", 2000},
        {"0x1A", 0},    {"inf", 0},       {"nan", 0},       {"infinity", 0}, {"1,25", 1},
        {"1.25", 1.25}, {"12.5 mH", 12.5}, {"3.3.3", 3.3},  {"1 000", 1},    {"5", 5},
        {"5.", 5},      {".5", 0.5},      {"005.250", 5.25}, {"+2", 2},      {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL}, {"1e-400", 0}, {"1e999999999999999999", HUGE_VAL},
        {"0e999999999999", 0}, {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"2.4703282292062328e-324", 4.9406564584124654e-324},  // just above half the smallest: up
        {"2.4703282292062327e-324", 0},                         // just below: down to zero
        {"1.7976931348623158e308", 1.7976931348623157e308},
        {"1.7976931348623159e308", HUGE_VAL},
        {"0.1", 0.1},   {"6.283185330718", 6.283185330718},
    };
    // clang-format on
    for (const ReadCase& c : cases) {
        const double read = TextToNumber(c.text);
        // The expected 0 is the positive zero, so by its bits "-" must not give -0.0.
        EXPECT_EQ(Bits(read), Bits(c.value)) << '"' << c.text << "\" read as " << read;
    }
}

struct LengthCase {
    const char* name;
    // A std::string and not a char pointer, because one case holds a NUL inside its text. That
    // literal is written in two pieces so that the 2 after \0 is not taken into the octal escape.
    std::string text;
    // The count includes the blanks before the number but none after it: "  7.5" gives 5 and "7.5
    // " gives 3. Where no number follows, the blanks do not count either and the length is 0.
    std::size_t length;
};

TEST(TextToNumberLength, CountsTheWhiteSpaceAndTheNumber) {
    // clang-format off
    const LengthCase cases[] = {
        {"nothing", "", 0},
        {"only blanks", " \t\n\v\f\r", 0},
        {"letters", "abc", 0},
        {"a sign alone", "  -", 0},
        {"a sign and a blank", "- 5", 0},
        {"a point alone", ".", 0},
        {"a signed point", "+.", 0},
        {"hexadecimal reads its zero", "0x1A", 1},
        {"infinity is no number", "inf", 0},
        {"a digit", "5", 1},
        {"blanks before", "  7.5", 5},
        {"blanks after", "7.5  ", 3},
        {"a unit after", "  12.5 mH", 6},
        {"a comma ends it", "-.5,0", 3},
        {"a second point ends it", "3.3.3", 3},
        {"a trailing point", "5.", 2},
        {"zeros before", "005.250", 7},
        {"an exponent", "\t-3e2", 5},
        {"a d exponent", "2d3", 3},
        {"a signed exponent", "1E+3x", 4},
        {"a letter without digits", "1e", 1},
        {"a letter and a sign without digits", "1e+", 1},
        {"a letter, a sign and no digit", "1e+x", 1},
        {"a letter and no digit", "1ex3", 1},
        {"a long exponent", "1e999999999999999999999", 23},
        {"many digits", std::string(5000, '9') + " ", 5000},
        {"an embedded NUL ends it", std::string("4\0" "2", 3), 1},
        {"a signed d exponent", "1D-3x", 4},
        {"a comma ends it, no point before", "1,25", 1},
        {"a blank ends it", "1 000", 1},
        {"a point first", ".5", 2},
        {"negative zero", "-0", 2},
        {"the text of infinity reads its 1.", "1.#INF", 2},
        {"beyond the double range", "1e400", 5},
        {"a resistor code reads its first digit", "4k7", 1},
        {"blanks on both sides", "  7 ", 3},
        {"every part", "+.5e+0001", 9},
    };
    // clang-format on
    for (const LengthCase& c : cases) {
        // The length is checked first by itself. The prefix it gives is then read again and must
        // have the same value as the whole text, which ties the two functions to one grammar.
        EXPECT_EQ(TextToNumberLength(c.text), c.length) << c.name;
        // What the length leaves out changes nothing.
        EXPECT_EQ(Bits(TextToNumber(std::string_view(c.text).substr(0, c.length))),
                  Bits(TextToNumber(c.text)))
            << c.name;
    }
}

// Up to 29 bytes of what numbers are written with, and of what ends them.
std::string RandomGrammarText(std::mt19937_64& random) {
    // The digits 5, 9 and 0 are repeated at the end to make them more frequent: 4 of the 27
    // characters are zeros. There is no i or n, so "inf" and "nan", which strtod would read,
    // cannot come up.
    const std::string_view alphabet = "0123456789.eEdD+- \t,kx59000";
    std::string text;
    // From 0 to 29, so the empty text is among them.
    const int length = static_cast<int>(random() % 30);
    for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    return text;
}

TEST(TextToNumberLength, EndsWhereStrtodEndsOnRandomTexts) {
    // strtod reads the same grammar where "d" and "D" are "e" and no "x"
    // makes hexadecimal; the "C" locale is pinned by the tests' main.
    std::mt19937_64 random(17);
    for (int i = 0; i < 300000; ++i) {
        const std::string text = RandomGrammarText(random);
        std::string spelled = text;
        // Each replacement is one character for one, so an offset in the respelled text is the
        // same offset in the original. Without the change of x, strtod would read "0x1" as
        // hexadecimal and end after 3 characters where 1 is expected.
        for (char& c : spelled) {
            if (c == 'd' || c == 'D') c = 'e';
            if (c == 'x') c = '#';
        }
        char* end = nullptr;
        std::strtod(spelled.c_str(), &end);
        // Where strtod finds no number it sets end to the start of the text, before any blanks.
        // The difference is then 0, the same as the length's answer.
        ASSERT_EQ(TextToNumberLength(text), static_cast<std::size_t>(end - spelled.c_str()))
            << '"' << text << '"';
    }
}

TEST(TextToNumber, KeepsTheSignOfZero) {
    // Three ways to a negative zero: zeros with a sign, zeros with an exponent, and a non-zero
    // number too small for a double, "-1e-400".
    for (const char* text : {"-0", "-0.0", "-0e5", "-1e-400", "-.0"}) {
        EXPECT_TRUE(std::signbit(TextToNumber(text))) << text;
        // Dividing by the zero shows its sign in arithmetic as well: 1 / -0.0 is minus infinity.
        EXPECT_EQ(1.0 / TextToNumber(text), -HUGE_VAL) << text;
    }
    // A sign without digits is no number, so its minus is not carried over to the zero.
    EXPECT_FALSE(std::signbit(TextToNumber("-")));
    EXPECT_FALSE(std::signbit(TextToNumber("0")));
}

TEST(TextToNumber, RoundsVeryLongDigitStringsExactly) {
    // The exact midpoint between 1 and the next double, written out in full,
    // rounds to even; one more non-zero digit anywhere after it rounds up.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(TextToNumber(half), 1.0);
    // The deciding digit stands more than 5000 places after the point. A reader that drops digits
    // without noting that a non-zero one was among them would see the plain midpoint and return 1.
    EXPECT_EQ(TextToNumber(half + std::string(5000, '0') + "1"), std::nextafter(1.0, 2.0));
    // Leading zeros must not use up room for significant digits; if they did, the midpoint behind
    // 5000 of them would be lost.
    EXPECT_EQ(TextToNumber(std::string(5000, '0') + half), 1.0);
    // The 1 stands at the 401st place after the point, so the text means 10^-401 * 10^401. Each
    // power alone is outside the double range; they have to be added together before the range is
    // judged.
    EXPECT_EQ(TextToNumber("0." + std::string(400, '0') + "1e401"), 1.0);
    EXPECT_EQ(TextToNumber(std::string(400, '9')), HUGE_VAL);
}

// Texts at the edges of TextToNumber's quick ways: the classic exact case
// (at most 15 digits, times or over 10^0 to 10^22, one double operation),
// the reading of eight digits at a time, and the 19 digits a word holds.
struct EdgeGroup {
    const char* name;
    // The limits come from what a double holds exactly. A 15-digit integer is below 2^53, and
    // 10^22 is exact since 5^22 is also below 2^53, while 5^23 is not. With two exact operands one
    // multiplication or division rounds only once, so its result is right; at 10^23 the operand is
    // already rounded and a second rounding could go wrong.
    std::vector<std::string> texts;
};

// clang-format off
const EdgeGroup kQuickWayEdges[] = {
    {"15 digits and the largest exact powers of ten",
     {"123456789012345e22", "123456789012345e-22", "999999999999999e22", "999999999999999e-22",
      "100000000000000e22", "1e22", "1e-22", "9e22", "9e-22", "-123456789012345e-22", "123456789012345",
      "999999999999999", "0.999999999999999", "99999999999999.9", "1.23456789012345e-7", "6.283185330718"}},
    {"one past: 16 digits, 10^23, 10^-23",
     {"1234567890123456", "9999999999999999", "9007199254740993", "9007199254740992.5", "1e23", "1e-23",
      "123456789012345e23", "123456789012345e-23", "1234567890123456e-22", "8.98846567431158e307",
      "4.9406564584124654e-324", "1.7976931348623157e308"}},
    {"the power of ten from the digits after the point",
     {"0.0000000000000000000001", "0.00000000000000000000001", "0.000000000000000000000123456789012345",
      "12345678901234.5", "0.123456789012345", "1.5e-7", "0.000015", "1234567.891"}},
    {"eight digits at a time, and what ends them",
     {"12345678", "1234567812345678", "12345678.12345678", "1234567.8", "12345678e-8", "123456781",
      "12345678x", "1234567/", "1234567:", "1234567\xB9", "12345678/9", "00000000.00000001",
      "1234567.12345678"}},
    {"zeros before d1 among the 19 digits a word holds, and beyond them",
     {"0000000000000000001", "00000000000000000001", "000000000000000001.5", "0000000000000000000.1",
      "0.000000000000000001234", "1234567890123456789", "12345678901234567890", "1.234567890123456789e-5",
      "0000000000000000000000000000000000000000000001e-10"}},
};
// clang-format on

TEST(TextToNumber, ReadsTheEdgesOfItsQuickWaysLikeTheReference) {
    // The mode is process state that later tests share, so it is kept here and put back after each
    // read.
    const int previousRounding = std::fegetround();
    for (const EdgeGroup& group : kQuickWayEdges) {
        // In the eight-digit group '/' and ':' are the neighbours of '0' and '9' in the character
        // set, and \xB9 is '9' with its high bit set. A test of eight bytes in one word could take
        // them for digits if it were a little too loose.
        for (const std::string& text : group.texts) {
            // Worked out once, before any change of mode, so that the reads in the other modes are
            // held against the result of rounding to nearest.
            const double expected = ReferenceTextToNumber(text);
            EXPECT_EQ(Bits(TextToNumber(text)), Bits(expected)) << group.name << ": " << text;
            // In another rounding mode the classic case must not be taken.
            for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
                std::fesetround(mode);
                const double read = TextToNumber(text);
                // Put back before the comparison, so that the check and its message run in the
                // usual mode.
                std::fesetround(previousRounding);
                EXPECT_EQ(Bits(read), Bits(expected))
                    << group.name << ": " << text << " in rounding mode " << mode;
            }
        }
    }
}

TEST(TextToNumber, ReadsShortNumbersWithSmallExponentsLikeTheReferenceInEveryRoundingMode) {
    // The classic exact case and its neighbours: 1 to 17 digits, a point
    // anywhere among them, exponents from -30 to 30.
    std::mt19937_64 random(19);
    const int previousRounding = std::fegetround();
    for (int i = 0; i < 200000; ++i) {
        // Up to 17 digits, two more than the classic case admits, so that both sides of its limit
        // are met.
        const int count = 1 + static_cast<int>(random() % 17);
        std::string text;
        for (int k = 0; k < count; ++k) text += static_cast<char>('0' + random() % 10);
        // The position runs from 0 to the size, so the point may also stand before the first digit
        // or after the last one.
        if (random() % 2) text.insert(random() % (text.size() + 1), ".");
        text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
        if (random() % 4 == 0) text = "-" + text;
        const double expected = ReferenceTextToNumber(text);
        // The modes take turns, so each gets 50000 of the texts, with rounding to nearest among
        // them.
        const int mode = std::array{FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}[i % 4];
        std::fesetround(mode);
        const double read = TextToNumber(text);
        // This must come before the ASSERT, which leaves the test on a failure; the changed mode
        // would otherwise stay on for the tests after it.
        std::fesetround(previousRounding);
        ASSERT_EQ(Bits(read), Bits(expected)) << text << " in rounding mode " << mode;
    }
}

#if defined(__GLIBC__)
TEST(TextToNumber, NeitherTrapsNorErrsWhereTheInexactExceptionIsUnmasked) {
    // With the inexact exception trapping, the classic case's one double
    // operation would stop the program; the integer path is taken instead.
    ASSERT_NE(feenableexcept(FE_INEXACT), -1);
    // 1 / 10 has no exact double, so a floating-point division would raise the exception here. The
    // other two texts are inexact as well.
    const double tenth = TextToNumber("0.1");
    const double third = TextToNumber("0.333333333333333");
    const double big = TextToNumber("123456789012345e22");
    // Masked again before the comparisons, so that only the three reads run with the trap on.
    // Their results are kept in variables for that reason.
    fedisableexcept(FE_INEXACT);
    EXPECT_EQ(Bits(tenth), Bits(0.1));
    EXPECT_EQ(Bits(third), Bits(0.333333333333333));
    EXPECT_EQ(Bits(big), Bits(123456789012345e22));
}
#endif

TEST(Conversions, IgnoreTheLocaleAndTheRoundingMode) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // A copy is needed: the next call of setlocale may overwrite the string that the pointer leads
    // to.
    const std::string saved = previous ? previous : "C";
    // Both locales write the decimal point as a comma. A system may have neither; setlocale then
    // returns null, changes nothing, and the checks inside are passed over.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        EXPECT_EQ(TextToNumber("1.25"), 1.25);
        // Even where the locale's own point is a comma, the comma ends the number and leaves 1.
        EXPECT_EQ(TextToNumber("1,25"), 1.0);
        EXPECT_EQ(NumberToText(2.5), "2.5");
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    const int previousRounding = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        EXPECT_EQ(TextToNumber("0.1"), 0.1);
        // Just above half the smallest double, so it goes up in rounding to nearest. Rounding
        // downward or toward zero would give 0 if the processor's mode had a say.
        EXPECT_EQ(TextToNumber("2.4703282292062328e-324"), 4.9406564584124654e-324);
        EXPECT_EQ(NumberToText(2.0 / 3), "0.666666666666667");
        EXPECT_EQ(NumberToText(1.0 / 3, 17), "0.33333333333333331");
    }
    std::fesetround(previousRounding);
}

TEST(Conversions, AgreeWithThePlainReferenceOnRandomValues) {
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 400000; ++i) {
        double value;
        // The four kinds take turns. Random bits alone would hardly ever give everyday sizes or
        // subnormals, since they spread evenly over all the exponents.
        switch (i % 4) {
        case 0: value = FromBits(random()); break;  // any bit pattern
        case 1:
            value =
                static_cast<double>(random() % 100000) / static_cast<double>(1 + random() % 1000);
            break;
        case 2:
            // The shift leaves 53 bits, which convert to a double without rounding. The scale runs
            // from 2^-100 to 2^99.
            value = std::ldexp(static_cast<double>(random() >> 11),
                               static_cast<int>(random() % 200) - 100);
            break;
        // The remainder is below 2^52, so the exponent field is zero and the value is a subnormal
        // or zero.
        default: value = FromBits(random() % 0x0010000000000000); break;  // subnormals
        }
        // 4 and 17 have no common factor, so over 68 rounds each of the four kinds of value meets
        // each digit count once.
        const int digits = 1 + i % 17;
        const std::string text = NumberToText(value, digits);
        ASSERT_EQ(text, ReferenceNumberToText(value, digits))
            << std::hexfloat << value << " digits " << digits;
        char printed[64];
        // From 0 to 24 digits after the point, so also more digits than the 17 that NumberToText
        // writes. Infinities and NaNs print as letters here, which both readers must take as 0.
        std::snprintf(printed, sizeof printed, "%.*e", static_cast<int>(random() % 25), value);
        for (const std::string& written : {text, std::string(printed)}) {
            ASSERT_EQ(Bits(TextToNumber(written)), Bits(ReferenceTextToNumber(written))) << written;
        }
    }
}

TEST(Conversions, ReadTheMidpointsBetweenDoublesLikeTheReference) {
    // Texts at, just below and just above the exact midpoint of two
    // neighbouring doubles: where a fast path's error bound cannot decide.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // The shift clears the sign bit, so the values are not negative and the step toward
        // HUGE_VAL below goes away from zero.
        const double value = FromBits(random() >> 1);
        if (!std::isfinite(value)) continue;
        // The midpoint needs one bit more than the 53 of a double, so in double arithmetic it
        // would be rounded to one of its neighbours. The long double has to keep that bit.
        const long double midpoint = (static_cast<long double>(value) +
                                      static_cast<long double>(std::nextafter(value, HUGE_VAL))) /
                                     2;
        char exact[1200];
        // The 781 digits are enough to write the midpoint in full, with zeros in the places left
        // over.
        std::snprintf(exact, sizeof exact, "%.780Le", midpoint);
        std::string text = exact;
        const std::size_t e = text.find('e');
        std::string above = text;
        // Put in after the last digit and before the exponent, this adds the least bit to the
        // value without changing any digit already there.
        above.insert(e, "0000001");
        std::string below = text;
        // Takes one from the last digit, with borrowing: zeros at the end turn into nines until a
        // non-zero digit is found, which is then lowered. So 1.500 becomes 1.499. The loop finds
        // such a digit because a midpoint is above zero even when the value itself is 0.
        std::size_t p = e - 1;
        while (below[p] == '0' || below[p] == '.') {
            if (below[p] == '0') below[p] = '9';
            --p;
        }
        --below[p];
        for (const std::string& written : {text, above, below}) {
            ASSERT_EQ(Bits(TextToNumber(written)), Bits(ReferenceTextToNumber(written))) << written;
        }
    }
}

TEST(Conversions, ReadRandomTextsOfTheGrammarLikeTheReference) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 300000; ++i) {
        const std::string text = RandomGrammarText(random);
        // Unlike strtod, the reference knows the d exponents itself, so the text goes to both
        // readers unchanged.
        ASSERT_EQ(Bits(TextToNumber(text)), Bits(ReferenceTextToNumber(text)))
            << '"' << text << '"';
    }
}

TEST(Conversions, ReadNumbersOfTheGrammarLikeStrtod) {
    // Texts that are wholly one number of the grammar, in the exponent
    // spellings strtod knows too; the "C" locale is pinned by the tests' main.
    std::mt19937_64 random(13);
    // The generator is captured by reference, so each call moves on the one sequence; a copy would
    // repeat the same digits.
    const auto digits = [&random](int count) {
        std::string text;
        for (int k = 0; k < count; ++k) text += static_cast<char>('0' + random() % 10);
        return text;
    };
    for (int i = 0; i < 300000; ++i) {
        std::string text;
        if (random() % 3 == 0) text += random() % 2 ? '-' : '+';
        const int whole = static_cast<int>(random() % 25);
        const int fraction = static_cast<int>(random() % 25);
        text += digits(whole);
        // At least one digit is ensured: with no whole and no fraction digits drawn, one digit is
        // written after the point, as in ".7". Whole digits without a fraction get no point.
        if (fraction > 0 || whole == 0) text += '.' + digits(fraction == 0 ? 1 : fraction);
        if (random() % 2) {
            text += random() % 2 ? 'e' : 'E';
            if (random() % 2) text += random() % 2 ? '-' : '+';
            // Exponents up to 399 in both directions go past the range of a double, so overflow to
            // infinity and underflow to zero are compared as well.
            text += std::to_string(random() % 400);
        }
        const double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(Bits(TextToNumber(text)), Bits(expected)) << text;
    }
}

}  // namespace
