// Whatever floating-point environment the caller left behind, a form
// calculates with round to nearest and every exception masked, and gives
// the caller's environment back afterwards.
#include "tests/forms/form_test_support.h"

#include <cfenv>
#include <string>
#include <vector>

namespace {

class CallerEnvironment : public testing::Test {
protected:
    void SetUp() override { std::fegetenv(&m_saved); }
    void TearDown() override { std::fesetenv(&m_saved); }

private:
    std::fenv_t m_saved;
};

// clang-format off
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
// clang-format on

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

// Every form, on inputs that round in the last digit, that divide by zero,
// take roots and logarithms of negatives, overflow and underflow: a form's
// texts in a foreign environment are those of round to nearest with every
// exception masked, and the caller's environment is there again afterwards.
struct Foreign {
    const char* name;
    int rounding;
    int traps;
};

// clang-format off
const Foreign kForeign[] = {
    {"upward", FE_UPWARD, 0},
    {"downward", FE_DOWNWARD, 0},
    {"toward zero", FE_TOWARDZERO, 0},
    {"division by zero and invalid operations trap", FE_TONEAREST, FE_DIVBYZERO | FE_INVALID},
    {"every exception traps, rounding down", FE_DOWNWARD, FE_ALL_EXCEPT},
    {"every exception traps, rounding toward zero", FE_TOWARDZERO, FE_ALL_EXCEPT},
};
// clang-format on

// Input texts in the order of a form's inputs (repeated as far as needed).
// clang-format off
const std::vector<std::vector<const char*>> kInputSets = {
    {"1.1", "2.3", "3.7", "0.7", "5.9"},
    {"0.3", "0.7", "0.1", "3", "7"},
    {"", "", "", "", ""},
    {"1", "0", "2", "0", "3"},
    {"-2", "3", "-5", "7", "-11"},
    {"1e300", "1e300", "1e-300", "1e300", "1e-300"},
    {"1e-310", "3e-320", "1e-310", "2", "1e-320"},
    {"1e400", "-1e400", "5", "1e400", "1"},
};
// clang-format on

std::vector<std::string> Texts(const FormInfo& form, const std::vector<const char*>& set) {
    const FormFields fields = SplitFields(form);
    std::vector<std::pair<int, CString>> inputs;
    for (std::size_t i = 0; i < fields.inputs.size(); ++i) {
        inputs.emplace_back(fields.inputs[i].controlId, set[i % set.size()]);
    }
    const WindowlessResult result = CalculateWithoutWindow(form, fields, inputs);
    std::vector<std::string> texts;
    for (const CString& text : result.outputs) texts.push_back(text.Str());
    for (const CString& text : result.warnings) texts.push_back("warning: " + text.Str());
    return texts;
}

TEST_F(CallerEnvironment, EveryFormGivesItsTextsInEveryEnvironmentAndRestoresIt) {
    std::vector<std::vector<std::string>> expected;  // per form and input set
    for (const FormInfo& form : AllForms()) {
        for (const auto& set : kInputSets) expected.push_back(Texts(form, set));
    }
    for (const Foreign& foreign : kForeign) {
        SCOPED_TRACE(foreign.name);
        std::feclearexcept(FE_ALL_EXCEPT);
        ASSERT_EQ(std::fesetround(foreign.rounding), 0);
        ASSERT_NE(feenableexcept(foreign.traps), -1);
        std::size_t row = 0;
        for (const FormInfo& form : AllForms()) {
            for (const auto& set : kInputSets) {
                const std::vector<std::string> texts = Texts(form, set);  // no trap fires
                const int rounding = std::fegetround();
                const int traps = fegetexcept();
                const int flags = std::fetestexcept(FE_ALL_EXCEPT);
                fedisableexcept(FE_ALL_EXCEPT);  // for the checks themselves
                EXPECT_EQ(texts, expected[row])
                    << "form " << form.number << ", input set " << row % kInputSets.size();
                EXPECT_EQ(rounding, foreign.rounding);
                EXPECT_EQ(traps, foreign.traps);
                EXPECT_EQ(flags, 0) << "the form's own exceptions came out";
                ++row;
                feenableexcept(foreign.traps);
            }
        }
        fedisableexcept(FE_ALL_EXCEPT);
    }
}

TEST_F(CallerEnvironment, KeepsEveryFlagTheCallerRaisedAndNoOther) {
    for (int flags :
         {0, FE_INEXACT, FE_UNDERFLOW | FE_INEXACT, FE_DIVBYZERO | FE_INVALID, FE_ALL_EXCEPT}) {
        SCOPED_TRACE(flags);
        for (const FormCase& row : kCases) {
            std::feclearexcept(FE_ALL_EXCEPT);
            std::feraiseexcept(flags);
            const FormRun run = RunForm(row.form, row.inputs);
            const int after = std::fetestexcept(FE_ALL_EXCEPT);
            EXPECT_EQ(after, flags) << row.name;
            EXPECT_EQ(run.outputs, row.outputs) << row.name;
        }
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The two registers that hold the environment on x86-64, read directly: a
// caller's MXCSR (flush-to-zero and denormals-are-zero included) and x87
// control word (its precision field included) come back bit for bit, and
// neither flush-to-zero nor denormals-are-zero reaches the formulas.
unsigned ReadCsr() { return __builtin_ia32_stmxcsr(); }
unsigned short ReadX87Control() {
    unsigned short control;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    return control;
}
void WriteX87Control(unsigned short control) { __asm__ volatile("fldcw %0" : : "m"(control)); }

TEST_F(CallerEnvironment, KeepsTheCallersRegistersBitForBit) {
    const FormCase subnormal = {"subnormal inputs and result",
                                145,
                                {{"XL", "3e-320"}, {"R", "2"}},
                                {{"Q", "1.49998330077402e-320"}}};
    const unsigned flushToZero = 1U << 15, denormalsAreZero = 1U << 6;
    const unsigned csrRoundingUp = 2U << 13, csrInexactFlag = 1U << 5;
    const unsigned short x87RoundingDown = 1U << 10, x87Double = 2U << 8;
    const unsigned csrs[] = {0x1F80, 0x1F80 | flushToZero | denormalsAreZero,
                             0x1F80 | csrRoundingUp | csrInexactFlag, 0x0000 | flushToZero};
    const unsigned short controls[] = {0x037F, 0x037F | x87RoundingDown,
                                       (0x037F & ~0x0300) | x87Double, 0x0360};
    const unsigned savedCsr = ReadCsr();
    const unsigned short savedControl = ReadX87Control();
    for (unsigned csr : csrs) {
        for (unsigned short control : controls) {
            __builtin_ia32_ldmxcsr(csr);
            WriteX87Control(control);
            const FormRun first = RunForm(kCases[0].form, kCases[0].inputs);
            const FormRun second = RunForm(subnormal.form, subnormal.inputs);
            const unsigned csrAfter = ReadCsr();
            const unsigned short controlAfter = ReadX87Control();
            __builtin_ia32_ldmxcsr(savedCsr);
            WriteX87Control(savedControl);
            EXPECT_EQ(first.outputs, kCases[0].outputs) << std::hex << csr << " " << control;
            EXPECT_EQ(second.outputs, subnormal.outputs) << std::hex << csr << " " << control;
            EXPECT_EQ(csrAfter, csr);
            EXPECT_EQ(controlAfter, control);
        }
    }
}
#endif

}  // namespace
