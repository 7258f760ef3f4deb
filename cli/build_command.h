// kalvex-calc build: a filter or band form's circuit built with standard
// parts, as one CSV table of the parts and of the values they achieve; and
// the options that describe real parts, which the response commands share.
#pragma once

#include "cli/values_options.h"
#include "response/build.h"
#include "response/real_parts.h"
#include "response/tolerance.h"

#include <ostream>
#include <span>
#include <string_view>

// --series SERIES (every kind) or --series L=SERIES,C=SERIES,R=SERIES (the
// kinds named; the others keep their default). Throws UsageError.
PartSeries ParseSeries(std::string_view text);

// --tolerance R=1%,C=5%,L=10%: each kind above 0 and below 100 % (a
// part of 0 at a corner is no circuit).
Tolerances ParseTolerances(std::string_view text);

// A number option: finite, and above 0 or (with `zero`) 0 and above.
double ParsePositive(std::string_view option, std::string_view text, bool zero);

// Runs build with the arguments after it (args[0] is "build").
int RunBuildCommand(std::span<const std::string_view> args, const ValuesOptions& options,
                    std::ostream& out, std::ostream& err);
