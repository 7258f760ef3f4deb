// The capacitor forms, run as kalvex-calc runs them.
//
// Expected texts: the round ones (8.85, 0., "Current ratio=2.", the infinite
// and not-a-number results) were worked out by hand; the others with a
// throwaway script that runs each form's steps in double arithmetic with the
// program's two pi and the C library's log, and writes the exact value of
// the result rounded half up to 17 and then to 15 significant digits.
#include "forms/components/capacitors.h"
#include "numbers/numbers.h"
#include "tests/forms/form_test_support.h"

#include <string>

namespace {

const std::string kHeightWarning =
    "Calculation will only be reliable if\n"
    " Height > Diameter\n"
    " Currently Height < Diameter";
const std::string kRatioWarning =
    "Calculation will only be reliable if\n"
    " ratio of distance : diameter > 2.5\n"
    " Current ratio=";
const std::string kLengthWarning =
    "Calculation will only be reliable if\n"
    " Length > Diameter1 and Diameter2\n"
    " Currently Length <= Diameter1 and/or Diameter2";

// clang-format off
const FormCase kCapacitorCases[] = {
    // 150: XC = 10^12 / (C × f × CALC_TWO_PI)
    {"reactance at 50 Hz of 100 pF", 150, {{"f", "50"}, {"C", "100"}},
     {{"XC", "31830988.4991321"}}},
    {"reactance is 10^12 over the program's two pi", 150, {{"f", "1"}, {"C", "1"}},
     {{"XC", "159154942495.66"}}},
    {"reactance at 1 MHz of 2.2 pF", 150, {{"f", "1e6"}, {"C", "2.2"}},
     {{"XC", "72343.1556798456"}}},
    {"reactance without frequency is infinite", 150, {{"f", "0"}, {"C", "100"}},
     {{"XC", "1.#INF"}}},
    {"reactance without capacitance is infinite", 150, {{"f", "50"}, {"C", "0"}},
     {{"XC", "1.#INF"}}},
    {"reactance at negative zero frequency", 150, {{"f", "-0"}, {"C", "100"}},
     {{"XC", "-1.#INF"}}},
    {"reactance at a negative frequency", 150, {{"f", "-50"}, {"C", "100"}},
     {{"XC", "-31830988.4991321"}}},
    {"reactance with every input empty", 150, {}, {{"XC", "1.#INF"}}},

    // 151: C = A × er / d × (n − 1) × 0.0885
    {"homebrew capacitor of two plates", 151,
     {{"A", "10"}, {"d", "0.1"}, {"n", "2"}, {"er", "1"}}, {{"C", "8.85"}}},
    {"homebrew capacitor of eleven plates in Trolitul", 151,
     {{"A", "25.5"}, {"d", "0.05"}, {"n", "11"}, {"er", "2.2"}}, {{"C", "992.97"}}},
    {"homebrew capacitor of one plate", 151, {{"A", "10"}, {"d", "0.1"}, {"n", "1"}, {"er", "1"}},
     {{"C", "0."}}},
    {"homebrew capacitor of no plates is negative", 151,
     {{"A", "10"}, {"d", "0.1"}, {"n", "0"}, {"er", "1"}}, {{"C", "-8.85"}}},
    {"homebrew capacitor without distance is infinite", 151,
     {{"A", "10"}, {"d", "0"}, {"n", "2"}, {"er", "1"}}, {{"C", "1.#INF"}}},
    {"homebrew capacitor with every input empty", 151, {}, {{"C", "-1.#IND"}}},
    {"homebrew capacitor reads 2,5 plates as 2", 151,
     {{"A", "10"}, {"d", "0.1"}, {"n", "2,5"}, {"er", "1"}}, {{"C", "8.85"}}},

    // 152: C = l / ln(h × 4 / d) × 0.556, height warning unless h >= d
    {"straight wire at the height of its diameter", 152,
     {{"l", "10"}, {"d", "0.2"}, {"h", "0.2"}}, {{"C", "4.01069221367132"}}},
    {"straight wire just above its diameter", 152,
     {{"l", "10"}, {"d", "0.2"}, {"h", "0.2000000000000001"}}, {{"C", "4.01069221367132"}}},
    {"straight wire just below its diameter warns", 152,
     {{"l", "10"}, {"d", "0.2"}, {"h", "0.19999999999999998"}}, {{"C", "4.01069221367132"}},
     {kHeightWarning}},
    {"straight wire high above ground", 152, {{"l", "100"}, {"d", "0.1"}, {"h", "10"}},
     {{"C", "9.27986797933029"}}},
    {"straight wire at a quarter diameter warns and is infinite", 152,
     {{"l", "10"}, {"d", "0.2"}, {"h", "0.05"}}, {{"C", "1.#INF"}}, {kHeightWarning}},
    {"straight wire at half its diameter warns", 152, {{"l", "10"}, {"d", "1"}, {"h", "0.5"}},
     {{"C", "8.02138442734264"}}, {kHeightWarning}},
    {"straight wire closer still warns and is negative", 152,
     {{"l", "10"}, {"d", "1"}, {"h", "0.2"}}, {{"C", "-24.9166958545485"}}, {kHeightWarning}},
    {"straight wire of negative diameter", 152, {{"l", "10"}, {"d", "-1"}, {"h", "1"}},
     {{"C", "-1.#IND"}}},
    {"straight wire with every input empty", 152, {}, {{"C", "-1.#IND"}}},

    // 153: ratio = a / d, ratio warning unless ratio >= 2.5;
    //      C = l × er / ln((a + a) / d) × 0.278
    {"parallel line at ratio 2 warns", 153,
     {{"l", "10"}, {"d", "0.2"}, {"er", "1"}, {"a", "0.4"}}, {{"C", "2.00534610683566"}},
     {kRatioWarning + "2."}},
    {"parallel line at ratio 2.5 is quiet", 153,
     {{"l", "10"}, {"d", "0.2"}, {"er", "1"}, {"a", "0.5"}}, {{"C", "1.72731111807572"}}},
    {"parallel line at ratio 2.25 warns", 153,
     {{"l", "10"}, {"d", "0.2"}, {"er", "1"}, {"a", "0.45"}}, {{"C", "1.84830914018018"}},
     {kRatioWarning + "2.25"}},
    {"parallel line ratio shown with five digits", 153,
     {{"l", "10"}, {"d", "0.3"}, {"er", "1"}, {"a", "0.7"}}, {{"C", "1.80467327694515"}},
     {kRatioWarning + "2.3333"}},
    {"parallel line just below 2.5 warns with 2.5", 153,
     {{"l", "10"}, {"d", "1"}, {"er", "1"}, {"a", "2.49999"}}, {{"C", "1.72731541104994"}},
     {kRatioWarning + "2.5"}},
    {"parallel line ratio in exponent form", 153,
     {{"l", "10"}, {"d", "1"}, {"er", "1"}, {"a", "0.01"}}, {{"C", "-0.710629767806222"}},
     {kRatioWarning + "1.e-002"}},
    {"parallel line in Trolitul", 153, {{"l", "100"}, {"d", "0.1"}, {"er", "2.2"}, {"a", "1"}},
     {{"C", "20.4157095545266"}}},
    {"parallel line of no diameter has an infinite ratio", 153,
     {{"l", "10"}, {"d", "0"}, {"er", "1"}, {"a", "1"}}, {{"C", "0."}}},
    {"parallel line of no diameter at a negative distance", 153,
     {{"l", "10"}, {"d", "0"}, {"er", "1"}, {"a", "-1"}}, {{"C", "-1.#IND"}},
     {kRatioWarning + "-1.#INF"}},
    {"parallel line with a not-a-number ratio warns", 153,
     {{"l", "10"}, {"d", "0"}, {"er", "1"}, {"a", "0"}}, {{"C", "-1.#IND"}},
     {kRatioWarning + "-1.#IND"}},
    {"parallel line with every input empty", 153, {}, {{"C", "-1.#IND"}},
     {kRatioWarning + "-1.#IND"}},

    // 154: C = l × er / ln(Ds / d) × 0.556, length warning unless l > d and l > Ds
    {"coax longer than both diameters", 154,
     {{"l", "10"}, {"d", "0.1"}, {"Ds", "0.5"}, {"er", "1"}}, {{"C", "3.45462223615144"}}},
    {"coax in Trolitul", 154, {{"l", "100"}, {"d", "0.1"}, {"Ds", "0.5"}, {"er", "2.2"}},
     {{"C", "76.0016891953317"}}},
    {"coax shorter than its shield warns", 154,
     {{"l", "0.3"}, {"d", "0.1"}, {"Ds", "0.5"}, {"er", "1"}}, {{"C", "0.103638667084543"}},
     {kLengthWarning}},
    {"coax as long as its shield warns", 154,
     {{"l", "0.5"}, {"d", "0.1"}, {"Ds", "0.5"}, {"er", "2.2"}}, {{"C", "0.380008445976659"}},
     {kLengthWarning}},
    {"coax just longer than its shield is quiet", 154,
     {{"l", "0.5000000000000001"}, {"d", "0.1"}, {"Ds", "0.5"}, {"er", "1"}},
     {{"C", "0.172731111807572"}}},
    {"coax as long as its wire warns", 154,
     {{"l", "0.5"}, {"d", "0.5"}, {"Ds", "0.1"}, {"er", "1"}}, {{"C", "-0.172731111807572"}},
     {kLengthWarning}},
    {"coax as long as its wire, shield smaller, warns", 154,
     {{"l", "0.1"}, {"d", "0.1"}, {"Ds", "0.05"}, {"er", "1"}},
     {{"C", "-8.02138442734264e-002"}}, {kLengthWarning}},
    {"coax with equal diameters is infinite", 154,
     {{"l", "10"}, {"d", "0.2"}, {"Ds", "0.2"}, {"er", "1"}}, {{"C", "1.#INF"}}},
    {"coax with every input empty", 154, {}, {{"C", "-1.#IND"}}, {kLengthWarning}},
};
// clang-format on

TEST(CapacitorForms, GiveTheirTexts) {
    for (const FormCase& row : kCapacitorCases) ExpectFormCase(row);
}

TEST(CapacitorForms, XcAndHomebrewNeverWarn) {
    EXPECT_TRUE(RunForm(150, {}).warnings.empty());
    EXPECT_TRUE(RunForm(150, {{"f", "-1"}, {"C", "-1"}}).warnings.empty());
    EXPECT_TRUE(RunForm(151, {}).warnings.empty());
    EXPECT_TRUE(
        RunForm(151, {{"A", "-1"}, {"d", "-1"}, {"n", "0"}, {"er", "-1"}}).warnings.empty());
}

TEST(CapacitorForms, ShowTheProgramsPiNotTheLibrarys) {
    const double libraryTwoPi = 6.283185307179586;
    EXPECT_NE(RunForm(150, {{"f", "1"}, {"C", "1"}}).outputs["XC"],
              NumberToText(1e12 / libraryTwoPi));
}

TEST(CapacitorForms, ParallelLineHeightChangesNothing) {
    // The height is read like every field but takes no part: for each row,
    // every height gives the texts of the empty height.
    struct Row {
        const char* name;
        const char* l;
        const char* d;
        const char* er;
        const char* a;
        const char* capacitance;  // the same expected text for every height
        size_t warnings;
    };
    // clang-format off
    const Row rows[] = {
        {"quiet line", "100", "0.1", "2.2", "1", "20.4157095545266", 0},
        {"warning line", "10", "0.2", "1", "0.4", "2.00534610683566", 1},
        {"not-a-number line", "10", "0", "1", "0", "-1.#IND", 1},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FormRun reference =
            RunForm(153, {{"l", row.l}, {"d", row.d}, {"er", row.er}, {"a", row.a}});
        EXPECT_EQ(reference.outputs.at("C"), row.capacitance);
        EXPECT_EQ(reference.warnings.size(), row.warnings);
        for (const char* h : {"0", "0.05", "1", "-3", "1e400", "-1e400", "abc", "0.1"}) {
            SCOPED_TRACE(h);
            const FormRun run =
                RunForm(153, {{"l", row.l}, {"d", row.d}, {"h", h}, {"er", row.er}, {"a", row.a}});
            EXPECT_EQ(run.outputs, reference.outputs);
            EXPECT_EQ(run.warnings, reference.warnings);
        }
    }
}

// Runs a form by control ids with the output field showing an old text, and
// records, for every warning, its box type and the output's text while the
// box is shown.
// The texts the result (control 1033) shows while each warning is open.
std::vector<std::string> ResultWhileWarning(const WarningObservation& seen) {
    std::vector<std::string> shown;
    for (const auto& fields : seen.fieldsWhileWarning) shown.push_back(fields.at(IDC_CAPACITANCE));
    return shown;
}

TEST(CapacitorForms, WarnWithAnInformationBoxBeforeWritingTheResult) {
    struct Row {
        const char* name;
        unsigned form;
        std::initializer_list<std::pair<int, const char*>> inputs;
        const char* result;
    };
    // clang-format off
    const Row rows[] = {
        {"height", 152, {{IDC_LENGTH, "10"}, {IDC_DIAMETER, "1"}, {IDC_HEIGHT, "0.5"}},
         "8.02138442734264"},
        {"ratio", 153,
         {{IDC_LINE_LENGTH, "10"}, {IDC_DIAMETER, "0.2"}, {IDC_DIELECTRIC, "1"},
          {IDC_WIRE_DISTANCE, "0.4"}},
         "2.00534610683566"},
        {"length", 154,
         {{IDC_LINE_LENGTH, "0.3"}, {IDC_DIAMETER, "0.1"}, {IDC_SHIELD_DIAMETER, "0.5"},
          {IDC_DIELECTRIC, "1"}},
         "0.103638667084543"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const WarningObservation seen = ObserveWarnings(row.form, row.inputs);
        EXPECT_EQ(seen.types, std::vector<UINT>{MB_OK | MB_ICONINFORMATION});
        EXPECT_EQ(ResultWhileWarning(seen), std::vector<std::string>{"old"});
        EXPECT_EQ(seen.fieldsAfter.at(IDC_CAPACITANCE), row.result);
    }
}

TEST(CapacitorForms, WarnAgainOnEveryPress) {
    const WarningObservation seen =
        ObserveWarnings(152, {{IDC_LENGTH, "10"}, {IDC_DIAMETER, "1"}, {IDC_HEIGHT, "0.5"}}, 2);
    // The first box sees the old text, the second the first press's result.
    EXPECT_EQ(ResultWhileWarning(seen), (std::vector<std::string>{"old", "8.02138442734264"}));
    EXPECT_EQ(seen.fieldsAfter.at(IDC_CAPACITANCE), "8.02138442734264");
}

}  // namespace
