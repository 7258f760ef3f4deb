// A piece of what the user typed, as a message quotes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a message quotes a text: between two quote characters, on one line
// and short enough to read, whatever was typed.
struct Quoting {
    // How a text cut short shows it.
    enum class Cut {
        Ellipsis,   // "…" before the closing quote
        ByteCount,  // "..." before the closing quote, the text's length after it
    };
    char quote;
    // A longer text is cut at the character boundary at or before this byte.
    std::size_t shownBytes;
    // Blanks at the end (the white space that TextToNumber skips) are
    // dropped before anything else.
    bool trimTrailingBlanks;
    Cut cut;
};

// The text between quotes, each control character (C0, DEL and C1, also a
// byte 0x80 to 0x9F that is no part of a UTF-8 sequence) shown as "?", one
// per character; every other character as it is.
//
//   text                      quoting                          shown
//   "X\n"                     {'\'', 40, false, ByteCount}     'X?'
//   "D\xC2\x9B2J" (U+009B)    {'\'', 40, false, ByteCount}     'D?2J'
//   "5 \u00B5\u03A9 \u20AC"     {'\'', 40, false, ByteCount}     '5 µΩ €'
//   100 times "x"             {'\'', 40, false, ByteCount}     'x...x...' (100 bytes), 40 x
//   ",5  "                    {'"', 24, true, Ellipsis}         ",5"
//   " and a long explanation that goes on"
//                             {'"', 24, true, Ellipsis}         " and a long explanation …"
std::string QuoteText(std::string_view text, const Quoting& quoting);
