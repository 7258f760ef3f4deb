// Whatever floating-point environment the caller left behind, a form
// calculates with round to nearest and every exception masked, and gives
// the caller's environment back afterwards.
#include "form_test_support.h"

#include <cfenv>

namespace {

class CallerEnvironment : public testing::Test {
protected:
    void SetUp() override { std::fegetenv(&m_saved); }
    void TearDown() override { std::fesetenv(&m_saved); }

private:
    std::fenv_t m_saved;
};

const FormCase kCases[] = {
    {"rounding shows in the last digit", 142, {{"D", "1"}, {"l", "3"}, {"N", "7"}},
     {{"L", "53.7345132529818"}}},
    {"division by zero", 145, {{"XL", "1"}, {"R", "0"}}, {{"Q", "1.#INF"}}},
    {"invalid operation", 145, {{"XL", "0"}, {"R", "0"}}, {{"Q", "-1.#IND"}}},
    {"overflow", 144, {{"f", "1e300"}, {"L", "1e300"}}, {{"XL", "1.#INF"}}},
    {"logarithm of zero", 146, {{"l", "1"}, {"d", "1"}, {"h", "0"}}, {{"L", "-1.#INF"}}},
    {"input text read in another mode", 149, {{"N", "0.1"}, {"A", "0.3"}, {"g", "0.7"}},
     {{"L", "5.57142857142857e-010"}}},
};

TEST_F(CallerEnvironment, AnyRoundingModeGivesTheSameTexts) {
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const FormCase& row : kCases) ExpectFormCase(row);
        EXPECT_EQ(std::fegetround(), mode);
    }
}

TEST_F(CallerEnvironment, UnmaskedExceptionsNeitherTrapNorChange) {
    const int traps = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
    feenableexcept(traps);
    std::fesetround(FE_UPWARD);
    for (const FormCase& row : kCases) ExpectFormCase(row);
    EXPECT_EQ(fegetexcept(), traps);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    fedisableexcept(traps);
}

TEST_F(CallerEnvironment, KeepsTheCallersExceptionFlags) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT);
    ExpectFormCase(kCases[1]);  // raises division by zero inside
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
}

}  // namespace
