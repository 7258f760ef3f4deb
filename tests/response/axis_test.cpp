// The chart's frequency axis: its grid lines and their texts.
#include "response/axis.h"

#include <gtest/gtest.h>

namespace {

// Checks the values, labels and major flags that FrequencyTicks returns, with a star standing for
// major, and its behaviour on zero, reversed, tickless and single-point ranges.
TEST(Axis, GridLinesAreOneTwoAndFiveTimesEachPowerOfTen) {
    const std::vector<FrequencyTick> ticks = FrequencyTicks(8, 125000);
    std::vector<std::string> labels;
    for (const FrequencyTick& tick : ticks) labels.push_back(tick.label + (tick.major ? "*" : ""));
    EXPECT_EQ(labels, (std::vector<std::string>{"10 Hz*", "20 Hz", "50 Hz", "100 Hz*", "200 Hz",
                                                "500 Hz", "1 kHz*", "2 kHz", "5 kHz", "10 kHz*",
                                                "20 kHz", "50 kHz", "100 kHz*"}));
    EXPECT_EQ(ticks.front().frequency, 10);
    EXPECT_TRUE(FrequencyTicks(0, 10).empty());
    EXPECT_TRUE(FrequencyTicks(10, 1).empty());
    EXPECT_EQ(FrequencyTicks(3, 4).size(), 0u);
    ASSERT_EQ(FrequencyTicks(2, 2).size(), 1u);
    const std::vector<FrequencyTick> fine = FrequencyTicks(4e-6, 3e9);
    EXPECT_EQ(fine.front().label, "5 µHz");
    EXPECT_EQ(fine.back().label, "2 GHz");
    // 5 µHz alone, then three lines for each of the 14 decades from 10 µHz to 100 MHz, then 1 and
    // 2 GHz: 1 + 42 + 2 = 45.
    EXPECT_EQ(fine.size(), 45u);
}

}  // namespace
