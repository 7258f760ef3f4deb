// The coil forms, run as kalvex-calc runs them. Expected texts were worked
// out independently of this program's number code, step by step in double
// arithmetic with the program's pi.
#include "forms/components/coils.h"
#include "numbers/numbers.h"
#include "tests/forms/form_test_support.h"

#include <cmath>

namespace {

// clang-format off
const FormCase kCoilCases[] = {
    // 142: L = CALC_PI² × D² × N² / l × (D / l)
    {"inductance uses the program's pi", 142, {{"D", "1"}, {"l", "1"}, {"N", "10"}},
     {{"L", "986.960447503747"}}},
    {"inductance keeps the factor D / l", 142, {{"D", "1"}, {"l", "2"}, {"N", "10"}},
     {{"L", "246.740111875937"}}},
    {"inductance squares by multiplying", 142, {{"D", "4.536"}, {"l", "1"}, {"N", "1"}},
     {{"L", "921.125671850858"}}},
    {"inductance of zero length is infinite", 142, {{"D", "1"}, {"l", "0"}, {"N", "10"}},
     {{"L", "1.#INF"}}},
    {"inductance of zero length and diameter is not a number", 142,
     {{"D", "0"}, {"l", "0"}, {"N", "10"}}, {{"L", "-1.#IND"}}},
    {"inductance with every input empty", 142, {}, {{"L", "-1.#IND"}}},
    {"inductance reads 12,5 as 12", 142, {{"D", "1"}, {"l", "1"}, {"N", "12,5"}},
     {{"L", "1421.2230444054"}}},

    // 143: N = ceil(sqrt(L / (D / l) × l / (CALC_PI² × D²)))
    {"windings just below the exact inductance", 143,
     {{"D", "1"}, {"l", "2"}, {"L", "246.7401118"}}, {{"N", "10."}}},
    {"windings from the displayed inductance go one up", 143,
     {{"D", "1"}, {"l", "2"}, {"L", "246.740111875937"}}, {{"N", "11."}}},
    {"windings for no inductance", 143, {{"D", "1"}, {"l", "2"}, {"L", "0"}}, {{"N", "0."}}},
    {"windings for a negative inductance", 143, {{"D", "1"}, {"l", "2"}, {"L", "-5"}},
     {{"N", "-1.#IND"}}},
    {"windings with every input empty", 143, {}, {{"N", "-1.#IND"}}},

    // 144: XL = L × f × CALC_TWO_PI
    {"reactance is the program's two pi", 144, {{"f", "1"}, {"L", "1"}},
     {{"XL", "6.283185330718"}}},
    {"reactance with every input empty", 144, {}, {{"XL", "0."}}},

    // 145: Q = XL / R
    {"quality", 145, {{"XL", "100"}, {"R", "2"}}, {{"Q", "50."}}},
    {"quality without loss is infinite", 145, {{"XL", "100"}, {"R", "0"}}, {{"Q", "1.#INF"}}},
    {"quality of nothing is not a number", 145, {{"XL", "0"}, {"R", "0"}}, {{"Q", "-1.#IND"}}},
    {"quality over a negative zero resistance", 145, {{"XL", "100"}, {"R", "-0"}}, {{"Q", "-1.#INF"}}},

    // 146: L = ln(h × 4000 / d) × l × 0.2
    {"straight wire", 146, {{"l", "1"}, {"d", "1"}, {"h", "1"}}, {{"L", "1.65880992802041"}}},
    {"straight wire on the ground", 146, {{"l", "1"}, {"d", "1"}, {"h", "0"}}, {{"L", "-1.#INF"}}},
    {"straight wire below the ground", 146, {{"l", "1"}, {"d", "1"}, {"h", "-1"}},
     {{"L", "-1.#IND"}}},

    // 147: L = ln((a + a) / d) × l × 0.4
    {"parallel line", 147, {{"l", "1"}, {"d", "1"}, {"a", "10"}}, {{"L", "1.1982929094216"}}},
    {"parallel line at half the diameter", 147, {{"l", "1"}, {"d", "1"}, {"a", "0.5"}},
     {{"L", "0."}}},
    {"parallel line closer than that", 147, {{"l", "1"}, {"d", "1"}, {"a", "0.25"}},
     {{"L", "-0.277258872223978"}}},

    // 148: L = ln(Ds / d) × l × 0.2
    {"coax with equal diameters", 148, {{"l", "1"}, {"d", "3"}, {"Ds", "3"}}, {{"L", "0."}}},
    {"coax with the wire wider than the shield", 148, {{"l", "1"}, {"d", "4"}, {"Ds", "2"}},
     {{"L", "-0.138629436111989"}}},
    {"coax with every input empty", 148, {}, {{"L", "-1.#IND"}}},

    // 149: L = (N × 0.001)² × A / (g × 10) × 1.3
    {"choke", 149, {{"N", "1000"}, {"A", "4"}, {"g", "0.5"}}, {{"L", "1.04"}}},
    {"choke without a gap", 149, {{"N", "1000"}, {"A", "4"}, {"g", "0"}}, {{"L", "1.#INF"}}},
    {"choke reads trailing text", 149, {{"N", "1000 turns"}, {"A", " 4"}, {"g", "0.5mm"}},
     {{"L", "1.04"}}},
};
// clang-format on

TEST(CoilForms, GiveTheirTexts) {
    for (const FormCase& row : kCoilCases) ExpectFormCase(row);
}

TEST(CoilForms, NeverWarn) {
    for (unsigned form = 142; form <= 149; ++form) {
        EXPECT_TRUE(RunForm(form, {}).warnings.empty()) << form;
    }
}

TEST(CoilForms, ShowTheProgramsPiNotTheLibrarys) {
    const double libraryPiSquared = 3.141592653589793 * 3.141592653589793;
    EXPECT_NE(RunForm(142, {{"D", "1"}, {"l", "1"}, {"N", "10"}}).outputs["L"],
              NumberToText(libraryPiSquared * 100));
}

TEST(CoilForms, SquareUnlikeTheLibraryPow) {
    // For this diameter the library's pow(D, 2.0) is one unit in the last
    // place off the correctly rounded D × D, and the difference shows in the
    // text; the form must give the same text in every build type.
    volatile double two = 2.0;
    const double D = 4.536;
    const double withLibraryPow = std::pow(CALC_PI, two) * std::pow(D, two) * D;
    EXPECT_NE(RunForm(142, {{"D", "4.536"}, {"l", "1"}, {"N", "1"}}).outputs["L"],
              NumberToText(withLibraryPow));
}

TEST(CoilForms, WindingsInvertInductanceForWholeWindings) {
    // Form 143 undoes form 142 when the inductance is just below the exact
    // value; fed the 15-digit text it may land on N + 1.
    for (double N : {1.0, 7.0, 10.0, 33.0, 250.0}) {
        const double L = CoilInductance(2.5, 4.0, N);
        EXPECT_EQ(CoilWindings(2.5, 4.0, std::nextafter(L, 0.0)), N) << N;
    }
}

}  // namespace
