/*
 * Builds a form's circuit from standard parts and gives one row for each part and target with its
 * deviation from the ideal. The call is read and checked first, while Python objects may be
 * touched. The form is then calculated, and its output texts join the typed inputs as what the
 * circuit is built from. The rows are made last, once the interpreter lock is held again.
 */
#include "python/src/build.h"

#include "python/src/calculation.h"
#include "python/src/options.h"
#include "python/src/texts.h"
#include "response/build.h"
#include "response/form_circuits.h"

#include <cmath>
#include <limits>

namespace kalvex_python {

namespace {

// The deviation as the table's text rounds it, unrounded; NaN where the
// built circuit never reaches a target.
double Percent(double built, double ideal) {
    const double relative = (built - ideal) / ideal;
    // Built 110 against ideal 100 gives 10, built 90 gives -10. An ideal of 0 divides to an
    // infinity or NaN, and both come out as NaN.
    return std::isfinite(relative) ? relative * 100 : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

py::object Build(const py::object& form, const py::object& series, const py::kwargs& inputs) {
    // Read as kalvex-calc build reads its arguments: the form, whether it
    // has parts to build, the series, then the inputs.
    const Form called = FormArgument(form);
    const unsigned number = called.info->number;
    if (!HasFrequencyResponse(number)) {
        throw UsageError{"form " + std::to_string(number) + " designs no filter (forms " +
                         FormRangeText(HasFrequencyResponse) + " do)"};
    }
    if (!ComputesParts(number)) {
        throw UsageError{"form " + std::to_string(number) +
                         " computes no part, so there is nothing to build with standard parts"};
    }
    const PartSeries chosen = SeriesArgument(series).value_or(PartSeries{});
    // Made before the lock is released, because reading the values touches Python objects.
    const std::vector<std::pair<int, CString>> typed = InputTexts(NamedInputs(called, inputs));

    WindowlessResult result;
    BuiltCircuit built;
    {
        // Until the block ends only C++ data may be used. An exception leaving it takes the lock
        // back on the way out.
        py::gil_scoped_release release;
        result = CalculateWithoutWindow(*called.info, called.fields, typed);
        std::vector<std::pair<int, CString>> texts = typed;
        // Outputs and their fields share one index, which gives each output text its control id.
        for (std::size_t i = 0; i < result.outputs.size(); ++i) {
            texts.emplace_back(called.fields.outputs[i].controlId, result.outputs[i]);
        }
        built = BuildWithStandardParts(number, texts, chosen);
    }
    if (!built.valid) {
        throw UsageError{"form " + std::to_string(number) + " cannot be built: " + built.reason};
    }

    const ResultTypes& types = Types();
    py::list parts, targets;
    for (const BuiltPart& part : built.parts) {
        parts.append(types.builtRow("part", ToStr(part.name), part.ideal, part.built,
                                    Percent(part.built, part.ideal), ToStr(part.idealText),
                                    ToStr(part.builtText), ToStr(part.deviation)));
    }
    for (const BuiltTarget& target : built.targets) {
        targets.append(types.builtRow("target", ToStr(target.name), target.wanted, target.achieved,
                                      Percent(target.achieved, target.wanted),
                                      ToStr(target.wantedText), ToStr(target.achievedText),
                                      ToStr(target.error)));
    }
    const py::object warning =
        result.warnings.empty() ? py::none() : py::object(ToStr(JoinedWarnings(result.warnings)));
    return types.built(parts, targets, warning);
}

}  // namespace kalvex_python
