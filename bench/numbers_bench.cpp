// NumberToText and TextToNumber per call, beside snprintf("%.17g") and
// strtod on the same inputs in the same run: compare the lines of one run,
// not figures of different runs.
//
// Two kinds of input each, every one a table of 4096 entries walked in
// order, so that neither the branch predictor nor the caches see one value
// over and over:
//   results: what forms show, magnitudes from 1e-12 to 1e12 with random
//            significands, some round values, a few specials;
//   any:     random bit patterns, every magnitude a double has (NaNs left
//            out: snprintf writes those differently).
// The texts are what users type (short decimals, exponents) and the values
// above written with 15 significant digits, as a result field shows them.
//
// NumberToText returns a std::string: its time includes making the string,
// snprintf's only filling a buffer on the stack.
#include "numbers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTableSize = 4096;

std::vector<double> ResultValues() {
    std::vector<double> values = {
        986.960447503747, 0.15915494249566037, 6.283185330718, 1.0 / 3, 2.0 / 3,
        12, 100, 2.5, 0.05, 1234567.891, 1e15, 1.5e-7, 4.7e-9, 22e3, 50.0, 0.0,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    };
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> significand(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    while (values.size() < kTableSize) {
        double value = significand(random) * std::pow(10.0, exponent(random));
        if (random() % 8 == 0) value = std::round(value);  // a round value now and then
        if (random() % 4 == 0) value = -value;
        values.push_back(value);
    }
    return values;
}

std::vector<double> AnyValues() {
    std::vector<double> values;
    std::mt19937_64 random(20240602);
    while (values.size() < kTableSize) {
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isnan(value)) values.push_back(value);
    }
    return values;
}

std::vector<std::string> TypedTexts() {
    const char* const typed[] = {"12.5", "100", "0.1", "4.7e-9", "22000", "1e3", "3.3",
                                 "0.000015", "1234567.891", "6.283185330718", "2", "47",
                                 "0.5", "1.5e6", "330", "-12"};
    std::vector<std::string> texts;
    std::mt19937_64 random(20240603);
    std::uniform_int_distribution<int> digits(1, 5);
    std::uniform_int_distribution<int> exponent(-9, 6);
    for (const char* text : typed) texts.emplace_back(text);
    while (texts.size() < kTableSize) {
        // A few digits with a point or an exponent, as typed by hand.
        char text[40];
        const long tenToCount[] = {1, 10, 100, 1000, 10000, 100000};
        const long mantissa = static_cast<long>(random() % 100000) % tenToCount[digits(random)];
        if (random() % 2 == 0) {
            std::snprintf(text, sizeof text, "%ld.%ld", mantissa / 10, mantissa % 10);
        } else {
            std::snprintf(text, sizeof text, "%lde%d", mantissa + 1, exponent(random));
        }
        texts.emplace_back(text);
    }
    return texts;
}

std::vector<std::string> ShownTexts(const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (double value : values) {
        if (std::isinf(value)) continue;  // strtod reads "inf", TextToNumber does not
        char text[40];
        std::snprintf(text, sizeof text, "%.15g", value);
        texts.emplace_back(text);
    }
    return texts;
}

void BM_NumberToText(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = NumberToText(values[i], 15);
        benchmark::DoNotOptimize(text);
        if (++i == values.size()) i = 0;
    }
}

void BM_Snprintf17g(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", values[i]);
        benchmark::DoNotOptimize(text);
        benchmark::ClobberMemory();
        if (++i == values.size()) i = 0;
    }
}

void BM_TextToNumber(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        double value = TextToNumber(std::string_view(texts[i]));
        benchmark::DoNotOptimize(value);
        if (++i == texts.size()) i = 0;
    }
}

void BM_Strtod(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        double value = std::strtod(texts[i].c_str(), nullptr);
        benchmark::DoNotOptimize(value);
        if (++i == texts.size()) i = 0;
    }
}

const std::vector<double> kResults = ResultValues();
const std::vector<double> kAny = AnyValues();
const std::vector<std::string> kTyped = TypedTexts();
const std::vector<std::string> kShown = ShownTexts(kResults);

}  // namespace

BENCHMARK_CAPTURE(BM_NumberToText, results, kResults);
BENCHMARK_CAPTURE(BM_Snprintf17g, results, kResults);
BENCHMARK_CAPTURE(BM_NumberToText, any, kAny);
BENCHMARK_CAPTURE(BM_Snprintf17g, any, kAny);
BENCHMARK_CAPTURE(BM_TextToNumber, typed, kTyped);
BENCHMARK_CAPTURE(BM_Strtod, typed, kTyped);
BENCHMARK_CAPTURE(BM_TextToNumber, shown, kShown);
BENCHMARK_CAPTURE(BM_Strtod, shown, kShown);

BENCHMARK_MAIN();
