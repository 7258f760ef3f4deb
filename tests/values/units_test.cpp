// Units from the labels, and the rule that picks the values of parts.
#include "values/units.h"
#include "forms/runner.h"
#include "values/readout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <tuple>

// Checks how a unit symbol or a whole field label becomes a base unit with a power of ten, and
// which labels name the value of a part. Two tests run tables of hand-written rows; the other two
// walk AllForms() and fetch labels through FieldLabel, so a change to the registered forms can
// make them fail. GoogleTest finds PrintTo by argument-dependent lookup, which is why it stands
// outside the unnamed namespace; it makes a failed comparison read "H 10^-9".
void PrintTo(const Unit& unit, std::ostream* out) { *out << unit.base << " 10^" << unit.exponent; }

namespace {

// Greek capital omega, the one base expected for each spelling of the ohm. The ohm sign U+2126 is
// a different code point that looks the same, so it has a row of its own.
const char* const kOhm = "\u03A9";

struct SymbolCase {
    const char* symbol;
    // Empty where the symbol must be refused.
    std::optional<Unit> unit;
};

// Micro comes in three spellings, U+00B5, U+03BC and "u", and each must give -6. Case counts, so
// "h" is refused, and prefixes don't stack, so "kkH" is too. An "m" is the metre when alone and
// milli before a base: "mm" is 10^-3 m.
TEST(UnitOfSymbol, ReadsEveryBaseUnitAndPrefix) {
    // clang-format off
    const SymbolCase rows[] = {
        {"H", Unit{"H", 0}},       {"nH", Unit{"H", -9}},      {"\u00B5H", Unit{"H", -6}},
        {"uH", Unit{"H", -6}},     {"\u03BCH", Unit{"H", -6}}, {"mH", Unit{"H", -3}},
        {"F", Unit{"F", 0}},       {"pF", Unit{"F", -12}},     {"nF", Unit{"F", -9}},
        {"Ohms", Unit{kOhm, 0}},   {"Ohm", Unit{kOhm, 0}},     {"ohm", Unit{kOhm, 0}},
        {kOhm, Unit{kOhm, 0}},     {"\u2126", Unit{kOhm, 0}},  {"kOhms", Unit{kOhm, 3}},
        {"M\u03A9", Unit{kOhm, 6}}, {"Hz", Unit{"Hz", 0}},     {"kHz", Unit{"Hz", 3}},
        {"MHz", Unit{"Hz", 6}},    {"GHz", Unit{"Hz", 9}},     {"A", Unit{"A", 0}},
        {"mA", Unit{"A", -3}},     {"m", Unit{"m", 0}},        {"mm", Unit{"m", -3}},
        {"cm", Unit{"m", -2}},     {"km", Unit{"m", 3}},
        {"", std::nullopt},        {"cm^2", std::nullopt},     {"cm\u00B02", std::nullopt},
        {"s", std::nullopt},       {"k", std::nullopt},        {"kkH", std::nullopt},
        {"h", std::nullopt},       {"Hzz", std::nullopt},      {" H", std::nullopt},
    };
    // clang-format on
    for (const SymbolCase& row : rows) {
        // The quotes make the empty symbol and the one with a leading blank visible in a failure
        // message.
        EXPECT_EQ(UnitOfSymbol(row.symbol), row.unit) << '"' << row.symbol << '"';
    }
}

struct LabelCase {
    const char* label;
    std::optional<Unit> unit;
    // None where the label has a unit but isn't the value of a part, as well as where it has no
    // unit.
    PartQuantity part;
};

// A part needs both the wording and the matching unit: "Inductance (F) :" still reads as farad but
// is no part, and "Specific resistance (Ohms) :" is none despite its ohms. A missing parenthesis
// on either side leaves no unit at all.
TEST(UnitOfLabel, TakesTheUnitInTheLastParentheses) {
    // clang-format off
    const LabelCase rows[] = {
        {"Inductance (nH) :", Unit{"H", -9}, PartQuantity::Inductance},
        {"Inductance  (H) :", Unit{"H", 0}, PartQuantity::Inductance},
        {"Inductance of wire (\u00B5H) :", Unit{"H", -6}, PartQuantity::Inductance},
        {"Capacitance 1(F) :", Unit{"F", 0}, PartQuantity::Capacitance},
        {"Capacitance of coax (pF) :", Unit{"F", -12}, PartQuantity::Capacitance},
        {"Resistance 2 (Ohms) :", Unit{kOhm, 0}, PartQuantity::Resistance},
        {"Resistance at output (Ohms) :", Unit{kOhm, 0}, PartQuantity::Resistance},
        {"Specific resistance (Ohms) :", Unit{kOhm, 0}, PartQuantity::None},
        {"XL (Ohms) :", Unit{kOhm, 0}, PartQuantity::None},
        {"Z (Ohms) :", Unit{kOhm, 0}, PartQuantity::None},
        {"Frequency (MHz) :", Unit{"Hz", 6}, PartQuantity::None},
        {"Maximal current (A) :", Unit{"A", 0}, PartQuantity::None},
        {"Diameter of winding (cm) :", Unit{"m", -2}, PartQuantity::None},
        {"Inductance (F) :", Unit{"F", 0}, PartQuantity::None},
        {"Capacitance (Hz) :", Unit{"Hz", 0}, PartQuantity::None},
        {"Cross-section of core (cm^2) :", std::nullopt, PartQuantity::None},
        {"Surface of 1 plate (cm\u00B02) :", std::nullopt, PartQuantity::None},
        {"Inductance :", std::nullopt, PartQuantity::None},
        {"Number of windings :", std::nullopt, PartQuantity::None},
        {"Inductance (H", std::nullopt, PartQuantity::None},
        {"Inductance H) :", std::nullopt, PartQuantity::None},
        {"", std::nullopt, PartQuantity::None},
    };
    // clang-format on
    for (const LabelCase& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(UnitOfLabel(row.label), row.unit);
        EXPECT_EQ(PartQuantityOfLabel(row.label), row.part);
    }
}

TEST(UnitOfLabel, KnowsTheUnitOfEveryFieldOfEveryForm) {
    // Only the two areas, which are inputs, have no unit of their own.
    for (const FormInfo& form : AllForms()) {
        for (const FormField& field : form.fields) {
            const std::string label(FieldLabel(form.number, field.controlId));
            SCOPED_TRACE(std::to_string(form.number) + " " + field.name + " " + label);
            // An empty label would slip through the comparison below, having neither a parenthesis
            // nor a unit. ASSERT ends the whole test here, so later fields go unchecked.
            ASSERT_FALSE(label.empty());
            const bool area = label.find("cm^2") != std::string::npos ||
                              label.find("cm\u00B02") != std::string::npos;
            // Holds in both directions: a parenthesis that isn't an area must yield a unit, and a
            // label without one must not. A form that brings in an unknown unit therefore fails
            // here.
            EXPECT_EQ(UnitOfLabel(label).has_value(),
                      label.find('(') != std::string::npos && !area);
        }
    }
}

using PartField = std::tuple<unsigned, std::string, PartQuantity>;

// The key includes the field's name and quantity because one form can give several parts: 160 is
// listed once for L and once for C.
TEST(PartQuantityOfLabel, PicksExactlyTheInductancesCapacitancesAndResistances) {
    constexpr auto L = PartQuantity::Inductance;
    constexpr auto C = PartQuantity::Capacitance;
    constexpr auto R = PartQuantity::Resistance;
    // Every output of every form that is the value of a part. Not in the
    // list: frequencies, bandwidths, the reactances XL and XC, the
    // impedances Z, Q, the number of windings and the current.
    const std::set<PartField> expected = {
        {142, "L", L},  {146, "L", L},  {147, "L", L},  {148, "L", L},  {149, "L", L},
        {151, "C", C},  {152, "C", C},  {153, "C", C},  {154, "C", C},  {155, "R", R},
        {158, "C", C},  {159, "L", L},  {160, "L", L},  {160, "C", C},  {162, "C", C},
        {163, "R", R},  {165, "R", R},  {166, "L", L},  {167, "L1", L}, {167, "L2", L},
        {167, "C", C},  {169, "L", L},  {170, "C", C},  {171, "L", L},  {171, "C", C},
        {173, "C", C},  {174, "R", R},  {176, "L", L},  {177, "R", R},  {178, "L", L},
        {178, "C1", C}, {178, "C2", C}, {179, "L1", L}, {179, "L2", L}, {179, "C1", C},
        {179, "C2", C}, {180, "L2", L}, {180, "C1", C}, {180, "C2", C}, {181, "L1", L},
        {181, "C1", C}, {181, "C2", C}, {182, "L1", L}, {182, "L2", L}, {182, "C2", C},
        {183, "L1", L}, {183, "L2", L}, {183, "C1", C}, {185, "C2", C}, {186, "C1", C},
        {187, "R1", R}, {188, "R2", R}, {189, "L1", L}, {189, "L2", L}, {189, "C1", C},
        {189, "C2", C}, {190, "L2", L}, {190, "C1", C}, {190, "C2", C}, {191, "L1", L},
        {191, "C1", C}, {191, "C2", C}, {192, "L1", L}, {192, "L2", L}, {192, "C2", C},
        {193, "L1", L}, {193, "L2", L}, {193, "C1", C}, {195, "C2", C}, {196, "C1", C},
        {197, "R1", R}, {198, "R2", R},
    };
    // A set, so the order of the forms and their outputs doesn't matter.
    std::set<PartField> found;
    for (const FormInfo& form : AllForms()) {
        for (const FormField& output : SplitFields(form).outputs) {
            const PartQuantity part =
                PartQuantityOfLabel(FieldLabel(form.number, output.controlId));
            if (part != PartQuantity::None) found.emplace(form.number, output.name, part);
        }
    }
    // Compares whole sets, so a part output that is missed fails just like one picked wrongly. A
    // new form with such an output needs its row above.
    EXPECT_EQ(found, expected);
}

}  // namespace
