// The frequency axis of a response chart: frequencies as texts with SI
// prefixes, and where the grid lines of a log axis go.
#pragma once

#include <string>
#include <vector>

// A frequency with an SI prefix (from "a" to "E", micro as "µ") and at most
// `digits` significant digits (3 to 17), trailing zeros dropped. Locale-
// independent; "" for a value that is not finite.
//   853.4781349843058 -> "853.478 Hz"     1171.676 -> "1.17168 kHz"
//   2.4e9 -> "2.4 GHz"    1e-5 -> "10 µHz"    999.9999996 -> "1 kHz"    0 -> "0 Hz"
std::string FrequencyText(double hertz, int digits = 6);

struct FrequencyTick {
    double frequency;
    bool major;         // a power of ten; the others are 2 and 5 times one
    std::string label;  // FrequencyText with 3 digits
};

// 1, 2 and 5 times each power of ten from `from` to `to` (both above 0),
// lowest first.
std::vector<FrequencyTick> FrequencyTicks(double from, double to);
