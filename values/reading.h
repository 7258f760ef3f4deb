// How an input text was read.
//
// A form reads every input as the number its text begins with (TextToNumber)
// and keeps the text as typed. This tells the user what it read when the
// text is more than a number, and offers the plain number where the text
// plainly means one: a decimal comma or an SI prefix.
#pragma once

#include "values/units.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whether a text is wholly one number of the entry grammar, blanks before
// and after allowed: "  7 ", "-0", "1e5". Not "", "2,5", "1e", "1.#INF".
bool IsPlainNumber(std::string_view text);

struct InputReading {
    // Whether the field shows a marker: the text is neither empty, nor
    // blanks only, nor wholly a number of the entry grammar between blanks.
    bool marked = false;
    // What the form reads, as the program writes numbers: "2." for "2,5".
    std::string read;
    // How many bytes of the text the number takes (TextToNumberLength); the
    // form ignores the text from there on.
    std::size_t readLength = 0;
    // The marker's tooltip and accessible description; empty when unmarked.
    std::string description;
    // The plain number the text means, which TextToNumber reads as exactly
    // that value; empty when the text means no obvious number.
    std::string suggestion;
    // The command that puts the suggestion in place of the text, "Use 2.5";
    // empty when there is no suggestion.
    std::string useCommand;
};

// Reads a field text. `unit` is the field's unit (UnitOfLabel of its
// label), which an SI prefix or a unit typed after the number refers to.
//
//   text        read  marked  description                                       suggestion
//   "2,5"       2.    yes     Read as 2. The text from ",5" on is ignored.      2.5
//   "4k7"       4.    yes     Read as 4. The text from "k7" on is ignored.      4700
//   "100n"      100.  yes     Read as 100. The text from "n" on is ignored.     1e-7
//   "abc"       0.    yes     Read as 0.                                        -
//   "  7 "      7.    no      -                                                 -
//   ""          0.    no      -                                                 -
//   "100n" in a field in pF: suggestion 100000 (100 nF)
//
// The suggestion, where the number (after an optional sign) is followed by
// no more than blanks and a suffix, and the text as a whole is not a plain
// number already:
// - A decimal comma: digits, ",", digits. "1,000" and other texts with one
//   to three digits before the comma (the first not 0) and exactly three
//   after it are left alone: they may just as well be a thousands
//   separator. "0,125", ",5" and "1234,567" are decimal commas.
// - A prefix after the number, with blanks between or not: "100n", "2.2µ",
//   "10 k", "2,2µ". The prefixes are p n u µ μ m k M G; they scale the
//   field's base unit, so "100n" in a field in pF is 100 nF.
// - A prefix as the decimal point (IEC 60062): "4k7", "2M2", "4n7".
// - A unit of the field after the number, with or without a prefix:
//   "12.5 mH" in a field in H, "100nF" in a field in pF, "5 mm" in a field in
//   cm. A lone "m" in a field measured in metres is the metre itself. A
//   unit of another quantity ("100nF" in a field in H) suggests nothing.
// The suggestion is written in full digits from 1e-4 up to below 1e15 and
// as d.ddde-N beyond ("1e-7", "4.7e-12"), never rounded.
InputReading ReadInput(std::string_view text, const std::optional<Unit>& unit = std::nullopt);
