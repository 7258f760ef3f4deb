// NearestLog10, NearestExp10, NearestAtan2 and NearestHypot: named cases
// (exact results, zeros, infinities, NaNs), and over deterministic random
// arguments the double nearest to the value that x86's 64-bit long double
// functions give, wherever that value is not so close to a midpoint
// between two doubles that its own error could decide the rounding.
#include "numbers/elementary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <random>

namespace {

// Holds the four functions to their correctly rounded results in two ways. A table pins chosen
// arguments to literal answers, then a random loop computes each reference in long double and
// passes it through Nearest. Nearest gives the double to expect, or nothing where the reference
// cannot settle the rounding, and the loop then skips that comparison. The generator has a fixed
// seed, so a failing argument turns up again on the next run.
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ElementaryTest, NamedCases) {
    struct Case {
        const char* name;
        double got;
        double expected;
    };
    const Case cases[] = {
        {"log10 of a power of ten", NearestLog10(1000), 3},
        {"log10 of 1e-300", NearestLog10(1e-300), -300},
        {"log10 of 1", NearestLog10(1), 0},
        {"log10 of 2", NearestLog10(2), 0.30102999566398120},
        {"log10 of the largest double", NearestLog10(std::numeric_limits<double>::max()),
         308.25471555991675},
        {"log10 of the smallest double", NearestLog10(std::numeric_limits<double>::denorm_min()),
         -323.30621534311580},
        {"log10 of 0", NearestLog10(0), -kInf},
        {"log10 of -0", NearestLog10(-0.0), -kInf},
        {"log10 of inf", NearestLog10(kInf), kInf},
        {"exp10 of 3", NearestExp10(3), 1000},
        {"exp10 of 22", NearestExp10(22), 1e22},
        {"exp10 of -3", NearestExp10(-3), 0.001},
        {"exp10 of 0", NearestExp10(0), 1},
        {"exp10 of -0.5", NearestExp10(-0.5), 0.31622776601683794},
        {"exp10 of 400", NearestExp10(400), kInf},
        {"exp10 of -400", NearestExp10(-400), 0},
        {"atan2 up", NearestAtan2(1, 0), std::numbers::pi / 2},
        {"atan2 down", NearestAtan2(-1, 0), -std::numbers::pi / 2},
        {"atan2 left", NearestAtan2(0, -1), std::numbers::pi},
        {"atan2 left, below", NearestAtan2(-0.0, -1), -std::numbers::pi},
        {"atan2 diagonal", NearestAtan2(1, 1), std::numbers::pi / 4},
        {"atan2 tiny over huge", NearestAtan2(1e-300, 1e300), 0},
        {"atan2 of infinities", NearestAtan2(kInf, -kInf), 3 * std::numbers::pi / 4},
        {"hypot 3 4", NearestHypot(3, 4), 5},
        {"hypot huge", NearestHypot(3e300, 4e300), 5e300},
        {"hypot tiny", NearestHypot(3e-310, 4e-310), 5e-310},
        {"hypot inf and nan", NearestHypot(kInf, std::nan("")), kInf},
    };
    // EXPECT_EQ compares doubles with ==, under which 0 equals -0 and a NaN equals nothing. NaN
    // results and the sign of a zero therefore cannot be rows of the table and are checked one by
    // one below.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
    EXPECT_TRUE(std::isnan(NearestLog10(-1)));
    EXPECT_TRUE(std::isnan(NearestLog10(std::nan(""))));
    EXPECT_TRUE(std::isnan(NearestExp10(std::nan(""))));
    EXPECT_TRUE(std::isnan(NearestAtan2(std::nan(""), 1)));
    EXPECT_TRUE(std::isnan(NearestHypot(std::nan(""), 1)));
    EXPECT_TRUE(std::signbit(NearestAtan2(-0.0, 1)));
    EXPECT_FALSE(std::signbit(NearestAtan2(0.0, 1)));
}

// The double nearest to `reference`, or nullopt where it lies within a
// 2^-8 of an ulp of a midpoint (the long double's own error is far below).
std::optional<double> Nearest(long double reference) {
    const double rounded = static_cast<double>(reference);
    // The cast rounded to nearest, so the reference lies between rounded and its neighbour on the
    // reference's side. The midpoint of these two is the only one that can be close.
    const double other =
        reference > rounded ? std::nextafter(rounded, kInf) : std::nextafter(rounded, -kInf);
    // Widened before adding, because the midpoint of two adjacent doubles needs one bit more than
    // a double holds; a sum halved in double would round back to one of them.
    const long double midpoint = (static_cast<long double>(rounded) + other) / 2;
    const long double ulp = std::abs(static_cast<long double>(other) - rounded);
    // With rounded at 1 and other at 1 + 2^-52, the midpoint is 1 + 2^-53 and references within
    // 2^-60 of it are given up.
    if (std::abs(reference - midpoint) < ulp / 256) return std::nullopt;
    return rounded;
}

TEST(ElementaryTest, NearestOverRandomArguments) {
    std::mt19937_64 random(20270102);
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    std::uniform_int_distribution<int> exponent(-1070, 1020);
    std::uniform_real_distribution<double> power(-300, 300);
    std::uniform_real_distribution<double> part(-4, 4);
    for (int i = 0; i < 200000; ++i) {
        // The exponent reaches down into the subnormals, yet x stays positive and finite, so its
        // logarithm is finite too.
        const double x = std::ldexp(unit(random), exponent(random));
        // The cast picks the long double overload; with a plain double the reference would be no
        // more precise than the function under test.
        if (const auto expected = Nearest(std::log10(static_cast<long double>(x)))) {
            ASSERT_EQ(NearestLog10(x), *expected) << "log10 " << x;
        }
        const double y = power(random);
        if (const auto expected = Nearest(std::pow(10.0L, static_cast<long double>(y)))) {
            ASSERT_EQ(NearestExp10(y), *expected) << "exp10 " << y;
        }
        // Dividing by 8 leaves exponents from -133 to 127, so the squares inside a hypot stay far
        // from overflow. Both signs occur, which takes atan2 through all four quadrants.
        const double a = std::ldexp(part(random), exponent(random) / 8);
        const double b = std::ldexp(part(random), exponent(random) / 8);
        if (const auto expected =
                Nearest(std::atan2(static_cast<long double>(a), static_cast<long double>(b)))) {
            ASSERT_EQ(NearestAtan2(a, b), *expected) << "atan2 " << a << " " << b;
        }
        if (const auto expected =
                Nearest(std::hypot(static_cast<long double>(a), static_cast<long double>(b)))) {
            ASSERT_EQ(NearestHypot(a, b), *expected) << "hypot " << a << " " << b;
        }
    }
}

}  // namespace
