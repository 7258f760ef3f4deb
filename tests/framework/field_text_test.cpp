// A field's text from a number: SetNumberText writes what assigning
// NumberToText's string writes, whatever the field held before, and tells a
// record on its thread which value it wrote.
#include "framework/fieldtext.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <future>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each value is written at four precisions over three earlier texts, and the result is compared
// with a plain assignment over a copy of the same text.
TEST(SetNumberText, WritesWhatAssigningNumberToTextWrites) {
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
    // An empty, a short and a long earlier text: the long one would show a tail left behind by a
    // shorter number.
    const std::vector<CString> before = {"", "1", "a longer text than any number has, on the heap"};
    for (const double value : values) {
        for (const int digits : {1, 5, 15, 17}) {
            for (const CString& held : before) {
                SCOPED_TRACE(NumberToText(value, digits) + " over \"" + held.Str() + "\"");
                CString assigned = held;
                assigned = NumberToText(value, digits);
                CString set = held;
                SetNumberText(set, value, digits);
                EXPECT_EQ(set.Str(), assigned.Str());
            }
        }
        // With the digits left out of both calls, this holds their default precisions to the same
        // text.
        CString field = "x";
        SetNumberText(field, value);
        EXPECT_EQ(field.Str(), NumberToText(value));
    }
}

TEST(ResultValueRecord, HearsTheValuesWrittenIntoItsFieldsOnly) {
    CString first;
    CString second;
    CString other;
    const std::array<CString*, 2> fields{&first, &second};
    // No write below uses -1.0, so a slot that still has it was never told of a value.
    std::array<double, 2> values{-1.0, -1.0};
    {
        CResultValueRecord record(fields, values);
        // The later 2.5 replaces this value: a slot keeps the last number written into its field.
        SetNumberText(second, 0.1 + 0.2);
        SetNumberText(other, 5.0);
        first = NumberToText(7.0);  // an assigned text tells nothing
        SetNumberText(second, 2.5);
    }
    // The block has ended the record, so this 9.0 must not reach values[0].
    SetNumberText(first, 9.0);  // nor a write after the record
    EXPECT_EQ(values[0], -1.0);
    EXPECT_EQ(values[1], 2.5);
}

TEST(ResultValueRecord, InnermostHearsAndOuterComesBack) {
    CString field;
    const std::array<CString*, 1> fields{&field};
    std::array<double, 1> outer{0.0};
    std::array<double, 1> inner{0.0};
    CResultValueRecord outerRecord(fields, outer);
    {
        // Covers the same field as the outer record, and its slot alone takes the 1.0. The closing
        // brace ends it, after which the 2.0 goes to the outer one.
        CResultValueRecord innerRecord(fields, inner);
        SetNumberText(field, 1.0);
    }
    SetNumberText(field, 2.0);
    EXPECT_EQ(inner[0], 1.0);
    EXPECT_EQ(outer[0], 2.0);
}

// A record on each of two threads, alive at the same time: each hears only
// its own thread's writes, whichever record came last.
TEST(ResultValueRecord, EachThreadHearsItsOwnWrites) {
    CString here;
    CString there;
    const std::array<CString*, 2> fields{&here, &there};
    std::array<double, 2> heard{0.0, 0.0};
    std::array<double, 2> heardThere{0.0, 0.0};
    CResultValueRecord record(fields, heard);
    // Two promises fix the order: the other record exists before this thread writes, and the other
    // thread writes after that.
    std::promise<void> otherRecordLives;
    std::promise<void> hereWritten;
    std::thread other([&] {
        CResultValueRecord otherRecord(fields, heardThere);
        otherRecordLives.set_value();
        // Waiting here keeps the other record alive while the main thread writes into a field that
        // both records list.
        hereWritten.get_future().wait();
        SetNumberText(there, 2.0);
    });
    otherRecordLives.get_future().wait();
    SetNumberText(here, 1.0);
    hereWritten.set_value();
    // The join comes before the checks, so that the other thread has finished with heardThere when
    // it is read.
    other.join();
    // The 0.0 in each array is the field the other thread wrote: that value did not cross over.
    EXPECT_EQ(heard, (std::array<double, 2>{1.0, 0.0}));
    EXPECT_EQ(heardThere, (std::array<double, 2>{0.0, 2.0}));
}

}  // namespace
