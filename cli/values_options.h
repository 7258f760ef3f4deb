// kalvex-calc's options on reading inputs and on standard values:
//   --strict           an input that is not wholly a plain number is an error
//   --standard SERIES  a column with the nearest standard value of SERIES and
//                      one with its deviation after every output that is the
//                      value of a part
#pragma once

#include "forms/registry.h"
#include "values/eseries.h"
#include "values/reading.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ValuesOptions {
    bool strict = false;
    std::optional<ESeries> standard;
};

// Takes --strict and --standard SERIES (or --standard=SERIES) out of the
// arguments, wherever they stand, and returns the others in their order. On a bad use (no series,
// an unknown one, either option twice) `error` says what was wrong, with an unknown series as
// `quote` writes it.
std::vector<std::string_view> TakeValuesOptions(std::span<const std::string_view> args,
                                                ValuesOptions& options, std::string& error,
                                                std::string (*quote)(std::string_view));

// For --strict: how the input text of a field reads when it is not a plain
// number (marked), nullopt when it is one, blanks or empty.
std::optional<InputReading> UnplainInput(unsigned form, const FormField& input,
                                         std::string_view text);
// The end of --strict's error message: what the text reads as and what to
// write instead, e.g. `Read as 2. The text from ",5" on is ignored. Use 2.5 instead.`
std::string StrictAdvice(const InputReading& reading);

// The columns --standard adds after the outputs of one form.
class StandardColumns {
public:
    // Without a series there are none.
    StandardColumns(unsigned form, std::span<const FormField> outputs,
                    std::optional<ESeries> series);

    // The names of the columns after output `output`: none, or NAME_SERIES
    // (the nearest standard value) and NAME_SERIES_deviation (its deviation
    // in per cent).
    std::span<const std::string> NamesAfter(std::size_t output) const;
    // Their texts for the output's text: the nearest standard value in the
    // output's own unit, as the program writes numbers ("4.7e-009"), and its
    // deviation with sign and two decimals ("-2.08"); both empty when the
    // output is no positive finite number. Valid until the next call.
    std::span<const std::string> ValuesAfter(std::size_t output, std::string_view text);

private:
    std::optional<ESeries> m_series;
    std::vector<std::vector<std::string>> m_names;  // per output: none or two
    std::array<std::string, 2> m_values;
};
