/*
 * Works out how far a filter's level curve and its marked frequencies move when the part values
 * vary within their tolerances. Two sets of circuits are tried: the corners, with each toleranced
 * part at one end of its tolerance, and an optional random sample drawn from a seed. Both take
 * their parts from one list in ladder order, which ties corner bits and random numbers to the same
 * parts. For the band, a fast ladder calculation gives the level at each frequency. For the marks,
 * the whole response is computed again for each circuit and its marks are paired with the nominal
 * ones.
 */
#include "response/tolerance.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// k must lie in 1 to 63, since a shift by 64 is undefined; the generator uses 7 and 45.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The toleranced parts of a circuit, in the ladder's order.
std::vector<std::pair<std::size_t, std::size_t>> TolerancedParts(const FilterCircuit& circuit,
                                                                 const Tolerances& tolerances) {
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    for (std::size_t a = 0; a < circuit.arms.size(); ++a) {
        for (std::size_t e = 0; e < circuit.arms[a].elements.size(); ++e) {
            // A part with zero tolerance is left out, so it neither doubles the number of corners
            // nor uses up a random number.
            if (tolerances.Of(circuit.arms[a].elements[e].kind) > 0) parts.emplace_back(a, e);
        }
    }
    return parts;
}

using Complex = std::complex<double>;

// 1 / b written out, b scaled by a power of two first so that nothing
// overflows or underflows on the way: the same operations in the same order
// on every platform, where the standard library's complex division differs
// from one library to the next (and with it the last bits of a band).
// The biased exponent of a double, and the double of a bit pattern.
int BiasedExponent(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    // The mask drops the sign bit. 1.0 gives 1023, zero and subnormals give 0, infinity and NaN
    // give 2047.
    return static_cast<int>((bits >> 52) & 0x7ff);
}

// 2^e for e in [-1022, 1023], exactly.
double PowerOfTwo(int e) {
    // Only the exponent field is set, so the fraction stays 1.0: e = 3 gives the field 1026 and
    // the value 8. At e = -1023 the field would be 0 and the result zero, hence the lower limit.
    const std::uint64_t bits = static_cast<std::uint64_t>(1023 + e) << 52;
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

Complex Reciprocal(const Complex& b) {
    const double largest = std::max(std::abs(b.real()), std::abs(b.imag()));
    // Zero, infinity and a NaN `largest` have no usable exponent and go to the library's division.
    // The negated comparison is what lets NaN in here.
    if (!(largest > 0) || !std::isfinite(largest)) return 1.0 / b;
    int exponent = 0;
    double down = 0;  // 2^-exponent
    // The bound keeps -exponent between -1021 and 1022, within what PowerOfTwo can build.
    if (std::isnormal(largest) && largest < 0x1p1022) {
        // The exponent from the bits, the powers of two built from bits:
        // exact, and faster than ilogb and ldexp.
        exponent = BiasedExponent(largest) - 1023;
        down = PowerOfTwo(-exponent);
    } else {
        // Subnormal or huge: the scale factor itself may not be a normal double (2^1074 for the
        // smallest subnormal), so ldexp moves the exponents instead.
        exponent = std::ilogb(largest);
        const double real = std::ldexp(b.real(), -exponent);
        const double imag = std::ldexp(b.imag(), -exponent);
        const double denominator = real * real + imag * imag;
        return {std::ldexp(real / denominator, -exponent),
                std::ldexp(-imag / denominator, -exponent)};
    }
    const double real = b.real() * down;
    const double imag = b.imag() * down;
    // The larger component now has a size in [1, 2), so the denominator lies in [1, 8) and cannot
    // overflow or vanish. For b = 3 + 4i the exponent is 2, b' is 0.75 + 1i, the denominator
    // 1.5625, and the result 0.12 - 0.16i.
    const double denominator = real * real + imag * imag;
    // 1/b = conj(b') / |b'|² * 2^-exponent, b' = b * 2^-exponent.
    return {real / denominator * down, -imag / denominator * down};
}

// ln x for a normal x above 0, from IEEE additions, multiplications and
// divisions alone (and the exact frexp): the same bits on every platform,
// where the C library's log differs in the last bit between libraries,
// within about two units in the last place of the true value.
double PlainLog(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // [0.5, 1)
    // Moves m into [√2/2, √2), around 1, where s is small and the short series is enough. For x =
    // 10, frexp gives 0.625 and 4, which become 1.25 and 3; ln 1.25 + 3 ln 2 = 2.3026. A power of
    // two ends with m = 1 and s = 0, so ln 1 is exactly 0.
    if (m < std::numbers::sqrt2 / 2) {
        m *= 2;
        --exponent;
    }
    // ln m = 2 atanh s = 2 (s + s^3/3 + s^5/5 + ...), |s| <= 0.1716.
    const double s = (m - 1) / (m + 1);
    const double z = s * s;
    // 1/3, 1/5, ..., 1/23 as the compiler rounds them.
    static constexpr double kOdd[] = {1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,  1.0 / 11, 1.0 / 13,
                                      1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21, 1.0 / 23};
    double series = kOdd[10];
    // Horner's scheme from the smallest term up. The order of operations fixes the last bits, so
    // regrouping it changes results.
    for (int k = 9; k >= 0; --k) series = kOdd[k] + z * series;
    const double lnM = 2 * s + 2 * s * z * series;
    return exponent * std::numbers::ln2 + lnM;
}

// The series resistance counts as loss for inductors and capacitors; a resistor's is ignored.
Complex ElementImpedance(const CircuitElement& element, Complex s) {
    const double loss = element.kind == ElementKind::Resistor ? 0 : element.seriesResistance;
    switch (element.kind) {
    case ElementKind::Resistor: return element.value;
    case ElementKind::Inductor: return loss + s * element.value;
    case ElementKind::Capacitor: return loss + Reciprocal(s * element.value);
    }
    return 0;
}

Complex ElementAdmittance(const CircuitElement& element, Complex s) {
    // A loss in series adds to the impedance, not to the admittance, so a lossy part is summed
    // there and then inverted. Lossless parts take the direct formulas below, which spares a
    // capacitor two reciprocals.
    if (element.kind != ElementKind::Resistor && element.seriesResistance > 0)
        return Reciprocal(ElementImpedance(element, s));
    switch (element.kind) {
    case ElementKind::Resistor: return 1.0 / element.value;
    case ElementKind::Inductor: return Reciprocal(s * element.value);
    case ElementKind::Capacitor: return s * element.value;
    }
    return 0;
}

}  // namespace

// Assumes 1 V across the load and finds the source voltage that this takes; the level is the gain
// over that voltage, in dB.
double BandLevelDb(const FilterCircuit& circuit, double frequency) {
    // The ladder on plain doubles, walked from the load back to the source
    // as circuit.cpp does; where a number leaves the normal doubles,
    // LevelDb's scaled arithmetic answers instead.
    const Complex s(0.0, 2.0 * std::numbers::pi * frequency);
    // Without a load resistance the port impedance terminates the ladder; without either, the
    // output is open and draws no current.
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
        // A series arm needs an impedance and a shunt arm an admittance. Where the elements were
        // summed as the other one, the sum is inverted: an inductor and capacitor in series,
        // placed as a shunt, add up as impedances and are used as an admittance.
        if (sumsImpedances != (arm->place == ArmPlace::Series)) {
            // A shunt arm of zero impedance shorts the signal and a series arm of zero admittance
            // interrupts it; either way nothing reaches the load.
            if (sum == Complex(0.0, 0.0)) return -std::numeric_limits<double>::infinity();
            x = Reciprocal(sum);
        }
        if (arm->place == ArmPlace::Shunt) {
            current += voltage * x;
        } else {
            voltage += current * x;
        }
    }
    const double source = circuit.sourceResistance.value_or(circuit.portImpedance);
    // 20 log10 (gain / |total|) = 10 log10 gain² - 10 log10 |total|², the
    // square of the length scaled by a power of two to stay in range.
    const Complex total = voltage + current * source;
    const double largest = std::max(std::abs(total.real()), std::abs(total.imag()));
    // isnormal turns away zero, subnormals, infinity and NaN; the two limits keep the exponent
    // well inside PowerOfTwo's range.
    if (!std::isnormal(largest) || largest > 1e300 || largest < 1e-300)
        return LevelDb(circuit, frequency);
    const int exponent = BiasedExponent(largest) - 1023;
    const double down = PowerOfTwo(-exponent);
    const double real = total.real() * down;
    const double imag = total.imag() * down;
    const double lnSquare = PlainLog(real * real + imag * imag) + 2 * exponent * std::numbers::ln2;
    // Between equal port impedances half the source voltage is lost even without a filter, so the
    // gain of 2 makes that case 0 dB: total is 2, ln 2² cancels ln 4, and the level is exactly 0.
    const double gainSquare = circuit.portImpedance > 0 ? 4.0 : 1.0;
    constexpr double kDecibelsPerNeper = 10 / std::numbers::ln10;
    return kDecibelsPerNeper * (PlainLog(gainSquare) - lnSquare);
}

std::uint64_t SplitMix64::Next() {
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

Xoshiro256StarStar::Xoshiro256StarStar(std::uint64_t seed) {
    SplitMix64 seeder(seed);
    // Successive SplitMix64 outputs differ, so the state cannot be all zeros, a state that Next
    // would not leave.
    for (std::uint64_t& word : m_state) word = seeder.Next();
}

std::uint64_t Xoshiro256StarStar::Next() {
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    // Both the result and t need m_state[1] as it was before the update, and each line below uses
    // words already changed above it; the order is part of the generator.
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

// The top 53 bits fit a double exactly, which gives multiples of 2^-53 from 0 up to but not
// including 1.
double Xoshiro256StarStar::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

// Tolerances are fractions, applied as 1 + t and 1 - t: 0.05 stands for 5 %.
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
    // Each toleranced part doubles the count: 10 parts make 1024 circuits. With none there is one
    // corner, the nominal circuit.
    const std::size_t count = std::size_t{1} << parts.size();
    corners.reserve(count);
    for (std::size_t corner = 0; corner < count; ++corner) {
        FilterCircuit c = circuit;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            CircuitElement& element = c.arms[parts[i].first].elements[parts[i].second];
            const double t = tolerances.Of(element.kind);
            // Bit i of the corner number picks the end for part i: with two parts, corner 2
            // (binary 10) lowers part 0 and raises part 1.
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
        // Numbers are drawn circuit by circuit and, within one, part by part. Changing this order
        // gives a different sample for the same seed.
        for (const auto& [arm, index] : m_parts) {
            const CircuitElement& element = circuit.arms[arm].elements[index];
            const double t = tolerances.Of(element.kind);
            // Uniform over the tolerance: with t = 0.05 a draw of 0.75 gives the factor 1 + 0.05 *
            // 0.5 = 1.025.
            m_values.push_back(element.value * (1 + t * (2 * generator.Uniform() - 1)));
        }
    }
}

// Overwrites every toleranced value and nothing else, so one circuit can be reused for draw after
// draw. It must have the arms and elements of the nominal circuit, and i must be from 0 to the
// count less one; neither is checked.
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

// Reorders `values` in place, so callers must not rely on their order afterwards. An empty sample
// gives NaN throughout.
Spread SpreadOf(std::vector<double>& values) {
    if (values.empty()) return {kNaN, kNaN, kNaN, kNaN};
    const std::size_t n = values.size();
    // Nearest rank, rounded up and counted from 0: of 1000 values p = 95 gives index 949, of 10
    // values index 9.
    auto rank = [n](unsigned p) { return std::max<std::size_t>((p * n + 99) / 100, 1) - 1; };
    Spread spread;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // Read before nth_element moves the values that these iterators point to.
    spread.min = *low;
    spread.max = *high;
    // The nth elements of the sorted sample, without sorting all of it.
    std::nth_element(values.begin(), values.begin() + rank(95), values.end());
    spread.p95 = values[rank(95)];
    // The first pass left nothing above the 95th percentile ahead of it, so the 5th is sought in
    // that front part alone.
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
        // There is at least one corner, so these starting values give way to the first ordinary
        // level.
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
    // Leaves the random part of the band empty, and keeps a negative count from reaching the casts
    // to size_t.
    if (monteCarlo <= 0) return band;
    // Drawn once for all frequencies, so draw i is the same circuit along the whole curve.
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

// The order (form frequencies, −3 dB points, extremum) also numbers the results of
// ComputeMarkSpreads.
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
        // Form frequencies are told apart by their field. The other kinds carry id 0, so nearness
        // alone decides among them.
        if (mark.kind == MarkKind::FormFrequency && candidate.controlId != mark.controlId) continue;
        // Nearness is the ratio of frequencies, as on a log axis: for a mark at 1000 Hz, 1900 Hz
        // (0.64) is nearer than 500 Hz (0.69). On a tie the earlier candidate stays.
        if (found == nullptr ||
            std::abs(std::log(candidate.point.frequency / mark.point.frequency)) <
                std::abs(std::log(found->point.frequency / mark.point.frequency))) {
            found = &candidate;
        }
    }
    return found;
}

}  // namespace

// Entry m of the result belongs to entry m of AllMarks(nominal); a nominal response without marks
// gives an empty result. Each corner and each draw costs a full ComputeResponse, far more than one
// level of the band.
std::vector<MarkSpread> ComputeMarkSpreads(const FrequencyResponse& nominal,
                                           std::span<const MarkedFrequency> marks,
                                           const Tolerances& tolerances, int monteCarlo,
                                           std::uint64_t seed) {
    const std::vector<ResponseMark> nominalMarks = AllMarks(nominal);
    const std::size_t n = nominalMarks.size();
    std::vector<std::vector<double>> frequencies(n), levels(n);
    auto gather = [&](const FilterCircuit& circuit) {
        // The nominal range is passed on so that every circuit is searched over the same
        // frequencies.
        const FrequencyResponse response = ComputeResponse(circuit, marks, nominal.range);
        const std::vector<ResponseMark> found = AllMarks(response);
        for (std::size_t m = 0; m < n; ++m) {
            // A circuit that lacks the mark, say because its −3 dB point left the range, adds
            // nothing. A mark's sample can thus be smaller than the number of circuits, and is NaN
            // where none has it.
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
        // The same vectors gather the random sample next; without clearing, the corners would
        // count in its percentiles.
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
