// The registry: every form by its number, and by the text of its number as
// kalvex-calc and kalvex-look take it.
#include "forms/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Comparing the whole list makes a gap, a duplicate or a swapped pair fail; a form added past
// either end needs the bounds here changed too.
TEST(FormRegistry, HoldsEveryFormOnceInOrder) {
    std::vector<unsigned> numbers;
    for (const FormInfo& form : AllForms()) numbers.push_back(form.number);
    std::vector<unsigned> expected;
    for (unsigned number = 142; number <= 198; ++number) expected.push_back(number);
    EXPECT_EQ(numbers, expected);
    for (unsigned number : {141u, 199u, 0u}) EXPECT_EQ(FindForm(number), nullptr) << number;
}

// Only plain digits match, leading zeros allowed; a blank, sign or letter finds nothing.
// 4294967438 is 2^32 + 142, which would pass for form 142 if the number wrapped at 32 bits.
TEST(FormRegistry, FindsAFormByTheTextOfItsNumber) {
    struct Row {
        std::string_view text;
        unsigned form;  // 0: none
    };
    // clang-format off
    const Row rows[] = {
        {"142", 142}, {"198", 198}, {"0179", 179}, {"141", 0},  {"199", 0},   {"", 0},
        {" 142", 0},  {"142 ", 0},  {"+142", 0},   {"-142", 0}, {"14x", 0},   {"4294967438", 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        const FormInfo* found = FindForm(row.text);
        // A null result counts as 0, which is unambiguous because no form has that number.
        EXPECT_EQ(found ? found->number : 0u, row.form) << '"' << row.text << '"';
    }
}

TEST(FormRegistry, NamesTheRangeOfItsForms) {
    EXPECT_EQ(FormRangeText(), "142 to 198");
    // The ends are the first and last forms the predicate accepts, so numbers between them, such
    // as 146, may be rejected ones.
    EXPECT_EQ(FormRangeText([](unsigned number) { return number % 10 == 5; }), "145 to 195");
    EXPECT_EQ(FormRangeText([](unsigned number) { return number == 179; }), "179 to 179");
    EXPECT_EQ(FormRangeText([](unsigned) { return false; }), "");
}

}  // namespace
