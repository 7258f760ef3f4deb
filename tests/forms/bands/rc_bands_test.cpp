// The R-C bandfilter and bandpass forms, run as kalvex-calc runs them.
//
// Expected texts: the round ones (1.e-008, 10000., the infinite and
// not-a-number results) follow from the steps by hand; the others come from
// a throwaway script that runs each form's step in double arithmetic, in the
// same order, with the program's two pi, its factor for one over two pi and
// the C library's pow and sqrt, and writes the exact value of the result
// rounded half up to 17 and then to 15 significant digits.
//
// The centre frequencies fed back in the "gives it back" rows are the texts
// form 184 shows for the same network.
#include "tests/forms/form_test_support.h"

namespace {

// clang-format off
const FormCase kRcBandfilterCases[] = {
    // 184: fc = 1 / (sqrt(C2 C1 R2 R1) 2π)
    {"10 kilohms and 10 nF in both arms", 184,
     {{"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}},
     {{"fc", "1591.5494249566"}}},
    {"4.7 and 22 kilohms with 2.2 and 68 nF", 184,
     {{"R1", "4700"}, {"R2", "22000"}, {"C1", "2.2e-9"}, {"C2", "6.8e-8"}},
     {{"fc", "1279.6584354531"}}},
    {"one negative resistor is not a number", 184,
     {{"R1", "-1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}, {{"fc", "-1.#IND"}}},
    {"one negative capacitor is not a number", 184,
     {{"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "-1e-8"}}, {{"fc", "-1.#IND"}}},
    {"two negative capacitors cancel", 184,
     {{"R1", "1e4"}, {"R2", "1e4"}, {"C1", "-1e-8"}, {"C2", "-1e-8"}},
     {{"fc", "1591.5494249566"}}},
    {"a resistor of negative zero gives minus infinity", 184,
     {{"R1", "-0"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}, {{"fc", "-1.#INF"}}},
    {"centre frequency: every input empty is infinite", 184, {}, {{"fc", "1.#INF"}}},

    // 185: C2 = pow(1 / fc × k, 2) / (C1 R2 R1)
    {"C2 of the 10 kilohm, 10 nF network gives it back", 185,
     {{"fc", "1591.5494249566"}, {"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}},
     {{"C2", "1.e-008"}}},
    {"C2 of the mixed network gives it back", 185,
     {{"fc", "1279.6584354531"}, {"R1", "4700"}, {"R2", "22000"}, {"C1", "2.2e-9"}},
     {{"C2", "6.8e-008"}}},
    {"C2 for 1 kHz", 185, {{"fc", "1000"}, {"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}},
     {{"C2", "2.5330295720797e-008"}}},
    {"a negative resistor gives a negative C2", 185,
     {{"fc", "1000"}, {"R1", "-1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}},
     {{"C2", "-2.5330295720797e-008"}}},
    {"C2: every input empty is infinite", 185, {}, {{"C2", "1.#INF"}}},

    // 186: C1 = pow(1 / fc × k, 2) / (C2 R2 R1)
    {"C1 of the 10 kilohm, 10 nF network gives it back", 186,
     {{"fc", "1591.5494249566"}, {"R1", "1e4"}, {"R2", "1e4"}, {"C2", "1e-8"}},
     {{"C1", "1.e-008"}}},
    {"C1 of the mixed network gives it back", 186,
     {{"fc", "1279.6584354531"}, {"R1", "4700"}, {"R2", "22000"}, {"C2", "6.8e-8"}},
     {{"C1", "2.2e-009"}}},
    {"a negative centre frequency squares away", 186,
     {{"fc", "-1000"}, {"R1", "1e4"}, {"R2", "1e4"}, {"C2", "1e-8"}},
     {{"C1", "2.5330295720797e-008"}}},
    {"C1: every input empty is infinite", 186, {}, {{"C1", "1.#INF"}}},

    // 187: R1 = pow(1 / fc × k, 2) / (C2 R2 C1)
    {"R1 of the 10 kilohm, 10 nF network gives it back", 187,
     {{"fc", "1591.5494249566"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}},
     {{"R1", "10000."}}},
    {"R1 of the mixed network gives it back", 187,
     {{"fc", "1279.6584354531"}, {"R2", "22000"}, {"C1", "2.2e-9"}, {"C2", "6.8e-8"}},
     {{"R1", "4700."}}},
    {"R1 for 50 Hz", 187, {{"fc", "50"}, {"R2", "3300"}, {"C1", "1e-6"}, {"C2", "4.7e-7"}},
     {{"R1", "6532.63590478323"}}},
    {"R1: every input empty is infinite", 187, {}, {{"R1", "1.#INF"}}},

    // 188: R2 = pow(1 / fc × k, 2) / (C2 R1 C1)
    {"R2 of the 10 kilohm, 10 nF network gives it back", 188,
     {{"fc", "1591.5494249566"}, {"R1", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}},
     {{"R2", "10000."}}},
    {"R2 of the mixed network gives it back", 188,
     {{"fc", "1279.6584354531"}, {"R1", "4700"}, {"C1", "2.2e-9"}, {"C2", "6.8e-8"}},
     {{"R2", "22000."}}},
    {"R2 at a centre frequency of zero is infinite", 188,
     {{"fc", "0"}, {"R1", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}, {{"R2", "1.#INF"}}},
    {"R2: every input empty is infinite", 188, {}, {{"R2", "1.#INF"}}},

    // Inputs whose last digits tell the order of the steps apart: another
    // grouping of the products, or dividing by two pi instead of multiplying
    // by its reciprocal, shows in them.
    {"order of the steps: R1 480000, R2 65000, C1 2.4e-10, C2 1.7e-07", 184,
     {{"R1", "480000"}, {"R2", "65000"}, {"C1", "2.4e-10"}, {"C2", "1.7e-07"}},
     {{"fc", "141.062881663035"}}},
    {"order of the steps: fc 1074.6, R1 43000, R2 620000, C1 9.3e-08", 185,
     {{"fc", "1074.6"}, {"R1", "43000"}, {"R2", "620000"}, {"C1", "9.3e-08"}},
     {{"C2", "8.84715210444179e-012"}}},
    {"order of the steps: fc 4750.9, R1 140000, R2 3500, C2 3.5e-08", 186,
     {{"fc", "4750.9"}, {"R1", "140000"}, {"R2", "3500"}, {"C2", "3.5e-08"}},
     {{"C1", "6.54371471517818e-011"}}},
    {"order of the steps: fc 213.63, R2 40000, C1 1.3e-08, C2 3.6e-10", 187,
     {{"fc", "213.63"}, {"R2", "40000"}, {"C1", "1.3e-08"}, {"C2", "3.6e-10"}},
     {{"R1", "2964899.21192768"}}},
    {"order of the steps: fc 1021, R1 43000, C1 4.6e-08, C2 1.8e-07", 188,
     {{"fc", "1021"}, {"R1", "43000"}, {"C1", "4.6e-08"}, {"C2", "1.8e-07"}},
     {{"R2", "68.2480085713278"}}},
};
// clang-format on

TEST(RcBandfilterForms, GiveTheirTexts) {
    for (const FormCase& row : kRcBandfilterCases) ExpectFormCase(row);
}

TEST(RcBandpassForms, GiveTheBandfiltersTexts) {
    // Form 194 computes what 184 computes, 195 what 185 computes, and so on,
    // from the same fields: every bandfilter row holds for its bandpass too.
    for (const FormCase& row : kRcBandfilterCases) {
        FormCase bandpass = row;
        bandpass.form = row.form + 10;
        ExpectFormCase(bandpass);
    }
}

}  // namespace
