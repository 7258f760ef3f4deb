// The L-C highpass and lowpass sections, forms 157 to 160 and 168 to 171,
// run as kalvex-calc runs them.
//
// Expected texts were worked out independently of this program: each form's
// steps in double arithmetic in their order, with the program's two pi, its
// factor 0.15915494249566037 and a correctly rounded square, and the exact
// result rounded half up to 17 and then to 15 significant digits. The rows
// "where the order of the steps shows" give other texts if a step is
// reordered, divides by two pi instead of multiplying by the factor, or
// takes the square root of L and C apart.
#include "tests/forms/filters/twin_case.h"

namespace {

// clang-format off
const TwinCase kLcSectionCases[] = {
    // 157, 168: f = 1 / (sqrt(L × C) × two pi), then Z = sqrt(L / C)
    {"L = 1e-4 H and C = 1e-6 F give Z = 10 and f = 1e5 / two pi", {157, 168},
     {{"L", "1e-4"}, {"C", "1e-6"}},
     {{"f", "15915.494249566"}, {"Z", "10."}}},
    {"L = 10 uH and C = 1 nF", {157, 168}, {{"L", "1e-5"}, {"C", "1e-9"}},
     {{"f", "1591549.4249566"}, {"Z", "100."}}},
    {"L = 2.2 mH and C = 470 nF", {157, 168}, {{"L", "2.2e-3"}, {"C", "470e-9"}},
     {{"f", "4949.48327029571"}, {"Z", "68.4167454928235"}}},
    {"L = 82 uH and C = 27 nF, where the order of the steps shows", {157, 168},
     {{"L", "82e-6"}, {"C", "27e-9"}},
     {{"f", "106962.445014779"}, {"Z", "55.1093189672766"}}},
    {"empty inputs give infinite f and Z not a number", {157, 168}, {},
     {{"f", "1.#INF"}, {"Z", "-1.#IND"}}},
    {"L zero makes f infinite and Z zero", {157, 168}, {{"L", "0"}, {"C", "1e-6"}},
     {{"f", "1.#INF"}, {"Z", "0."}}},
    {"C zero makes f and Z infinite", {157, 168}, {{"L", "1e-4"}, {"C", "0"}},
     {{"f", "1.#INF"}, {"Z", "1.#INF"}}},
    {"negative L makes f and Z not a number", {157, 168}, {{"L", "-1e-4"}, {"C", "1e-6"}},
     {{"f", "-1.#IND"}, {"Z", "-1.#IND"}}},
    {"negative L and C give the positive section", {157, 168}, {{"L", "-1e-4"}, {"C", "-1e-6"}},
     {{"f", "15915.494249566"}, {"Z", "10."}}},
    {"trailing text is ignored", {157, 168}, {{"L", "1e-4 H"}, {"C", "1e-6F"}},
     {{"f", "15915.494249566"}, {"Z", "10."}}},
    {"1,5 reads as 1", {157, 168}, {{"L", "1,5"}, {"C", "1e-6"}},
     {{"f", "159.15494249566"}, {"Z", "1000."}}},

    // 158, 170: C = ((1 / f) × 0.15915494249566037)² / L, then Z = sqrt(L / C)
    {"L = 1e-3 H and f = 5e3 Hz give Z = 2 pi f L", {158, 170}, {{"L", "1e-3"}, {"f", "5e3"}},
     {{"C", "1.01321182883188e-006"}, {"Z", "31.41592665359"}}},
    {"L = 47 uH and f = 1 MHz", {158, 170}, {{"L", "47e-6"}, {"f", "1e6"}},
     {{"C", "5.38942462144616e-010"}, {"Z", "295.309710543746"}}},
    {"L = 1 uH and f = 7.1 kHz, where the order of the steps shows", {158, 170},
     {{"L", "1e-6"}, {"f", "7100"}},
     {{"C", "5.02485533044971e-004"}, {"Z", "4.46106158480978e-002"}}},
    {"empty inputs give infinite C and Z zero", {158, 170}, {},
     {{"C", "1.#INF"}, {"Z", "0."}}},
    {"f zero makes C infinite and Z zero", {158, 170}, {{"L", "1e-3"}, {"f", "0"}},
     {{"C", "1.#INF"}, {"Z", "0."}}},
    {"L zero makes C infinite and Z zero", {158, 170}, {{"L", "0"}, {"f", "5e3"}},
     {{"C", "1.#INF"}, {"Z", "0."}}},
    {"negative f gives the section of positive f", {158, 170}, {{"L", "1e-3"}, {"f", "-5e3"}},
     {{"C", "1.01321182883188e-006"}, {"Z", "31.41592665359"}}},
    {"negative L gives a negative C", {158, 170}, {{"L", "-1e-3"}, {"f", "5e3"}},
     {{"C", "-1.01321182883188e-006"}, {"Z", "31.41592665359"}}},

    // 159, 169: L = ((1 / f) × 0.15915494249566037)² / C, then Z = sqrt(L / C)
    {"C = 1e-6 F and f = 1e3 Hz", {159, 169}, {{"C", "1e-6"}, {"f", "1e3"}},
     {{"L", "2.5330295720797e-002"}, {"Z", "159.15494249566"}}},
    {"C = 100 pF and f = 7.1 MHz", {159, 169}, {{"C", "100e-12"}, {"f", "7.1e6"}},
     {{"L", "5.0248553304497e-006"}, {"Z", "224.161890838958"}}},
    {"C = 1 nF and f = 30 kHz, where the order of the steps shows", {159, 169},
     {{"C", "1e-9"}, {"f", "30e3"}},
     {{"L", "2.81447730231077e-002"}, {"Z", "5305.16474985535"}}},
    {"empty inputs give infinite L and Z", {159, 169}, {},
     {{"L", "1.#INF"}, {"Z", "1.#INF"}}},
    {"f zero makes L and Z infinite", {159, 169}, {{"C", "1e-6"}, {"f", "0"}},
     {{"L", "1.#INF"}, {"Z", "1.#INF"}}},
    {"C zero makes L and Z infinite", {159, 169}, {{"C", "0"}, {"f", "1e3"}},
     {{"L", "1.#INF"}, {"Z", "1.#INF"}}},
    {"negative C gives a negative L", {159, 169}, {{"C", "-1e-6"}, {"f", "1e3"}},
     {{"L", "-2.5330295720797e-002"}, {"Z", "159.15494249566"}}},

    // 160, 171: C = 1 / ((Z × f) × two pi), then L = Z / (f × two pi)
    {"Z = 50 Ohms and f = 1 MHz", {160, 171}, {{"Z", "50"}, {"f", "1e6"}},
     {{"L", "7.95774712478302e-006"}, {"C", "3.18309884991321e-009"}}},
    {"Z = 10 and f = 300 kHz, where the order of the steps shows", {160, 171},
     {{"Z", "10"}, {"f", "3e5"}},
     {{"L", "5.30516474985535e-006"}, {"C", "5.30516474985534e-008"}}},
    {"Z = 10 and the f shown for L = 1e-4, C = 1e-6 give back that L and C", {160, 171},
     {{"Z", "10"}, {"f", "15915.494249566"}},
     {{"L", "1.e-004"}, {"C", "1.e-006"}}},
    {"empty inputs give infinite C and L not a number", {160, 171}, {},
     {{"L", "-1.#IND"}, {"C", "1.#INF"}}},
    {"f zero makes C and L infinite", {160, 171}, {{"Z", "50"}, {"f", "0"}},
     {{"L", "1.#INF"}, {"C", "1.#INF"}}},
    {"Z zero makes C infinite and L zero", {160, 171}, {{"Z", "0"}, {"f", "1e6"}},
     {{"L", "0."}, {"C", "1.#INF"}}},
    {"negative Z gives negative L and C", {160, 171}, {{"Z", "-50"}, {"f", "1e6"}},
     {{"L", "-7.95774712478302e-006"}, {"C", "-3.18309884991321e-009"}}},
};
// clang-format on

TEST(LcSectionForms, TwinsGiveTheirTexts) {
    for (const TwinCase& row : kLcSectionCases) ExpectTwinCase(row);
}

}  // namespace
