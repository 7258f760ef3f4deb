#include "axis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr const char* kPrefixes[] = {"a", "f", "p", "n", "µ", "m", "", "k", "M", "G", "T", "P", "E"};
constexpr int kUnitPrefix = 6;  // "" in kPrefixes
constexpr int kLastPrefix = static_cast<int>(std::size(kPrefixes)) - 1;

std::string Digits(double value, int digits) {
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string FrequencyText(double hertz, int digits) {
    if (!std::isfinite(hertz)) return {};
    digits = std::clamp(digits, 3, 17);
    if (hertz == 0.0) return "0 Hz";
    const double magnitude = std::abs(hertz);
    int prefix = kUnitPrefix + static_cast<int>(std::floor(std::log10(magnitude) / 3));
    prefix = std::clamp(prefix, 0, kLastPrefix);
    for (;;) {
        const double scaled = hertz / std::pow(1000.0, prefix - kUnitPrefix);
        const std::string text = Digits(scaled, digits);
        // Rounding may carry into the next prefix: 999.9999996 Hz is 1 kHz.
        if (std::abs(std::stod(text)) >= 1000 && prefix < kLastPrefix && text.find('e') == std::string::npos) {
            ++prefix;
            continue;
        }
        return text + ' ' + kPrefixes[prefix] + "Hz";
    }
}

std::vector<FrequencyTick> FrequencyTicks(double from, double to) {
    std::vector<FrequencyTick> ticks;
    if (!(from > 0.0 && to >= from && std::isfinite(to))) return ticks;
    const int first = static_cast<int>(std::floor(std::log10(from)));
    const int last = static_cast<int>(std::ceil(std::log10(to)));
    for (int power = first; power <= last; ++power) {
        for (int step : {1, 2, 5}) {
            const double frequency = step * std::pow(10.0, power);
            if (frequency >= from && frequency <= to) {
                ticks.push_back({frequency, step == 1, FrequencyText(frequency, 3)});
            }
        }
    }
    return ticks;
}
