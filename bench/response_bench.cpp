// The response curve of a form, as its window computes it after each
// Calculate: the circuit from the field texts, 1,000 points (magnitude,
// phase, group delay), the −3 dB points, the peak or notch, the marks.
//
//   BM_FormResponse/FORM   the whole curve of form FORM
//   BM_ResponsePoint/FORM  one point of it, the unit of the above
//
// The yardstick is one frame at 60 Hz, 16.7 ms, in which the window has to
// compute and draw its curve.
#include "bench/response_rows.h"
#include "response/response.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

void BM_FormResponse(benchmark::State& state) {
    const unsigned form = static_cast<unsigned>(state.range(0));
    const std::vector<std::pair<int, CString>> texts = BenchTexts(form);
    for (auto _ : state) {
        FrequencyResponse response = FormResponse(form, texts);
        if (!response.hasCurve || response.points.size() != kDefaultResponsePoints) {
            state.SkipWithError("no curve");
            break;
        }
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(BM_FormResponse)->Arg(168)->Arg(179)->Arg(189)->Arg(194)->Unit(benchmark::kMicrosecond);

void BM_ResponsePoint(benchmark::State& state) {
    const unsigned form = static_cast<unsigned>(state.range(0));
    const FrequencyResponse response = FormResponse(form, BenchTexts(form));
    double frequency = response.range.from;
    const double step = std::pow(response.range.to / response.range.from, 1.0 / 999);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateResponse(response.circuit, frequency));
        frequency = frequency * step > response.range.to ? response.range.from : frequency * step;
    }
}
BENCHMARK(BM_ResponsePoint)->Arg(168)->Arg(179)->Arg(189)->Arg(194);

}  // namespace

BENCHMARK_MAIN();
