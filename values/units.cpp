#include "units.h"

#include <array>

namespace {

struct Spelling {
    std::string_view text;
    std::string_view base;
};

constexpr std::string_view kOhm = "\u03A9";

// Longer spellings first where one begins another ("Hz" before "H").
constexpr std::array<Spelling, 10> kBaseUnits{{
    {"Hz", "Hz"},
    {"H", "H"},
    {"F", "F"},
    {"A", "A"},
    {"m", "m"},
    {"Ohms", kOhm},
    {"Ohm", kOhm},
    {"ohm", kOhm},
    {kOhm, kOhm},
    {"\u2126", kOhm},  // the ohm sign
}};

struct Prefix {
    std::string_view text;
    int exponent;
};

constexpr std::array<Prefix, 10> kPrefixes{{
    {"p", -12},
    {"n", -9},
    {"u", -6},
    {"\u00B5", -6},  // micro sign, as the labels write it
    {"\u03BC", -6},  // Greek small mu
    {"m", -3},
    {"c", -2},
    {"k", 3},
    {"M", 6},
    {"G", 9},
}};

std::optional<std::string_view> BaseUnitOf(std::string_view text) {
    for (const Spelling& spelling : kBaseUnits) {
        if (text == spelling.text) return spelling.base;
    }
    return std::nullopt;
}

struct PartRule {
    std::string_view quantity;
    std::string_view base;
    PartQuantity part;
};

constexpr PartRule kParts[] = {
    {"Inductance", "H", PartQuantity::Inductance},
    {"Capacitance", "F", PartQuantity::Capacitance},
    {"Resistance", kOhm, PartQuantity::Resistance},
};

}  // namespace

std::optional<Unit> UnitOfSymbol(std::string_view symbol) {
    if (const auto base = BaseUnitOf(symbol)) return Unit{*base, 0};
    for (const Prefix& prefix : kPrefixes) {
        if (symbol.starts_with(prefix.text)) {
            if (const auto base = BaseUnitOf(symbol.substr(prefix.text.size()))) {
                return Unit{*base, prefix.exponent};
            }
        }
    }
    return std::nullopt;
}

std::optional<Unit> UnitOfLabel(std::string_view label) {
    const std::size_t close = label.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    const std::size_t open = label.rfind('(', close);
    if (open == std::string_view::npos) return std::nullopt;
    return UnitOfSymbol(label.substr(open + 1, close - open - 1));
}

PartQuantity PartQuantityOfLabel(std::string_view label) {
    const std::optional<Unit> unit = UnitOfLabel(label);
    if (!unit) return PartQuantity::None;
    for (const PartRule& rule : kParts) {
        if (unit->base == rule.base && label.starts_with(rule.quantity)) return rule.part;
    }
    return PartQuantity::None;
}
