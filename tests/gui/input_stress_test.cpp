// The form windows under awkward inputs, as a user drives them: a megabyte
// of text pasted into every input, awkward pasted texts, and Calculate
// pressed with every input empty.
#include "tests/gui/stress_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// A megabyte in every input of one form of each family.
class MegabyteInput : public testing::TestWithParam<unsigned> {};

TEST_P(MegabyteInput, IsCalculatedAndKeptAsPasted) {
    // A number with a million digits, then a unit and text that is not ASCII:
    // it reads as 1.5, and the input keeps it character for character.
    const std::string tail = "1 \xC2\xB5H \xE2\x80\x94 \xC3\xA4\xC3\xB6";
    const std::string huge = "1.5" + std::string((1u << 20) - 3 - tail.size(), '0') + tail;
    ASSERT_EQ(huge.size(), 1u << 20);
    const QString pasted = QString::fromStdString(huge);
    QGuiApplication::clipboard()->setText(pasted);
    ASSERT_TRUE(QGuiApplication::clipboard()->text() == pasted);

    const FormInfo* info = FindForm(GetParam());
    ASSERT_NE(info, nullptr);
    const Shown expected = Windowless(*info, EveryInput(*info, "1.5"));
    ASSERT_EQ(Windowless(*info, EveryInput(*info, huge)), expected);
    const std::size_t inputs = SplitFields(*info).inputs.size();
    RunFormWindow(*info, [&](FormWindow& window) {
        for (std::size_t i = 0; i < inputs; ++i) window.paste(i);
        EXPECT_EQ(window.calculate(), expected);
        for (std::size_t i = 0; i < inputs; ++i) {
            EXPECT_TRUE(window.input(i)->text() == pasted) << "input " << i << " changed";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(OneFormOfEachFamily, MegabyteInput,
                         testing::Values(142u, 153u, 156u, 157u, 164u, 167u, 179u, 184u, 190u,
                                         194u),
                         [](const testing::TestParamInfo<unsigned>& form) {
                             return "Form" + std::to_string(form.param);
                         });

// Awkward texts pasted into XL of form 145, with R = 1: every press of
// Calculate reads the very text pasted (a byte order mark makes it read as
// 0) and gives the same results, and the input keeps the text unchanged.
TEST(FormWindowStress, AwkwardPastedTextsAreReadAndKeptExactly) {
    using namespace std::string_literals;
    struct Row {
        const char* name;
        std::u16string pasted;
        std::string utf8;
    };
    // clang-format off
    const Row rows[] = {
        {"a byte order mark before the number", u"\uFEFF5", "\xEF\xBB\xBF" "5"},
        {"several byte order marks", u"\uFEFF\uFEFF5\uFEFF", "\xEF\xBB\xBF\xEF\xBB\xBF" "5\xEF\xBB\xBF"},
        {"the number, then a byte order mark", u"5\uFEFF", "5\xEF\xBB\xBF"},
        {"a NUL byte", u"5\u0000" "1"s, "5\0" "1"s},
        {"right-to-left marks", u"\u200F" "5\u200F", "\xE2\x80\x8F" "5\xE2\x80\x8F"},
        {"a no-break space", u"5\u00A0" "000", "5\xC2\xA0" "000"},
        {"a combining mark on the last digit", u"5\u0301", "5\xCC\x81"},
    };
    // clang-format on
    const FormInfo& info = *FindForm(145);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString pasted(reinterpret_cast<const QChar*>(row.pasted.data()),
                             static_cast<qsizetype>(row.pasted.size()));
        QGuiApplication::clipboard()->setText(pasted);
        ASSERT_TRUE(QGuiApplication::clipboard()->text() == pasted);
        const Shown expected = Windowless(info, {{IDC_XL, row.utf8}, {IDC_RESISTANCE, "1"}});
        RunFormWindow(info, [&](FormWindow& window) {
            window.paste(0);
            window.type(1, QStringLiteral("1"));
            for (int press = 1; press <= 3; ++press) {
                EXPECT_EQ(window.calculate(), expected) << "press " << press;
                EXPECT_TRUE(window.input(0)->text() == pasted) << "press " << press;
            }
        });
    }
    // As the number code reads it: a mark before the digits is no number.
    EXPECT_EQ(Windowless(info, {{IDC_XL,
                                 "\xEF\xBB\xBF"
                                 "5"},
                                {IDC_RESISTANCE, "1"}})
                  .outputs,
              std::vector<std::string>{"0."});
}

TEST(FormWindowStress, EveryFormCalculatesWithEveryInputEmptyAsWithoutAWindow) {
    for (const FormInfo& info : AllForms()) {
        const Shown expected = Windowless(info, {});
        RunFormWindow(info, [&](FormWindow& window) {
            EXPECT_EQ(window.calculate(), expected) << "form " << info.number;
            EXPECT_EQ(window.calculate(), expected) << "form " << info.number << ", second press";
            for (std::size_t i = 0; i < SplitFields(info).inputs.size(); ++i) {
                EXPECT_TRUE(window.input(i)->text().isEmpty()) << "form " << info.number;
            }
        });
    }
}

// Every input empty reads as 0 everywhere; the texts follow from each
// family's formulas worked through with zeros (0 / 0 is the NaN of an
// invalid operation, x / 0 an infinity with the sign of x, sqrt(0) and
// 0 * x are 0).
struct EmptyCase {
    const char* name;
    unsigned form;
    std::vector<std::string> outputs;  // top to bottom
    std::vector<std::string> warnings = {};
};

const char kRatioWarning[] =
    "Calculation will only be reliable if\n ratio of distance : diameter > 2.5\n Current "
    "ratio=-1.#IND";
const char kLengthWarning[] =
    "Calculation will only be reliable if\n Length > Diameter1 and Diameter2\n"
    " Currently Length <= Diameter1 and/or Diameter2";
const char kCenterWarning[] =
    "Lower borderfrequency must be < centerfrequency\n"
    " currently lower borderfrequency > or = centerfrequency.";
const char kUpperWarning[] =
    "Lower borderfrequency must be < Upper borderfrequency\n"
    " currently lower borderfrequency > or = upper borderfrequency.";

TEST(FormWindowStress, EmptyInputsGiveWhatTheFormulasGiveForZeros) {
    // clang-format off
    const EmptyCase cases[] = {
        {"coil: pi^2 D^2 N^2 / l * (D / l) is 0/0", 142, {"-1.#IND"}},
        {"reactance: L f 2pi is 0", 144, {"0."}},
        {"straight wire: ln(0 / 0)", 146, {"-1.#IND"}},
        {"capacitive reactance: 1e12 / 0", 150, {"1.#INF"}},
        {"wire capacitance: h >= d holds for zeros, so no warning", 152, {"-1.#IND"}},
        {"parallel line: ratio 0/0 warns with its own text", 153, {"-1.#IND"}, {kRatioWarning}},
        {"coax: l > d fails", 154, {"-1.#IND"}, {kLengthWarning}},
        {"resistance: 0 / 0", 155, {"-1.#IND"}},
        {"maximal current: sqrt(0) * 0", 156, {"0."}},
        {"L-C highpass from L and C: 1 / 0 and sqrt(0 / 0)", 157, {"1.#INF", "-1.#IND"}},
        {"L-C highpass from L and f: inf / 0 and sqrt(0 / inf)", 158, {"1.#INF", "0."}},
        {"L-C highpass from C and f", 159, {"1.#INF", "1.#INF"}},
        {"L-C highpass from Z and f: L is 0 / 0, C is 1 / 0", 160, {"-1.#IND", "1.#INF"}},
        {"R-C highpass: 1 / 0", 161, {"1.#INF"}},
        {"L-R highpass: 0 / 0", 164, {"-1.#IND"}},
        {"L-R highpass from L and f: 0", 165, {"0."}},
        {"L-C lowpass twin of 157", 168, {"1.#INF", "-1.#IND"}},
        {"R-L lowpass: 0", 177, {"0."}},
        {"highpass doublefilter: elements 0 / 0, Z is 0", 167, {"-1.#IND", "-1.#IND", "-1.#IND", "0."}},
        {"lowpass doublefilter", 178, {"-1.#IND", "-1.#IND", "-1.#IND", "0."}},
        {"L-C bandfilter from fc: fu is 0 / 0", 179,
         {"-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND"}, {kCenterWarning}},
        {"L-C bandfilter from L2: Z, B, fc 0 and C1 1 / 0", 181,
         {"0.", "0.", "0.", "-1.#IND", "1.#INF", "-1.#IND"}, {kUpperWarning}},
        {"L-C bandfilter from C1: Z and L2 from 1 / 0", 182,
         {"1.#INF", "0.", "0.", "-1.#IND", "1.#INF", "-1.#IND"}, {kUpperWarning}},
        {"R-C bandfilter: 1 / (sqrt(0) * 2pi)", 184, {"1.#INF"}},
        {"R-C bandfilter: (1 / 0 * k)^2 / 0", 185, {"1.#INF"}},
        {"L-C bandpass from fc", 189,
         {"-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND"}, {kCenterWarning}},
        {"L-C bandpass from L1: C2 from 1 / 0", 190,
         {"0.", "0.", "0.", "-1.#IND", "-1.#IND", "1.#INF"}, {kUpperWarning}},
        {"L-C bandpass from C2: Z and L1 from 1 / 0", 193,
         {"1.#INF", "0.", "0.", "1.#INF", "-1.#IND", "-1.#IND"}, {kUpperWarning}},
        {"R-C bandpass", 194, {"1.#INF"}},
        {"R-C bandpass from fc", 198, {"1.#INF"}},
    };
    // clang-format on
    for (const EmptyCase& row : cases) {
        SCOPED_TRACE(row.name);
        const FormInfo* info = FindForm(row.form);
        ASSERT_NE(info, nullptr);
        const Shown expected{row.outputs, row.warnings};
        RunFormWindow(*info, [&](FormWindow& window) { EXPECT_EQ(window.calculate(), expected); });
    }
}

}  // namespace
