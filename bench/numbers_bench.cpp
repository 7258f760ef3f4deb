// NumberToText and TextToNumber per call, beside snprintf("%.17g") and
// strtod on the same inputs in the same run.
#include "numbers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// A fixed mix of values a form shows: typical results, round values,
// specials, and random doubles of every magnitude.
std::vector<double> Values() {
    std::vector<double> values = {
        986.960447503747, 0.15915494249566037, 6.283185330718, 1.0 / 3, 2.0 / 3,
        12, 100, 2.5, 0.05, 1234567.891, 1e15, 1.5e-7, 4.7e-9, 22e3, 50.0,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
    };
    std::mt19937_64 random(20240601);
    while (values.size() < 64) {
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (value == value) values.push_back(value);  // no NaN: snprintf prints those differently
    }
    return values;
}

// Texts a user types: short decimals, exponents, and every value above
// written with 15 significant digits.
std::vector<std::string> Texts() {
    std::vector<std::string> texts = {"12.5", "100", "0.1", "4.7e-9", "22000", "1e3", "3.3",
                                      "0.000015", "1234567.891", "6.283185330718"};
    for (double value : Values()) {
        char text[40];
        std::snprintf(text, sizeof text, "%.15g", value);
        if (std::strchr(text, 'n') == nullptr) texts.emplace_back(text);  // no "inf"
    }
    return texts;
}

void BM_NumberToText(benchmark::State& state) {
    const std::vector<double> values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        CString text = NumberToText(values[i], 15);
        benchmark::DoNotOptimize(text);
        if (++i == values.size()) i = 0;
    }
}

void BM_Snprintf17g(benchmark::State& state) {
    const std::vector<double> values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", values[i]);
        benchmark::DoNotOptimize(text);
        if (++i == values.size()) i = 0;
    }
}

void BM_TextToNumber(benchmark::State& state) {
    const std::vector<std::string> texts = Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        double value = TextToNumber(std::string_view(texts[i]));
        benchmark::DoNotOptimize(value);
        if (++i == texts.size()) i = 0;
    }
}

void BM_Strtod(benchmark::State& state) {
    const std::vector<std::string> texts = Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        double value = std::strtod(texts[i].c_str(), nullptr);
        benchmark::DoNotOptimize(value);
        if (++i == texts.size()) i = 0;
    }
}

}  // namespace

BENCHMARK(BM_NumberToText);
BENCHMARK(BM_Snprintf17g);
BENCHMARK(BM_TextToNumber);
BENCHMARK(BM_Strtod);

BENCHMARK_MAIN();
