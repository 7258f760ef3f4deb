// Engineering notation: a value with at most 4 significant digits, an SI
// prefix that keeps the number from 1 up to below 1000, and the base unit.
//
// Four digits tell apart any two neighbours of the finest E-series (E192,
// three digits) and keep the readout short; the value is rounded half up as
// the program rounds its results (NumberToText), so 999.95e-6 F becomes
// "1 mF". Trailing zeros go, and with them a trailing point.
//
//   0.00150778366574836 in F -> "1.508 mF"    0.167996883745419 in H -> "168 mH"
//   47000 in Ohms -> "47 kΩ"                  1234.5 in nH -> "1.235 µH"
//   0 -> "0 F"       -0.0022 in F -> "-2.2 mF"       infinity, NaN -> ""
// Prefixes run from q (10^-30) to Q (10^30); beyond them the number keeps
// an exponent: 1.5e-40 in F -> "1.5e-40 F".
#pragma once

#include "numbers/numbers.h"
#include "values/units.h"

#include <string>

std::string EngineeringText(double value, const Unit& unit);
// An exact decimal in `unit`, with all its significant digits.
std::string EngineeringText(const Decimal& value, const Unit& unit);
