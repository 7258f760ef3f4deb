#include "values/engineering.h"

#include <array>
#include <cmath>

namespace {

constexpr int kSmallestPrefix = -30;
// Every third power of ten from 10^-30 to 10^30.
constexpr std::array<std::string_view, 21> kPrefixes{
    "q", "r", "y", "z", "a", "f", "p", "n", "\u00B5", "m", "",
    "k", "M", "G", "T", "P", "E", "Z", "Y", "R",      "Q",
};

int FloorDivide(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

std::string EngineeringText(double value, const Unit& unit) {
    if (!std::isfinite(value)) return "";
    return EngineeringText(DecimalOf(value, 4), unit);
}

std::string EngineeringText(const Decimal& value, const Unit& unit) {
    std::string text = value.negative && value.significand != 0 ? "-" : "";
    if (value.significand == 0) return "0 " + std::string(unit.base);

    // 1. The power of ten of the leading digit, in the base unit.
    const int digits = DigitCount(value.significand);
    const int leading = value.exponent + unit.exponent + digits - 1;
    // 2. The prefix: the largest third power at or below it; beyond the
    //    prefixes, the power of the leading digit as an exponent.
    int power = 3 * FloorDivide(leading, 3);
    const int index = (power - kSmallestPrefix) / 3;
    const bool prefixed = power >= kSmallestPrefix && index < static_cast<int>(kPrefixes.size());
    if (!prefixed) power = leading;
    // 3. The significand's digits with the point after the first one to
    //    three of them, padded with zeros where the value has fewer digits.
    std::string all = std::to_string(value.significand);
    const auto integerDigits = static_cast<std::size_t>(leading - power + 1);  // 1 to 3
    if (all.size() < integerDigits) all.append(integerDigits - all.size(), '0');
    text += all.substr(0, integerDigits);
    if (all.size() > integerDigits) {
        text += '.';
        text += all.substr(integerDigits);
    }
    if (!prefixed) return text + "e" + std::to_string(power) + " " + std::string(unit.base);
    return text + " " + std::string(kPrefixes[static_cast<std::size_t>(index)]) +
           std::string(unit.base);
}
