// The response curve of a form, as its window computes it after each
// Calculate: the circuit from the field texts, 1,000 points (magnitude,
// phase, group delay), the −3 dB points, the peak or notch, the marks.
//
//   BM_FormResponse/FORM   the whole curve of form FORM
//   BM_ResponsePoint/FORM  one point of it, the unit of the above
//
// The yardstick is one frame at 60 Hz, 16.7 ms, in which the window has to
// compute and draw its curve.
#include "response.h"
#include "runner.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

struct BenchRow {
    unsigned form;
    std::vector<std::pair<const char*, const char*>> inputs;
};

const BenchRow kRows[] = {
    {168, {{"L", "1e-4"}, {"C", "1e-6"}}},                                       // L-C lowpass
    {179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}},                          // L-C bandfilter, a notch
    {189, {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}}},                           // L-C bandpass, a peak
    {194, {{"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}},        // R-C bandpass
};

std::vector<std::pair<int, CString>> Texts(unsigned number) {
    for (const BenchRow& row : kRows) {
        if (row.form != number) continue;
        const FormInfo& info = *FindForm(number);
        const FormFields fields = SplitFields(info);
        std::vector<std::pair<int, CString>> texts;
        for (const auto& [name, text] : row.inputs) {
            for (const FormField& field : fields.inputs) {
                if (std::string_view(name) == field.name) texts.emplace_back(field.controlId, CString(text));
            }
        }
        const WindowlessResult result = CalculateWithoutWindow(info, fields, texts);
        for (std::size_t i = 0; i < fields.outputs.size(); ++i) {
            texts.emplace_back(fields.outputs[i].controlId, result.outputs[i]);
        }
        return texts;
    }
    return {};
}

void BM_FormResponse(benchmark::State& state) {
    const unsigned form = static_cast<unsigned>(state.range(0));
    const std::vector<std::pair<int, CString>> texts = Texts(form);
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
    const FrequencyResponse response = FormResponse(form, Texts(form));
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
