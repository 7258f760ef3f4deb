#include "response.h"

#include "registry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The scans that find the −3 dB points, the peak and the notch look at no
// fewer points than this per decade, however few the curve has.
constexpr double kScanPointsPerDecade = 100;

double Power(const FilterCircuit& circuit, double frequency) {
    return std::norm(TransferFunction(circuit, frequency));
}

std::vector<double> LogFrequencies(double from, double to, int points) {
    std::vector<double> frequencies(static_cast<std::size_t>(points));
    const double first = std::log(from);
    const double last = std::log(to);
    for (int i = 0; i < points; ++i) {
        const double share = points == 1 ? 0.0 : static_cast<double>(i) / (points - 1);
        frequencies[static_cast<std::size_t>(i)] = std::exp(first + (last - first) * share);
    }
    frequencies.front() = from;
    frequencies.back() = to;
    return frequencies;
}

struct Sample {
    double frequency;
    double power;  // |H|²
};

std::vector<Sample> Scan(const FilterCircuit& circuit, double from, double to, int atLeast) {
    const double decades = std::log10(to / from);
    const double wanted = std::ceil(decades * kScanPointsPerDecade) + 1;
    const int points = std::max(atLeast, static_cast<int>(std::min(wanted, double{kMaxResponsePoints})));
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(points));
    for (double frequency : LogFrequencies(from, to, points)) {
        samples.push_back({frequency, Power(circuit, frequency)});
    }
    return samples;
}

// The frequency in [low, high] where |H|² crosses `level`, by bisection,
// to the last bit; the power at `low` is on the other side from `high`'s.
double Crossing(const FilterCircuit& circuit, double low, double high, double level) {
    const bool lowBelow = Power(circuit, low) < level;
    for (int i = 0; i < 1100; ++i) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (Power(circuit, middle) < level) == lowBelow ? low = middle : high = middle;
    }
    return low + (high - low) / 2;
}

// The frequency in [low, high] where |H|² is highest (`highest`) or lowest,
// by golden section search.
double Extremum(const FilterCircuit& circuit, double low, double high, bool highest) {
    constexpr double kShare = 0.6180339887498949;  // (√5 − 1) / 2
    auto better = [highest](double a, double b) { return highest ? a > b : a < b; };
    double left = high - kShare * (high - low);
    double right = low + kShare * (high - low);
    double leftPower = Power(circuit, left);
    double rightPower = Power(circuit, right);
    for (int i = 0; i < 200 && high - low > 4 * std::numeric_limits<double>::epsilon() * high; ++i) {
        if (better(leftPower, rightPower)) {
            high = right;
            right = left;
            rightPower = leftPower;
            left = high - kShare * (high - low);
            leftPower = Power(circuit, left);
        } else {
            low = left;
            left = right;
            leftPower = rightPower;
            right = low + kShare * (high - low);
            rightPower = Power(circuit, right);
        }
    }
    return better(leftPower, rightPower) ? left : right;
}

// The sample index of the highest power, or of the deepest interior dip.
std::optional<std::size_t> FindExtremum(const std::vector<Sample>& samples, bool highest) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const bool interior = i > 0 && i + 1 < samples.size();
        if (!highest && !(interior && samples[i].power < samples[i - 1].power &&
                          samples[i].power <= samples[i + 1].power)) {
            continue;
        }
        if (!found || (highest ? samples[i].power > samples[*found].power
                               : samples[i].power < samples[*found].power)) {
            found = i;
        }
    }
    return found;
}

// The extremum refined between the neighbours of its sample.
double RefineExtremum(const FilterCircuit& circuit, const std::vector<Sample>& samples,
                      std::size_t index, bool highest) {
    if (index == 0 || index + 1 == samples.size()) return samples[index].frequency;
    return Extremum(circuit, samples[index - 1].frequency, samples[index + 1].frequency, highest);
}

// An arm of an inductor and a capacitor resonates: the circuit has a notch.
bool HasResonantArm(const FilterCircuit& circuit) {
    for (const CircuitArm& arm : circuit.arms) {
        auto has = [&arm](ElementKind kind) {
            return std::any_of(arm.elements.begin(), arm.elements.end(),
                               [kind](const CircuitElement& e) { return e.kind == kind; });
        };
        if (has(ElementKind::Inductor) && has(ElementKind::Capacitor)) return true;
    }
    return false;
}

std::string RangeProblem(const ResponseRange& range) {
    auto usable = [](double f) { return std::isfinite(f) && f > 0.0; };
    if (!usable(range.from)) return "the range must start at a finite frequency above 0 Hz";
    if (!usable(range.to)) return "the range must end at a finite frequency above 0 Hz";
    if (range.points < 1 || range.points > kMaxResponsePoints) {
        return "the curve takes 1 to " + std::to_string(kMaxResponsePoints) + " points";
    }
    if (range.points == 1 && range.from != range.to) {
        return "a curve of one point starts and ends at the same frequency";
    }
    if (range.points > 1 && !(range.from < range.to)) {
        return "the range must end above the frequency where it starts";
    }
    return {};
}

// A point the arithmetic followed: finite, or an exact zero of H.
bool Computed(const ResponsePoint& point) {
    const bool finite = std::isfinite(point.magnitudeDb) && std::isfinite(point.phaseDegrees) &&
                        std::isfinite(point.groupDelay);
    const bool exactZero = point.magnitudeDb == -std::numeric_limits<double>::infinity() &&
                           std::isnan(point.phaseDegrees) && std::isnan(point.groupDelay);
    return finite || exactZero;
}

}  // namespace

std::optional<ResponseRange> DefaultRange(std::span<const MarkedFrequency> marks, int points) {
    if (marks.empty()) return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(
        marks.begin(), marks.end(),
        [](const MarkedFrequency& a, const MarkedFrequency& b) { return a.frequency < b.frequency; });
    return ResponseRange{lowest->frequency / 100, highest->frequency * 100, points};
}

FrequencyResponse ComputeResponse(const FilterCircuit& circuit,
                                  std::span<const MarkedFrequency> marks,
                                  std::optional<ResponseRange> range) {
    FrequencyResponse response;
    response.circuit = circuit;
    const std::optional<ResponseRange> defaultRange = DefaultRange(marks);
    if (!range) range = defaultRange;
    if (!range) {
        response.noCurveReason = "there is no frequency above 0 Hz to draw the curve around";
        return response;
    }
    response.noCurveReason = RangeProblem(*range);
    if (!response.noCurveReason.empty()) return response;
    response.range = *range;

    response.points.reserve(static_cast<std::size_t>(range->points));
    for (double frequency : LogFrequencies(range->from, range->to, range->points)) {
        response.points.push_back(EvaluateResponse(circuit, frequency));
        if (!Computed(response.points.back())) {
            response.points.clear();
            response.noCurveReason = "the values lie beyond what double arithmetic can follow";
            return response;
        }
    }

    // The pass band level. A bandpass peaks where it peaks, in the range or
    // around the form's own frequencies.
    double reference = 0.0;
    std::optional<double> peak;
    switch (circuit.passband) {
    case Passband::Low:
    case Passband::Stop:
        reference = LimitGain(circuit, false);
        break;
    case Passband::High:
        reference = LimitGain(circuit, true);
        break;
    case Passband::Peak: {
        double from = range->from;
        double to = range->to;
        if (defaultRange && RangeProblem(*defaultRange).empty()) {
            from = std::min(from, defaultRange->from);
            to = std::max(to, defaultRange->to);
        }
        const std::vector<Sample> samples = Scan(circuit, from, to, 2);
        const std::size_t index = *FindExtremum(samples, true);
        peak = RefineExtremum(circuit, samples, index, true);
        reference = std::sqrt(Power(circuit, *peak));
        break;
    }
    }
    if (!(std::isfinite(reference) && reference > 0.0)) {
        response.points.clear();
        response.noCurveReason = "the values lie beyond what double arithmetic can follow";
        return response;
    }
    response.referenceDb = 20.0 * std::log10(reference);

    const std::vector<Sample> samples = Scan(circuit, range->from, range->to, range->points);
    const double halfPower = reference * reference / 2;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        if ((samples[i].power < halfPower) != (samples[i + 1].power < halfPower)) {
            const double frequency =
                Crossing(circuit, samples[i].frequency, samples[i + 1].frequency, halfPower);
            response.halfPowerPoints.push_back({"−3 dB", 0, EvaluateResponse(circuit, frequency)});
        }
    }

    if (circuit.passband != Passband::Peak &&
        (circuit.passband == Passband::Stop || HasResonantArm(circuit))) {
        if (const std::optional<std::size_t> index = FindExtremum(samples, false)) {
            const double frequency = RefineExtremum(circuit, samples, *index, false);
            response.extremum = ResponseMark{"notch", 0, EvaluateResponse(circuit, frequency)};
        }
    }
    if (peak && *peak >= range->from && *peak <= range->to) {
        response.extremum = ResponseMark{"peak", 0, EvaluateResponse(circuit, *peak)};
    }

    for (const MarkedFrequency& mark : marks) {
        if (mark.frequency >= range->from && mark.frequency <= range->to) {
            response.marks.push_back(
                {mark.label, mark.controlId, EvaluateResponse(circuit, mark.frequency)});
        }
    }
    std::sort(response.marks.begin(), response.marks.end(),
              [](const ResponseMark& a, const ResponseMark& b) {
                  return a.point.frequency < b.point.frequency;
              });
    response.hasCurve = true;
    return response;
}

FrequencyResponse FormResponse(unsigned form, FieldTexts texts, std::optional<ResponseRange> range) {
    const FormCircuit built = BuildFormCircuit(form, texts);
    if (!built.valid) {
        FrequencyResponse response;
        response.family = built.family;
        response.noCurveReason = built.reason;
        return response;
    }
    FrequencyResponse response = ComputeResponse(built.circuit, built.marks, range);
    response.family = built.family;
    return response;
}

std::vector<std::pair<int, CString>> ReadFieldTexts(const CDialog& form) {
    std::vector<std::pair<int, CString>> texts;
    const FormInfo* info = FindForm(form.GetTemplateId());
    if (info == nullptr || !HasFrequencyResponse(info->number)) return texts;
    for (const FormField& field : info->fields) {
        CString text;
        form.GetDlgItemText(field.controlId, text);
        texts.emplace_back(field.controlId, std::move(text));
    }
    return texts;
}

FrequencyResponse FormResponse(const CDialog& form, std::optional<ResponseRange> range) {
    const std::vector<std::pair<int, CString>> texts = ReadFieldTexts(form);
    return FormResponse(form.GetTemplateId(), texts, range);
}
