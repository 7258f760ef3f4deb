// The E-series of preferred values (IEC 60063) and the standard values
// nearest to a computed one.
#pragma once

#include "numbers/numbers.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class ESeries { E6, E12, E24, E48, E96, E192 };

inline constexpr std::array<ESeries, 6> kAllESeries{ESeries::E6,  ESeries::E12, ESeries::E24,
                                                    ESeries::E48, ESeries::E96, ESeries::E192};

// "E6" ... "E192".
std::string_view ESeriesName(ESeries series);
// The series of a name as ESeriesName writes it, the "E" also in lower case;
// nullopt for any other text.
std::optional<ESeries> ESeriesNamed(std::string_view name);

// The members of one decade in ascending order, as three-digit significands
// (100 stands for 1.00, 470 for 4.70): the rounded geometric values
// 10^(i/n), two significant digits in E6 to E24 and three in E48 to E192,
// with the members the standard sets apart (E24: 2.7 3.0 3.3 3.6 3.9 4.3 4.7
// 8.2, and so E12 and E6; E192: 9.20).
std::span<const int> ESeriesMembers(ESeries series);

struct StandardValue {
    Decimal value;      // significand (of up to three digits) * 10^exponent, positive
    double number = 0;  // the double nearest to it
    std::string text;   // that double as the program writes numbers: "4.7e-009"
    // (value - computed) / computed in per cent, rounded half up (away from
    // zero) to two decimals and written with its sign: "+6.25", "-2.08";
    // "0.00" when that rounds to zero.
    std::string deviation;
    // The same deviation unrounded, as the nearest double.
    double deviationPercent = 0;
};

// The standard values of one series on either side of a computed value.
struct StandardNeighbours {
    StandardValue below;  // the largest member at or below the value
    StandardValue above;  // the smallest member at or above it
    // The closer of the two. At an exact midpoint the one above, as the
    // program rounds half up; when the value is a member, it is below and
    // above at once. Never a member beyond the largest double.
    bool nearestIsAbove = false;

    const StandardValue& Nearest() const { return nearestIsAbove ? above : below; }
    bool IsMember() const { return below.text == above.text; }
};

// The neighbours of a value in any unit (the standard values are in the
// same unit). The value counts as the number NumberToText writes for it with
// 15 digits, the text a result field shows: 4.7e-9 is the member 4.7 nF,
// even where its double lies a little off the decimal. nullopt for zero,
// negative, infinite and NaN values: they have no standard value.
std::optional<StandardNeighbours> FindStandardValues(ESeries series, double value);
