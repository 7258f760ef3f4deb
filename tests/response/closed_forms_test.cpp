// The curves of the forms' circuits against their closed forms, worked out
// by hand from the values the forms show: first-order sections, the matched
// L-C section (a second-order Butterworth), the m-derived doublefilters,
// the constant-k band sections and the R-C bands. Frequencies with the true
// pi; a form's own frequencies come from its CALC_TWO_PI, and the tests say
// by how much that moves them.
#include "numbers/numbers.h"
#include "response/response.h"
#include "tests/response/form_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using Complex = std::complex<double>;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// 10 log10 2: the −3 dB of the half-power points.
const double kHalfPowerDb = 10.0 * std::log10(2.0);

struct Shown {
    unsigned form;
    std::vector<std::pair<int, CString>> texts;
    double operator()(std::string_view name) const {
        return ShownResult(FieldText(form, texts, name));
    }
};

Shown Calculate(unsigned form,
                const std::vector<std::pair<std::string_view, std::string_view>>& inputs) {
    return {form, CalculatedTexts(form, inputs)};
}

FrequencyResponse ResponseOf(const Shown& shown) {
    const FrequencyResponse response = FormResponse(shown.form, shown.texts);
    EXPECT_TRUE(response.hasCurve) << response.noCurveReason;
    return response;
}

std::vector<double> HalfPowerFrequencies(const FrequencyResponse& response) {
    std::vector<double> frequencies;
    for (const ResponseMark& mark : response.halfPowerPoints)
        frequencies.push_back(mark.point.frequency);
    return frequencies;
}

void ExpectRelativelyNear(double actual, double expected, double tolerance, const char* what) {
    EXPECT_NEAR(actual / expected, 1.0, tolerance)
        << what << ": " << actual << " against " << expected;
}

// The curve against H(f) at every point: the complex values (|H| is at most
// about 1), and dB and degrees where |H| is above -60 dB.
void ExpectCurve(const FrequencyResponse& response, const std::function<Complex(double)>& closed,
                 double tolerance) {
    for (const ResponsePoint& point : response.points) {
        const Complex expected = closed(point.frequency);
        const Complex actual = std::polar(std::pow(10.0, point.magnitudeDb / 20),
                                          point.phaseDegrees.value() * std::numbers::pi / 180);
        ASSERT_LE(std::abs(actual - expected), tolerance) << "at " << point.frequency << " Hz";
        if (std::abs(expected) > 1e-3) {
            EXPECT_NEAR(point.magnitudeDb, 20 * std::log10(std::abs(expected)), 1e-9);
            EXPECT_NEAR(point.phaseDegrees.value(), std::arg(expected) * 180 / std::numbers::pi,
                        1e-9);
        }
    }
}

// ---------------------------------------------------------------------------
// R-C and L-R: H = 1 / (1 + jx) or jx / (1 + jx), x = ωT, T = RC or L/R,
// −3 dB at 1 / (2π T), group delay T / (1 + x²).

struct FirstOrderCase {
    const char* name;
    unsigned form;
    std::vector<std::pair<std::string_view, std::string_view>> inputs;
    bool lowpass;
    bool inductive;  // T = L / R, else R C
};

TEST(ClosedForms, FirstOrderSectionsAreMinus3dBAtOneOverTwoPiTWithTheTruePi) {
    // clang-format off
    const FirstOrderCase cases[] = {
        {"R-C highpass, f from R and C", 161, {{"R", "1e3"}, {"C", "1e-6"}}, false, false},
        {"R-C highpass, C from R and f", 162, {{"R", "4.7e3"}, {"f", "1e3"}}, false, false},
        {"R-C highpass, R from C and f", 163, {{"C", "1e-8"}, {"f", "2e4"}}, false, false},
        {"L-R highpass, f from R and L", 164, {{"R", "1e3"}, {"L", "1e-3"}}, false, true},
        {"L-R highpass, R from L and f", 165, {{"L", "0.1"}, {"f", "1e3"}}, false, true},
        {"L-R highpass, L from R and f", 166, {{"R", "50"}, {"f", "1e6"}}, false, true},
        {"R-C lowpass, f from R and C", 172, {{"R", "1e3"}, {"C", "1e-6"}}, true, false},
        {"R-C lowpass, C from R and f", 173, {{"R", "33"}, {"f", "7e9"}}, true, false},
        {"R-C lowpass, R from C and f", 174, {{"C", "1e-8"}, {"f", "2e4"}}, true, false},
        {"L-R lowpass, f from R and L", 175, {{"R", "1e3"}, {"L", "1e-3"}}, true, true},
        {"L-R lowpass, L from R and f", 176, {{"R", "50"}, {"f", "1e6"}}, true, true},
        {"R-L lowpass, R from L and f", 177, {{"L", "2.2e-6"}, {"f", "0.5"}}, true, true},
    };
    // clang-format on
    for (const FirstOrderCase& row : cases) {
        SCOPED_TRACE(row.name);
        const Shown shown = Calculate(row.form, row.inputs);
        const double T = row.inductive ? shown("L") / shown("R") : shown("R") * shown("C");
        const FrequencyResponse response = ResponseOf(shown);
        ExpectCurve(
            response,
            [&](double f) {
                const Complex jx(0.0, kTwoPi * f * T);
                return row.lowpass ? 1.0 / (1.0 + jx) : jx / (1.0 + jx);
            },
            1e-14);
        for (const ResponsePoint& point : response.points) {
            const double x = kTwoPi * point.frequency * T;
            ExpectRelativelyNear(point.groupDelay.value(), T / (1 + x * x), 1e-13, "group delay");
        }
        const double corner = 1.0 / (kTwoPi * T);
        ASSERT_EQ(response.halfPowerPoints.size(), 1u);
        const ResponsePoint& point = response.halfPowerPoints[0].point;
        ExpectRelativelyNear(point.frequency, corner, 1e-14, "-3 dB point");
        EXPECT_NEAR(point.magnitudeDb, -kHalfPowerDb, 1e-12);
        EXPECT_NEAR(point.phaseDegrees.value(), row.lowpass ? -45 : 45, 1e-11);
        // The form's frequency comes from CALC_TWO_PI: it lies below the
        // true corner by the ratio of the two pis, 3.75e-9.
        ASSERT_EQ(response.marks.size(), 1u);
        EXPECT_EQ(response.marks[0].label, "Frequency");
        ExpectRelativelyNear(response.marks[0].point.frequency / corner, kTwoPi / CALC_TWO_PI,
                             1e-14, "marked frequency / -3 dB point");
    }
}

// ---------------------------------------------------------------------------
// The L-C section between Z and Z, with Z = sqrt(L / C) and ω0 = 1 /
// sqrt(LC): H = 2 / (p² + 2p + 2), p = jω/ω0 (lowpass) or ω0/(jω)
// (highpass), a second-order Butterworth with its −3 dB point at √2 ω0 or
// ω0 / √2; at the form's own frequency ω0 it is 2/√5, -0.969 dB.

TEST(ClosedForms, MatchedLcSectionIsASecondOrderButterworthAnOctaveHalfAwayFromItsFrequency) {
    // clang-format off
    const FormRow cases[] = {
        {"L-C highpass from L and C", 157, {{"L", "1e-4"}, {"C", "1e-6"}}},
        {"L-C highpass from L and f", 158, {{"L", "1e-3"}, {"f", "5e3"}}},
        {"L-C highpass from C and f", 159, {{"C", "1e-9"}, {"f", "1e6"}}},
        {"L-C highpass from Z and f", 160, {{"Z", "50"}, {"f", "1e7"}}},
        {"L-C lowpass from L and C", 168, {{"L", "1e-4"}, {"C", "1e-6"}}},
        {"L-C lowpass from C and f", 169, {{"C", "4.7e-12"}, {"f", "2.4e9"}}},
        {"L-C lowpass from L and f", 170, {{"L", "1e-3"}, {"f", "5e3"}}},
        {"L-C lowpass from Z and f", 171, {{"Z", "75"}, {"f", "1e8"}}},
    };
    // clang-format on
    for (const FormRow& row : cases) {
        SCOPED_TRACE(row.name);
        const bool lowpass = row.form >= 168;
        const Shown shown = Calculate(row.form, row.inputs);
        const double w0 = 1.0 / std::sqrt(shown("L") * shown("C"));
        const double f0 = w0 / kTwoPi;
        const FrequencyResponse response = ResponseOf(shown);
        EXPECT_EQ(response.circuit.portImpedance, shown("Z"));
        ExpectCurve(
            response,
            [&](double f) {
                const Complex p =
                    lowpass ? Complex(0, kTwoPi * f / w0) : Complex(0, -w0 / (kTwoPi * f));
                return 2.0 / (p * p + 2.0 * p + 2.0);
            },
            1e-12);
        for (const ResponsePoint& point : response.points) {
            const double w =
                lowpass ? kTwoPi * point.frequency / w0 : w0 / (kTwoPi * point.frequency);
            const double slope = (4 + 2 * w * w) / (4 + w * w * w * w);
            const double delay = lowpass ? slope / w0 : slope * w * w / w0;
            ExpectRelativelyNear(point.groupDelay.value(), delay, 1e-12, "group delay");
        }
        ASSERT_EQ(response.halfPowerPoints.size(), 1u);
        const double corner = lowpass ? std::numbers::sqrt2 * f0 : f0 / std::numbers::sqrt2;
        ExpectRelativelyNear(response.halfPowerPoints[0].point.frequency, corner, 1e-13,
                             "-3 dB point");
        EXPECT_NEAR(response.halfPowerPoints[0].point.phaseDegrees.value(), lowpass ? -90 : 90,
                    1e-9);
        ASSERT_EQ(response.marks.size(), 1u);
        EXPECT_NEAR(response.marks[0].point.magnitudeDb, 20 * std::log10(2 / std::sqrt(5.0)), 1e-7);
        ExpectRelativelyNear(
            response.marks[0].point.frequency / corner,
            (lowpass ? 1 / std::numbers::sqrt2 : std::numbers::sqrt2) * kTwoPi / CALC_TWO_PI, 1e-13,
            "marked frequency / -3 dB point");
        EXPECT_FALSE(response.extremum.has_value());
    }
}

// ---------------------------------------------------------------------------
// The doublefilters: m-derived half sections between Z and Z, with p =
// s / ωb and ωb = CALC_TWO_PI fb as the form designs them. Normalised to Z:
//   lowpass:  series mp || (1 - m²)p / m, shunt mp:
//             E = 2 + mp + (1 + mp) / (1 / (mp) + (1 - m²) p / m)
//   highpass: series (m / (1 - m²)) p || p / m, shunt p / m, with p → 1/p.
// The series pair resonates at Frequency 1: the notch.

TEST(ClosedForms, DoublefiltersAreMDerivedHalfSectionsWithTheirNotchAtFrequency1) {
    // clang-format off
    const FormRow cases[] = {
        {"highpass, m = 0.8", 167, {{"f1", "600"}, {"fb", "1000"}, {"R", "50"}}},
        {"highpass, m = 0.436", 167, {{"f1", "9e8"}, {"fb", "1e9"}, {"R", "75"}}},
        {"lowpass, m = 0.6", 178, {{"f1", "125"}, {"fb", "100"}, {"R", "50"}}},
        {"lowpass, m = 0.917", 178, {{"f1", "2.5e4"}, {"fb", "1e4"}, {"R", "600"}}},
    };
    // clang-format on
    for (const FormRow& row : cases) {
        SCOPED_TRACE(row.name);
        const bool lowpass = row.form == 178;
        const Shown shown = Calculate(row.form, row.inputs);
        const double f1 = shown("f1");
        const double fb = shown("fb");
        const double m = std::sqrt(1 - std::pow(lowpass ? fb / f1 : f1 / fb, 2));
        const double wb = CALC_TWO_PI * fb;
        const FrequencyResponse response = ResponseOf(shown);
        EXPECT_EQ(response.circuit.portImpedance, shown("R") * 1.25);
        ExpectCurve(
            response,
            [&](double f) {
                const Complex p =
                    lowpass ? Complex(0, kTwoPi * f / wb) : Complex(0, -wb / (kTwoPi * f));
                const Complex series = 1.0 / (1.0 / (m * p) + (1 - m * m) * p / m);
                return 2.0 / (2.0 + m * p + (1.0 + m * p) * series);
            },
            1e-12);
        ASSERT_TRUE(response.extremum.has_value());
        EXPECT_EQ(response.extremum->label, "notch");
        ExpectRelativelyNear(response.extremum->point.frequency, f1 * CALC_TWO_PI / kTwoPi, 1e-13,
                             "notch");
        EXPECT_LT(response.extremum->point.magnitudeDb, -200);
    }
}

// ---------------------------------------------------------------------------
// The L-C bands are constant-k sections: normalised to Z, the series arm of
// the bandpass and the shunt arm of the bandfilter are P = (s² + ω0²) /
// (s ωB), and the other arm is its reciprocal pair, so the bandpass is the
// lowpass section with p = P and the bandfilter the highpass one. Their
// −3 dB points lie where |P| is √2 (bandpass) or 1/√2 (bandfilter):
// f = f0 (sqrt(a² + 4) ± a) / 2, a = √2 B / f0 or B / (√2 f0). At the
// form's border frequencies |P| = 1: -0.969 dB, as in the L-C sections.

TEST(ClosedForms, LcBandsAreConstantKSectionsWithTheirMinus3dBPointsOutsideTheBorderFrequencies) {
    // clang-format off
    const FormRow cases[] = {
        {"bandfilter from fc, fl, Z", 179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}},
        {"bandfilter from L1", 180, {{"fu", "1250"}, {"fl", "800"}, {"L1", "3.5e-3"}}},
        {"bandfilter from L2", 181, {{"fu", "1.1e7"}, {"fl", "9e6"}, {"L2", "1e-6"}}},
        {"bandfilter from C1", 182, {{"fu", "2e5"}, {"fl", "1e5"}, {"C1", "1e-8"}}},
        {"bandfilter from C2", 183, {{"fu", "3e9"}, {"fl", "2e9"}, {"C2", "1e-12"}}},
        {"bandpass from fc, fl, Z", 189, {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}}},
        {"bandpass from L1", 190, {{"fu", "1250"}, {"fl", "800"}, {"L1", "0.0176"}}},
        {"bandpass from L2", 191, {{"fu", "1.1e7"}, {"fl", "9e6"}, {"L2", "1e-7"}}},
        {"bandpass from C1", 192, {{"fu", "2e5"}, {"fl", "1e5"}, {"C1", "1e-8"}}},
        {"bandpass from C2", 193, {{"fu", "3e9"}, {"fl", "2e9"}, {"C2", "1e-12"}}},
        {"narrow bandpass", 189, {{"fc", "1e7"}, {"fl", "9.99e6"}, {"Z", "50"}}},
    };
    // clang-format on
    for (const FormRow& row : cases) {
        SCOPED_TRACE(row.name);
        const bool bandpass = row.form >= 189;
        const Shown shown = Calculate(row.form, row.inputs);
        const double Z = shown("Z");
        // The arm of the two in series gives ω0 and ωB.
        const double Ls = bandpass ? shown("L1") : shown("L2");
        const double Cs = bandpass ? shown("C1") : shown("C2");
        const double w0 = 1 / std::sqrt(Ls * Cs);
        const double wB = Z / Ls;
        const FrequencyResponse response = ResponseOf(shown);
        ExpectCurve(
            response,
            [&](double f) {
                const Complex s(0, kTwoPi * f);
                const Complex P = (s * s + w0 * w0) / (s * wB);
                const Complex p = bandpass ? P : 1.0 / P;
                return 2.0 / (p * p + 2.0 * p + 2.0);
            },
            1e-9);
        const double f0 = w0 / kTwoPi;
        const double a = bandpass ? std::numbers::sqrt2 * wB / w0 : wB / (std::numbers::sqrt2 * w0);
        const std::vector<double> expected = {f0 * (std::sqrt(a * a + 4) - a) / 2,
                                              f0 * (std::sqrt(a * a + 4) + a) / 2};
        const std::vector<double> found = HalfPowerFrequencies(response);
        ASSERT_EQ(found.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i)
            ExpectRelativelyNear(found[i], expected[i], 1e-11, "-3 dB point");
        ASSERT_TRUE(response.extremum.has_value());
        EXPECT_EQ(response.extremum->label, bandpass ? "peak" : "notch");
        ExpectRelativelyNear(response.extremum->point.frequency, f0, bandpass ? 1e-6 : 1e-12,
                             "centre");
        EXPECT_NEAR(response.referenceDb, 0, 1e-12);
        ASSERT_EQ(response.marks.size(), 3u);
        for (const ResponseMark& mark : response.marks) {
            SCOPED_TRACE(mark.label);
            // The form's frequencies are those of the true-pi circuit over
            // CALC_TWO_PI / 2π: there the borders are at |P| = 1.
            const double scaled = mark.point.frequency * CALC_TWO_PI / kTwoPi;
            if (mark.controlId == IDC_CENTER_FREQUENCY) {
                ExpectRelativelyNear(scaled, f0, 1e-13, "centre");
            } else {
                EXPECT_NEAR(EvaluateResponse(response.circuit, scaled).magnitudeDb,
                            20 * std::log10(2 / std::sqrt(5.0)), 1e-9);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The R-C bands, ω0 = 1 / sqrt(R1 R2 C1 C2), f0 = ω0 / 2π.
//   bandpass: H = 1 / (K + j(ω R1 C2 - 1 / (ω R2 C1))), K = 1 + R1/R2 + C2/C1,
//             peak 1/K at ω0, −3 dB where the imaginary part is ±K;
//   bandfilter: H = N / (N + jω R1 C2), N = 1 - ω²T² + jωS, T² = R1R2C1C2,
//             S = R1C1 + R2C2; notch S / (S + R1C2) at ω0, −3 dB where
//             1 - ω²T² = ±ωSc, c = sqrt((1 + k)² - 2), k = R1C2 / S, when
//             the notch is deeper than 3 dB.

TEST(ClosedForms, RcBandsPeakAndDipAtTheirCentreFrequency) {
    // clang-format off
    const FormRow cases[] = {
        {"bandfilter, equal parts", 184, {{"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}},
        {"bandfilter, C2 from fc", 185, {{"fc", "1e3"}, {"R1", "1e3"}, {"R2", "2e3"}, {"C1", "1e-7"}}},
        {"bandfilter, C1 from fc", 186, {{"fc", "50"}, {"R1", "1e5"}, {"R2", "1e5"}, {"C2", "3.3e-8"}}},
        {"bandfilter, R1 from fc", 187, {{"fc", "1e5"}, {"R2", "1e3"}, {"C1", "1e-9"}, {"C2", "2e-9"}}},
        {"bandfilter, R2 from fc", 188, {{"fc", "1e4"}, {"R1", "4.7e3"}, {"C1", "1e-9"}, {"C2", "1e-9"}}},
        {"bandfilter, shallow notch", 184, {{"R1", "1e2"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}},
        {"bandpass, equal parts", 194, {{"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}},
        {"bandpass, C2 from fc", 195, {{"fc", "1e3"}, {"R1", "1e3"}, {"R2", "2e3"}, {"C1", "1e-7"}}},
        {"bandpass, C1 from fc", 196, {{"fc", "50"}, {"R1", "1e5"}, {"R2", "1e5"}, {"C2", "3.3e-8"}}},
        {"bandpass, R1 from fc", 197, {{"fc", "1e5"}, {"R2", "1e3"}, {"C1", "1e-9"}, {"C2", "2e-9"}}},
        {"bandpass, R2 from fc", 198, {{"fc", "1e4"}, {"R1", "4.7e3"}, {"C1", "1e-9"}, {"C2", "1e-9"}}},
    };
    // clang-format on
    for (const FormRow& row : cases) {
        SCOPED_TRACE(row.name);
        const bool bandpass = row.form >= 194;
        const Shown shown = Calculate(row.form, row.inputs);
        const double R1 = shown("R1"), R2 = shown("R2"), C1 = shown("C1"), C2 = shown("C2");
        const double T = std::sqrt(R1 * R2 * C1 * C2);
        const double f0 = 1 / (kTwoPi * T);
        const double K = 1 + R1 / R2 + C2 / C1;
        const double S = R1 * C1 + R2 * C2;
        const FrequencyResponse response = ResponseOf(shown);
        ExpectCurve(
            response,
            [&](double f) {
                const double w = kTwoPi * f;
                if (bandpass) return 1.0 / Complex(K, w * R1 * C2 - 1 / (w * R2 * C1));
                const Complex N(1 - w * w * T * T, w * S);
                return N / (N + Complex(0, w * R1 * C2));
            },
            1e-14);
        ASSERT_TRUE(response.extremum.has_value());
        EXPECT_EQ(response.extremum->label, bandpass ? "peak" : "notch");
        ExpectRelativelyNear(response.extremum->point.frequency, f0, 1e-14, "centre");
        const double level = bandpass ? 1 / K : S / (S + R1 * C2);
        EXPECT_NEAR(response.extremum->point.magnitudeDb, 20 * std::log10(level), 1e-12);
        EXPECT_NEAR(response.extremum->point.phaseDegrees.value(), 0, 1e-9);
        EXPECT_NEAR(response.referenceDb, bandpass ? 20 * std::log10(level) : 0, 1e-12);
        std::vector<double> expected;
        if (bandpass) {
            const double a = R1 * C2, c = 1 / (R2 * C1);
            expected = {(-K + std::sqrt(K * K + 4 * a * c)) / (2 * a),
                        (K + std::sqrt(K * K + 4 * a * c)) / (2 * a)};
        } else if (const double k = R1 * C2 / S; (1 + k) * (1 + k) > 2) {
            const double c = std::sqrt((1 + k) * (1 + k) - 2);
            expected = {(-S * c + std::sqrt(S * S * c * c + 4 * T * T)) / (2 * T * T),
                        (S * c + std::sqrt(S * S * c * c + 4 * T * T)) / (2 * T * T)};
        }
        const std::vector<double> found = HalfPowerFrequencies(response);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            ExpectRelativelyNear(found[i], expected[i] / kTwoPi, 1e-13, "-3 dB point");
        }
        ASSERT_EQ(response.marks.size(), 1u);
        EXPECT_EQ(response.marks[0].label, "Centerfrequency");
        ExpectRelativelyNear(response.marks[0].point.frequency / f0, kTwoPi / CALC_TWO_PI, 1e-13,
                             "marked / true centre");
    }
}

}  // namespace
