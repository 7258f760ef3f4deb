/*
 * Turns the unit text of a label, or the prefix typed after a number, into a base symbol and a
 * power of ten by searching small fixed tables. A label passes from PartQuantityOfLabel through
 * UnitOfLabel, which cuts out the parenthesised text, to UnitOfSymbol, which splits it into prefix
 * and base. TakeTypedPrefix shares the prefix table but skips entries not marked as typed.
 * Matching is case-sensitive, so "m" and "M" differ.
 */
#include "values/units.h"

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
    bool typed;  // also alone after a number
};

constexpr std::array<Prefix, 10> kPrefixes{{
    {"p", -12, true},
    {"n", -9, true},
    {"u", -6, true},
    {"\u00B5", -6, true},  // micro sign, as the labels write it
    {"\u03BC", -6, true},  // Greek small mu
    {"m", -3, true},
    {"c", -2, false},  // only in "cm"
    {"k", 3, true},
    {"M", 6, true},
    {"G", 9, true},
}};

std::optional<std::string_view> BaseUnitOf(std::string_view text) {
    for (const Spelling& spelling : kBaseUnits) {
        // Returns the table's own view, not the argument's, so a Unit stays valid after the
        // caller's label is gone.
        if (text == spelling.text) return spelling.base;
    }
    return std::nullopt;
}

struct PartRule {
    std::string_view quantity;
    std::string_view base;
    PartQuantity part;
};

// clang-format off
constexpr PartRule kParts[] = {
    {"Inductance", "H", PartQuantity::Inductance},
    {"Capacitance", "F", PartQuantity::Capacitance},
    {"Resistance", kOhm, PartQuantity::Resistance},
};
// clang-format on

}  // namespace

std::optional<int> TakeTypedPrefix(std::string_view& text) {
    for (const Prefix& prefix : kPrefixes) {
        if (prefix.typed && text.starts_with(prefix.text)) {
            text.remove_prefix(prefix.text.size());
            return prefix.exponent;
        }
    }
    return std::nullopt;
}

std::optional<Unit> UnitOfSymbol(std::string_view symbol) {
    // The whole symbol is tried first: "m" alone is a metre, while "mm" fails here and becomes
    // exponent -3 with base "m".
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
    // In "Inductance (nH) :" the parentheses stand at 11 and 14, so two characters from 12 are
    // taken. An empty pair gives an empty symbol, which matches no base unit.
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
