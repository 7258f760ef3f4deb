// The spread of a circuit's response when its parts lie anywhere within
// their tolerances: the corners of the tolerance box, and a Monte Carlo
// sample drawn uniformly within it.
//
// The corners are the 2^k circuits with each of the k toleranced parts at
// its lower or its upper limit. They bound a first-order circuit's level,
// which moves one way with each part; they do not bound a resonant
// circuit's, whose peak or notch moves across a frequency between the
// corners: the Monte Carlo sample shows that spread.
//
// The random numbers come from xoshiro256** seeded through splitmix64,
// written here, so that a seed gives the same circuits, the same numbers
// and the same bytes on every platform and compiler.
#pragma once

#include "response/circuit.h"
#include "response/response.h"

#include <cstdint>
#include <span>
#include <vector>

// splitmix64: the seeding generator of xoshiro256**.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next();

private:
    std::uint64_t m_state;
};

// xoshiro256** 1.0, its state seeded by four values of splitmix64(seed).
class Xoshiro256StarStar {
public:
    explicit Xoshiro256StarStar(std::uint64_t seed);
    std::uint64_t Next();
    // A double in [0, 1): the top 53 bits of Next() times 2^-53.
    double Uniform();

private:
    std::uint64_t m_state[4];
};

inline constexpr std::uint64_t kDefaultSeed = 1;
inline constexpr int kMaxMonteCarlo = 1000000;

// The tolerance of each kind of part, as a fraction (0.05 for 5 %); 0 keeps
// that kind at its value.
struct Tolerances {
    double resistor = 0;
    double inductor = 0;
    double capacitor = 0;

    double Of(ElementKind kind) const;
};

// The corner circuits, the first with every toleranced part at its lower
// limit; bit i of a corner's index puts the i-th toleranced part (in the
// ladder's order) at its upper limit. One circuit, the circuit itself,
// where nothing is toleranced.
std::vector<FilterCircuit> CornerCircuits(const FilterCircuit& circuit,
                                          const Tolerances& tolerances);

// The values of the toleranced parts of `count` circuits drawn uniformly
// within the limits: circuit i's part j is value * (1 + t (2u - 1)) with u
// the generator's next Uniform(), circuit by circuit, part by part.
class MonteCarloSample {
public:
    MonteCarloSample(const FilterCircuit& circuit, const Tolerances& tolerances, int count,
                     std::uint64_t seed);
    int Count() const { return m_count; }
    // Circuit i of the sample.
    FilterCircuit Circuit(int i) const;
    // Its values in place in `circuit`, a copy of the nominal circuit.
    void Apply(int i, FilterCircuit& circuit) const;

private:
    FilterCircuit m_nominal;
    std::vector<std::pair<std::size_t, std::size_t>> m_parts;  // arm, element
    std::vector<double> m_values;                              // count × parts
    int m_count;
};

// The lowest, highest and the 5th and 95th percentiles (nearest rank on
// the sorted sample: the value of rank ceil(p N / 100)) of some numbers.
struct Spread {
    double min = 0;
    double p5 = 0;
    double p95 = 0;
    double max = 0;
};
// Reorders `values`; none gives NaN throughout.
Spread SpreadOf(std::vector<double>& values);

// The band of levels at each frequency: over the corners, and over the
// Monte Carlo sample when there is one.
struct ToleranceBand {
    std::vector<double> cornerMin, cornerMax;  // dB, per frequency
    std::vector<Spread> monteCarlo;            // per frequency; empty without a sample
};

// The level of a circuit at a frequency as LevelDb gives it, faster: on
// plain doubles where they hold every number of the ladder, with the same
// bits on every platform (its divisions and logarithm written out), within
// about 1e-13 dB of LevelDb.
double BandLevelDb(const FilterCircuit& circuit, double frequency);

ToleranceBand ComputeToleranceBand(const FilterCircuit& circuit,
                                   std::span<const double> frequencies,
                                   const Tolerances& tolerances, int monteCarlo,
                                   std::uint64_t seed);

// The spread of each mark (the form's frequencies, the −3 dB points, the
// peak or notch) of the nominal response, in frequency and in level, over
// the corners and the sample. A mark of the nominal curve is matched in each
// other circuit's response by kind: a form frequency by its field, a −3 dB
// point by the nearest one, the peak or notch by itself; a circuit without
// it leaves it out.
struct MarkSpread {
    Spread cornerFrequency, cornerLevel;  // only min and max are used
    Spread monteCarloFrequency, monteCarloLevel;
};

std::vector<MarkSpread> ComputeMarkSpreads(const FrequencyResponse& nominal,
                                           std::span<const MarkedFrequency> marks,
                                           const Tolerances& tolerances, int monteCarlo,
                                           std::uint64_t seed);

// Every mark of a response in the order the marks CSV writes them.
std::vector<ResponseMark> AllMarks(const FrequencyResponse& response);
