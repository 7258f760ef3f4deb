// The L-C bandfilter and bandpass forms, run as kalvex-calc runs them.
//
// Expected texts: the round ones (1250., 450., 0., the infinite and
// not-a-number results) follow from the steps by hand; the others come from
// a throwaway script that runs each form's steps in double arithmetic, in
// the same order, with the program's two pi and the C library's pow and
// sqrt, and writes the exact value of each result rounded half up to 17 and
// then to 15 significant digits.
//
// The element values fed back in the "gives it back" rows are the texts the
// form given fc = 1000, fl = 800 and Z = 50 shows.
#include "res/resource.h"
#include "tests/forms/form_test_support.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Forms 179 and 189, which are given the centre frequency, must show this text. The comparison is
// exact, so the line break and the space that starts the second line count. The tables below use
// the string in their initialisers, and objects of one source file are initialised in the order
// they are defined, so it has to stay above them.
const std::string kLowerNotBelowCenter =
    "Lower borderfrequency must be < centerfrequency\n"
    " currently lower borderfrequency > or = centerfrequency.";
// The text for the forms that are given both borders, 180 to 183 and 190 to 193. It is expected
// for equal borders too: with every input empty both borders read as 0, and 0 is not below 0. The
// warning does not end the calculation, so the rows that expect it also list results, such as B =
// 800 - 1250 = -450 for exchanged borders.
const std::string kLowerNotBelowUpper =
    "Lower borderfrequency must be < Upper borderfrequency\n"
    " currently lower borderfrequency > or = upper borderfrequency.";

// clang-format off
const FormCase kBandfilterCases[] = {
    // 179: given fc, fl, Z
    {"centre 1000 Hz, lower border 800 Hz, 50 ohms", 179,
     {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}},
     {{"fu", "1250."}, {"B", "450."}, {"L1", "3.58098620615236e-003"},
      {"L2", "1.76838824995178e-002"}, {"C1", "7.07355299980713e-006"},
      {"C2", "1.43239448246094e-006"}}},
    {"10.7 MHz intermediate frequency at 75 ohms", 179,
     {{"fc", "10.7e6"}, {"fl", "10.6e6"}, {"Z", "75"}},
     {{"fu", "10800943.3962264"}, {"B", "200943.396226415"}, {"L1", "2.09501711970245e-008"},
      {"L2", "5.94029010723238e-005"}, {"C1", "1.05605157461909e-008"},
      {"C2", "3.72447487947103e-012"}}},
    {"lower border at the centre warns, zero bandwidth", 179,
     {{"fc", "1000"}, {"fl", "1000"}, {"Z", "50"}},
     {{"fu", "1000."}, {"B", "0."}, {"L1", "0."}, {"L2", "1.#INF"}, {"C1", "1.#INF"},
      {"C2", "0."}},
     {kLowerNotBelowCenter}},
    {"lower border above the centre warns, negative bandwidth and elements", 179,
     {{"fc", "1000"}, {"fl", "1250"}, {"Z", "50"}},
     {{"fu", "800."}, {"B", "-450."}, {"L1", "-3.58098620615236e-003"},
      {"L2", "-1.76838824995178e-002"}, {"C1", "-7.07355299980713e-006"},
      {"C2", "-1.43239448246094e-006"}},
     {kLowerNotBelowCenter}},
    {"given fc, fl, Z: every input empty warns, nothing is a number", 179, {},
     {{"fu", "-1.#IND"}, {"B", "-1.#IND"}, {"L1", "-1.#IND"}, {"L2", "-1.#IND"},
      {"C1", "-1.#IND"}, {"C2", "-1.#IND"}},
     {kLowerNotBelowCenter}},

    // 180: given fu, fl, L1
    {"L1 of the 1000 Hz, 50 ohm section gives it back", 180,
     {{"fu", "1250"}, {"fl", "800"}, {"L1", "3.58098620615236e-003"}},
     {{"Z", "50."}, {"B", "450."}, {"fc", "1000."}, {"L2", "1.76838824995178e-002"},
      {"C1", "7.07355299980712e-006"}, {"C2", "1.43239448246094e-006"}}},
    {"L1 of 3.3 mH between 445 kHz and 465 kHz", 180,
     {{"fu", "465000"}, {"fl", "445000"}, {"L1", "3.3e-3"}},
     {{"Z", "214524.440552206"}, {"B", "20000."}, {"fc", "454890.096616754"},
      {"L2", "1.70713125"}, {"C1", "3.70948275371284e-011"}, {"C2", "7.17068068858347e-014"}}},
    {"L1 with the borders exchanged warns, negative Z", 180,
     {{"fu", "800"}, {"fl", "1250"}, {"L1", "3.58098620615236e-003"}},
     {{"Z", "-50."}, {"B", "-450."}, {"fc", "1000."}, {"L2", "1.76838824995178e-002"},
      {"C1", "7.07355299980712e-006"}, {"C2", "1.43239448246094e-006"}},
     {kLowerNotBelowUpper}},
    {"L1 with equal borders warns", 180,
     {{"fu", "1000"}, {"fl", "1000"}, {"L1", "3.58098620615236e-003"}},
     {{"Z", "1.#INF"}, {"B", "0."}, {"fc", "1000."}, {"L2", "1.#INF"}, {"C1", "-1.#IND"},
      {"C2", "0."}},
     {kLowerNotBelowUpper}},
    {"given L1: every input empty warns", 180, {},
     {{"Z", "-1.#IND"}, {"B", "0."}, {"fc", "0."}, {"L2", "-1.#IND"}, {"C1", "-1.#IND"},
      {"C2", "-1.#IND"}},
     {kLowerNotBelowUpper}},

    // 181: given fu, fl, L2
    {"L2 of the 1000 Hz, 50 ohm section gives it back", 181,
     {{"fu", "1250"}, {"fl", "800"}, {"L2", "1.76838824995178e-002"}},
     {{"Z", "50."}, {"B", "450."}, {"fc", "1000."}, {"L1", "3.58098620615235e-003"},
      {"C1", "7.07355299980713e-006"}, {"C2", "1.43239448246094e-006"}}},
    {"L2 of 220 uH between 445 kHz and 465 kHz", 181,
     {{"fu", "465000"}, {"fl", "445000"}, {"L2", "2.2e-4"}},
     {{"Z", "27.6460154551592"}, {"B", "20000."}, {"fc", "454890.096616754"},
      {"L1", "4.25274858040353e-007"}, {"C1", "2.87844269554511e-007"},
      {"C2", "5.56422413056926e-010"}}},
    {"L2 with the borders exchanged warns, negative Z", 181,
     {{"fu", "800"}, {"fl", "1250"}, {"L2", "1.76838824995178e-002"}},
     {{"Z", "-50."}, {"B", "-450."}, {"fc", "1000."}, {"L1", "3.58098620615235e-003"},
      {"C1", "7.07355299980713e-006"}, {"C2", "1.43239448246094e-006"}},
     {kLowerNotBelowUpper}},
    {"L2 with equal borders warns", 181,
     {{"fu", "1000"}, {"fl", "1000"}, {"L2", "1.76838824995178e-002"}},
     {{"Z", "0."}, {"B", "0."}, {"fc", "1000."}, {"L1", "0."}, {"C1", "1.#INF"},
      {"C2", "-1.#IND"}},
     {kLowerNotBelowUpper}},
    {"given L2: every input empty warns", 181, {},
     {{"Z", "0."}, {"B", "0."}, {"fc", "0."}, {"L1", "-1.#IND"}, {"C1", "1.#INF"},
      {"C2", "-1.#IND"}},
     {kLowerNotBelowUpper}},

    // 182: given fu, fl, C1
    {"C1 of the 1000 Hz, 50 ohm section gives it back", 182,
     {{"fu", "1250"}, {"fl", "800"}, {"C1", "7.07355299980713e-006"}},
     {{"Z", "50."}, {"B", "450."}, {"fc", "1000."}, {"L1", "3.58098620615236e-003"},
      {"L2", "1.76838824995178e-002"}, {"C2", "1.43239448246094e-006"}}},
    {"C1 of 4.7 nF between 445 kHz and 465 kHz", 182,
     {{"fu", "465000"}, {"fl", "445000"}, {"C1", "4.7e-9"}},
     {{"Z", "1693.13768612405"}, {"B", "20000."}, {"fc", "454890.096616754"},
      {"L1", "2.60453044409625e-005"}, {"L2", "1.34735615536154e-002"},
      {"C2", "9.08541742177117e-012"}}},
    {"C1 with the borders exchanged warns, negative Z", 182,
     {{"fu", "800"}, {"fl", "1250"}, {"C1", "7.07355299980713e-006"}},
     {{"Z", "-50."}, {"B", "-450."}, {"fc", "1000."}, {"L1", "3.58098620615236e-003"},
      {"L2", "1.76838824995178e-002"}, {"C2", "1.43239448246094e-006"}},
     {kLowerNotBelowUpper}},
    {"C1 with equal borders warns", 182,
     {{"fu", "1000"}, {"fl", "1000"}, {"C1", "7.07355299980713e-006"}},
     {{"Z", "1.#INF"}, {"B", "0."}, {"fc", "1000."}, {"L1", "-1.#IND"}, {"L2", "1.#INF"},
      {"C2", "0."}},
     {kLowerNotBelowUpper}},
    {"given C1: every input empty warns", 182, {},
     {{"Z", "1.#INF"}, {"B", "0."}, {"fc", "0."}, {"L1", "-1.#IND"}, {"L2", "1.#INF"},
      {"C2", "-1.#IND"}},
     {kLowerNotBelowUpper}},

    // 183: given fu, fl, C2 (through its own control ids)
    {"C2 of the 1000 Hz, 50 ohm section gives it back up to rounding", 183,
     {{"fu", "1250"}, {"fl", "800"}, {"C2", "1.43239448246094e-006"}},
     {{"Z", "50.0000000000001"}, {"B", "450."}, {"fc", "1000."}, {"L1", "3.58098620615237e-003"},
      {"L2", "1.76838824995179e-002"}, {"C1", "7.07355299980711e-006"}}},
    {"C2 of 150 pF between 445 kHz and 465 kHz", 183,
     {{"fu", "465000"}, {"fl", "445000"}, {"C2", "1.5e-10"}},
     {{"Z", "102.552417539792"}, {"B", "20000."}, {"fc", "454890.096616754"},
      {"L1", "1.57754975148836e-006"}, {"L2", "8.16086205816824e-004"}, {"C1", "7.7596875e-008"}}},
    {"C2 with the borders exchanged warns, negative Z", 183,
     {{"fu", "800"}, {"fl", "1250"}, {"C2", "1.43239448246094e-006"}},
     {{"Z", "-50.0000000000001"}, {"B", "-450."}, {"fc", "1000."},
      {"L1", "3.58098620615237e-003"}, {"L2", "1.76838824995179e-002"},
      {"C1", "7.07355299980711e-006"}},
     {kLowerNotBelowUpper}},
    {"C2 with equal borders warns", 183,
     {{"fu", "1000"}, {"fl", "1000"}, {"C2", "1.43239448246094e-006"}},
     {{"Z", "0."}, {"B", "0."}, {"fc", "1000."}, {"L1", "0."}, {"L2", "-1.#IND"},
      {"C1", "1.#INF"}},
     {kLowerNotBelowUpper}},
    {"given C2: every input empty warns", 183, {},
     {{"Z", "-1.#IND"}, {"B", "0."}, {"fc", "0."}, {"L1", "-1.#IND"}, {"L2", "-1.#IND"},
      {"C1", "-1.#IND"}},
     {kLowerNotBelowUpper}},

    // Inputs whose last digits tell the order of the steps apart: another
    // grouping of the same products and quotients shows in them.
    {"order of the steps: fc 20223.79, fl 18397.5, Z 237.3", 179,
     {{"fc", "20223.79"}, {"fl", "18397.5"}, {"Z", "237.3"}},
     {{"fu", "22231.3728476206"}, {"B", "3833.87284762061"}, {"L1", "3.54022186007509e-004"},
      {"L2", "9.85099646110058e-003"}, {"C1", "1.74938213297912e-007"},
      {"C2", "6.28687756944494e-009"}}},
    {"order of the steps: fc 24123, fl 15524.84, Z 83.4", 179,
     {{"fc", "24123"}, {"fl", "15524.84"}, {"Z", "83.4"}},
     {{"fu", "37483.0999224469"}, {"B", "21958.2599224469"}, {"L1", "5.00865904074505e-004"},
      {"L2", "6.04488800616172e-004"}, {"C1", "8.69072800200376e-008"},
      {"C2", "7.20094290142714e-008"}}},
    {"order of the steps: fc 23308.873, fl 19160, Z 138", 179,
     {{"fc", "23308.873"}, {"fl", "19160"}, {"Z", "138"}},
     {{"fu", "28356.1357270422"}, {"B", "9196.13572704222"}, {"L1", "3.71759467749552e-004"},
      {"L2", "2.38832730576338e-003"}, {"C1", "1.2541101164479e-007"},
      {"C2", "1.95210810622533e-008"}}},
    {"order of the steps: fu 2339056.2, fl 1437029.9, L1 0.0375", 180,
     {{"fu", "2339056.2"}, {"fl", "1437029.9"}, {"L1", "0.0375"}},
     {{"Z", "878007.849536592"}, {"B", "902026.3"}, {"fc", "1833383.12885779"},
      {"L2", "0.154917089228701"}, {"C1", "2.00956718873214e-013"},
      {"C2", "4.86445814032853e-014"}}},
    {"order of the steps: fu 1612471.1, fl 926150, L1 0.000582", 180,
     {{"fu", "1612471.1"}, {"fl", "926150"}, {"L1", "0.000582"}},
     {{"Z", "7956.98930667817"}, {"B", "686321.1"}, {"fc", "1222043.41545831"},
      {"L2", "1.84519195977356e-003"}, {"C1", "2.9143654167172e-011"},
      {"C2", "9.19232637853873e-012"}}},
    {"order of the steps: fu 771821, fl 494731, L2 0.0662", 181,
     {{"fu", "771821"}, {"fl", "494731"}, {"L2", "0.0662"}},
     {{"Z", "115254.717901709"}, {"B", "277090."}, {"fc", "617935.089755388"},
      {"L1", "1.33111010287127e-002"}, {"C1", "4.98357002834046e-012"},
      {"C2", "1.00206652765716e-012"}}},
    {"order of the steps: fu 998710.3, fl 581912, L2 1.97e-05", 181,
     {{"fu", "998710.3"}, {"fl", "581912"}, {"L2", "1.97e-05"}},
     {{"Z", "51.5907729992356"}, {"B", "416798.3"}, {"fc", "762339.496611319"},
      {"L1", "5.8887248434935e-006"}, {"C1", "7.4015411158006e-009"},
      {"C2", "2.21246898724638e-009"}}},
    {"order of the steps: fu 1878664.48, fl 1159584.99, L2 0.0324", 181,
     {{"fu", "1878664.48"}, {"fl", "1159584.99"}, {"L2", "0.0324"}},
     {{"Z", "146386.754383297"}, {"B", "719079.49"}, {"fc", "1475964.47526834"},
      {"L1", "7.6903659135833e-003"}, {"C1", "1.51196398489561e-012"},
      {"C2", "3.58875194197741e-013"}}},
    {"order of the steps: fu 1813139.62, fl 1554740.33, C1 9.49e-06", 182,
     {{"fu", "1813139.62"}, {"fl", "1554740.33"}, {"C1", "9.49e-06"}},
     {{"Z", "6.49026757036896e-002"}, {"B", "258399.29"}, {"fc", "1678976.26282651"},
      {"L1", "9.46858179590166e-010"}, {"L2", "3.99752709050989e-008"},
      {"C2", "2.24781068917398e-007"}}},
    {"order of the steps: fu 436973, fl 405716.4, C1 5.69e-07", 182,
     {{"fu", "436973"}, {"fl", "405716.4"}, {"C1", "5.69e-07"}},
     {{"Z", "8.94882733606932"}, {"B", "31256.6"}, {"fc", "421054.76182701"},
      {"L1", "2.51102378853248e-007"}, {"L2", "4.55663795830547e-005"},
      {"C2", "3.13558493948534e-009"}}},
    {"order of the steps: fu 2083673.8, fl 1228286, C1 2.43e-06", 182,
     {{"fu", "2083673.8"}, {"fl", "1228286"}, {"C1", "2.43e-06"}},
     {{"Z", "7.65686173093949e-002"}, {"B", "855387.8"}, {"fc", "1599796.03609548"},
      {"L1", "4.07290943904627e-009"}, {"L2", "1.42464901707143e-008"},
      {"C2", "6.9470935074433e-007"}}},
    {"order of the steps: fu 2310506, fl 1791197.2, C2 4.24e-07", 183,
     {{"fu", "2310506"}, {"fl", "1791197.2"}, {"C2", "4.24e-07"}},
     {{"Z", "4.71009268381593e-002"}, {"B", "519308.8"}, {"fc", "2034348.0227786"},
      {"L1", "9.40642859021782e-010"}, {"L2", "1.44352364189083e-008"},
      {"C1", "6.5067630960194e-006"}}},
    {"order of the steps: fu 3096527.13, fl 1808850, C2 2.32e-10", 183,
     {{"fu", "3096527.13"}, {"fl", "1808850"}, {"C2", "2.32e-10"}},
     {{"Z", "157.710890486287"}, {"B", "1287677.13"}, {"fc", "2366675.53735203"},
      {"L1", "5.77047219489083e-006"}, {"L2", "1.94928271392724e-005"},
      {"C1", "7.83702917815856e-010"}}},
    {"order of the steps: fu 2397283, fl 1939284.52, C2 1.43e-08", 183,
     {{"fu", "2397283"}, {"fl", "1939284.52"}, {"C2", "1.43e-08"}},
     {{"Z", "1.0964461142454"}, {"B", "457998.48"}, {"fc", "2156157.18628285"},
      {"L1", "1.71913753646467e-008"}, {"L2", "3.81016151543376e-007"},
      {"C1", "3.1693397715432e-007"}}},
};
// clang-format on

// The bandpass forms' own rows; every bandfilter row above also runs on the
// bandpass sister with the elements exchanged (see below).
// clang-format off
const FormCase kBandpassCases[] = {
    {"centre 1000 Hz, lower border 800 Hz, 50 ohms", 189,
     {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}},
     {{"fu", "1250."}, {"B", "450."}, {"L1", "1.76838824995178e-002"},
      {"L2", "3.58098620615236e-003"}, {"C1", "1.43239448246094e-006"},
      {"C2", "7.07355299980713e-006"}}},
    {"lower border at the centre warns, zero bandwidth", 189,
     {{"fc", "1000"}, {"fl", "1000"}, {"Z", "50"}},
     {{"fu", "1000."}, {"B", "0."}, {"L1", "1.#INF"}, {"L2", "0."}, {"C1", "0."},
      {"C2", "1.#INF"}},
     {kLowerNotBelowCenter}},
    {"lower border above the centre warns, negative bandwidth and elements", 189,
     {{"fc", "1000"}, {"fl", "1250"}, {"Z", "50"}},
     {{"fu", "800."}, {"B", "-450."}, {"L1", "-1.76838824995178e-002"},
      {"L2", "-3.58098620615236e-003"}, {"C1", "-1.43239448246094e-006"},
      {"C2", "-7.07355299980713e-006"}},
     {kLowerNotBelowCenter}},
    {"given fc, fl, Z: every input empty warns, nothing is a number", 189, {},
     {{"fu", "-1.#IND"}, {"B", "-1.#IND"}, {"L1", "-1.#IND"}, {"L2", "-1.#IND"},
      {"C1", "-1.#IND"}, {"C2", "-1.#IND"}},
     {kLowerNotBelowCenter}},
    {"L1 of the 1000 Hz, 50 ohm bandpass gives it back", 190,
     {{"fu", "1250"}, {"fl", "800"}, {"L1", "1.76838824995178e-002"}},
     {{"Z", "50."}, {"B", "450."}, {"fc", "1000."}, {"L2", "3.58098620615235e-003"},
      {"C1", "1.43239448246094e-006"}, {"C2", "7.07355299980713e-006"}}},
    {"L1 with the borders exchanged warns, negative Z", 190,
     {{"fu", "800"}, {"fl", "1250"}, {"L1", "1.76838824995178e-002"}},
     {{"Z", "-50."}, {"B", "-450."}, {"fc", "1000."}, {"L2", "3.58098620615235e-003"},
      {"C1", "1.43239448246094e-006"}, {"C2", "7.07355299980713e-006"}},
     {kLowerNotBelowUpper}},
    {"given L1: every input empty warns", 190, {},
     {{"Z", "0."}, {"B", "0."}, {"fc", "0."}, {"L2", "-1.#IND"}, {"C1", "-1.#IND"},
      {"C2", "1.#INF"}},
     {kLowerNotBelowUpper}},
    {"L2 of the 1000 Hz, 50 ohm bandpass gives it back", 191,
     {{"fu", "1250"}, {"fl", "800"}, {"L2", "3.58098620615236e-003"}},
     {{"Z", "50."}, {"B", "450."}, {"fc", "1000."}, {"L1", "1.76838824995178e-002"},
      {"C1", "1.43239448246094e-006"}, {"C2", "7.07355299980712e-006"}}},
    {"given L2: every input empty warns", 191, {},
     {{"Z", "-1.#IND"}, {"B", "0."}, {"fc", "0."}, {"L1", "-1.#IND"}, {"C1", "-1.#IND"},
      {"C2", "-1.#IND"}},
     {kLowerNotBelowUpper}},
    {"C1 of the 1000 Hz, 50 ohm bandpass gives it back up to rounding", 192,
     {{"fu", "1250"}, {"fl", "800"}, {"C1", "1.43239448246094e-006"}},
     {{"Z", "50.0000000000001"}, {"B", "450."}, {"fc", "1000."}, {"L1", "1.76838824995179e-002"},
      {"L2", "3.58098620615237e-003"}, {"C2", "7.07355299980711e-006"}}},
    {"given C1: every input empty warns", 192, {},
     {{"Z", "-1.#IND"}, {"B", "0."}, {"fc", "0."}, {"L1", "-1.#IND"}, {"L2", "-1.#IND"},
      {"C2", "-1.#IND"}},
     {kLowerNotBelowUpper}},
    {"C2 of the 1000 Hz, 50 ohm bandpass gives it back", 193,
     {{"fu", "1250"}, {"fl", "800"}, {"C2", "7.07355299980713e-006"}},
     {{"Z", "50."}, {"B", "450."}, {"fc", "1000."}, {"L1", "1.76838824995178e-002"},
      {"L2", "3.58098620615236e-003"}, {"C1", "1.43239448246094e-006"}}},
    {"given C2: every input empty warns", 193, {},
     {{"Z", "1.#INF"}, {"B", "0."}, {"fc", "0."}, {"L1", "1.#INF"}, {"L2", "-1.#IND"},
      {"C1", "-1.#IND"}},
     {kLowerNotBelowUpper}},
};
// clang-format on

TEST(LcBandfilterForms, GiveTheirTexts) {
    // Each row carries its own form number, so one loop covers forms 179 to 183, and a new case
    // needs only a new row. A row added here is also run on the bandpass sister by the exchange
    // test below, so its form must be known to BandpassSister.
    for (const FormCase& row : kBandfilterCases) ExpectFormCase(row);
}

// These rows spell out the bandpass texts directly, without BandpassSister or Exchanged. A mistake
// in either of those helpers therefore cannot hide here: form 189 at 1000 Hz, 800 Hz and 50 ohms
// must show 1.76838824995178e-002 in L1 itself, the text that form 179 shows in L2.
TEST(LcBandpassForms, GiveTheirTexts) {
    for (const FormCase& row : kBandpassCases) ExpectFormCase(row);
}

// The bandpass form that computes what a bandfilter form computes, and the
// exchange of names between them.
unsigned BandpassSister(unsigned bandfilter) {
    // The forms given an element cross over in pairs instead of keeping a fixed distance of ten,
    // because the given element changes its name as well. Form 180 is given L1 and its counterpart
    // must be given L2, which is form 191, not 190. Only 179 and 189, which are given no element,
    // correspond directly.
    switch (bandfilter) {
    case 179: return 189;  // given fc, fl, Z
    case 180: return 191;  // L1 of the bandfilter is L2 of the bandpass
    // Form 190 is given L1, which stands where the bandfilter has L2: 1.76838824995178e-002 typed
    // into either one, with borders of 1250 and 800, gives Z = 50.
    case 181: return 190;
    case 182: return 193;  // C1 of the bandfilter is C2 of the bandpass
    // Form 192 is given C1 in place of the bandfilter's C2. Both tables expect 50.0000000000001
    // ohms from 1.43239448246094e-006, so even the rounding in the last digit has to agree.
    case 183: return 192;
    // 0 stands for "no sister". The exchange test asserts against it before it runs anything, so a
    // bandfilter row with a form missing from this switch fails there instead of running a wrong
    // form.
    default: return 0;
    }
}

// The exchange is its own inverse, so the same function serves for the inputs going in and for the
// outputs expected back, and it would translate equally well from bandpass to bandfilter. No two
// names end up as the same one, so no expected output can overwrite another.
std::string Exchanged(const std::string& name) {
    // Static, so the table is built on the first call and reused for the many names that the rows
    // pass through it. Both directions of each pair are listed, because the lookup goes by key
    // only.
    static const std::map<std::string, std::string> exchange = {
        {"L1", "L2"}, {"L2", "L1"}, {"C1", "C2"}, {"C2", "C1"}};
    const auto found = exchange.find(name);
    // Names that are not in the table come back unchanged. That is what keeps fc, fl, fu, B and Z
    // the same in both kinds of form, and only the four elements trade places.
    return found == exchange.end() ? name : found->second;
}

// The bandfilter table serves as the reference for the bandpass forms. For example, the row that
// types L1 = 3.58098620615236e-003 into form 180 becomes L2 = 3.58098620615236e-003 in form 191,
// and its expected L2 of 1.76838824995178e-002 is then looked for in L1. The rows on the order of
// the steps go through as well, so a bandpass form that groups its products differently from its
// sister shows up in the last digits.
TEST(LcBandpassForms, GiveTheBandfiltersTextsWithTheElementsExchanged) {
    // Every bandfilter row, typed into the bandpass sister with L1 and L2,
    // and C1 and C2, exchanged, gives the row's texts exchanged likewise, in
    // every digit, and the same warnings.
    for (const FormCase& row : kBandfilterCases) {
        // All rows share the checks below, so without the trace a failure would not tell which row
        // it came from.
        SCOPED_TRACE(row.name);
        const unsigned sister = BandpassSister(row.form);
        // A fatal check: it leaves the whole test, not just this row, so the rows after it are not
        // run until the sister is known.
        ASSERT_NE(sister, 0u);
        std::vector<std::pair<std::string, std::string>> inputs;
        for (const auto& [name, text] : row.inputs) {
            // Only the name changes. The text goes in as the row has it, never through a number,
            // so the sister reads the very same digits. For a row with every input empty this loop
            // adds nothing, and the sister runs with nothing typed.
            inputs.emplace_back(Exchanged(std::string(name)), std::string(text));
        }
        std::map<std::string, std::string> expected;
        // The map orders its entries by name, so it does not matter that the exchange turns the
        // row's L1, L2 into L2, L1.
        for (const auto& [name, text] : row.outputs) expected[Exchanged(name)] = text;
        const FormRun run = RunFormWithInputs(sister, inputs);
        // Compares whole maps, names as well as texts: an output that is missing or one that the
        // row does not list fails just as a wrong digit does.
        EXPECT_EQ(run.outputs, expected);
        // The warnings are compared without any exchange, because their texts speak of the border
        // and centre frequencies and name no element.
        EXPECT_EQ(run.warnings, row.warnings);
    }
}

// The borders are exchanged, 800 above and 1250 below, to bring up the warning. An output that
// still reads "old" has not been written yet, so the fields seen while the box is open show
// whether the warning comes before the results.
TEST(LcBandForms, WarnWithAnInformationBoxBeforeWritingTheResults) {
    // Form 183 through its own control ids: C2 typed into 1045, L2 read
    // from 1046 and C1 from 1052. Inputs keep what was typed, trailing
    // text included.
    const WarningObservation seen =
        ObserveWarnings(183, {{IDC_UPPER_BORDER, "800 Hz"},
                              {IDC_LOWER_BORDER, "1250"},
                              {IDC_CAPACITANCE2_ALT, "1.43239448246094e-006"}});
    // One entry means exactly one box, and its type must match as a whole: another icon, other
    // buttons or an additional flag would fail.
    EXPECT_EQ(seen.types, std::vector<UINT>{MB_OK | MB_ICONINFORMATION});
    const std::map<int, std::string> whileWarning = {
        {IDC_UPPER_BORDER, "800 Hz"},
        {IDC_LOWER_BORDER, "1250"},
        {IDC_CAPACITANCE2_ALT, "1.43239448246094e-006"},
        {IDC_IMPEDANCE, "old"},
        {IDC_BANDWIDTH, "old"},
        {IDC_CENTER_FREQUENCY, "old"},
        {IDC_INDUCTANCE1, "old"},
        {IDC_INDUCTANCE2_ALT, "old"},
        {IDC_CAPACITANCE1_ALT, "old"}};
    // One snapshot is expected for the one box. The inner parentheses are needed because the
    // preprocessor would otherwise split the macro's arguments at the comma inside the map's
    // template arguments.
    EXPECT_EQ(seen.fieldsWhileWarning, (std::vector<std::map<int, std::string>>{whileWarning}));
    // "800 Hz" counts as 800: B = 800 - 1250 = -450, while the centre is the square root of 800 *
    // 1250, which is 1000 whichever way round the borders are. Z takes the sign of B, but L1, L2
    // and C1 stay positive. The texts equal those of the table's row for form 183 with a plain
    // 800.
    const std::map<int, std::string> after = {{IDC_UPPER_BORDER, "800 Hz"},
                                              {IDC_LOWER_BORDER, "1250"},
                                              {IDC_CAPACITANCE2_ALT, "1.43239448246094e-006"},
                                              {IDC_IMPEDANCE, "-50.0000000000001"},
                                              {IDC_BANDWIDTH, "-450."},
                                              {IDC_CENTER_FREQUENCY, "1000."},
                                              {IDC_INDUCTANCE1, "3.58098620615237e-003"},
                                              {IDC_INDUCTANCE2_ALT, "1.76838824995179e-002"},
                                              {IDC_CAPACITANCE1_ALT, "7.07355299980711e-006"}};
    EXPECT_EQ(seen.fieldsAfter, after);
}

// Guards against a form that warns only the first time, or that leaves its results in a state that
// changes the next press. The two forms given the centre frequency use the same controls for fc,
// fl and Z, so one set of inputs does for both.
TEST(LcBandForms, WarnAgainOnEveryPress) {
    for (unsigned form : {179u, 189u}) {
        SCOPED_TRACE(form);
        const WarningObservation seen = ObserveWarnings(
            form,
            {{IDC_CENTER_FREQUENCY, "1000"}, {IDC_LOWER_BORDER, "1000"}, {IDC_IMPEDANCE, "50"}}, 2);
        // Fatal, because the lines below index both snapshots. With fewer than two boxes they
        // would read past the end of the vector.
        ASSERT_EQ(seen.fieldsWhileWarning.size(), 2u);
        // The second box sees the first press's results, and the second
        // press writes the same texts again.
        EXPECT_EQ(seen.fieldsWhileWarning[0].at(IDC_UPPER_BORDER), "old");
        EXPECT_EQ(seen.fieldsWhileWarning[1], seen.fieldsAfter);
        // The upper border follows as 1000 * 1000 / 1000 = 1000 and the bandwidth as 1000 - 1000 =
        // 0. These two fields read alike in both forms, whereas the elements do not: L1 is 0. in
        // form 179 and 1.#INF in form 189.
        EXPECT_EQ(seen.fieldsAfter.at(IDC_UPPER_BORDER), "1000.");
        EXPECT_EQ(seen.fieldsAfter.at(IDC_BANDWIDTH), "0.");
    }
}

// Looks only at whether the box appears, not at the results. The near misses are the closest
// doubles below the limit: 999.9999999999999 against 1000 and 1249.9999999999998 against 1250 must
// stay silent, so a comparison with a tolerance, or one made on rounded texts, would fail here.
TEST(LcBandForms, WarnOnlyWhenTheLowerBorderIsNotBelow) {
    struct Row {
        const char* name;
        unsigned form;
        const char* other;  // fc for 179 and 189, fu for the others
        // Kept as text because the rows depend on how typing is read: "-0" equals 0 and so warns,
        // "abc" becomes 0, which is below 1250, and "1e400" overflows to infinity, which is not
        // below another infinity.
        const char* fl;
        bool warns;
    };
    // clang-format off
    const Row rows[] = {
        {"lower border just below the centre", 179, "1000", "999.9999999999999", false},
        {"lower border at the centre", 179, "1000", "1000", true},
        {"a lower border of negative zero is not below zero", 189, "0", "-0", true},
        {"lower border just below the upper", 180, "1250", "1249.9999999999998", false},
        {"lower border at the upper", 181, "1250", "1250", true},
        {"negative lower border", 192, "1250", "-800", false},
        {"an unreadable lower border reads as 0", 193, "1250", "abc", false},
        {"an infinite lower border", 191, "1e400", "1e400", true},
        {"a minus infinite lower border", 190, "1250", "-1e400", false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // This one flag chooses both the field that receives the row's other frequency and the
        // warning text expected below, so the two cannot get out of step. A row for another form
        // given the centre frequency would need its number added here.
        const bool givenCentre = row.form == 179 || row.form == 189;
        const FormRun run =
            RunForm(row.form, {{givenCentre ? "fc" : "fu", row.other}, {"fl", row.fl}});
        const std::string& warning = givenCentre ? kLowerNotBelowCenter : kLowerNotBelowUpper;
        // A silent row expects an empty list, so any box at all fails it. A warning row expects
        // its text exactly once.
        EXPECT_EQ(run.warnings,
                  row.warns ? std::vector<std::string>{warning} : std::vector<std::string>{});
    }
}

}  // namespace
