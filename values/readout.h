// What the windows (and kalvex-calc) show beside a form's fields: the
// field's label and unit, how an input was read, the engineering readout of
// a result and its standard values. Everything here works on the texts the
// fields hold, so a window only passes them in and shows what comes back.
#pragma once

#include "values/eseries.h"
#include "values/reading.h"
#include "values/units.h"

#include <string>
#include <string_view>
#include <vector>

// The label of a form's field in its template ("Inductance (nH) :"); empty
// for an unknown form or control.
std::string_view FieldLabel(unsigned form, int controlId);

// How the input text of a field was read, in the unit of its label.
InputReading ReadField(std::string_view label, std::string_view text);

// The number a result text stands for, when it is wholly a number (not
// "1.#INF", "-1.#IND", nor empty); nullopt otherwise.
std::optional<double> ResultNumber(std::string_view text);

// The additions for one result field.
struct ResultReadout {
    // The value in engineering notation, "1.508 mF"; empty when the label
    // has no unit or the text is no finite number. The tooltip and the
    // accessible description add it.
    std::string engineering;
    // "Copy as 1.508 mF", beside Copy; empty with `engineering`.
    std::string copyCommand;
    // The label names the value of a part (PartQuantityOfLabel): the field
    // offers "Standard values...".
    PartQuantity part = PartQuantity::None;
    // It has standard values now: a part with a positive finite result.
    bool hasStandardValues = false;
};

ResultReadout ReadResult(std::string_view label, std::string_view text);

// The menu entry that opens the standard values.
inline constexpr std::string_view kStandardValuesCommand = "Standard values...";

// One standard value of a result, in its own unit and in engineering notation.
struct StandardValueEntry {
    std::string text;         // in the result's unit, as the program writes numbers: "4.7e-009"
    std::string engineering;  // "4.7 nF"
    std::string deviation;    // per cent with sign and two decimals: "-2.08"
};

// One series' line of the standard-values window.
struct StandardValueLine {
    ESeries series;
    StandardValueEntry below;  // the largest standard value at or below the result
    StandardValueEntry above;  // the smallest at or above it
    bool nearestIsAbove = false;
    bool isMember = false;  // the result is a standard value: below and above are it
    // The line as the window shows and copies it:
    //   "E24: 4.7 nF (-2.08 %), 5.1 nF (+6.25 %)"    "E12: 4.7 nF (0.00 %)"
    std::string text;
};

// E6 to E192 for a result; empty when the label names no part or the text
// is no positive finite number.
std::vector<StandardValueLine> StandardValueLines(std::string_view label, std::string_view text);
