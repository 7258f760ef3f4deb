/*
 * Chooses standard values for the parts a filter form computes, by trying each combination of
 * nearby series members. BuildWithStandardParts drives the work: it rebuilds the ideal circuit
 * from the form's texts, gets candidates per part from StandardCandidates, and turns the given
 * frequencies into goals measured on the ideal curve. Each combination is then judged by Achieve,
 * which finds where the built circuit meets a goal, and by Deviation, which compares the curves.
 * The worst relative error of the goals decides, and the curve only breaks ties. BuiltCircuitCsv
 * and BuildStatusText put the result into words.
 */
#include "response/build.h"

#include "forms/registry.h"
#include "forms/runner.h"
#include "numbers/numbers.h"
#include "values/readout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kFloorBelowPeakDb = 120;

// The forms given Z whose Z is √(L/C).
bool TargetsImpedance(unsigned form) { return form == 160 || form == 171; }

bool IsFrequencyField(std::string_view name) {
    return name == "f" || name == "f1" || name == "fb" || name == "fc" || name == "fl" ||
           name == "fu";
}

// Where the ideal circuit has its peak or notch.
bool IsExtremumField(std::string_view name) { return name == "fc" || name == "f1"; }

// The member next to a standard value, above or below it.
std::optional<double> NextMember(ESeries series, double member, bool above) {
    // Steps a ten-millionth past the member, so that the lookup falls between it and the neighbour
    // wanted. In E12, 4.7 upwards looks up 4.70000047 and finds 5.6; downwards it finds 3.9.
    const std::optional<StandardNeighbours> n =
        FindStandardValues(series, member * (above ? 1 + 1e-7 : 1 - 1e-7));
    if (!n) return std::nullopt;
    return above ? n->above.number : n->below.number;
}

// What the ideal circuit asks of one given frequency.
struct FrequencyGoal {
    double wanted;
    bool atExtremum;
    double level;                      // the ideal circuit's level there
    std::optional<bool> aboveExtreme;  // on which side of the ideal peak or notch
};

FrequencyGoal Goal(const FilterCircuit& ideal, const FrequencyResponse& idealResponse,
                   double wanted, bool atExtremum) {
    // The goal's level is read off the ideal circuit at the given frequency, so no fixed figure
    // such as -3 dB is assumed for a border.
    FrequencyGoal goal{wanted, atExtremum, LevelDb(ideal, wanted), std::nullopt};
    // The side is remembered because a curve with a peak or notch can pass the same level on both
    // sides of it. It stays empty when the ideal curve has no extremum.
    if (idealResponse.extremum)
        goal.aboveExtreme = wanted > idealResponse.extremum->point.frequency;
    return goal;
}

// The frequency in [low, high] where the level crosses `level`, by
// bisection to the last bit.
double Crossing(const FilterCircuit& circuit, double low, double high, double level) {
    // Remembering on which side `low` starts makes the search work for rising and falling curves
    // alike. The caller must pass ends that lie on opposite sides of the level.
    const bool lowBelow = LevelDb(circuit, low) < level;
    for (int i = 0; i < 1100; ++i) {
        const double middle = low + (high - low) / 2;
        // Stops once no double lies between the two ends; the loop count is only an upper bound.
        if (middle <= low || middle >= high) break;
        (LevelDb(circuit, middle) < level) == lowBelow ? low = middle : high = middle;
    }
    return low + (high - low) / 2;
}

// Finds the frequency at which the built circuit does what the ideal one does at the wanted
// frequency: its own extremum, or the nearest crossing of the goal's level. NaN means there is no
// curve, no extremum or no crossing.
double Achieve(const FilterCircuit& built, const FrequencyResponse& builtResponse,
               const FrequencyGoal& goal) {
    if (!builtResponse.hasCurve) return kNaN;
    if (goal.atExtremum) {
        return builtResponse.extremum ? builtResponse.extremum->point.frequency : kNaN;
    }
    double from = builtResponse.range.from;
    double to = builtResponse.range.to;
    // Tests whether a side is known, not which one it is. The split is at the built circuit's
    // extremum, since its peak has moved: for a goal below the ideal peak, the search ends at the
    // built peak.
    if (goal.aboveExtreme && builtResponse.extremum) {
        const double extreme = builtResponse.extremum->point.frequency;
        (*goal.aboveExtreme ? from : to) = extreme;
    }
    const std::vector<ResponsePoint>& points = builtResponse.points;
    double best = kNaN;
    // Nearness is by ratio, as on the log axis. For 1000 Hz wanted, 1800 beats 500, because a
    // factor of 1.8 is less than a factor of 2.
    auto consider = [&](double frequency) {
        if (std::isnan(best) ||
            std::abs(std::log(frequency / goal.wanted)) < std::abs(std::log(best / goal.wanted)))
            best = frequency;
    };
    // The level at a point of the curve is the curve's; at an end of the
    // side that falls between two points, computed there.
    auto level = [&](std::size_t i, double frequency) {
        return frequency == points[i].frequency ? points[i].magnitudeDb : LevelDb(built, frequency);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Segments outside the chosen side are skipped, and those that straddle its end are
        // clipped to it.
        if (points[i + 1].frequency < from || points[i].frequency > to) continue;
        const double low = std::max(points[i].frequency, from);
        const double high = std::min(points[i + 1].frequency, to);
        if (!(low < high)) continue;
        const double a = level(i, low) - goal.level;
        const double b = level(i + 1, high) - goal.level;
        // An exact hit at an end is taken as it is; bisection runs only when the level lies
        // strictly between the two ends.
        if (a == 0) consider(low);
        if (b == 0) consider(high);
        if ((a < 0) != (b < 0) && a != 0 && b != 0) {
            consider(Crossing(built, low, high, goal.level));
        }
    }
    return best;
}

std::vector<double> Levels(const FrequencyResponse& response) {
    std::vector<double> levels;
    levels.reserve(response.points.size());
    for (const ResponsePoint& point : response.points) levels.push_back(point.magnitudeDb);
    return levels;
}

// Gives the largest difference in dB, point by point, so both lists must be sampled at the same
// frequencies. Levels more than 120 dB below the ideal peak are raised to that floor first, or a
// deep notch would outweigh everything: with a peak at 0 dB, an ideal of minus infinity against a
// built -90 counts as 30.
double Deviation(const std::vector<double>& ideal, const std::vector<double>& built) {
    double highest = -kInfinity;
    for (double level : ideal) highest = std::max(highest, level);
    const double floor = highest - kFloorBelowPeakDb;
    double largest = 0;
    for (std::size_t i = 0; i < ideal.size() && i < built.size(); ++i) {
        // The level must stay the first argument of std::max: a NaN there comes through and makes
        // the deviation infinite, whereas in second place it would be replaced by the floor.
        const double d = std::abs(std::max(built[i], floor) - std::max(ideal[i], floor));
        if (std::isnan(d)) return kInfinity;
        largest = std::max(largest, d);
    }
    return largest;
}

const CircuitElement* FindElement(const FilterCircuit& circuit, std::string_view name) {
    for (const CircuitArm& arm : circuit.arms) {
        for (const CircuitElement& element : arm.elements) {
            if (name == element.name) return &element;
        }
    }
    return nullptr;
}

// The cast is sound because the circuit passed in is not const. The pointer refers into that
// circuit and lasts no longer than its elements.
CircuitElement* FindElement(FilterCircuit& circuit, std::string_view name) {
    return const_cast<CircuitElement*>(
        FindElement(static_cast<const FilterCircuit&>(circuit), name));
}

// The view refers to the caller's texts, so it is copied into a string wherever it is kept. A
// control without a text gives an empty view.
std::string_view TextOf(FieldTexts texts, int controlId) {
    for (const auto& [id, text] : texts) {
        if (id == controlId) return text.View();
    }
    return {};
}

}  // namespace

ESeries PartSeries::Of(ElementKind kind) const {
    switch (kind) {
    case ElementKind::Inductor: return inductor;
    case ElementKind::Capacitor: return capacitor;
    case ElementKind::Resistor: return resistor;
    }
    return resistor;
}

bool ComputesParts(unsigned form) {
    const FormInfo* info = FindForm(form);
    if (info == nullptr || !HasFrequencyResponse(form)) return false;
    // An output that is an element of the circuit: every element has a
    // symbol of L, C or R and a digit at most.
    for (const FormField& field : SplitFields(*info).outputs) {
        const std::string_view name = field.name;
        if (!name.empty() && (name[0] == 'L' || name[0] == 'C' || name[0] == 'R') &&
            name.size() <= 2)
            return true;
    }
    return false;
}

// Returns up to four members in ascending order, two on each side of the value: for 5.0 in E12
// these are 3.9, 4.7, 5.6 and 6.8. It is empty when the value has no standard neighbours.
std::vector<double> StandardCandidates(ESeries series, double value) {
    const std::optional<StandardNeighbours> n = FindStandardValues(series, value);
    if (!n) return {};
    const double below = n->below.number;
    // For a value that is itself a member, `below` stands for that member, so the one above has to
    // be looked up. 4.7 in E12 thus gives the same four candidates as 5.0.
    std::optional<double> above =
        n->IsMember() ? NextMember(series, below, true) : std::optional(n->above.number);
    std::vector<double> candidates;
    if (const std::optional<double> lower = NextMember(series, below, false)) {
        candidates.push_back(*lower);
    }
    candidates.push_back(below);
    if (above) {
        candidates.push_back(*above);
        if (const std::optional<double> higher = NextMember(series, *above, true)) {
            candidates.push_back(*higher);
        }
    }
    return candidates;
}

// Does for a single frequency what the search in BuildWithStandardParts does for each goal, with
// both responses computed from the same marks and range.
double AchievedFrequency(const FilterCircuit& ideal, const FilterCircuit& built,
                         std::span<const MarkedFrequency> marks, const ResponseRange& range,
                         double wanted, bool atExtremum) {
    const FrequencyResponse idealResponse = ComputeResponse(ideal, marks, range);
    const FrequencyResponse builtResponse = ComputeResponse(built, marks, range);
    return Achieve(built, builtResponse, Goal(ideal, idealResponse, wanted, atExtremum));
}

double CurveDeviationDb(const FilterCircuit& ideal, const FilterCircuit& built,
                        const ResponseRange& range) {
    return Deviation(Levels(ComputeResponse(ideal, {}, range)),
                     Levels(ComputeResponse(built, {}, range)));
}

std::string PercentText(double relative) {
    if (!std::isfinite(relative)) return {};
    // Rounds to whole hundredths of a per cent before splitting off the digits: 0.01234 becomes
    // 123 and then "+1.23". Testing for 0 after the rounding keeps a tiny negative value from
    // reading "-0.00".
    const double hundredths = std::round(std::abs(relative) * 10000);
    if (hundredths == 0) return "0.00";
    const auto whole = static_cast<unsigned long long>(hundredths);
    const unsigned fraction = static_cast<unsigned>(whole % 100);
    return std::string(relative < 0 ? "-" : "+") + std::to_string(whole / 100) + "." +
           (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

// Each failed precondition returns early with `valid` not set and `reason` filled, so callers must
// check `valid` before using the parts or targets.
BuiltCircuit BuildWithStandardParts(unsigned form, FieldTexts texts, const PartSeries& series) {
    BuiltCircuit result;
    const FormInfo* info = FindForm(form);
    if (info == nullptr || !HasFrequencyResponse(form)) {
        result.reason = "form " + std::to_string(form) + " designs no filter";
        return result;
    }
    if (!ComputesParts(form)) {
        result.reason = "form " + std::to_string(form) +
                        " computes no part, so there is nothing to build with standard parts";
        return result;
    }
    result.ideal = BuildFormCircuit(form, texts);
    if (!result.ideal.valid) {
        result.reason = result.ideal.reason;
        return result;
    }
    const FilterCircuit& ideal = result.ideal.circuit;
    const std::optional<ResponseRange> range = DefaultRange(result.ideal.marks);
    if (!range) {
        result.reason = "the form has no frequency to build for";
        return result;
    }
    result.range = *range;
    const FormFields fields = SplitFields(*info);

    // The computed parts and their candidates.
    std::vector<std::vector<double>> candidates;
    for (const FormField& field : fields.outputs) {
        const CircuitElement* element = FindElement(ideal, field.name);
        // An output that is no element of the circuit is only a result and is not varied.
        if (element == nullptr) continue;
        std::vector<double> values = StandardCandidates(series.Of(element->kind), element->value);
        if (values.empty()) {
            result.reason = std::string(field.name) + " has no standard value";
            return result;
        }
        // Parts and candidates are appended together and must keep the same order, since the
        // search pairs them by index. The built value and its texts are filled in after the
        // search.
        result.parts.push_back({field.name,
                                element->kind,
                                element->value,
                                std::string(TextOf(texts, field.controlId)),
                                0,
                                {},
                                {}});
        candidates.push_back(std::move(values));
    }

    // What the form was given.
    const FrequencyResponse idealResponse = ComputeResponse(ideal, result.ideal.marks, *range);
    if (!idealResponse.hasCurve) {
        result.reason = idealResponse.noCurveReason;
        return result;
    }
    std::vector<FrequencyGoal> goals;
    for (const FormField& field : fields.inputs) {
        const bool frequency = IsFrequencyField(field.name);
        const bool impedance = TargetsImpedance(form) && std::string_view(field.name) == "Z";
        if (!frequency && !impedance) continue;
        const double wanted = TextToNumber(TextOf(texts, field.controlId));
        if (!std::isfinite(wanted) || !(wanted > 0)) {
            result.reason = std::string(field.name) + " is not a number above 0";
            return result;
        }
        result.targets.push_back(
            {field.name, field.controlId, wanted, NumberToText(wanted), kNaN, {}, {}});
        // A NaN level marks an impedance goal, which has no place on the curve; the search tests
        // for it to choose how to measure.
        goals.push_back(frequency ? Goal(ideal, idealResponse, wanted, IsExtremumField(field.name))
                                  : FrequencyGoal{wanted, false, kNaN, std::nullopt});
    }

    const std::vector<double> idealLevels = Levels(idealResponse);
    // With up to four candidates per part, three parts make at most 64 combinations, each needing
    // a full response.
    std::size_t combinations = 1;
    for (const auto& values : candidates) combinations *= values.size();
    double bestError = kInfinity;
    double bestDeviation = kInfinity;
    std::vector<double> bestAchieved;
    bool found = false;
    std::vector<double> achieved(goals.size());
    for (std::size_t combination = 0; combination < combinations; ++combination) {
        // Starting from a copy of the ideal circuit keeps the elements that the form was given at
        // their own values.
        FilterCircuit built = ideal;
        std::size_t rest = combination;
        // Reads the combination number as digits, one per part, the last part changing fastest.
        // With two parts of four candidates, 6 means index 2 for the second part and index 1 for
        // the first.
        for (std::size_t p = candidates.size(); p-- > 0;) {
            const std::vector<double>& values = candidates[p];
            FindElement(built, result.parts[p].name)->value = values[rest % values.size()];
            rest /= values.size();
        }
        const FrequencyResponse response = ComputeResponse(built, result.ideal.marks, *range);
        double error = 0;
        for (std::size_t t = 0; t < goals.size(); ++t) {
            if (std::isnan(goals[t].level)) {
                // Z is √(L/C), so 1 mH and 100 nF give 100 Ohms. A form added to TargetsImpedance
                // must have circuit elements named "L" and "C".
                const CircuitElement* l = FindElement(built, "L");
                const CircuitElement* c = FindElement(built, "C");
                achieved[t] = std::sqrt(l->value / c->value);
            } else {
                achieved[t] = Achieve(built, response, goals[t]);
            }
            const double relative = std::abs(achieved[t] - goals[t].wanted) / goals[t].wanted;
            // A goal that is not reached counts as an infinite error; std::max would otherwise
            // drop the NaN and the combination would look better than it is.
            error = std::max(error, std::isnan(relative) ? kInfinity : relative);
        }
        // Checked before the curves are compared, which saves that work for combinations already
        // beaten. Without any goal every error is 0 and the curve alone decides.
        if (found && error > bestError) continue;
        const double deviation = Deviation(idealLevels, Levels(response));
        // On a full tie the earlier combination stays. `found` lets the first one in even when its
        // error and deviation are infinite, so there is a built circuit after the loop in any
        // case.
        if (found && error == bestError && !(deviation < bestDeviation)) continue;
        found = true;
        bestError = error;
        bestDeviation = deviation;
        bestAchieved = achieved;
        result.built = built;
    }

    for (BuiltPart& part : result.parts) {
        part.built = FindElement(result.built, part.name)->value;
        part.builtText = NumberToText(part.built);
        // Positive when the standard part is larger than the ideal one.
        part.deviation = PercentText((part.built - part.ideal) / part.ideal);
    }
    for (std::size_t t = 0; t < result.targets.size(); ++t) {
        BuiltTarget& target = result.targets[t];
        target.achieved = bestAchieved[t];
        target.achievedText = std::isnan(target.achieved) ? "" : NumberToText(target.achieved);
        target.error = PercentText((target.achieved - target.wanted) / target.wanted);
    }
    result.largestError = bestError;
    result.curveDeviationDb = bestDeviation;
    // Set even if a target was missed; that shows as a NaN `achieved`, empty texts and an infinite
    // `largestError`.
    result.valid = true;
    return result;
}

std::string BuiltCircuitCsv(const BuiltCircuit& built) {
    // Parts and targets share the five columns: for a target, "ideal" holds the wanted value,
    // "built" the achieved one and "deviation_percent" its error.
    std::string text = "kind,name,ideal,built,deviation_percent\n";
    for (const BuiltPart& part : built.parts) {
        text += "part," + part.name + ',' + part.idealText + ',' + part.builtText + ',' +
                part.deviation + '\n';
    }
    for (const BuiltTarget& target : built.targets) {
        text += "target," + target.name + ',' + target.wantedText + ',' + target.achievedText +
                ',' + target.error + '\n';
    }
    return text;
}

std::string BuildStatusText(const BuiltCircuit& built) {
    if (!built.valid) return "Nothing to build: " + built.reason;
    std::string largest = PercentText(built.largestError);
    // The largest error is a magnitude, so the plus sign goes: 0.0213 reads "2.13 %". An infinite
    // error gives an empty text, which is how a missed target is recognised here.
    if (largest.starts_with('+')) largest.erase(0, 1);
    return "Largest error of the targets: " +
           (largest.empty() ? std::string("a target is not reached") : largest + " %");
}
