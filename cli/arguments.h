// What the commands of kalvex-calc share: the form a call names, its
// NAME=TEXT inputs, and the one-line error of a bad call.
#pragma once

#include "cli/usage_error.h"
#include "cli/values_options.h"
#include "forms/registry.h"
#include "forms/runner.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Form {
    const FormInfo* info;
    FormFields fields;
};

// The form a FORM argument names by its number.
Form ParseForm(std::string_view text);

// A name as an error message shows it: quoted, on one line, a long one cut
// short with its length.
std::string Quoted(std::string_view text);

// Sends what is written so far on; output that cannot be written is a
// UsageError, never a silent loss.
void FlushOutput(std::ostream& out);

// The input field a NAME (symbol or control id) stands for.
const FormField& FindInput(const Form& form, std::string_view name);

// Writes each warning on a line of its own, "warning: TEXT", with each line
// break in it as the two characters "\n"; false when standard error cannot
// take them (a call that warns must then fail).
bool WriteWarnings(std::ostream& err, std::span<const CString> warnings);

// The inputs of NAME=TEXT arguments, in the order given, by control id;
// with --strict, a text that is not wholly a number is a UsageError.
std::vector<std::pair<int, CString>> ParseInputs(const Form& form,
                                                 std::span<const std::string_view> assignments,
                                                 const ValuesOptions& options);
