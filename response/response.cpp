#include "response/response.h"

#include "forms/registry.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The scans that find the −3 dB points, the peak and the notch look at no
// fewer points than this per decade, however few the curve has.
constexpr double kScanPointsPerDecade = 100;

// 10^k, the double nearest to it.
double PowerOfTen(int k) { return TextToNumber("1e" + std::to_string(k)); }

std::vector<double> LogFrequencies(double from, double to, int points) {
    std::vector<double> frequencies(static_cast<std::size_t>(points));
    const ResponseRange range{from, to, points};
    for (int i = 0; i < points; ++i)
        frequencies[static_cast<std::size_t>(i)] = ResponseFrequency(range, i);
    // Rounding never takes a point outside the range or before the one
    // ahead of it.
    for (std::size_t i = 1; i < frequencies.size(); ++i) {
        frequencies[i] = std::clamp(frequencies[i], frequencies[i - 1], to);
    }
    return frequencies;
}

struct Sample {
    double frequency;
    double level;  // 20 log10 |H|, in dB
};

// The level at no fewer than kScanPointsPerDecade frequencies per decade from
// `from` to `to`, and at `atLeast` in all, and at the `extra` frequencies
// that lie there (the form's own ones: a narrow band between two of the
// others is still seen), lowest first.
std::vector<Sample> Scan(const FilterCircuit& circuit, double from, double to, int atLeast,
                         std::span<const double> extra) {
    const double decades = std::log10(to / from);
    const double wanted = std::ceil(decades * kScanPointsPerDecade) + 1;
    const int points =
        std::max(atLeast, static_cast<int>(std::min(wanted, double{kMaxResponsePoints})));
    std::vector<double> frequencies = LogFrequencies(from, to, points);
    for (double frequency : extra) {
        if (frequency > from && frequency < to) frequencies.push_back(frequency);
    }
    std::sort(frequencies.begin(), frequencies.end());
    std::vector<Sample> samples;
    samples.reserve(frequencies.size());
    for (double frequency : frequencies)
        samples.push_back({frequency, LevelDb(circuit, frequency)});
    return samples;
}

// The frequency in [low, high] where the level crosses `level` dB, by
// bisection, to the last bit; the level at `low` is on the other side from
// `high`'s.
double Crossing(const FilterCircuit& circuit, double low, double high, double level) {
    const bool lowBelow = LevelDb(circuit, low) < level;
    for (int i = 0; i < 1100; ++i) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (LevelDb(circuit, middle) < level) == lowBelow ? low = middle : high = middle;
    }
    return low + (high - low) / 2;
}

// The frequency in [low, high] where |H| stops rising and starts falling
// (`highest`) or the other way round, by bisection on the sign of its slope;
// the slope at `low` and at `high` must have those signs.
double Extremum(const FilterCircuit& circuit, double low, double high, bool highest) {
    for (int i = 0; i < 1100; ++i) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (MagnitudeSlope(circuit, middle) > 0.0) == highest ? low = middle : high = middle;
    }
    return low + (high - low) / 2;
}

// The sample index of the highest level, or of the deepest interior dip.
std::optional<std::size_t> FindExtremum(const std::vector<Sample>& samples, bool highest) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const bool interior = i > 0 && i + 1 < samples.size();
        if (!highest && !(interior && samples[i].level < samples[i - 1].level &&
                          samples[i].level <= samples[i + 1].level)) {
            continue;
        }
        if (!found || (highest ? samples[i].level > samples[*found].level
                               : samples[i].level < samples[*found].level)) {
            found = i;
        }
    }
    return found;
}

// The extremum refined between the nearest samples on either side where
// the slope has the sign it has before and after the extremum; the sample
// itself where there are none close by.
double RefineExtremum(const FilterCircuit& circuit, const std::vector<Sample>& samples,
                      std::size_t index, bool highest) {
    constexpr std::size_t kSteps = 3;
    auto rising = [&](std::size_t i) {
        return MagnitudeSlope(circuit, samples[i].frequency) > 0.0;
    };
    auto falling = [&](std::size_t i) {
        return MagnitudeSlope(circuit, samples[i].frequency) < 0.0;
    };
    auto before = [&](std::size_t i) { return highest ? rising(i) : falling(i); };
    auto after = [&](std::size_t i) { return highest ? falling(i) : rising(i); };
    std::size_t low = index;
    while (low > 0 && index - low < kSteps && (low == index || !before(low))) --low;
    std::size_t high = index;
    while (high + 1 < samples.size() && high - index < kSteps && (high == index || !after(high)))
        ++high;
    if (low == index || high == index || !before(low) || !after(high))
        return samples[index].frequency;
    return Extremum(circuit, samples[low].frequency, samples[high].frequency, highest);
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
    if (point.magnitudeDb == -std::numeric_limits<double>::infinity()) {
        return !point.phaseDegrees && !point.groupDelay;
    }
    return std::isfinite(point.magnitudeDb) && point.phaseDegrees &&
           std::isfinite(*point.phaseDegrees) && point.groupDelay &&
           std::isfinite(*point.groupDelay);
}

constexpr const char* kBeyondDoubles = "the values lie beyond what double arithmetic can follow";

// The curve's points on the log axis of the range; nothing where the
// arithmetic cannot follow one of them.
std::optional<std::vector<ResponsePoint>> CurvePoints(const FilterCircuit& circuit,
                                                      const ResponseRange& range) {
    std::vector<ResponsePoint> points;
    points.reserve(static_cast<std::size_t>(range.points));
    for (double frequency : LogFrequencies(range.from, range.to, range.points)) {
        points.push_back(EvaluateResponse(circuit, frequency));
        if (!Computed(points.back())) return std::nullopt;
    }
    return points;
}

// The pass band's level in dB and, for a bandpass, the frequency of its
// peak.
struct PassbandLevel {
    double referenceDb;
    std::optional<double> peak;
};

// The limit at the passing end; a bandpass peaks where it peaks, in the
// range or around the form's own frequencies (`own`). Nothing where the
// level is not finite.
std::optional<PassbandLevel> FindPassbandLevel(const FilterCircuit& circuit,
                                               const ResponseRange& range,
                                               const std::optional<ResponseRange>& defaultRange,
                                               std::span<const double> own) {
    PassbandLevel level{0.0, std::nullopt};
    switch (circuit.passband) {
    case Passband::Low:
    case Passband::Stop: level.referenceDb = 20.0 * std::log10(LimitGain(circuit, false)); break;
    case Passband::High: level.referenceDb = 20.0 * std::log10(LimitGain(circuit, true)); break;
    case Passband::Peak: {
        double from = range.from;
        double to = range.to;
        if (defaultRange && RangeProblem(*defaultRange).empty()) {
            from = std::min(from, defaultRange->from);
            to = std::max(to, defaultRange->to);
        }
        const std::vector<Sample> samples = Scan(circuit, from, to, 2, own);
        level.peak = RefineExtremum(circuit, samples, *FindExtremum(samples, true), true);
        level.referenceDb = LevelDb(circuit, *level.peak);
        break;
    }
    }
    if (!std::isfinite(level.referenceDb)) return std::nullopt;
    return level;
}

// The notch of a band-stop, or of a circuit with a resonating arm that is
// no bandpass: the deepest dip of the scan, refined.
std::optional<double> FindNotch(const FilterCircuit& circuit, const std::vector<Sample>& samples) {
    if (circuit.passband == Passband::Peak) return std::nullopt;
    if (circuit.passband != Passband::Stop && !HasResonantArm(circuit)) return std::nullopt;
    const std::optional<std::size_t> index = FindExtremum(samples, false);
    if (!index) return std::nullopt;
    return RefineExtremum(circuit, samples, *index, false);
}

// A sample more, where the frequencies keep their order.
void InsertSample(std::vector<Sample>& samples, const Sample& sample) {
    samples.insert(std::upper_bound(
                       samples.begin(), samples.end(), sample,
                       [](const Sample& a, const Sample& b) { return a.frequency < b.frequency; }),
                   sample);
}

// Where the scan crosses half the pass band's power, each crossing refined
// between its two samples, lowest first.
std::vector<ResponseMark> HalfPowerPoints(const FilterCircuit& circuit,
                                          const std::vector<Sample>& samples, double referenceDb) {
    std::vector<ResponseMark> points;
    const double halfPowerDb = referenceDb - kHalfPowerDb;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        if ((samples[i].level < halfPowerDb) != (samples[i + 1].level < halfPowerDb)) {
            const double frequency =
                Crossing(circuit, samples[i].frequency, samples[i + 1].frequency, halfPowerDb);
            points.push_back(
                {"−3 dB", 0, MarkKind::HalfPower, EvaluateResponse(circuit, frequency)});
        }
    }
    return points;
}

// The form's own frequencies within the range, lowest first.
std::vector<ResponseMark> MarksInRange(const FilterCircuit& circuit,
                                       std::span<const MarkedFrequency> marks,
                                       const ResponseRange& range) {
    std::vector<ResponseMark> inRange;
    for (const MarkedFrequency& mark : marks) {
        if (mark.frequency >= range.from && mark.frequency <= range.to) {
            inRange.push_back({mark.label, mark.controlId, MarkKind::FormFrequency,
                               EvaluateResponse(circuit, mark.frequency)});
        }
    }
    std::sort(inRange.begin(), inRange.end(), [](const ResponseMark& a, const ResponseMark& b) {
        return a.point.frequency < b.point.frequency;
    });
    return inRange;
}

}  // namespace

double ResponseFrequency(const ResponseRange& range, int index) {
    if (index <= 0) return range.from;
    if (index >= range.points - 1) return range.to;
    // D decades from log10(from) on: the ratio's logarithm where the ratio
    // is a double, which is exact for whole decades.
    const double ratio = range.to / range.from;
    const double decades = std::isfinite(ratio) && ratio >= std::numeric_limits<double>::min()
                               ? std::log10(ratio)
                               : std::log10(range.to) - std::log10(range.from);
    const double start = std::log10(range.from);
    // How far the logarithm of a point may lie from its true value.
    const double slack =
        8 * std::numeric_limits<double>::epsilon() * (std::abs(start) + std::abs(decades) + 1);
    // i D / (points - 1) decades above `from`: whole where it divides.
    const double exponent = decades * index / (range.points - 1);
    const double logarithm = start + exponent;
    const double power = std::round(logarithm);
    return std::abs(logarithm - power) <= slack ? PowerOfTen(static_cast<int>(power))
                                                : range.from * std::pow(10.0, exponent);
}

std::optional<ResponseRange> DefaultRange(std::span<const MarkedFrequency> marks, int points) {
    if (marks.empty()) return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(
        marks.begin(), marks.end(), [](const MarkedFrequency& a, const MarkedFrequency& b) {
            return a.frequency < b.frequency;
        });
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

    std::optional<std::vector<ResponsePoint>> points = CurvePoints(circuit, *range);
    std::vector<double> own;
    for (const MarkedFrequency& mark : marks) own.push_back(mark.frequency);
    const std::optional<PassbandLevel> level =
        points ? FindPassbandLevel(circuit, *range, defaultRange, own) : std::nullopt;
    if (!level) {
        response.noCurveReason = kBeyondDoubles;
        return response;
    }
    response.points = std::move(*points);
    response.referenceDb = level->referenceDb;

    std::vector<Sample> samples = Scan(circuit, range->from, range->to, range->points, own);
    const std::optional<double> extremum = level->peak ? level->peak : FindNotch(circuit, samples);
    if (extremum && *extremum >= range->from && *extremum <= range->to) {
        response.extremum = ResponseMark{level->peak ? "peak" : "notch", 0, MarkKind::Extremum,
                                         EvaluateResponse(circuit, *extremum)};
        InsertSample(samples, {*extremum, LevelDb(circuit, *extremum)});
    }
    response.halfPowerPoints = HalfPowerPoints(circuit, samples, level->referenceDb);
    response.marks = MarksInRange(circuit, marks, *range);
    response.hasCurve = true;
    return response;
}

FrequencyResponse FormResponse(unsigned form, FieldTexts texts,
                               std::optional<ResponseRange> range) {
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
