// NumberToText and TextToNumber per call, beside their peers on the same
// inputs in the same run: compare the lines of one run, not figures of
// different runs.
//
//   NumberToText(value, 15)   (as a string and into a buffer) beside
//                             snprintf("%.17g"), std::to_chars with
//                             precision 15, double-conversion's ToPrecision(15)
//                             and fmt's "{:.15g}"
//   ExactNumber(value)        (into a buffer) beside std::to_chars, shortest
//                             round trip: the same text
//   TextToNumber(text)        strtod, std::from_chars and double-conversion's
//                             StringToDouble
//
// double-conversion and fmt take part where they are installed (Debian's
// libdouble-conversion-dev and libfmt-dev).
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
// NumberToText returns a std::string: its time includes making the string
// (and for texts of 16 bytes or more allocating it). NumberToTextIntoBuffer
// is its overload that writes into a buffer on the stack, as the others do.
#include "numbers/numbers.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#ifdef KALVEX_BENCH_DOUBLE_CONVERSION
#include <double-conversion/double-conversion.h>
#endif
#ifdef KALVEX_BENCH_FMT
#include <fmt/compile.h>
#include <fmt/format.h>
#endif

namespace {

constexpr std::size_t kTableSize = 4096;

std::vector<double> ResultValues() {
    std::vector<double> values = {
        986.960447503747,
        0.15915494249566037,
        6.283185330718,
        1.0 / 3,
        2.0 / 3,
        12,
        100,
        2.5,
        0.05,
        1234567.891,
        1e15,
        1.5e-7,
        4.7e-9,
        22e3,
        50.0,
        0.0,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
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
    const char* const typed[] = {
        "12.5",           "100", "0.1", "4.7e-9", "22000", "1e3", "3.3", "0.000015", "1234567.891",
        "6.283185330718", "2",   "47",  "0.5",    "1.5e6", "330", "-12"};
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

void BM_NumberToTextIntoBuffer(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        char text[kNumberTextMaxLength];
        benchmark::DoNotOptimize(NumberToText(values[i], 15, text));
        benchmark::ClobberMemory();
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

void BM_ToChars15(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        char text[32];
        const auto result =
            std::to_chars(text, text + sizeof text, values[i], std::chars_format::general, 15);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::ClobberMemory();
        if (++i == values.size()) i = 0;
    }
}

void BM_ExactNumber(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        char text[kExactNumberMaxLength];
        benchmark::DoNotOptimize(ExactNumber(values[i], text));
        benchmark::ClobberMemory();
        if (++i == values.size()) i = 0;
    }
}

void BM_ToCharsShortest(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, values[i]);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::ClobberMemory();
        if (++i == values.size()) i = 0;
    }
}

#ifdef KALVEX_BENCH_DOUBLE_CONVERSION
void BM_DoubleConversionPrecision15(benchmark::State& state, const std::vector<double>& values) {
    const auto& converter = double_conversion::DoubleToStringConverter::EcmaScriptConverter();
    std::size_t i = 0;
    for (auto _ : state) {
        char text[32];
        double_conversion::StringBuilder builder(text, sizeof text);
        converter.ToPrecision(values[i], 15, &builder);
        benchmark::DoNotOptimize(builder.Finalize());
        benchmark::ClobberMemory();
        if (++i == values.size()) i = 0;
    }
}
#endif

#ifdef KALVEX_BENCH_FMT
void BM_Fmt15g(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        char text[32];
        benchmark::DoNotOptimize(fmt::format_to(text, FMT_COMPILE("{:.15g}"), values[i]));
        benchmark::ClobberMemory();
        if (++i == values.size()) i = 0;
    }
}
#endif

double FromChars(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void BM_TextToNumber(benchmark::State& state, const std::vector<std::string>& texts) {
    // The yardsticks read these texts exactly as TextToNumber does.
    for (const std::string& text : texts) {
        if (std::bit_cast<std::uint64_t>(TextToNumber(text)) !=
            std::bit_cast<std::uint64_t>(FromChars(text))) {
            state.SkipWithError(("TextToNumber and std::from_chars differ on " + text).c_str());
            return;
        }
    }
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

void BM_FromChars(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        double value = 0;
        std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), value);
        benchmark::DoNotOptimize(value);
        if (++i == texts.size()) i = 0;
    }
}

#ifdef KALVEX_BENCH_DOUBLE_CONVERSION
void BM_DoubleConversionStringToDouble(benchmark::State& state,
                                       const std::vector<std::string>& texts) {
    const double_conversion::StringToDoubleConverter converter(
        double_conversion::StringToDoubleConverter::ALLOW_LEADING_SPACES |
            double_conversion::StringToDoubleConverter::ALLOW_TRAILING_JUNK,
        0.0, 0.0, nullptr, nullptr);
    std::size_t i = 0;
    for (auto _ : state) {
        int processed = 0;
        double value = converter.StringToDouble(texts[i].data(), static_cast<int>(texts[i].size()),
                                                &processed);
        benchmark::DoNotOptimize(value);
        if (++i == texts.size()) i = 0;
    }
}
#endif

const std::vector<double> kResults = ResultValues();
const std::vector<double> kAny = AnyValues();
const std::vector<std::string> kTyped = TypedTexts();
const std::vector<std::string> kShown = ShownTexts(kResults);

}  // namespace

#ifdef KALVEX_BENCH_DOUBLE_CONVERSION
#define KALVEX_DOUBLE_CONVERSION_PEERS(table, inputs) \
    BENCHMARK_CAPTURE(BM_DoubleConversionPrecision15, table, inputs);
#define KALVEX_DOUBLE_CONVERSION_READER(table, inputs) \
    BENCHMARK_CAPTURE(BM_DoubleConversionStringToDouble, table, inputs);
#else
#define KALVEX_DOUBLE_CONVERSION_PEERS(table, inputs)
#define KALVEX_DOUBLE_CONVERSION_READER(table, inputs)
#endif
#ifdef KALVEX_BENCH_FMT
#define KALVEX_FMT_PEERS(table, inputs) BENCHMARK_CAPTURE(BM_Fmt15g, table, inputs);
#else
#define KALVEX_FMT_PEERS(table, inputs)
#endif

#define KALVEX_WRITERS(table, inputs)                            \
    BENCHMARK_CAPTURE(BM_NumberToText, table, inputs);           \
    BENCHMARK_CAPTURE(BM_NumberToTextIntoBuffer, table, inputs); \
    BENCHMARK_CAPTURE(BM_Snprintf17g, table, inputs);            \
    BENCHMARK_CAPTURE(BM_ToChars15, table, inputs);              \
    BENCHMARK_CAPTURE(BM_ExactNumber, table, inputs);            \
    BENCHMARK_CAPTURE(BM_ToCharsShortest, table, inputs);        \
    KALVEX_DOUBLE_CONVERSION_PEERS(table, inputs)                \
    KALVEX_FMT_PEERS(table, inputs)
#define KALVEX_READERS(table, inputs)                  \
    BENCHMARK_CAPTURE(BM_TextToNumber, table, inputs); \
    BENCHMARK_CAPTURE(BM_Strtod, table, inputs);       \
    BENCHMARK_CAPTURE(BM_FromChars, table, inputs);    \
    KALVEX_DOUBLE_CONVERSION_READER(table, inputs)

KALVEX_WRITERS(results, kResults)
KALVEX_WRITERS(any, kAny)
KALVEX_READERS(typed, kTyped)
KALVEX_READERS(shown, kShown)

BENCHMARK_MAIN();
