/*
 * Lists the labelled grid lines of a logarithmic frequency axis by trying 1, 2 and 5 times each
 * power of ten around the range.
 */
#include "response/axis.h"

#include "numbers/elementary.h"
#include "values/engineering.h"

#include <cmath>

std::vector<FrequencyTick> FrequencyTicks(double from, double to) {
    std::vector<FrequencyTick> ticks;
    // Written as a negation so that NaN limits also give no ticks.
    if (!(from > 0.0 && to >= from && std::isfinite(to))) return ticks;
    // From 20 Hz the walk starts at power 1, where 10 is dropped and 20 kept.
    const int first = static_cast<int>(std::floor(NearestLog10(from)));
    const int last = static_cast<int>(std::ceil(NearestLog10(to)));
    for (int power = first; power <= last; ++power) {
        for (int step : {1, 2, 5}) {
            const double frequency = step * NearestExp10(power);
            if (frequency >= from && frequency <= to) {
                ticks.push_back({frequency, step == 1, EngineeringText(frequency, kHertz)});
            }
        }
    }
    return ticks;
}
