#include "values/eseries.h"

#include "numbers/numbers.h"

#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Correction {
    int index;
    int member;
};

// Where the standard departs from the rounded geometric value 10^(i/n).
// clang-format off
constexpr Correction kE24Corrections[] = {
    {10, 270}, {11, 300}, {12, 330}, {13, 360}, {14, 390}, {15, 430}, {16, 470}, {22, 820},
};
// clang-format on
constexpr Correction kE192Corrections[] = {{185, 920}};

// 10^(i/n) rounded to `digits` significant digits, as a three-digit
// significand, with the standard's own members in place.
std::vector<int> GeometricSeries(int n, int digits, std::span<const Correction> corrections) {
    std::vector<int> members;
    const double scale = digits == 2 ? 10 : 100;
    const int toThreeDigits = digits == 2 ? 10 : 1;
    for (int i = 0; i < n; ++i) {
        const double value = std::pow(10.0, static_cast<double>(i) / n) * scale;
        members.push_back(static_cast<int>(std::lround(value)) * toThreeDigits);
    }
    for (const Correction& correction : corrections) members[correction.index] = correction.member;
    return members;
}

// Every step-th member: E12 and E6 of E24, E96 and E48 of E192.
std::vector<int> EveryStep(const std::vector<int>& members, std::size_t step) {
    std::vector<int> taken;
    for (std::size_t i = 0; i < members.size(); i += step) taken.push_back(members[i]);
    return taken;
}

struct Tables {
    std::array<std::vector<int>, 6> members;
};

const Tables& AllTables() {
    static const Tables tables = [] {
        Tables t;
        const std::vector<int> e24 = GeometricSeries(24, 2, kE24Corrections);
        const std::vector<int> e192 = GeometricSeries(192, 3, kE192Corrections);
        t.members = {EveryStep(e24, 4),  EveryStep(e24, 2),  e24,
                     EveryStep(e192, 4), EveryStep(e192, 2), e192};
        return t;
    }();
    return tables;
}

constexpr std::uint64_t kFifteenDigits = 100'000'000'000'000;  // 10^14
constexpr std::uint64_t kMemberScale = 1'000'000'000'000;      // 10^12: member 100 is 10^14

Decimal Normalised(Decimal value) {
    if (value.significand == 0) return {};
    while (value.significand % 10 == 0) {
        value.significand /= 10;
        ++value.exponent;
    }
    return value;
}

// The member M (scaled like S) of the computed value S, both times 10^exponent.
StandardValue MakeStandardValue(std::uint64_t member, std::uint64_t computed, int exponent) {
    StandardValue standard;
    standard.value = Normalised({false, member / kMemberScale, exponent + 12});
    standard.number = TextToNumber(std::to_string(standard.value.significand) + "e" +
                                   std::to_string(standard.value.exponent));
    standard.text = NumberToText(standard.number);
    const bool negative = member < computed;
    const std::uint64_t difference = negative ? computed - member : member - computed;
    // Per cent in hundredths, half up: (2 * 10000 * d + S) / (2 * S). The
    // widest gap (E6, 6.8 to 10) keeps 2 * 10000 * d + S below 2^64.
    assert(difference <= 4 * kFifteenDigits);
    const std::uint64_t hundredths = (2 * 10000 * difference + computed) / (2 * computed);
    if (hundredths == 0) {
        standard.deviation = "0.00";
    } else {
        const std::uint64_t fraction = hundredths % 100;
        standard.deviation = (negative ? "-" : "+") + std::to_string(hundredths / 100) + "." +
                             (fraction < 10 ? "0" : "") + std::to_string(fraction);
    }
    const double signedDifference =
        negative ? -static_cast<double>(difference) : static_cast<double>(difference);
    standard.deviationPercent = signedDifference / static_cast<double>(computed) * 100;
    return standard;
}

}  // namespace

std::string_view ESeriesName(ESeries series) {
    constexpr std::array<std::string_view, 6> kNames{"E6", "E12", "E24", "E48", "E96", "E192"};
    return kNames[static_cast<std::size_t>(series)];
}

std::optional<ESeries> ESeriesNamed(std::string_view name) {
    for (ESeries series : kAllESeries) {
        const std::string_view own = ESeriesName(series);
        if (name.size() == own.size() && (name[0] == 'E' || name[0] == 'e') &&
            name.substr(1) == own.substr(1)) {
            return series;
        }
    }
    return std::nullopt;
}

std::span<const int> ESeriesMembers(ESeries series) {
    return AllTables().members[static_cast<std::size_t>(series)];
}

std::optional<StandardNeighbours> FindStandardValues(ESeries series, double value) {
    if (!(value > 0) || !std::isfinite(value)) return std::nullopt;

    // 1. The value as its 15-digit text says: S * 10^exponent with S of
    //    exactly 15 digits, so that a member m is m * 10^12 on that scale.
    const Decimal decimal = DecimalOf(value, 15);
    std::uint64_t computed = decimal.significand;
    int exponent = decimal.exponent;
    while (computed < kFifteenDigits) {
        computed *= 10;
        --exponent;
    }

    // 2. The members on either side; above the decade's last member comes
    //    the next decade's first, 1000 on this scale.
    std::uint64_t below = 0;
    std::uint64_t above = 1000 * kMemberScale;
    for (int member : ESeriesMembers(series)) {
        const std::uint64_t scaled = static_cast<std::uint64_t>(member) * kMemberScale;
        if (scaled <= computed) below = scaled;
        if (scaled >= computed && scaled < above) above = scaled;
    }
    assert(below != 0);  // the first member, 100, is at most S

    StandardNeighbours neighbours;
    neighbours.below = MakeStandardValue(below, computed, exponent);
    neighbours.above = MakeStandardValue(above, computed, exponent);
    // A member beyond the largest double is no choice.
    neighbours.nearestIsAbove =
        above - computed <= computed - below && std::isfinite(neighbours.above.number);
    return neighbours;
}
