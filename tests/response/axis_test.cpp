// The chart's frequency axis: texts with SI prefixes and grid lines.
#include "axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Axis, FrequenciesTakeTheirSIPrefix) {
    const struct {
        double hertz;
        int digits;
        const char* text;
    } cases[] = {
        {853.4781349843058, 6, "853.478 Hz"},
        {1171.6761877103036, 6, "1.17168 kHz"},
        {2.4e9, 6, "2.4 GHz"},
        {1e-5, 6, "10 µHz"},
        {0.5, 6, "500 mHz"},
        {1, 6, "1 Hz"},
        {999.9999996, 6, "1 kHz"},           // the rounding carries into kHz
        {999999.5, 6, "1 MHz"},
        {999.4, 3, "999 Hz"},
        {159.15494309189535, 17, "159.15494309189535 Hz"},
        {-2500, 6, "-2.5 kHz"},
        {0, 6, "0 Hz"},
        {1e21, 6, "1000 EHz"},
        {3e-21, 6, "0.003 aHz"},
        {1234, 1, "1.23 kHz"},               // at least 3 digits
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FrequencyText(row.hertz, row.digits), row.text) << row.hertz;
    }
    EXPECT_EQ(FrequencyText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(FrequencyText(std::nan("")), "");
}

TEST(Axis, GridLinesAreOneTwoAndFiveTimesEachPowerOfTen) {
    const std::vector<FrequencyTick> ticks = FrequencyTicks(8, 125000);
    std::vector<std::string> labels;
    for (const FrequencyTick& tick : ticks) labels.push_back(tick.label + (tick.major ? "*" : ""));
    EXPECT_EQ(labels, (std::vector<std::string>{"10 Hz*", "20 Hz", "50 Hz", "100 Hz*", "200 Hz", "500 Hz",
                                                 "1 kHz*", "2 kHz", "5 kHz", "10 kHz*", "20 kHz", "50 kHz",
                                                 "100 kHz*"}));
    EXPECT_EQ(ticks.front().frequency, 10);
    EXPECT_TRUE(FrequencyTicks(0, 10).empty());
    EXPECT_TRUE(FrequencyTicks(10, 1).empty());
    EXPECT_EQ(FrequencyTicks(3, 4).size(), 0u);
    ASSERT_EQ(FrequencyTicks(2, 2).size(), 1u);
}

}  // namespace
