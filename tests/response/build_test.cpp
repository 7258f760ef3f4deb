// Building a form's circuit with standard parts: the candidates, the
// achieved values held to closed forms for the first-order forms and the
// L-C sections, and a brute force over every combination of candidates
// that finds none better by the stated objective.
#include "response/build.h"
#include "tests/response/form_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace {

using std::numbers::pi;

TEST(StandardCandidates, AreTheTwoMembersBelowAndTheTwoAbove) {
    struct Case {
        ESeries series;
        double value;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {ESeries::E12, 5e-9, {3.9e-9, 4.7e-9, 5.6e-9, 6.8e-9}},
        // A member counts as below itself.
        {ESeries::E12, 4.7e-9, {3.9e-9, 4.7e-9, 5.6e-9, 6.8e-9}},
        // Across a decade.
        {ESeries::E12, 1.05e3, {820, 1000, 1200, 1500}},
        {ESeries::E24, 9.5, {8.2, 9.1, 10, 11}},
        {ESeries::E6, 1.27e-7, {6.8e-8, 1e-7, 1.5e-7, 2.2e-7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::vector<double> got = StandardCandidates(c.series, c.value);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i] / c.expected[i], 1, 1e-14);
    }
    EXPECT_TRUE(StandardCandidates(ESeries::E12, 0).empty());
    EXPECT_TRUE(StandardCandidates(ESeries::E12, -1).empty());
    EXPECT_TRUE(StandardCandidates(ESeries::E12, std::nan("")).empty());
}

TEST(Build, FormsWithoutAComputedPartHaveNothingToBuild) {
    const std::set<unsigned> none = {157, 161, 164, 168, 172, 175, 184, 194};
    for (unsigned form = 157; form <= 198; ++form) {
        EXPECT_EQ(ComputesParts(form), none.count(form) == 0) << form;
    }
    EXPECT_FALSE(ComputesParts(1));
    const BuiltCircuit built = BuildWithStandardParts(
        157, CalculatedTexts(157, {{"L", "1e-4"}, {"C", "1e-6"}}), PartSeries{});
    EXPECT_FALSE(built.valid);
    EXPECT_NE(built.reason.find("computes no part"), std::string::npos) << built.reason;
}

TEST(Build, PercentTextHasASignAndTwoDecimals) {
    EXPECT_EQ(PercentText(-0.0052), "-0.52");
    EXPECT_EQ(PercentText(0.00125), "+0.13");  // half away from zero
    EXPECT_EQ(PercentText(0.00004), "0.00");
    EXPECT_EQ(PercentText(1.5), "+150.00");
    EXPECT_EQ(PercentText(std::nan("")), "");
}

// |H|² of the L-C sections between Z and Z, as a polynomial in x = ω²
// (lowpass: series L, shunt C) or in x = 1/ω² (highpass: series C, shunt
// L): E = 2 + s (L/Z + Z C) + s² L C for the lowpass, |H|² = 4 / |E|².
// The frequency where |H|² = target on the curve: the root of
// a x² + b x + c = 0 with a = (LC)², b = (L/Z + ZC)² - 4 LC, c = 4 - 4/target.
double SectionFrequency(double l, double c, double z, double gainSquared, bool highpass) {
    const double a = (l * c) * (l * c);
    const double b = (l / z + z * c) * (l / z + z * c) - 4 * l * c;
    const double k = 4 - 4 / gainSquared;
    // Highpass: in u = 1/ω², E = 2 + (1/(ZC) + Z/L)/s + 1/(s² LC): the same
    // form with LC → 1/(LC) and the middle term scaled; solved the same way.
    if (highpass) {
        const double a2 = 1 / a;
        const double b2 = (1 / (z * c) + z / l) * (1 / (z * c) + z / l) - 4 / (l * c);
        const double u = (-b2 + std::sqrt(b2 * b2 - 4 * a2 * k)) / (2 * a2);
        return 1 / (2 * pi * std::sqrt(u));
    }
    const double x = (-b + std::sqrt(b * b - 4 * a * k)) / (2 * a);
    return std::sqrt(x) / (2 * pi);
}

struct ClosedFormRow {
    FormRow row;
    // The achieved frequency of the given one, f, from the ideal and the
    // built values by name.
    enum class Kind { TimeConstant, LowpassSection, HighpassSection } kind;
};

double Value(const FilterCircuit& circuit, std::string_view name) {
    for (const CircuitArm& arm : circuit.arms) {
        for (const CircuitElement& element : arm.elements) {
            if (name == element.name) return element.value;
        }
    }
    ADD_FAILURE() << "no " << name;
    return 0;
}

// The closed form of the achieved frequency for a circuit with these values.
double ClosedForm(ClosedFormRow::Kind kind, const FilterCircuit& ideal, const FilterCircuit& built,
                  double wanted) {
    switch (kind) {
    case ClosedFormRow::Kind::TimeConstant: {
        // The level depends on ω τ alone: τ = R C or L / R.
        auto tau = [](const FilterCircuit& c) {
            for (const CircuitArm& arm : c.arms) {
                for (const CircuitElement& e : arm.elements) {
                    if (e.kind == ElementKind::Capacitor) return Value(c, "R") * e.value;
                    if (e.kind == ElementKind::Inductor) return e.value / Value(c, "R");
                }
            }
            return 0.0;
        };
        return wanted * tau(ideal) / tau(built);
    }
    case ClosedFormRow::Kind::LowpassSection:
    case ClosedFormRow::Kind::HighpassSection: {
        const bool high = kind == ClosedFormRow::Kind::HighpassSection;
        const double z = ideal.portImpedance;
        const double level = LevelDb(ideal, wanted);
        return SectionFrequency(Value(built, "L"), Value(built, "C"), z, std::pow(10.0, level / 10),
                                high);
    }
    }
    return 0;
}

TEST(Build, AchievesTheClosedFormsAndNoOtherCombinationIsBetter) {
    using K = ClosedFormRow::Kind;
    const std::vector<ClosedFormRow> rows = {
        {{"162", 162, {{"R", "4.7e3"}, {"f", "1e3"}}}, K::TimeConstant},
        {{"163", 163, {{"C", "1e-8"}, {"f", "2e4"}}}, K::TimeConstant},
        {{"165", 165, {{"L", "0.1"}, {"f", "1e3"}}}, K::TimeConstant},
        {{"166", 166, {{"R", "50"}, {"f", "1e6"}}}, K::TimeConstant},
        {{"173", 173, {{"R", "4.7e3"}, {"f", "1e3"}}}, K::TimeConstant},
        {{"174", 174, {{"C", "1e-8"}, {"f", "2e4"}}}, K::TimeConstant},
        {{"176", 176, {{"R", "50"}, {"f", "1e6"}}}, K::TimeConstant},
        {{"177", 177, {{"L", "0.1"}, {"f", "1e3"}}}, K::TimeConstant},
        {{"158", 158, {{"L", "1e-3"}, {"f", "5e3"}}}, K::HighpassSection},
        {{"159", 159, {{"C", "1e-9"}, {"f", "1e6"}}}, K::HighpassSection},
        {{"160", 160, {{"Z", "50"}, {"f", "1e7"}}}, K::HighpassSection},
        {{"169", 169, {{"C", "1e-9"}, {"f", "1e6"}}}, K::LowpassSection},
        {{"170", 170, {{"L", "1e-3"}, {"f", "5e3"}}}, K::LowpassSection},
        {{"171", 171, {{"Z", "75"}, {"f", "1e8"}}}, K::LowpassSection},
        {{"171 at 2.4 GHz", 171, {{"Z", "50"}, {"f", "2.4e9"}}}, K::LowpassSection},
    };
    const PartSeries series;
    for (const ClosedFormRow& r : rows) {
        SCOPED_TRACE(r.row.name);
        const auto texts = CalculatedTexts(r.row);
        const BuiltCircuit built = BuildWithStandardParts(r.row.form, texts, series);
        ASSERT_TRUE(built.valid) << built.reason;
        const FilterCircuit& ideal = built.ideal.circuit;
        const double wanted = TextToNumber(FieldText(r.row.form, texts, "f"));
        const BuiltTarget* f = nullptr;
        const BuiltTarget* z = nullptr;
        for (const BuiltTarget& t : built.targets) (t.name == "f" ? f : z) = &t;
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f->achieved / ClosedForm(r.kind, ideal, built.built, wanted), 1, 1e-9);
        ASSERT_EQ(z != nullptr, r.row.form == 160 || r.row.form == 171);
        if (z != nullptr) {
            EXPECT_NEAR(z->achieved, std::sqrt(Value(built.built, "L") / Value(built.built, "C")),
                        1e-12);
        }

        // Every combination by the closed forms: none has a smaller largest
        // error than the one chosen.
        const double wantedZ = z != nullptr ? z->wanted : 0;
        auto objective = [&](const FilterCircuit& c) {
            double error = std::abs(ClosedForm(r.kind, ideal, c, wanted) - wanted) / wanted;
            if (z != nullptr) {
                const double achieved = std::sqrt(Value(c, "L") / Value(c, "C"));
                error = std::max(error, std::abs(achieved - wantedZ) / wantedZ);
            }
            return error;
        };
        const double chosen = objective(built.built);
        EXPECT_NEAR(built.largestError, chosen, 1e-9);
        std::vector<std::vector<double>> candidates;
        for (const BuiltPart& part : built.parts) {
            candidates.push_back(StandardCandidates(series.Of(part.kind), part.ideal));
        }
        std::size_t combinations = 1;
        for (const auto& c : candidates) combinations *= c.size();
        for (std::size_t i = 0; i < combinations; ++i) {
            FilterCircuit c = ideal;
            std::size_t rest = i;
            for (std::size_t p = 0; p < built.parts.size(); ++p) {
                for (CircuitArm& arm : c.arms) {
                    for (CircuitElement& e : arm.elements) {
                        if (built.parts[p].name == e.name)
                            e.value = candidates[p][rest % candidates[p].size()];
                    }
                }
                rest /= candidates[p].size();
            }
            EXPECT_GE(objective(c), chosen * (1 - 1e-9)) << "combination " << i;
        }
    }
}

TEST(Build, AchievedValuesComeFromTheCurveNotFromTheFormsFormula) {
    // Form 158 designs C for f = 1 / (2π √(LC)); its circuit between Z and Z
    // does not reach the ideal level at f·√(LC / L'C') once C is built.
    const auto texts = CalculatedTexts(158, {{"L", "1e-3"}, {"f", "5e3"}});
    const BuiltCircuit built = BuildWithStandardParts(158, texts, PartSeries{});
    ASSERT_TRUE(built.valid) << built.reason;
    const double l = Value(built.built, "L");
    const double c = Value(built.built, "C");
    const double formula = 1 / (2 * pi * std::sqrt(l * c));
    ASSERT_EQ(built.targets.size(), 1u);
    const double achieved = built.targets[0].achieved;
    EXPECT_GT(std::abs(achieved / formula - 1), 1e-5) << achieved << " " << formula;
    // The curve reaches the ideal level there, and not at the formula's.
    const double level = LevelDb(built.ideal.circuit, 5e3);
    EXPECT_NEAR(LevelDb(built.built, achieved), level, 1e-9);
    EXPECT_GT(std::abs(LevelDb(built.built, formula) - level), 1e-5);
}

TEST(Build, BandFormsHitTheirCentreAtThePeakOrNotchAndTheEdgesOnTheirSide) {
    for (const FormRow& row : EveryFormRows()) {
        if (!ComputesParts(row.form) || row.form < 179) continue;
        SCOPED_TRACE(row.name);
        const BuiltCircuit built = BuildWithStandardParts(row.form, CalculatedTexts(row), {});
        ASSERT_TRUE(built.valid) << built.reason;
        const FrequencyResponse response =
            ComputeResponse(built.built, built.ideal.marks, built.range);
        ASSERT_TRUE(response.extremum.has_value());
        const FrequencyResponse ideal =
            ComputeResponse(built.ideal.circuit, built.ideal.marks, built.range);
        for (const BuiltTarget& target : built.targets) {
            ASSERT_TRUE(std::isfinite(target.achieved)) << target.name;
            if (target.name == "fc") {
                EXPECT_EQ(target.achieved, response.extremum->point.frequency);
            } else {
                EXPECT_NEAR(LevelDb(built.built, target.achieved),
                            LevelDb(built.ideal.circuit, target.wanted), 1e-6)
                    << target.name;
                EXPECT_EQ(target.achieved > response.extremum->point.frequency,
                          target.wanted > ideal.extremum->point.frequency)
                    << target.name;
            }
            // Within a few per cent of what was asked, with E12 and E24 parts.
            EXPECT_LT(std::abs(target.achieved / target.wanted - 1), 0.2) << target.name;
        }
        EXPECT_GE(built.largestError, 0);
        EXPECT_TRUE(std::isfinite(built.curveDeviationDb));
    }
}

}  // namespace
