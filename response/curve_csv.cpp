/*
 * Writes a computed response as CSV, with curve points and marks sharing one row writer so that
 * their numeric columns agree.
 */
#include "response/curve_csv.h"

#include "numbers/numbers.h"

#include <optional>
#include <sstream>

namespace {

// A number, or an empty cell where there is none.
std::string Cell(std::optional<double> value) {
    // Tests presence, not the number: a phase of 0 still fills its cell.
    return value ? ExactNumber(*value) : std::string();
}

// Ends the line itself, so a mark's label must go out before the call.
void WritePoint(const ResponsePoint& point, std::ostream& out) {
    out << ExactNumber(point.frequency) << ',' << ExactNumber(point.magnitudeDb) << ','
        << Cell(point.phaseDegrees) << ',' << Cell(point.groupDelay) << '\n';
}

}  // namespace

void WriteResponseCsv(const FrequencyResponse& response, std::ostream& out) {
    out << "frequency,dB,degrees,group delay\n";
    for (const ResponsePoint& point : response.points) WritePoint(point, out);
}

std::string ResponseCsv(const FrequencyResponse& response) {
    std::ostringstream out;
    WriteResponseCsv(response, out);
    // The rvalue str() hands over the stream's buffer instead of copying it.
    return std::move(out).str();
}

void WriteMarksCsv(const FrequencyResponse& response, std::ostream& out) {
    out << "label,frequency,dB,degrees,group delay\n";
    auto write = [&out](const ResponseMark& mark) {
        out << (mark.kind == MarkKind::HalfPower ? "-3 dB" : mark.label) << ',';
        WritePoint(mark.point, out);
    };
    // Rows are grouped by kind, not merged by frequency.
    for (const ResponseMark& mark : response.marks) write(mark);
    for (const ResponseMark& mark : response.halfPowerPoints) write(mark);
    if (response.extremum) write(*response.extremum);
}
