// The first-order R-C and L-R highpasses and lowpasses, forms 161 to 166
// and 172 to 177, run as kalvex-calc runs them.
//
// Expected texts were worked out independently of this program: each
// expression in double arithmetic in its order, with the program's two pi,
// and the exact result rounded half up to 17 and then to 15 significant
// digits. The rows "where the order of the steps shows" give other texts if
// the expression is reordered or multiplies by 1 / two pi instead.
#include "tests/forms/filters/twin_case.h"

namespace {

// clang-format off
const TwinCase kFirstOrderFilterCases[] = {
    // 161, 172: f = 1 / ((C × R) × two pi)
    {"R = 1e3 and C = 1e-6 give 1e3 / two pi", {161, 172}, {{"R", "1e3"}, {"C", "1e-6"}},
     {{"f", "159.15494249566"}}},
    {"R = 4.7k and C = 10 nF", {161, 172}, {{"R", "4700"}, {"C", "10e-9"}},
     {{"f", "3386.27537224809"}}},
    {"R = 560 and C = 3.9 uF, where the order of the steps shows", {161, 172},
     {{"R", "560"}, {"C", "3.9e-6"}},
     {{"f", "72.8731421683426"}}},
    {"empty inputs give an infinite f", {161, 172}, {},
     {{"f", "1.#INF"}}},
    {"C zero makes f infinite", {161, 172}, {{"R", "1e3"}, {"C", "0"}},
     {{"f", "1.#INF"}}},
    {"R zero makes f infinite", {161, 172}, {{"R", "0"}, {"C", "1e-6"}},
     {{"f", "1.#INF"}}},
    {"negative R gives a negative f", {161, 172}, {{"R", "-1e3"}, {"C", "1e-6"}},
     {{"f", "-159.15494249566"}}},
    {"negative zero C gives a negative infinite f", {161, 172}, {{"R", "1e3"}, {"C", "-0"}},
     {{"f", "-1.#INF"}}},

    // 162, 173: C = (1 / f) / (R × two pi)
    {"R = 1e3 and f = 1e3", {162, 173}, {{"R", "1e3"}, {"f", "1e3"}},
     {{"C", "1.5915494249566e-007"}}},
    {"R = 10k and f = 50 Hz", {162, 173}, {{"R", "1e4"}, {"f", "50"}},
     {{"C", "3.18309884991321e-007"}}},
    {"R = 150 and f = 270 kHz, where the order of the steps shows", {162, 173},
     {{"R", "150"}, {"f", "270e3"}},
     {{"C", "3.92975166655951e-009"}}},
    {"empty inputs give an infinite C", {162, 173}, {},
     {{"C", "1.#INF"}}},
    {"f zero makes C infinite", {162, 173}, {{"R", "1e3"}, {"f", "0"}},
     {{"C", "1.#INF"}}},
    {"R zero makes C infinite", {162, 173}, {{"R", "0"}, {"f", "1e3"}},
     {{"C", "1.#INF"}}},
    {"negative f gives a negative C", {162, 173}, {{"R", "1e3"}, {"f", "-1e3"}},
     {{"C", "-1.5915494249566e-007"}}},

    // 163, 174: R = (1 / f) / (C × two pi)
    {"C = 1e-6 and f = 1e3", {163, 174}, {{"C", "1e-6"}, {"f", "1e3"}},
     {{"R", "159.15494249566"}}},
    {"C = 2.2 nF and f = 15 kHz", {163, 174}, {{"C", "2.2e-9"}, {"f", "15e3"}},
     {{"R", "4822.87704532304"}}},
    {"C = 1 nF and f = 3 kHz, where the order of the steps shows", {163, 174},
     {{"C", "1e-9"}, {"f", "3e3"}},
     {{"R", "53051.6474985534"}}},
    {"empty inputs give an infinite R", {163, 174}, {},
     {{"R", "1.#INF"}}},
    {"f zero makes R infinite", {163, 174}, {{"C", "1e-6"}, {"f", "0"}},
     {{"R", "1.#INF"}}},
    {"C zero makes R infinite", {163, 174}, {{"C", "0"}, {"f", "1e3"}},
     {{"R", "1.#INF"}}},
    {"negative C gives a negative R", {163, 174}, {{"C", "-1e-6"}, {"f", "1e3"}},
     {{"R", "-159.15494249566"}}},

    // 164, 175: f = R / (L × two pi)
    {"R = 100 and L = 1e-3", {164, 175}, {{"R", "100"}, {"L", "1e-3"}},
     {{"f", "15915.494249566"}}},
    {"R = 8 and L = 0.5 mH", {164, 175}, {{"R", "8"}, {"L", "0.5e-3"}},
     {{"f", "2546.47907993057"}}},
    {"R = 10 and L = 30 uH, where the order of the steps shows", {164, 175},
     {{"R", "10"}, {"L", "30e-6"}},
     {{"f", "53051.6474985534"}}},
    {"empty inputs give f not a number", {164, 175}, {},
     {{"f", "-1.#IND"}}},
    {"L zero makes f infinite", {164, 175}, {{"R", "100"}, {"L", "0"}},
     {{"f", "1.#INF"}}},
    {"R zero gives f zero", {164, 175}, {{"R", "0"}, {"L", "1e-3"}},
     {{"f", "0."}}},
    {"negative L gives a negative f", {164, 175}, {{"R", "100"}, {"L", "-1e-3"}},
     {{"f", "-15915.494249566"}}},

    // 165, 177: R = (L × f) × two pi; the L-R lowpass computing R is 177
    {"L = 0.1 and f = 1e3 give 100 two pi", {165, 177}, {{"L", "0.1"}, {"f", "1e3"}},
     {{"R", "628.3185330718"}}},
    {"L = 3.3 mH and f = 12 kHz", {165, 177}, {{"L", "3.3e-3"}, {"f", "12e3"}},
     {{"R", "248.814139096433"}}},
    {"L = 22 uH and f = 7.1 kHz, where the order of the steps shows", {165, 177},
     {{"L", "22e-6"}, {"f", "7100"}},
     {{"R", "0.981433548658152"}}},
    {"empty inputs give R zero", {165, 177}, {},
     {{"R", "0."}}},
    {"L zero gives R zero", {165, 177}, {{"L", "0"}, {"f", "1e3"}},
     {{"R", "0."}}},
    {"f zero gives R zero", {165, 177}, {{"L", "0.1"}, {"f", "0"}},
     {{"R", "0."}}},
    {"negative f gives a negative R", {165, 177}, {{"L", "0.1"}, {"f", "-1e3"}},
     {{"R", "-628.3185330718"}}},
    {"huge L and f give an infinite R", {165, 177}, {{"L", "1e200"}, {"f", "1e200"}},
     {{"R", "1.#INF"}}},

    // 166, 176: L = R / (f × two pi); the L-R lowpass computing L is 176
    {"R = 100 and f = 1e3", {166, 176}, {{"R", "100"}, {"f", "1e3"}},
     {{"L", "1.5915494249566e-002"}}},
    {"R = 50 and f = 3.5 MHz", {166, 176}, {{"R", "50"}, {"f", "3.5e6"}},
     {{"L", "2.27364203565229e-006"}}},
    {"R = 10 and f = 3 kHz, where the order of the steps shows", {166, 176},
     {{"R", "10"}, {"f", "3e3"}},
     {{"L", "5.30516474985534e-004"}}},
    {"empty inputs give L not a number", {166, 176}, {},
     {{"L", "-1.#IND"}}},
    {"f zero makes L infinite", {166, 176}, {{"R", "100"}, {"f", "0"}},
     {{"L", "1.#INF"}}},
    {"R zero gives L zero", {166, 176}, {{"R", "0"}, {"f", "1e3"}},
     {{"L", "0."}}},
    {"negative R gives a negative L", {166, 176}, {{"R", "-100"}, {"f", "1e3"}},
     {{"L", "-1.5915494249566e-002"}}},
};
// clang-format on

TEST(FirstOrderFilterForms, TwinsGiveTheirTexts) {
    for (const TwinCase& row : kFirstOrderFilterCases) ExpectTwinCase(row);
}

}  // namespace
