// The circuit that each filter and band form (157 to 198) designs, built
// from the values its fields show after a Calculate.
//
// The values are the ones the user sees: an input as the form reads it
// (TextToNumber of the text as typed), a result as its text shows it, so
// that the curve is that of the parts the user would build. A result text
// of an infinite or invalid value ("1.#INF", "-1.#IND", ...) stands for such
// a value; it never reads as the 1 it begins with.
#pragma once

#include "platform/afxstr.h"
#include "response/circuit.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The texts of a form's fields by control id. A field not given reads as
// empty.
using FieldTexts = std::span<const std::pair<int, CString>>;

// One of the form's own frequencies.
struct MarkedFrequency {
    std::string label;  // as the form labels the field, e.g. "Centerfrequency"
    int controlId;      // the field
    double frequency;   // Hz
};

struct FormCircuit {
    bool valid = false;
    // Why there is no circuit when not valid: the form draws no curve, it
    // has no results yet, or a value the circuit needs is not a finite
    // number above 0 ("Inductance 1 (L1) is negative").
    std::string reason;
    const char* family = "";  // e.g. "L-C bandpass"
    FilterCircuit circuit;
    // The frequency fields whose values are finite and above 0, lowest
    // first; valid or not.
    std::vector<MarkedFrequency> marks;
};

// True for the forms that design a filter or band circuit, 157 to 198.
bool HasFrequencyResponse(unsigned form);

FormCircuit BuildFormCircuit(unsigned form, FieldTexts texts);

// The label of a field without its unit and colon: "Lower borderfrequency
// (Hz) :" gives "Lower borderfrequency". Empty for a field without one.
std::string LabelName(unsigned form, int controlId);

// The number a result's text shows: its number, infinity for "1.#INF" and
// "-1.#INF", and not a number for the other texts of invalid values (and
// for anything else that is no number). An input's text reads with
// TextToNumber alone, as the form reads it.
double ShownResult(std::string_view text);
