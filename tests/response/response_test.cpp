// The curve as a chart takes it: the log axis, the range, the −3 dB points,
// the group delay, exact zeros and values beyond double arithmetic, and the
// curve of a form object as its fields show it after each Calculate.
#include "response/response.h"
#include "tests/response/form_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <numbers>

namespace {

// Radians in one turn: kTwoPi times a frequency in Hz is the angular frequency in rad/s that a
// group delay is taken against.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Works out the row's texts afresh on each call, so two calls with different ranges compare the
// same circuit and differ in the axis alone. Without a range the axis is left to FormResponse.
FrequencyResponse RowResponse(const FormRow& row,
                              std::optional<ResponseRange> range = std::nullopt) {
    return FormResponse(row.form, CalculatedTexts(row), range);
}

// A linear search by form number. An unknown form records a failure that does not stop the test
// and yields the first row, so the reference stays valid. The list must not be empty and must
// outlive the call.
const FormRow& Row(unsigned form) {
    for (const FormRow& row : EveryFormRows()) {
        if (row.form == form) return row;
    }
    ADD_FAILURE() << "no row of form " << form;
    return EveryFormRows().front();
}

// An R-C lowpass of 1 Hz, unloaded.
FilterCircuit RcLowpassOf1Hz() {
    FilterCircuit circuit;
    circuit.passband = Passband::Low;
    circuit.arms = {{ArmPlace::Series, ArmJoin::Series, {{ElementKind::Resistor, "R", 1}}},
                    {ArmPlace::Shunt,
                     ArmJoin::Series,
                     {{ElementKind::Capacitor, "C", 1 / (2 * std::numbers::pi)}}}};
    return circuit;
}

TEST(Response, TheDefaultAxisRunsTwoDecadesBeyondTheFormsFrequenciesInEvenLogSteps) {
    for (const FormRow& row : EveryFormRows()) {
        SCOPED_TRACE(row.name);
        // Built from the same texts as the response below, which is why the frequencies can be
        // compared for exact equality.
        const FormCircuit built = BuildFormCircuit(row.form, CalculatedTexts(row));
        const FrequencyResponse response = RowResponse(row);
        ASSERT_TRUE(response.hasCurve) << response.noCurveReason;
        ASSERT_EQ(response.points.size(), std::size_t{kDefaultResponsePoints});
        // The first mark is the lowest and the last the highest. Marks at 800 and 1250 Hz, say,
        // would give an axis from 8 to 125000 Hz.
        EXPECT_EQ(response.range.from, built.marks.front().frequency / 100);
        EXPECT_EQ(response.range.to, built.marks.back().frequency * 100);
        // The end points must equal the range exactly, so rounding gathered along the steps may
        // not reach them.
        EXPECT_EQ(response.points.front().frequency, response.range.from);
        EXPECT_EQ(response.points.back().frequency, response.range.to);
        // N points leave N − 1 steps. Five points from 1 to 10000 Hz would give ln(10000) / 4 = ln
        // 10, a factor of 10 a step.
        const double step =
            std::log(response.range.to / response.range.from) / (kDefaultResponsePoints - 1);
        for (std::size_t i = 1; i < response.points.size(); ++i) {
            ASSERT_NEAR(std::log(response.points[i].frequency / response.points[i - 1].frequency),
                        step, 1e-12)
                << i;
        }
        // Every mark is on the curve, with its label, lowest first.
        ASSERT_EQ(response.marks.size(), built.marks.size());
        // The size check above is fatal because this loop indexes both lists by the same i.
        for (std::size_t i = 0; i < built.marks.size(); ++i) {
            EXPECT_EQ(response.marks[i].label, built.marks[i].label);
            EXPECT_EQ(response.marks[i].controlId, built.marks[i].controlId);
            EXPECT_EQ(response.marks[i].point.frequency, built.marks[i].frequency);
        }
    }
}

// A point of the log axis a whole number of decades from a power of ten is
// that power of ten, and the ends are the range's own.
TEST(Response, ALogAxisHitsItsDecadesAndItsEndsExactly) {
    const struct {
        double from, to;
        int points;
        std::vector<std::pair<int, double>> exact;  // point index, frequency
    } rows[] = {
        {1e3, 1e6, 4, {{0, 1e3}, {1, 1e4}, {2, 1e5}, {3, 1e6}}},
        {1, 1e6, 7, {{1, 10}, {2, 100}, {3, 1e3}, {4, 1e4}, {5, 1e5}, {6, 1e6}}},
        {1e-3, 1e3, 13, {{0, 1e-3}, {2, 1e-2}, {4, 0.1}, {6, 1}, {8, 10}, {10, 100}, {12, 1e3}}},
        {10, 1e5, 1001, {{250, 100}, {500, 1e3}, {750, 1e4}, {1000, 1e5}}},
        {1e-300, 1e300, 601, {{0, 1e-300}, {1, 1e-299}, {300, 1}, {599, 1e299}, {600, 1e300}}},
        {0.3, 7e4, 5, {{0, 0.3}, {4, 7e4}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " to " + std::to_string(row.to));
        const FrequencyResponse response =
            ComputeResponse(RcLowpassOf1Hz(), {}, ResponseRange{row.from, row.to, row.points});
        ASSERT_TRUE(response.hasCurve) << response.noCurveReason;
        ASSERT_EQ(response.points.size(), static_cast<std::size_t>(row.points));
        for (const auto& [index, frequency] : row.exact) {
            EXPECT_EQ(response.points[static_cast<std::size_t>(index)].frequency, frequency)
                << index;
        }
        // Still evenly spaced on the log axis, and rising.
        const double step = std::log10(row.to / row.from) / (row.points - 1);
        for (std::size_t i = 1; i < response.points.size(); ++i) {
            ASSERT_LT(response.points[i - 1].frequency, response.points[i].frequency) << i;
            ASSERT_NEAR(std::log10(response.points[i].frequency) -
                            std::log10(response.points[i - 1].frequency),
                        step, 1e-12 * std::max(1.0, step))
                << i;
        }
    }
}

TEST(Response, HalfPowerPointsAreRefinedToTheLastBits) {
    for (const FormRow& row : EveryFormRows()) {
        SCOPED_TRACE(row.name);
        const FrequencyResponse response = RowResponse(row);
        ASSERT_TRUE(response.hasCurve);
        const double halfPowerDb = response.referenceDb - 10 * std::log10(2.0);
        for (const ResponseMark& mark : response.halfPowerPoints) {
            EXPECT_EQ(mark.label, "−3 dB");
            EXPECT_EQ(mark.controlId, 0);
            const double f = mark.point.frequency;
            // The level crosses half the pass band's power within 1e-13 of it.
            const double below = LevelDb(response.circuit, f * (1 - 1e-13));
            const double above = LevelDb(response.circuit, f * (1 + 1e-13));
            EXPECT_LT((below - halfPowerDb) * (above - halfPowerDb), 0) << f;
            EXPECT_NEAR(mark.point.magnitudeDb - response.referenceDb, -10 * std::log10(2.0),
                        1e-11);
        }
    }
}

// A −3 dB point is one of two neighbouring doubles between which the level
// crosses the pass band level less 10 log10 2: within 1 ulp of a crossing.
// Rounding makes the level wander by an ulp or so, so that a bisection of
// its own from a wider bracket may end at another such pair close by.
TEST(Response, HalfPowerPointsLieWithinOneUlpOfTheCrossing) {
    std::size_t checked = 0;
    for (const FormRow& row : EveryFormRows()) {
        SCOPED_TRACE(row.name);
        const FrequencyResponse response = RowResponse(row);
        ASSERT_TRUE(response.hasCurve);
        const double level = response.referenceDb - kHalfPowerDb;
        auto below = [&](double f) { return LevelDb(response.circuit, f) < level; };
        for (const ResponseMark& mark : response.halfPowerPoints) {
            const double f = mark.point.frequency;
            EXPECT_TRUE(below(std::nextafter(f, 0.0)) != below(f) ||
                        below(f) != below(std::nextafter(f, HUGE_VAL)))
                << std::setprecision(17) << f;
            double low = f * (1 - 1e-9);
            double high = f * (1 + 1e-9);
            ASSERT_NE(below(low), below(high)) << f;
            while (std::nextafter(low, high) != high) {
                const double middle = low + (high - low) / 2;
                (below(middle) == below(low) ? low : high) = middle;
            }
            // `low` and `high` are adjacent doubles. Where the level wanders
            // across the line within a few ulps (at 983.63 Hz on the row
            // "184 R-C bandfilter fc", 4 ulps), that bisection ends at
            // another such pair: never more than 8 ulps off.
            const double ulp = std::nextafter(f, HUGE_VAL) - f;
            EXPECT_LE(std::min(std::abs(f - low), std::abs(f - high)), 8 * ulp)
                << std::setprecision(17) << f << " against " << low << " and " << high;
            ++checked;
        }
    }
    EXPECT_GT(checked, 40u);
}

// A −3 dB point just inside either end of the range lies in the scan's
// first or last interval, and is found there as anywhere else.
TEST(Response, HalfPowerPointsInTheFirstAndLastIntervalOfTheScanAreFound) {
    std::size_t checked = 0;
    for (const FormRow& row : EveryFormRows()) {
        SCOPED_TRACE(row.name);
        const FrequencyResponse response = RowResponse(row);
        ASSERT_TRUE(response.hasCurve);
        for (const ResponseMark& mark : response.halfPowerPoints) {
            const double f = mark.point.frequency;
            for (const ResponseRange range : {ResponseRange{f / 10, f * (1 + 1e-9), 50},
                                              ResponseRange{f * (1 - 1e-9), f * 10, 50}}) {
                const FrequencyResponse near = RowResponse(row, range);
                ASSERT_TRUE(near.hasCurve);
                const bool found =
                    std::any_of(near.halfPowerPoints.begin(), near.halfPowerPoints.end(),
                                [f](const ResponseMark& m) {
                                    return std::abs(m.point.frequency / f - 1) < 1e-12;
                                });
                EXPECT_TRUE(found)
                    << std::setprecision(17) << f << " in " << range.from << " to " << range.to;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 80u);
}

TEST(Response, GroupDelayIsTheSlopeOfTheUnwrappedPhase) {
    for (const FormRow& row : EveryFormRows()) {
        SCOPED_TRACE(row.name);
        const FrequencyResponse response = RowResponse(row, std::nullopt);
        ASSERT_TRUE(response.hasCurve);
        double largest = 0;
        for (const ResponsePoint& point : response.points)
            largest = std::max(largest, std::abs(point.groupDelay.value()));
        for (std::size_t i = 0; i < response.points.size(); i += 7) {
            const ResponsePoint& point = response.points[i];
            if (point.magnitudeDb < -100) continue;  // beside a notch the phase turns over
            const double h = 1e-6;
            const ResponsePoint below =
                EvaluateResponse(response.circuit, point.frequency * (1 - h));
            const ResponsePoint above =
                EvaluateResponse(response.circuit, point.frequency * (1 + h));
            double turn = above.phaseDegrees.value() - below.phaseDegrees.value();
            turn -= 360 * std::round(turn / 360);
            const double delay =
                -(turn * std::numbers::pi / 180) / (kTwoPi * point.frequency * 2 * h);
            EXPECT_NEAR(point.groupDelay.value(), delay, 1e-6 * largest) << point.frequency;
        }
    }
}

TEST(Response, PhaseIsWrappedIntoMinus180To180) {
    for (const FormRow& row : EveryFormRows()) {
        const FrequencyResponse response = RowResponse(row);
        for (const ResponsePoint& point : response.points) {
            ASSERT_GT(point.phaseDegrees.value(), -180) << row.name;
            ASSERT_LE(point.phaseDegrees.value(), 180) << row.name;
        }
    }
}

TEST(Response, ARangeOfTheCallersIsTheAxis) {
    const FrequencyResponse response = RowResponse(Row(179), ResponseRange{100, 1e4, 3});
    ASSERT_TRUE(response.hasCurve) << response.noCurveReason;
    ASSERT_EQ(response.points.size(), 3u);
    EXPECT_EQ(response.points[0].frequency, 100);
    // The middle of the log axis is sqrt(100 · 10000) = 1000 Hz. It comes out of logarithms, hence
    // a tolerance, while the ends are exact.
    EXPECT_NEAR(response.points[1].frequency, 1000, 1e-9);
    EXPECT_EQ(response.points[2].frequency, 1e4);
    // Three points, and still both −3 dB points and the notch: the search
    // looks closer than the curve's points.
    EXPECT_EQ(response.halfPowerPoints.size(), 2u);
    ASSERT_TRUE(response.extremum.has_value());
    // Marks outside the range are left out.
    const FrequencyResponse narrow = RowResponse(Row(179), ResponseRange{900, 1100, 11});
    ASSERT_TRUE(narrow.hasCurve);
    ASSERT_EQ(narrow.marks.size(), 1u);
    EXPECT_EQ(narrow.marks[0].label, "Centerfrequency");
    // One point, at one frequency.
    const FrequencyResponse one = RowResponse(Row(179), ResponseRange{800, 800, 1});
    // Equal ends are accepted for a single point. The usual step, log(to / from) / (points − 1),
    // would be 0 / 0 here.
    ASSERT_TRUE(one.hasCurve) << one.noCurveReason;
    ASSERT_EQ(one.points.size(), 1u);
    EXPECT_EQ(one.points[0].frequency, 800);
}

TEST(Response, ABandpassPeakOutsideTheRangeStillSetsTheLevel) {
    const FrequencyResponse whole = RowResponse(Row(194));
    const FrequencyResponse side = RowResponse(Row(194), ResponseRange{10, 500, 100});
    ASSERT_TRUE(side.hasCurve);
    // Exact equality: the reference level must come from the same search whatever range is asked
    // for, or the −3 dB points would move with the axis.
    EXPECT_EQ(side.referenceDb, whole.referenceDb);
    EXPECT_FALSE(side.extremum.has_value());
    ASSERT_EQ(side.halfPowerPoints.size(), 1u);
    // The refinement must end on the same double although the two curves start from different
    // points.
    EXPECT_EQ(side.halfPowerPoints[0].point.frequency, whole.halfPowerPoints[0].point.frequency);
}

TEST(Response, RangesThatMakeNoAxisAreNamed) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The range fields are start, end and number of points. The reasons are literal text, so a
    // change of kMaxResponsePoints means changing the 1000000 here as well.
    const struct {
        const char* name;
        ResponseRange range;
        const char* reason;
    } cases[] = {
        {"from 0", {0, 1e3, 10}, "the range must start at a finite frequency above 0 Hz"},
        {"from below 0", {-1, 1e3, 10}, "the range must start at a finite frequency above 0 Hz"},
        {"from NaN",
         {std::nan(""), 1e3, 10},
         "the range must start at a finite frequency above 0 Hz"},
        {"to infinity", {1, kInfinity, 10}, "the range must end at a finite frequency above 0 Hz"},
        {"reversed", {1e3, 1, 10}, "the range must end above the frequency where it starts"},
        {"empty", {1e3, 1e3, 10}, "the range must end above the frequency where it starts"},
        {"no points", {1, 1e3, 0}, "the curve takes 1 to 1000000 points"},
        {"too many points",
         {1, 1e3, kMaxResponsePoints + 1},
         "the curve takes 1 to 1000000 points"},
        {"one point, two frequencies",
         {1, 1e3, 1},
         "a curve of one point starts and ends at the same frequency"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // One form serves all cases, so the range alone can be what refuses the curve.
        const FrequencyResponse response = RowResponse(Row(157), row.range);
        EXPECT_FALSE(response.hasCurve);
        EXPECT_EQ(response.noCurveReason, row.reason);
        EXPECT_TRUE(response.points.empty());
    }
}

TEST(Response, AnArmThatResonatesExactlyGivesAZeroNotANaN) {
    // A parallel pair L || C in series with ωL = 1 / (ωC) = 1 exactly.
    const double frequency = 1.0;
    const double w = 2.0 * std::numbers::pi * frequency;
    ASSERT_EQ(w * (1 / w), 1.0);
    FilterCircuit circuit;
    circuit.portImpedance = 50;
    circuit.passband = Passband::Low;
    circuit.arms = {
        {ArmPlace::Series,
         ArmJoin::Parallel,
         {{ElementKind::Inductor, "L", 1 / w}, {ElementKind::Capacitor, "C1", 1 / w}}},
        {ArmPlace::Shunt, ArmJoin::Series, {{ElementKind::Capacitor, "C2", 1e-3}}},
    };
    EXPECT_EQ(LevelDb(circuit, frequency), -std::numeric_limits<double>::infinity());
    const ResponsePoint point = EvaluateResponse(circuit, frequency);
    EXPECT_EQ(point.magnitudeDb, -std::numeric_limits<double>::infinity());
    EXPECT_FALSE(point.phaseDegrees.has_value());
    EXPECT_FALSE(point.groupDelay.has_value());
    // A curve through that point is still a curve.
    const FrequencyResponse response =
        ComputeResponse(circuit, {}, ResponseRange{frequency, frequency, 1});
    EXPECT_TRUE(response.hasCurve) << response.noCurveReason;
    EXPECT_EQ(response.points[0].magnitudeDb, -std::numeric_limits<double>::infinity());
}

// An R-C lowpass, unloaded.
FilterCircuit RcLowpass(double resistance, double capacitance) {
    FilterCircuit circuit;
    circuit.passband = Passband::Low;
    circuit.arms = {
        {ArmPlace::Series, ArmJoin::Series, {{ElementKind::Resistor, "R", resistance}}},
        {ArmPlace::Shunt, ArmJoin::Series, {{ElementKind::Capacitor, "C", capacitance}}}};
    return circuit;
}

TEST(Response, LevelsFarBelowTheSmallestDoubleAreStillWritten) {
    // |H| = 1 / |1 + jωRC|: where it lies below the smallest double, the
    // level is still -20 log10(ωRC), the product of values and frequencies
    // that no double holds.
    const struct {
        const char* name;
        double resistance, capacitance, frequency;
    } rows[] = {
        {"0.5 Hz lowpass at the largest frequencies", 800, 1 / (2 * std::numbers::pi * 800 * 0.5),
         1.7e308},
        {"parts whose product no double holds", 1e300, 1e300, 1e10},
        {"parts whose product is no double either way", 1e-300, 1e-300, 1e-300},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const FilterCircuit circuit = RcLowpass(row.resistance, row.capacitance);
        const ResponsePoint point = EvaluateResponse(circuit, row.frequency);
        const double expected =
            -20 * (std::log10(2 * std::numbers::pi) + std::log10(row.frequency) +
                   std::log10(row.resistance) + std::log10(row.capacitance));
        if (expected < 0) {
            EXPECT_NEAR(point.magnitudeDb, expected, 1e-9 * std::abs(expected));
            EXPECT_NEAR(point.phaseDegrees.value(), -90, 1e-9);
        } else {
            EXPECT_NEAR(point.magnitudeDb, 0, 1e-9);  // far below the corner: a wire
        }
        EXPECT_EQ(LevelDb(circuit, row.frequency), point.magnitudeDb);
    }
    // A curve to the largest frequencies, every level finite.
    const FrequencyResponse curve =
        ComputeResponse(RcLowpass(800, 1 / (2 * std::numbers::pi * 800 * 0.5)), {},
                        ResponseRange{1e300, 1.7e308, 3});
    ASSERT_TRUE(curve.hasCurve) << curve.noCurveReason;
    EXPECT_NEAR(curve.points.back().magnitudeDb, -20 * (std::log10(1.7e308) - std::log10(0.5)),
                1e-9);
}

TEST(Response, ValuesBeyondDoubleArithmeticDrawNoCurve) {
    // A group delay of RC / 2, about 5e309 s at the corner, beyond every
    // double.
    const FrequencyResponse response =
        ComputeResponse(RcLowpass(1e300, 1e10), {}, ResponseRange{1e-312, 1e-310, 11});
    EXPECT_FALSE(response.hasCurve);
    EXPECT_EQ(response.noCurveReason, "the values lie beyond what double arithmetic can follow");
    EXPECT_TRUE(response.points.empty());
}

TEST(Response, AFormObjectGivesTheCurveOfWhatItsFieldsShow) {
    // Must stay in scope for the whole test, so that a message box raised by a Calculate is
    // answered with OK instead of waiting for a click.
    CMessageBoxRoute warnings([](const CString&, const CString&, UINT) { return IDOK; });
    const FormInfo& info = *FindForm(179);
    std::unique_ptr<CCalcForm> form = info.create();
    // Called by hand, as no dialog loop runs here; it comes before the fields are written.
    form->OnInitDialog();
    // Before a Calculate there is no curve.
    FrequencyResponse response = FormResponse(*form);
    EXPECT_FALSE(response.hasCurve);
    EXPECT_EQ(response.noCurveReason, "the form has no results yet");

    // Fills the fields and sends the button's command, so the form calculates as it would after a
    // click. The lower border and the resistance stay fixed; the centre frequency alone varies.
    auto calculate = [&form](const char* fc) {
        form->SetDlgItemText(IDC_CENTER_FREQUENCY, CString(fc));
        form->SetDlgItemText(IDC_LOWER_BORDER, CString("800"));
        form->SetDlgItemText(IDC_RESISTANCE, CString("50"));
        form->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED));
    };
    calculate("1000");
    response = FormResponse(*form);
    ASSERT_TRUE(response.hasCurve) << response.noCurveReason;
    // The same inputs without a form object. Agreement shows that reading the fields back loses
    // nothing the curve depends on.
    const FrequencyResponse expected =
        FormResponse(179, CalculatedTexts(179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}));
    EXPECT_EQ(response.points.size(), expected.points.size());
    EXPECT_EQ(response.points.back().magnitudeDb, expected.points.back().magnitudeDb);
    EXPECT_EQ(response.extremum->point.frequency, expected.extremum->point.frequency);
    EXPECT_EQ(ReadFieldTexts(*form).size(), info.fields.size());

    // A new Calculate, a new curve.
    calculate("2000");
    const FrequencyResponse moved = FormResponse(*form);
    ASSERT_TRUE(moved.hasCurve);
    // The lower border is still 800 Hz, so the extremum must follow the centre frequency: twice
    // the one gives twice the other.
    EXPECT_NEAR(moved.extremum->point.frequency, 2 * response.extremum->point.frequency, 1e-6);
    // And no curve once the values make none.
    calculate("500");
    // A centre of 500 Hz lies below the lower border of 800 Hz, which makes an inductance
    // negative. The earlier curve must not linger.
    const FrequencyResponse none = FormResponse(*form);
    EXPECT_FALSE(none.hasCurve);
    EXPECT_EQ(none.noCurveReason, "Inductance 1 (L1) is negative");

    // A form that designs no filter reads no texts.
    std::unique_ptr<CCalcForm> coil = FindForm(142)->create();
    EXPECT_TRUE(ReadFieldTexts(*coil).empty());
    EXPECT_FALSE(FormResponse(*coil).hasCurve);
}

}  // namespace
