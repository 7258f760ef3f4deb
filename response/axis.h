// The frequency axis of a response chart: where the grid lines of a log
// axis go, with their texts in engineering notation ("20 Hz", "1 kHz").
// The readout of any other frequency is EngineeringText (engineering.h)
// with kHertz.
#pragma once

#include "values/units.h"

#include <string>
#include <vector>

inline constexpr Unit kHertz{"Hz", 0};

struct FrequencyTick {
    double frequency;
    bool major;         // a power of ten; the others are 2 and 5 times one
    std::string label;  // "20 Hz", "1 kHz", "500 MHz"
};

// 1, 2 and 5 times each power of ten from `from` to `to` (both above 0),
// lowest first.
std::vector<FrequencyTick> FrequencyTicks(double from, double to);
