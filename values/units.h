// Units and quantities, read from the labels of the forms' fields.
//
// A label names its quantity and, in parentheses, its unit: "Inductance
// (nH) :", "Capacitance 1 (F) :", "Resistance (Ohms) :". The unit is a
// base unit with an optional SI prefix; the label's own spelling ("Ohms")
// maps to the base unit's symbol ("Ω").
#pragma once

#include <optional>
#include <string_view>

struct Unit {
    std::string_view base;  // symbol of the base unit: "H", "F", "Ω", "Hz", "A", "m"
    int exponent = 0;       // one of this unit is 10^exponent base units: nH -9, cm -2
    friend bool operator==(const Unit&, const Unit&) = default;
};

// A unit symbol: a base unit ("H", "F", "Hz", "A", "m", and for the ohm
// "Ohms", "Ohm", "ohm", "Ω" or the ohm sign "Ω"), optionally after one
// prefix of p n u µ μ m c k M G. nullopt for anything else.
//
//   "nH" -> {H, -9}     "pF" -> {F, -12}    "Ohms" -> {Ω, 0}    "kΩ" -> {Ω, 3}
//   "µH" -> {H, -6}     "MHz" -> {Hz, 6}    "m" -> {m, 0}       "mm" -> {m, -3}
//   "cm^2" -> nullopt   "" -> nullopt
std::optional<Unit> UnitOfSymbol(std::string_view symbol);

// Takes an SI prefix p n u µ μ m k M G, as typed after a number, off the
// front of a text and returns its power of ten; nullopt, and the text as it
// was, when it begins with none.
//
//   "k7" -> 3, leaving "7"      "µF" -> -6, leaving "F"      "x" -> nullopt
std::optional<int> TakeTypedPrefix(std::string_view& text);

// The unit a label gives in its last pair of parentheses; nullopt when it
// gives none or one that is not a unit of UnitOfSymbol.
//
//   "Inductance (nH) :" -> {H, -9}      "Frequency (MHz) :" -> {Hz, 6}
//   "Number of windings :" -> nullopt   "Area of core (cm^2) :" -> nullopt
std::optional<Unit> UnitOfLabel(std::string_view label);

// The values of parts one buys.
enum class PartQuantity {
    None,
    Inductance,
    Capacitance,
    Resistance,
};

// The one rule for which fields hold the value of a part: the label names
// the quantity its unit measures, "Inductance" with a henry unit,
// "Capacitance" with a farad unit, "Resistance" with an ohm unit. Labels in
// ohms that name a reactance or an impedance ("XL (Ohms) :", "Z (Ohms) :")
// are no part: no resistor of that value goes into the circuit.
//
//   "Inductance 1 (H) :" -> Inductance     "Capacitance of coax (pF) :" -> Capacitance
//   "Resistance (Ohms) :" -> Resistance    "XL (Ohms) :" -> None
//   "Frequency (Hz) :" -> None             "Inductance :" -> None
PartQuantity PartQuantityOfLabel(std::string_view label);
