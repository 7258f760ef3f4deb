#include "response/curve_csv.h"

#include "numbers/numbers.h"

#include <sstream>

void WriteResponseCsv(const FrequencyResponse& response, std::ostream& out) {
    out << "frequency,dB,degrees,group delay\n";
    for (const ResponsePoint& point : response.points) {
        out << ExactNumber(point.frequency) << ',' << ExactNumber(point.magnitudeDb) << ','
            << ExactNumber(point.phaseDegrees) << ',' << ExactNumber(point.groupDelay) << '\n';
    }
}

std::string ResponseCsv(const FrequencyResponse& response) {
    std::ostringstream out;
    WriteResponseCsv(response, out);
    return std::move(out).str();
}
