// The points of a response curve as CSV, one line per point, lowest
// frequency first, under a header line:
//
//   frequency,dB,degrees,group delay
//   FREQUENCY,DB,DEGREES,GROUP_DELAY
//
// Every number is the shortest text that reads back as exactly the double
// computed (netlist.h's ExactNumber): where H is exactly 0, the dB read
// "-inf" and the degrees and group delay "nan" or "-nan".
// kalvex-calc response writes this, and a window saves the same.
#pragma once

#include "response/response.h"

#include <ostream>
#include <string>

void WriteResponseCsv(const FrequencyResponse& response, std::ostream& out);
std::string ResponseCsv(const FrequencyResponse& response);
