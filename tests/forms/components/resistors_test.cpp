// The resistor forms, run as kalvex-calc runs them.
//
// Expected texts: 0.31, 0.155, 60., 480. and the infinite and not-a-number
// results were worked out by hand; the others with a throwaway script that
// runs each form's steps in double arithmetic with the C library's pow and
// sqrt, and writes the exact value of the result rounded half up to 17 and
// then to 15 significant digits.
#include "forms/components/resistors.h"
#include "tests/forms/form_test_support.h"

#include <cmath>

namespace {

// clang-format off
const FormCase kResistorCases[] = {
    // 155: R = rho × l / d
    {"copper wire", 155, {{"l", "10"}, {"d", "0.5"}, {"rho", "0.0155"}}, {{"R", "0.31"}}},
    {"copper wire twice as thick has half the resistance", 155,
     {{"l", "10"}, {"d", "1"}, {"rho", "0.0155"}}, {{"R", "0.155"}}},
    {"iron wire", 155, {{"l", "2.5"}, {"d", "0.2"}, {"rho", "0.0871"}}, {{"R", "1.08875"}}},
    {"silver wire", 155, {{"l", "100"}, {"d", "0.3"}, {"rho", "0.015"}}, {{"R", "5."}}},
    {"wire without diameter is infinite", 155, {{"l", "10"}, {"d", "0"}, {"rho", "0.0155"}},
     {{"R", "1.#INF"}}},
    {"wire without diameter or length is not a number", 155,
     {{"l", "0"}, {"d", "0"}, {"rho", "0.0155"}}, {{"R", "-1.#IND"}}},
    {"resistance with every input empty", 155, {}, {{"R", "-1.#IND"}}},
    {"resistance reads trailing text", 155, {{"l", "10 m"}, {"d", " 0.5"}, {"rho", "0.0155,"}},
     {{"R", "0.31"}}},

    // 156: I = sqrt(d^3) × k
    {"current of a 1 mm copper wire", 156, {{"d", "1"}, {"k", "60"}}, {{"I", "60."}}},
    {"current of a 4 mm copper wire", 156, {{"d", "4"}, {"k", "60"}}, {{"I", "480."}}},
    {"current of a 0.5 mm copper wire", 156, {{"d", "0.5"}, {"k", "60"}},
     {{"I", "21.2132034355964"}}},
    {"current of a 0.3 mm copper wire", 156, {{"d", "0.3"}, {"k", "60"}},
     {{"I", "9.85900603509299"}}},
    {"current reads 2,5 as 2", 156, {{"d", "2,5"}, {"k", "60"}}, {{"I", "169.705627484771"}}},
    {"current of no wire", 156, {{"d", "0"}, {"k", "60"}}, {{"I", "0."}}},
    {"current of a negative diameter is not a number", 156, {{"d", "-1"}, {"k", "60"}},
     {{"I", "-1.#IND"}}},
    {"current of a huge wire is infinite", 156, {{"d", "1e400"}, {"k", "60"}}, {{"I", "1.#INF"}}},
    {"current with a negative constant", 156, {{"d", "1"}, {"k", "-60"}}, {{"I", "-60."}}},
    {"current with every input empty", 156, {}, {{"I", "0."}}},
};
// clang-format on

TEST(ResistorForms, GiveTheirTexts) {
    for (const FormCase& row : kResistorCases) ExpectFormCase(row);
}

TEST(ResistorForms, NeverWarn) {
    for (unsigned form : {155u, 156u}) {
        EXPECT_TRUE(RunForm(form, {}).warnings.empty()) << form;
        EXPECT_TRUE(RunForm(form, {{"d", "-1"}}).warnings.empty()) << form;
    }
}

TEST(ResistorForms, DoublingTheDiameterHalvesTheResistance) {
    // Halving is exact in binary: R(2d) is R(d) / 2 to the last bit.
    for (double l : {0.7, 10.0, 123.0}) {
        for (double d : {0.05, 0.3, 1.7}) {
            for (double rho : {0.015, 0.0155, 0.025, 0.0871}) {
                EXPECT_EQ(WireResistance(l, 2 * d, rho), WireResistance(l, d, rho) / 2)
                    << l << ' ' << d << ' ' << rho;
            }
        }
    }
}

TEST(ResistorForms, CurrentGrowsWithTheDiameterToThePowerOneAndAHalf) {
    // d = t² gives sqrt(t^6) = t³ exactly for these small whole t.
    for (double t : {1.0, 2.0, 3.0, 5.0, 10.0}) {
        EXPECT_EQ(MaximalCurrent(t * t, 1), t * t * t) << t;
    }
}

}  // namespace
