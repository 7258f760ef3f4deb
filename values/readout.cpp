/*
 * Turns a field's label and text into what is shown beside it, keeping nothing between calls. The
 * label alone gives the unit and the part quantity; a result text has to pass ResultNumber before
 * a readout or a standard value is worked out from it. ReadResult and StandardValueLines make
 * their tests separately, so either can be called without the other.
 */
#include "values/readout.h"

#include "numbers/numbers.h"
#include "platform/resources/afxdlgtemplate.h"
#include "values/engineering.h"

#include <cmath>

namespace {

std::string DeviationText(const std::string& deviation) { return " (" + deviation + " %)"; }

StandardValueEntry EntryOf(const StandardValue& standard, const std::optional<Unit>& unit) {
    // Without a unit both texts are the plain one, so a line built from `engineering` still shows
    // a value.
    return {standard.text, unit ? EngineeringText(standard.value, *unit) : standard.text,
            standard.deviation};
}

}  // namespace

std::string_view FieldLabel(unsigned form, int controlId) {
    const DLGTEMPLATEDATA* dialog = AfxFindDialogTemplate(form);
    return dialog != nullptr ? AfxFieldLabel(*dialog, controlId) : std::string_view();
}

InputReading ReadField(std::string_view label, std::string_view text) {
    return ReadInput(text, UnitOfLabel(label));
}

std::optional<double> ResultNumber(std::string_view text) {
    if (!IsPlainNumber(text)) return std::nullopt;
    return TextToNumber(text);
}

ResultReadout ReadResult(std::string_view label, std::string_view text) {
    ResultReadout readout;
    readout.part = PartQuantityOfLabel(label);
    const std::optional<double> number = ResultNumber(text);
    // `part` is already set here, so the field stays known as one of a part while its text holds
    // no number.
    if (!number || !std::isfinite(*number)) return readout;
    if (const std::optional<Unit> unit = UnitOfLabel(label)) {
        readout.engineering = EngineeringText(*number, *unit);
        readout.copyCommand = "Copy as " + readout.engineering;
    }
    readout.hasStandardValues = readout.part != PartQuantity::None && *number > 0;
    return readout;
}

std::vector<StandardValueLine> StandardValueLines(std::string_view label, std::string_view text) {
    std::vector<StandardValueLine> lines;
    if (PartQuantityOfLabel(label) == PartQuantity::None) return lines;
    const std::optional<double> number = ResultNumber(text);
    if (!number) return lines;
    const std::optional<Unit> unit = UnitOfLabel(label);
    for (ESeries series : kAllESeries) {
        const std::optional<StandardNeighbours> neighbours = FindStandardValues(series, *number);
        // One series without neighbours empties the whole list, so a caller gets lines for all of
        // kAllESeries or none.
        if (!neighbours) return {};
        StandardValueLine line{series,
                               EntryOf(neighbours->below, unit),
                               EntryOf(neighbours->above, unit),
                               neighbours->nearestIsAbove,
                               neighbours->IsMember(),
                               ""};
        line.text = std::string(ESeriesName(series)) + ": " + line.below.engineering +
                    DeviationText(line.below.deviation);
        if (!line.isMember) {
            line.text += ", " + line.above.engineering + DeviationText(line.above.deviation);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
