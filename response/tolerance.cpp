#include "response/tolerance.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The toleranced parts of a circuit, in the ladder's order.
std::vector<std::pair<std::size_t, std::size_t>> TolerancedParts(const FilterCircuit& circuit,
                                                                 const Tolerances& tolerances) {
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    for (std::size_t a = 0; a < circuit.arms.size(); ++a) {
        for (std::size_t e = 0; e < circuit.arms[a].elements.size(); ++e) {
            if (tolerances.Of(circuit.arms[a].elements[e].kind) > 0) parts.emplace_back(a, e);
        }
    }
    return parts;
}

using Complex = std::complex<double>;

Complex ElementImpedance(const CircuitElement& element, Complex s) {
    const double loss = element.kind == ElementKind::Resistor ? 0 : element.seriesResistance;
    switch (element.kind) {
    case ElementKind::Resistor: return element.value;
    case ElementKind::Inductor: return loss + s * element.value;
    case ElementKind::Capacitor: return loss + 1.0 / (s * element.value);
    }
    return 0;
}

Complex ElementAdmittance(const CircuitElement& element, Complex s) {
    if (element.kind != ElementKind::Resistor && element.seriesResistance > 0)
        return 1.0 / ElementImpedance(element, s);
    switch (element.kind) {
    case ElementKind::Resistor: return 1.0 / element.value;
    case ElementKind::Inductor: return 1.0 / (s * element.value);
    case ElementKind::Capacitor: return s * element.value;
    }
    return 0;
}

}  // namespace

double BandLevelDb(const FilterCircuit& circuit, double frequency) {
    // The ladder on plain doubles, walked from the load back to the source
    // as circuit.cpp does; where a number leaves the normal doubles,
    // LevelDb's scaled arithmetic answers instead.
    const Complex s(0.0, 2.0 * std::numbers::pi * frequency);
    const double load = circuit.loadResistance
                            ? *circuit.loadResistance
                            : (circuit.portImpedance > 0 ? circuit.portImpedance
                                                         : std::numeric_limits<double>::infinity());
    Complex voltage = 1.0;
    Complex current = std::isinf(load) ? 0.0 : 1.0 / load;
    for (auto arm = circuit.arms.rbegin(); arm != circuit.arms.rend(); ++arm) {
        const bool sumsImpedances = arm->join == ArmJoin::Series;
        Complex sum = 0.0;
        for (const CircuitElement& element : arm->elements) {
            sum += sumsImpedances ? ElementImpedance(element, s) : ElementAdmittance(element, s);
        }
        Complex x = sum;
        if (sumsImpedances != (arm->place == ArmPlace::Series)) {
            if (sum == Complex(0.0, 0.0)) return -std::numeric_limits<double>::infinity();
            x = 1.0 / sum;
        }
        if (arm->place == ArmPlace::Shunt) {
            current += voltage * x;
        } else {
            voltage += current * x;
        }
    }
    const double source = circuit.sourceResistance.value_or(circuit.portImpedance);
    const double magnitude = std::abs(voltage + current * source);
    if (!std::isnormal(magnitude) || magnitude > 1e300 || magnitude < 1e-300)
        return LevelDb(circuit, frequency);
    const double gain = circuit.portImpedance > 0 ? 2.0 : 1.0;
    return 20.0 * std::log10(gain / magnitude);
}

std::uint64_t SplitMix64::Next() {
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

Xoshiro256StarStar::Xoshiro256StarStar(std::uint64_t seed) {
    SplitMix64 seeder(seed);
    for (std::uint64_t& word : m_state) word = seeder.Next();
}

std::uint64_t Xoshiro256StarStar::Next() {
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

double Xoshiro256StarStar::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

double Tolerances::Of(ElementKind kind) const {
    switch (kind) {
    case ElementKind::Resistor: return resistor;
    case ElementKind::Inductor: return inductor;
    case ElementKind::Capacitor: return capacitor;
    }
    return 0;
}

std::vector<FilterCircuit> CornerCircuits(const FilterCircuit& circuit,
                                          const Tolerances& tolerances) {
    const auto parts = TolerancedParts(circuit, tolerances);
    std::vector<FilterCircuit> corners;
    const std::size_t count = std::size_t{1} << parts.size();
    corners.reserve(count);
    for (std::size_t corner = 0; corner < count; ++corner) {
        FilterCircuit c = circuit;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            CircuitElement& element = c.arms[parts[i].first].elements[parts[i].second];
            const double t = tolerances.Of(element.kind);
            element.value *= (corner >> i) & 1 ? 1 + t : 1 - t;
        }
        corners.push_back(std::move(c));
    }
    return corners;
}

MonteCarloSample::MonteCarloSample(const FilterCircuit& circuit, const Tolerances& tolerances,
                                   int count, std::uint64_t seed)
    : m_nominal(circuit), m_parts(TolerancedParts(circuit, tolerances)), m_count(count) {
    Xoshiro256StarStar generator(seed);
    m_values.reserve(static_cast<std::size_t>(count) * m_parts.size());
    for (int i = 0; i < count; ++i) {
        for (const auto& [arm, index] : m_parts) {
            const CircuitElement& element = circuit.arms[arm].elements[index];
            const double t = tolerances.Of(element.kind);
            m_values.push_back(element.value * (1 + t * (2 * generator.Uniform() - 1)));
        }
    }
}

void MonteCarloSample::Apply(int i, FilterCircuit& circuit) const {
    const std::size_t base = static_cast<std::size_t>(i) * m_parts.size();
    for (std::size_t p = 0; p < m_parts.size(); ++p) {
        circuit.arms[m_parts[p].first].elements[m_parts[p].second].value = m_values[base + p];
    }
}

FilterCircuit MonteCarloSample::Circuit(int i) const {
    FilterCircuit circuit = m_nominal;
    Apply(i, circuit);
    return circuit;
}

Spread SpreadOf(std::vector<double>& values) {
    if (values.empty()) return {kNaN, kNaN, kNaN, kNaN};
    const std::size_t n = values.size();
    auto rank = [n](unsigned p) { return std::max<std::size_t>((p * n + 99) / 100, 1) - 1; };
    Spread spread;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    spread.min = *low;
    spread.max = *high;
    // The nth elements of the sorted sample, without sorting all of it.
    std::nth_element(values.begin(), values.begin() + rank(95), values.end());
    spread.p95 = values[rank(95)];
    std::nth_element(values.begin(), values.begin() + rank(5), values.begin() + rank(95));
    spread.p5 = values[rank(5)];
    return spread;
}

ToleranceBand ComputeToleranceBand(const FilterCircuit& circuit,
                                   std::span<const double> frequencies,
                                   const Tolerances& tolerances, int monteCarlo,
                                   std::uint64_t seed) {
    ToleranceBand band;
    const std::vector<FilterCircuit> corners = CornerCircuits(circuit, tolerances);
    for (double f : frequencies) {
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const FilterCircuit& corner : corners) {
            const double level = BandLevelDb(corner, f);
            low = std::min(low, level);
            high = std::max(high, level);
        }
        band.cornerMin.push_back(low);
        band.cornerMax.push_back(high);
    }
    if (monteCarlo <= 0) return band;
    const MonteCarloSample sample(circuit, tolerances, monteCarlo, seed);
    // One circuit, its values set to each of the sample's in turn: the
    // memory stays that of the sample's values, whatever N.
    FilterCircuit scratch = circuit;
    std::vector<double> levels(static_cast<std::size_t>(monteCarlo));
    band.monteCarlo.reserve(frequencies.size());
    for (double f : frequencies) {
        for (int i = 0; i < monteCarlo; ++i) {
            sample.Apply(i, scratch);
            levels[i] = BandLevelDb(scratch, f);
        }
        band.monteCarlo.push_back(SpreadOf(levels));
    }
    return band;
}

std::vector<ResponseMark> AllMarks(const FrequencyResponse& response) {
    std::vector<ResponseMark> marks = response.marks;
    marks.insert(marks.end(), response.halfPowerPoints.begin(), response.halfPowerPoints.end());
    if (response.extremum) marks.push_back(*response.extremum);
    return marks;
}

namespace {

// The mark of `response` that matches `mark` of the nominal response.
const ResponseMark* Matching(const std::vector<ResponseMark>& marks, const ResponseMark& mark) {
    const ResponseMark* found = nullptr;
    for (const ResponseMark& candidate : marks) {
        if (candidate.kind != mark.kind) continue;
        if (mark.kind == MarkKind::FormFrequency && candidate.controlId != mark.controlId) continue;
        if (found == nullptr ||
            std::abs(std::log(candidate.point.frequency / mark.point.frequency)) <
                std::abs(std::log(found->point.frequency / mark.point.frequency))) {
            found = &candidate;
        }
    }
    return found;
}

}  // namespace

std::vector<MarkSpread> ComputeMarkSpreads(const FrequencyResponse& nominal,
                                           std::span<const MarkedFrequency> marks,
                                           const Tolerances& tolerances, int monteCarlo,
                                           std::uint64_t seed) {
    const std::vector<ResponseMark> nominalMarks = AllMarks(nominal);
    const std::size_t n = nominalMarks.size();
    std::vector<std::vector<double>> frequencies(n), levels(n);
    auto gather = [&](const FilterCircuit& circuit) {
        const FrequencyResponse response = ComputeResponse(circuit, marks, nominal.range);
        const std::vector<ResponseMark> found = AllMarks(response);
        for (std::size_t m = 0; m < n; ++m) {
            if (const ResponseMark* match = Matching(found, nominalMarks[m])) {
                frequencies[m].push_back(match->point.frequency);
                levels[m].push_back(match->point.magnitudeDb);
            }
        }
    };
    std::vector<MarkSpread> spreads(n);
    for (const FilterCircuit& corner : CornerCircuits(nominal.circuit, tolerances)) gather(corner);
    for (std::size_t m = 0; m < n; ++m) {
        spreads[m].cornerFrequency = SpreadOf(frequencies[m]);
        spreads[m].cornerLevel = SpreadOf(levels[m]);
        frequencies[m].clear();
        levels[m].clear();
    }
    if (monteCarlo <= 0) return spreads;
    const MonteCarloSample sample(nominal.circuit, tolerances, monteCarlo, seed);
    FilterCircuit scratch = nominal.circuit;
    for (int i = 0; i < monteCarlo; ++i) {
        sample.Apply(i, scratch);
        gather(scratch);
    }
    for (std::size_t m = 0; m < n; ++m) {
        spreads[m].monteCarloFrequency = SpreadOf(frequencies[m]);
        spreads[m].monteCarloLevel = SpreadOf(levels[m]);
    }
    return spreads;
}
