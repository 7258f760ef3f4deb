// The number code checks its invariants with assertions (numbers.cpp,
// numbers_bigint.h). In the sanitizer and fuzz builds they must run, whatever
// the build type: a broken invariant there ends the program at once.
#include "numbers/numbers_bigint.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberCodeAssertions, FireInTheSanitizerBuild) {
#if KALVEX_CHECKED_BUILD
    EXPECT_DEATH(
        {
            kalvex_numbers::BigInt value(1);
            volatile int exponent = -1;  // a broken caller's guarantee
            value.MultiplyByPowerOfFive(exponent);
        },
        "exponent >= 0");
#else
    GTEST_SKIP() << "assertions are on only in the sanitizer and fuzz builds";
#endif
}

}  // namespace
