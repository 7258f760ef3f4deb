// The points of a response curve as CSV, one line per point, lowest
// frequency first, under a header line:
//
//   frequency,dB,degrees,group delay
//   FREQUENCY,DB,DEGREES,GROUP_DELAY
//
// and its marks, one line per mark: the form's frequencies, the −3 dB
// points, then the peak or notch:
//
//   label,frequency,dB,degrees,group delay
//   LABEL,FREQUENCY,DB,DEGREES,GROUP_DELAY
//
// Every number is the shortest text that reads back as exactly the double
// computed (ExactNumber, numbers.h). Where H is exactly 0 (an ideal notch)
// the dB read "-inf" and the degrees and the group delay are empty cells:
// the phase differs by 180° on either side, and the delay has no value. A
// −3 dB point's label is "-3 dB" with an ASCII hyphen, so that grep and
// spreadsheets find it. kalvex-calc response writes this, and a window
// saves the same.
#pragma once

#include "response/response.h"

#include <ostream>
#include <string>

void WriteResponseCsv(const FrequencyResponse& response, std::ostream& out);
std::string ResponseCsv(const FrequencyResponse& response);

void WriteMarksCsv(const FrequencyResponse& response, std::ostream& out);
