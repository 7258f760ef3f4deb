// Tolerances: the generator, the corners, the Monte Carlo sample and its
// spread, and the real parts (losses and terminations).
#include "response/tolerance.h"
#include "numbers/numbers.h"
#include "response/real_parts.h"
#include "tests/response/form_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace {

// Checks the two generators by value and by behaviour: one known word, repeatability per seed, and
// the range and mean of the uniform draws. The seeds are constants, so a pass or failure here
// repeats exactly from run to run.
TEST(Generator, SplitMix64GivesItsPublishedFirstWordAndSeedsRepeat) {
    // splitmix64 from 0: the first output of its published reference code.
    SplitMix64 split(0);
    EXPECT_EQ(split.Next(), 0xe220a8397b1dcdafULL);
    // The same seed, the same words; another seed, others.
    Xoshiro256StarStar a(kDefaultSeed), b(kDefaultSeed), c(2);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        // One differing word is enough. Once differs is true the short circuit no longer draws
        // from c, which does no harm because c is not used again.
        differs = differs || x != c.Next();
    }
    EXPECT_TRUE(differs);
    Xoshiro256StarStar u(7);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const double v = u.Uniform();
        // The range is half open: 0 may occur, 1 may not.
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        sum += v;
    }
    // The mean of 100000 uniform values has a standard error of about 0.289 / 316 = 0.0009, so
    // 0.005 leaves more than five of them.
    EXPECT_NEAR(sum / 100000, 0.5, 0.005);
}

// Recomputes the words with plain integer operations, so the test depends neither on floating
// point nor on the generator's own code. It fixes the seeding as well as the step: a changed way
// of filling the state would change every sample drawn from a given seed.
TEST(Generator, SeedOneGivesTheSameNumbersOnEveryPlatform) {
    // The bytes a seed gives are fixed: these are the first three of seed 1,
    // as every build, native or wasm, must reproduce them.
    Xoshiro256StarStar g(1);
    // Declarators in one declaration are initialised from left to right, so the three words come
    // in drawing order.
    const std::uint64_t first = g.Next(), second = g.Next(), third = g.Next();
    SplitMix64 s(1);
    std::uint64_t state[4];
    // The four state words are successive SplitMix64 outputs of the seed, in index order.
    for (std::uint64_t& w : state) w = s.Next();
    // Valid for k from 1 to 63; a k of 0 would shift by 64, which is undefined. The uses below are
    // 7 and 45.
    auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    // The reference algorithm, step by step.
    std::uint64_t expected[3];
    for (std::uint64_t& e : expected) {
        // The output comes from state[1] before the step changes it.
        e = rotl(state[1] * 5, 7) * 9;
        // Taken now because state[1] is overwritten three lines on, while t is needed after that.
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        // Uses state[2] as just updated, and the next line likewise uses the new state[3];
        // swapping these lines gives other numbers.
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = rotl(state[3], 45);
    }
    EXPECT_EQ(first, expected[0]);
    EXPECT_EQ(second, expected[1]);
    EXPECT_EQ(third, expected[2]);
}

// Nearest rank means that a percentile is one of the values, at rank ceil(p * n) counted from 1,
// with no interpolation. For 1 to 100, p5 has rank ceil(5) = 5 and p95 rank 95, which here equal
// the values themselves.
TEST(Spread, TakesTheNearestRankPercentiles) {
    std::vector<double> values;
    // Filled in descending order, so that the result is right only if SpreadOf orders the values
    // itself.
    for (int i = 100; i >= 1; --i) values.push_back(i);
    Spread s = SpreadOf(values);
    EXPECT_EQ(s.min, 1);
    EXPECT_EQ(s.p5, 5);
    EXPECT_EQ(s.p95, 95);
    EXPECT_EQ(s.max, 100);
    std::vector<double> seven = {7, 3, 5, 1, 6, 2, 4};  // ranks ceil(0.35) = 1, ceil(6.65) = 7
    s = SpreadOf(seven);
    EXPECT_EQ(s.p5, 1);
    EXPECT_EQ(s.p95, 7);
    // A gain of zero is minus infinity in decibels. It must come through unchanged, where
    // arithmetic such as infinity minus infinity would give NaN.
    std::vector<double> one = {-INFINITY};
    s = SpreadOf(one);
    EXPECT_EQ(s.min, -INFINITY);
    EXPECT_EQ(s.p95, -INFINITY);
    // No values have no percentile: the answer is NaN, not zero, which would look like a real
    // level.
    std::vector<double> none;
    EXPECT_TRUE(std::isnan(SpreadOf(none).p5));
}

// Builds the nominal circuit of a row. The check is an EXPECT because ASSERT needs a function
// returning void, so after a failure the circuit is still returned.
FilterCircuit RowCircuit(const FormRow& row) {
    const FormCircuit circuit = BuildFormCircuit(row.form, CalculatedTexts(row));
    EXPECT_TRUE(circuit.valid) << circuit.reason;
    return circuit.circuit;
}

// Each varied element sits at its lower or its upper limit, so n of them give 2^n corners; the 16
// here are 2^4. The test checks the count, the values and that no corner occurs twice, which
// together mean that every combination is present.
TEST(Corners, AreEveryCombinationOfTheLimits) {
    const FilterCircuit circuit =
        RowCircuit({"179", 179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}});
    const std::vector<FilterCircuit> corners = CornerCircuits(circuit, Tolerances{0, 0.1, 0.05});
    ASSERT_EQ(corners.size(), 16u);
    std::set<std::vector<double>> distinct;
    for (const FilterCircuit& corner : corners) {
        std::vector<double> values;
        for (std::size_t a = 0; a < corner.arms.size(); ++a) {
            for (std::size_t e = 0; e < corner.arms[a].elements.size(); ++e) {
                const CircuitElement& element = corner.arms[a].elements[e];
                // The tolerances are given in the order resistor, inductor, capacitor. The row has
                // no resistors, so what is not an inductor is taken as a capacitor.
                const double t = element.kind == ElementKind::Inductor ? 0.1 : 0.05;
                const double nominal = circuit.arms[a].elements[e].value;
                const double ratio = element.value / nominal;
                // Compares ratios, since the element values are far from 1 and an absolute margin
                // would mean nothing. For an inductor the ratio must be 0.9 or 1.1, nothing
                // between.
                EXPECT_TRUE(std::abs(ratio - (1 - t)) < 1e-15 || std::abs(ratio - (1 + t)) < 1e-15);
                values.push_back(element.value);
            }
        }
        distinct.insert(values);
    }
    EXPECT_EQ(distinct.size(), 16u);
    // Only the kinds toleranced vary: resistors in an L-C circuit none.
    EXPECT_EQ(CornerCircuits(circuit, Tolerances{0.01, 0, 0}).size(), 1u);
}

// Three samples of 500 circuits: a and b share a seed and must agree exactly, element by element,
// while c has another seed and must differ somewhere.
TEST(MonteCarlo, TheSameSeedGivesTheSameSampleAndTheSampleLiesWithinTheLimits) {
    const FilterCircuit circuit =
        RowCircuit({"189", 189, {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}}});
    const Tolerances tolerances{0, 0.1, 0.05};
    const MonteCarloSample a(circuit, tolerances, 500, 1), b(circuit, tolerances, 500, 1),
        c(circuit, tolerances, 500, 2);
    bool differs = false;
    for (int i = 0; i < 500; ++i) {
        const FilterCircuit x = a.Circuit(i), y = b.Circuit(i), z = c.Circuit(i);
        for (std::size_t arm = 0; arm < x.arms.size(); ++arm) {
            for (std::size_t e = 0; e < x.arms[arm].elements.size(); ++e) {
                const double v = x.arms[arm].elements[e].value;
                EXPECT_EQ(v, y.arms[arm].elements[e].value);
                differs = differs || v != z.arms[arm].elements[e].value;
                const double nominal = circuit.arms[arm].elements[e].value;
                const double t = tolerances.Of(x.arms[arm].elements[e].kind);
                // The margin is relative, a few units in the last place, because the limit and the
                // sampled value may round differently.
                EXPECT_GE(v, nominal * (1 - t) * (1 - 1e-15));
                EXPECT_LE(v, nominal * (1 + t) * (1 + 1e-15));
            }
        }
    }
    EXPECT_TRUE(differs);
}

// Using the response's own frequencies keeps the indices aligned: entry i of a band belongs to
// points[i] of the curve.
std::vector<double> Frequencies(const FrequencyResponse& r) {
    std::vector<double> f;
    for (const ResponsePoint& p : r.points) f.push_back(p.frequency);
    return f;
}

TEST(ToleranceBand, TheSameSeedGivesTheSameBytes) {
    const FormRow row{"190", 190, {{"fu", "1250"}, {"fl", "800"}, {"L1", "0.0176"}}};
    const FrequencyResponse r = FormResponse(row.form, CalculatedTexts(row));
    const std::vector<double> f = Frequencies(r);
    // Writes six levels per frequency into one string, so a single comparison covers the whole
    // band. The comma keeps neighbouring numbers from running together.
    auto text = [&](std::uint64_t seed) {
        const ToleranceBand band = ComputeToleranceBand(r.circuit, f, {0, 0.1, 0.05}, 300, seed);
        std::string out;
        for (std::size_t i = 0; i < f.size(); ++i) {
            for (double v : {band.cornerMin[i], band.cornerMax[i], band.monteCarlo[i].min,
                             band.monteCarlo[i].p5, band.monteCarlo[i].p95, band.monteCarlo[i].max})
                out += ExactNumber(v) + ',';
        }
        return out;
    };
    const std::string once = text(1);
    EXPECT_EQ(once, text(1));
    EXPECT_NE(once, text(99));
}

// In these forms the gain moves one way as any one element grows, so its extremes over the limits
// lie at corners. For form 172, an R-C lowpass, it is 1 / sqrt(1 + (omega R C)^2), which falls
// with R and with C.
TEST(ToleranceBand, MonteCarloLiesWithinTheCornersOfFirstOrderForms) {
    for (const FormRow& row : EveryFormRows()) {
        if (!(row.form >= 161 && row.form <= 166) && !(row.form >= 172 && row.form <= 177))
            continue;
        SCOPED_TRACE(row.name);
        const FrequencyResponse r = FormResponse(row.form, CalculatedTexts(row));
        ASSERT_TRUE(r.hasCurve);
        const std::vector<double> f = Frequencies(r);
        const ToleranceBand band = ComputeToleranceBand(r.circuit, f, {0.01, 0.1, 0.05}, 2000, 1);
        for (std::size_t i = 0; i < f.size(); ++i) {
            // In decibels; it absorbs rounding between a corner and a sample that nearly reaches
            // it.
            const double slack = 1e-9;
            const Spread& mc = band.monteCarlo[i];
            EXPECT_LE(mc.min, mc.p5);
            EXPECT_LE(mc.p5, mc.p95);
            EXPECT_LE(mc.p95, mc.max);
            EXPECT_GE(mc.min, band.cornerMin[i] - slack) << f[i];
            EXPECT_LE(mc.max, band.cornerMax[i] + slack) << f[i];
            // The nominal circuit lies within the limits too, so its level must fall between the
            // corners.
            EXPECT_LE(band.cornerMin[i], r.points[i].magnitudeDb + slack);
            EXPECT_GE(band.cornerMax[i], r.points[i].magnitudeDb - slack);
            // The plain evaluation is the level of the curve.
            EXPECT_NEAR(BandLevelDb(r.circuit, f[i]), r.points[i].magnitudeDb, 1e-9);
        }
    }
}

// The centre of an L-C pair goes as 1 / sqrt(L C). With 10% and 5% the corner products are 1.155,
// 1.045, 0.945 and 0.855 times the nominal one, never 1, whereas a sample can come close to 1.
TEST(ToleranceBand, CornersDoNotBoundAResonantCircuit) {
    // A bandfilter at its centre: at every corner the notch has moved away
    // from it, while circuits within the limits keep it close, and those
    // pass far less there than any corner does.
    const FormRow row{"179", 179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}};
    const FrequencyResponse r = FormResponse(row.form, CalculatedTexts(row));
    const std::vector<double> f = {1000};
    const ToleranceBand band = ComputeToleranceBand(r.circuit, f, {0, 0.1, 0.05}, 2000, 1);
    EXPECT_LT(band.monteCarlo[0].min, band.cornerMin[0] - 10);
    // With 2000 samples p5 is the value of rank 100, so at least 100 circuits pass less than every
    // corner, not just one stray sample.
    EXPECT_LT(band.monteCarlo[0].p5, band.cornerMin[0]);
}

TEST(RealParts, LossesMakeANotchFiniteAndTerminationsLoadTheOutput) {
    const FormRow row{"179", 179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}};
    const FormCircuit form = BuildFormCircuit(row.form, CalculatedTexts(row));
    ASSERT_TRUE(form.valid);
    EXPECT_EQ(LossReferenceFrequency(form), 1000);
    // The first two figures are the inductors' quality factor and the capacitors' loss factor; the
    // empty ones are the source and the load. Both losses become series resistances at the given
    // 1000 Hz, hence the same frequency in omega below.
    const FilterCircuit lossy = WithRealParts(form.circuit, 1000, {100, 0.001, {}, {}});
    const double omega = 2 * std::numbers::pi * 1000;
    for (const CircuitArm& arm : lossy.arms) {
        for (const CircuitElement& e : arm.elements) {
            // An inductor gets omega L / Q, a capacitor its loss factor divided by omega C.
            const double expected =
                e.kind == ElementKind::Inductor ? omega * e.value / 100 : 0.001 / (omega * e.value);
            EXPECT_NEAR(e.seriesResistance / expected, 1, 1e-15) << e.name;
        }
    }
    const FrequencyResponse ideal = ComputeResponse(form.circuit, form.marks);
    const FrequencyResponse real = ComputeResponse(lossy, form.marks);
    ASSERT_TRUE(ideal.extremum && real.extremum);
    // The ideal notch may come out as minus infinity, which also passes here. That is why the
    // lossy one is checked for being finite first.
    EXPECT_LT(ideal.extremum->point.magnitudeDb, -200);
    EXPECT_TRUE(std::isfinite(real.extremum->point.magnitudeDb));
    EXPECT_GT(real.extremum->point.magnitudeDb, -60);
    EXPECT_LT(real.extremum->point.magnitudeDb, -10);

    // An R-C lowpass, open today, with a source and a load: at DC the
    // level is that of the divider, Rl / (Rs + R + Rl).
    const FormRow rc{"172", 172, {{"R", "1e3"}, {"C", "1e-6"}}};
    const FormCircuit open = BuildFormCircuit(rc.form, CalculatedTexts(rc));
    // No losses, 100 ohms of source and 2000 of load: 2000 / (100 + 1000 + 2000) = 0.645, or about
    // -3.8 dB.
    const FilterCircuit loaded = WithRealParts(open.circuit, 159, {{}, {}, 100, 2000});
    // At 1e-3 Hz the capacitor shifts the level by about 1e-10 dB, well inside the margin, so this
    // stands for DC. The next check takes the limit itself and needs no such allowance.
    EXPECT_NEAR(LevelDb(loaded, 1e-3), 20 * std::log10(2000.0 / 3100), 1e-9);
    EXPECT_NEAR(LimitGain(loaded, false), 2000.0 / 3100, 1e-15);
    // The doublefilter's Frequency 1 is its reference.
    const FormCircuit doubled =
        BuildFormCircuit(167, CalculatedTexts(167, {{"f1", "600"}, {"fb", "1000"}, {"R", "50"}}));
    EXPECT_EQ(LossReferenceFrequency(doubled), 600);
}

}  // namespace
