// How messages quote a typed text: controls shown as "?", the rest of the
// text as it is, a long text cut short by either policy.
#include "values/quoting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Checks QuoteText under two settings, one that cuts a long text and adds its byte count, and one
// that cuts it with an ellipsis. The tables give the raw bytes and the exact result, and
// ExpectShown compares them row by row. Limits count bytes of the typed text, not characters
// shown.
constexpr Quoting kBytes{'\'', 40, false, Quoting::Cut::ByteCount};
// Here the limit is 24 bytes, and trailing blanks go before the length is measured: 24 letters and
// four blanks are shown whole.
constexpr Quoting kEllipsis{'"', 24, true, Quoting::Cut::Ellipsis};

struct QuotingCase {
    const char* name;
    // A std::string rather than a pointer, so that a NUL inside the text does not end it.
    std::string text;
    Quoting quoting;
    std::string shown;
};

template <std::size_t N>
void ExpectShown(const QuotingCase (&rows)[N]) {
    for (const QuotingCase& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuoteText(row.text, row.quoting), row.shown);
    }
}

// A control in valid UTF-8 gives one "?" for its two bytes, a stray byte from 0x80 to 0x9F one "?"
// for itself. Some literals are split because a hex escape would swallow a following digit, as in
// "\x9B" "2J", and because two question marks before a quote can form a trigraph.
TEST(QuoteText, ShowsControlsAsQuestionMarksAndEveryOtherCharacterAsItIs) {
    // clang-format off
    const QuotingCase rows[] = {
        {"plain", "R1", kBytes, "'R1'"},
        {"empty", "", kBytes, "''"},
        {"C0 controls", "a\tb\nc\rd\x1B[2J", kBytes, "'a?b?c?d?[2J'"},
        {"NUL", "X\0L"s, kBytes, "'X?L'"},
        {"DEL", "a\x7F", kBytes, "'a?'"},
        {"tilde, the last before DEL", "~", kBytes, "'~'"},
        // C1 controls, U+0080 to U+009F, one "?" each.
        {"CSI as UTF-8", "4\xC2\x9B[2J", kBytes, "'4?[2J'"},
        {"first C1", "\xC2\x80", kBytes, "'?'"},
        {"last C1", "\xC2\x9F", kBytes, "'?'"},
        {"next line", "a\xC2\x85" "b", kBytes, "'a?b'"},
        {"no-break space after C1 is no control", "\xC2\xA0", kBytes, "'\xC2\xA0'"},
        // Raw bytes 0x80 to 0x9F that no UTF-8 sequence holds.
        {"CSI byte", "D\x9B" "2J", kBytes, "'D?2J'"},
        {"bytes 0x80 and 0x9F", "\x80\x9F", kBytes, "'?" "?'"},
        {"stray byte above C1", "\xA0\xFF\xFE", kBytes, "'\xA0\xFF\xFE'"},
        {"sequence cut short", "\xE2\x82", kBytes, "'\xE2?'"},
        {"overlong form", "\xC1\x9B", kBytes, "'\xC1?'"},
        {"surrogate", "\xED\xA0\x80", kBytes, "'\xED\xA0?'"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", kBytes, "'\xF4?" "?" "?'"},
        // Valid UTF-8 whose bytes include 0x80 to 0x9F.
        {"euro sign", "\xE2\x82\xAC", kBytes, "'\xE2\x82\xAC'"},
        {"micro sign", "4.7\xC2\xB5", kBytes, "'4.7\xC2\xB5'"},
        {"ohm", "50 \xCE\xA9", kBytes, "'50 \xCE\xA9'"},
        {"Greek mu", "\xCE\xBC", kBytes, "'\xCE\xBC'"},
        {"U+0800", "\xE0\xA0\x80", kBytes, "'\xE0\xA0\x80'"},
        {"four bytes", "\xF0\x9F\x98\x80", kBytes, "'\xF0\x9F\x98\x80'"},
        {"ellipsis policy too", "\xC2\x9B" "x\x85\xE2\x82\xAC", kEllipsis, "\"?x?\xE2\x82\xAC\""},
    };
    // clang-format on
    ExpectShown(rows);
}

// The cut never splits a character: 39 letters and a three-byte euro sign exceed 40 bytes, so 39
// letters remain. The count after the quote is that of the whole text, here 42.
TEST(QuoteText, CutsALongTextShortByItsPolicy) {
    const std::string x40(40, 'x'), x39(39, 'x'), x24(24, 'x'), x23(23, 'x');
    // clang-format off
    const QuotingCase rows[] = {
        {"40 bytes whole", x40, kBytes, "'" + x40 + "'"},
        {"41 bytes cut with the count", x40 + "y", kBytes, "'" + x40 + "...' (41 bytes)"},
        {"cut before a character", x39 + "\xE2\x82\xAC", kBytes, "'" + x39 + "...' (42 bytes)"},
        {"cut before a C1 control", x39 + "\xC2\x9B", kBytes, "'" + x39 + "...' (41 bytes)"},
        {"C1 control before the cut", "\xC2\x9B" + x40, kBytes, "'?" + std::string(38, 'x') + "...' (42 bytes)"},
        {"blanks kept", "a  ", kBytes, "'a  '"},
        {"24 bytes whole", x24, kEllipsis, "\"" + x24 + "\""},
        {"25 bytes cut with an ellipsis", x24 + "y", kEllipsis, "\"" + x24 + "\u2026\""},
        {"cut before a character", x23 + "\xC2\xB5\xC2\xB5", kEllipsis, "\"" + x23 + "\u2026\""},
        {"trailing blanks dropped first", x24 + " \t\r\n", kEllipsis, "\"" + x24 + "\""},
        {"blanks only", " \t", kEllipsis, "\"\""},
    };
    // clang-format on
    ExpectShown(rows);
}

}  // namespace
