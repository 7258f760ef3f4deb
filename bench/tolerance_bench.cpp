// The spread of a circuit within its tolerances and the choice of standard
// parts, as kalvex-calc response --tolerance --monte-carlo and kalvex-calc
// build compute them.
//
//   BM_MonteCarloBand/N   form 179's four-part L-C bandfilter (10 % coils,
//                         5 % capacitors): its 16 corners and N circuits
//                         drawn within the limits, each over 1,000 points,
//                         the spread at every point
//   BM_MonteCarloLevel    one level of one circuit, the unit of the above
//   BM_BuildWithStandardParts/FORM
//                         the 4^k combinations of candidates, each circuit's
//                         curve and achieved values
//
// The yardstick of BM_MonteCarloBand/10000 is 2 s on one core.
#include "bench/response_rows.h"
#include "response/build.h"
#include "response/response.h"
#include "response/tolerance.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_MonteCarloBand(benchmark::State& state) {
    const FrequencyResponse response = FormResponse(179, BenchTexts(179));
    std::vector<double> frequencies;
    for (const ResponsePoint& point : response.points) frequencies.push_back(point.frequency);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ToleranceBand band =
            ComputeToleranceBand(response.circuit, frequencies, {0, 0.1, 0.05}, count, 1);
        if (band.monteCarlo.size() != frequencies.size()) {
            state.SkipWithError("no band");
            break;
        }
        benchmark::DoNotOptimize(band);
    }
    state.counters["levels"] = benchmark::Counter(
        static_cast<double>(count + 16) * static_cast<double>(frequencies.size()),
        benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MonteCarloBand)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_MonteCarloLevel(benchmark::State& state) {
    const FrequencyResponse response = FormResponse(179, BenchTexts(179));
    double frequency = 900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BandLevelDb(response.circuit, frequency));
        frequency = frequency > 1100 ? 900 : frequency * 1.001;
    }
}
BENCHMARK(BM_MonteCarloLevel);

void BM_BuildWithStandardParts(benchmark::State& state) {
    const unsigned form = static_cast<unsigned>(state.range(0));
    const auto texts = BenchTexts(form);
    for (auto _ : state) {
        BuiltCircuit built = BuildWithStandardParts(form, texts, PartSeries{});
        if (!built.valid) {
            state.SkipWithError("not built");
            break;
        }
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_BuildWithStandardParts)->Arg(179)->Arg(189)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
