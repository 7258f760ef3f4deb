// Engineering notation: four digits, the SI prefix, the base unit.
#include "values/engineering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks the text EngineeringText makes of a number and the unit it is counted in, through a table
// for doubles and single calls for exact Decimal values. The two kinds of input differ in their
// digits: a double is rounded to four, a Decimal keeps what it has. In both, the unit's own power
// of ten is folded into the value before a prefix is chosen.
struct EngineeringCase {
    const char* name;
    double value;
    Unit unit;
    const char* text;
};

// Rounding comes before the choice of the prefix: 999.95 becomes 1000 at four digits and so "1 k",
// while 999.94 stays 999.9. Trailing zeros are dropped, so 168.0 milli is written as 168. Outside
// quecto to quetta an exponent takes the prefix's place.
TEST(EngineeringText, WritesFourDigitsWithAPrefixAndTheBaseUnit) {
    // The second member is the power of ten: 4700 with -12 is 4.7e-9 farad, hence "4.7 nF".
    const Unit farad{"F", 0}, picofarad{"F", -12}, henry{"H", 0}, nanohenry{"H", -9},
        microhenry{"H", -6};
    const Unit ohm{"\u03A9", 0}, hertz{"Hz", 0}, megahertz{"Hz", 6}, ampere{"A", 0};
    // Infinities and NaNs of either sign give an empty text, without even the unit.
    const double infinity = std::numeric_limits<double>::infinity();
    // clang-format off
    const EngineeringCase rows[] = {
        {"a computed capacitance", 1.50778366574836e-003, farad, "1.508 mF"},
        {"a computed inductance", 0.167996883745419, henry, "168 mH"},
        {"kilo", 47000, ohm, "47 k\u03A9"},
        {"nano", 4.7e-9, farad, "4.7 nF"},
        {"micro", 1.2e-6, henry, "1.2 \u00B5H"},
        {"no prefix", 100, ohm, "100 \u03A9"},
        {"one", 1, henry, "1 H"},
        // Prefix boundaries: rounding to four digits may carry into the next.
        {"999.95 micro rounds up to 1 milli", 999.95e-6, farad, "1 mF"},
        {"999.94 micro stays", 999.94e-6, farad, "999.9 \u00B5F"},
        {"999.95 rounds up to 1 kilo", 999.95, ohm, "1 k\u03A9"},
        {"half up at the fourth digit", 1234.5, ohm, "1.235 k\u03A9"},
        {"exactly 1000", 1000, ohm, "1 k\u03A9"},
        {"ten thousand", 10000, ohm, "10 k\u03A9"},
        {"a hundred thousand", 100000, ohm, "100 k\u03A9"},
        {"just below a thousand", 999.9, hertz, "999.9 Hz"},
        // The label's unit counts.
        {"nanohenry to microhenry", 1234.5, nanohenry, "1.235 \u00B5H"},
        {"picofarad to nanofarad", 4700, picofarad, "4.7 nF"},
        {"microhenry to nanohenry", 0.5, microhenry, "500 nH"},
        {"megahertz", 1, megahertz, "1 MHz"},
        {"megahertz to kilohertz", 0.001, megahertz, "1 kHz"},
        {"frequency", 159154.943091895, hertz, "159.2 kHz"},
        {"current", 0.0123, ampere, "12.3 mA"},
        // Zero and signs.
        {"zero", 0.0, farad, "0 F"},
        {"negative zero", -0.0, farad, "0 F"},
        {"negative", -0.0022, farad, "-2.2 mF"},
        {"negative across a boundary", -999.96e-9, henry, "-1 \u00B5H"},
        // The ends of the prefixes and beyond.
        {"tera", 4.7e12, ohm, "4.7 T\u03A9"},
        {"quecto", 1e-30, farad, "1 qF"},
        {"quetta", 999e30, farad, "999 QF"},
        {"below the prefixes", 1.5e-40, farad, "1.5e-40 F"},
        {"above the prefixes", 1e33, farad, "1e33 F"},
        {"largest double", std::numeric_limits<double>::max(), farad, "1.798e308 F"},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), farad, "4.941e-324 F"},
        // Nothing to show.
        {"infinity", infinity, farad, ""},
        {"negative infinity", -infinity, farad, ""},
        {"NaN", std::nan(""), farad, ""},
        {"negative NaN", -std::nan(""), farad, ""},
    };
    // clang-format on
    for (const EngineeringCase& row : rows) {
        EXPECT_EQ(EngineeringText(row.value, row.unit), row.text) << row.name;
    }
}

TEST(EngineeringText, WritesAnExactDecimalWithAllItsDigits) {
    // 47 times ten to the -10 is 4.7e-9, so the digits need not be scaled to a multiple of three
    // beforehand.
    EXPECT_EQ(EngineeringText(Decimal{false, 47, -10}, Unit{"F", 0}), "4.7 nF");
    EXPECT_EQ(EngineeringText(Decimal{false, 1, 3}, Unit{"H", -9}), "1 \u00B5H");
    // Six digits survive here; as a double the same value would be cut to 123.5.
    EXPECT_EQ(EngineeringText(Decimal{false, 123456, 0}, Unit{"\u03A9", 0}), "123.456 k\u03A9");
    EXPECT_EQ(EngineeringText(Decimal{true, 33, 0}, Unit{"Hz", 6}), "-33 MHz");
    // A default Decimal is zero and gets neither sign nor prefix.
    EXPECT_EQ(EngineeringText(Decimal{}, Unit{"A", 0}), "0 A");
}

}  // namespace
