// A field's text from a number: SetNumberText writes what assigning
// NumberToText's string writes, whatever the field held before.
#include "framework/fieldtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The expected text comes from NumberToText itself, so this test shows that the two ways agree,
// not that the digits are right.
TEST(SetNumberText, WritesWhatAssigningNumberToTextWrites) {
    // Chosen for their different shapes: signed zero, whole numbers, an endless fraction, a large
    // power of ten, subnormals, infinity and not-a-number.
    const std::vector<double> values = {0.0,
                                        -0.0,
                                        12.0,
                                        2.5,
                                        1.0 / 3,
                                        -1.2345678901234567e-308,
                                        1e15,
                                        123456.0,
                                        std::numeric_limits<double>::infinity(),
                                        std::nan(""),
                                        std::numeric_limits<double>::denorm_min()};
    // An old text longer than the new one would show leftovers if the field were overwritten
    // without being cut to length.
    const std::vector<CString> before = {"", "1", "a longer text than any number has, on the heap"};
    for (const double value : values) {
        for (const int digits : {1, 5, 15, 17}) {
            for (const CString& held : before) {
                SCOPED_TRACE(NumberToText(value, digits) + " over \"" + held.Str() + "\"");
                // Both ways start from their own copy of the same old text.
                CString assigned = held;
                assigned = NumberToText(value, digits);
                CString set = held;
                SetNumberText(set, value, digits);
                EXPECT_EQ(set.Str(), assigned.Str());
            }
        }
        // Leaves out the digits in both calls, so their defaults must agree too.
        CString field = "x";
        SetNumberText(field, value);
        EXPECT_EQ(field.Str(), NumberToText(value));
    }
}

}  // namespace
