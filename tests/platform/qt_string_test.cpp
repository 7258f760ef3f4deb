// The conversions at the widget boundary: every byte string survives a trip
// through a QString, and valid UTF-8 (made by Qt's own encoder, a byte order
// mark included) decodes to its characters and encodes back to its bytes.
#include "platform/qt/qtstring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Unit for unit (QString::fromUtf16 and fromUcs4 would drop a leading
// U+FEFF as a byte order mark).
QString Utf16(const std::u16string& units) {
    return QString(reinterpret_cast<const QChar*>(units.data()),
                   static_cast<qsizetype>(units.size()));
}

QString FromCodePoints(const std::u32string& codes) {
    std::u16string units;
    for (char32_t code : codes) {
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return Utf16(units);
}

TEST(QtString, EveryByteStringComesBackUnchanged) {
    // Bytes that start, continue, end or break sequences, mixed at random.
    const std::string alphabet = std::string("a5\0\x7f", 4) +
                                 "\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf\xe0\xed\xee"
                                 "\xef\xbb\xbf\xf0\xf4\xf5\xff";
    std::mt19937 random(14);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 24, ' ');
        for (char& byte : bytes) byte = alphabet[random() % alphabet.size()];
        const CString text(bytes);
        ASSERT_EQ(AfxCString(AfxQtString(text)), text) << "round " << round;
    }
}

TEST(QtString, ValidUtf8DecodesToItsCharactersAndEncodesBack) {
    // Code points of every length, the byte order mark among them; Qt's own
    // encoder makes the bytes.
    const char32_t picks[] = {0x0,    0x41,   0x7f,   0x80,   0xa0,   0x7ff,   0x800,   0xfeff,
                              0x200f, 0xd7ff, 0xe000, 0xfffd, 0xffff, 0x10000, 0x1f468, 0x10ffff};
    std::mt19937 random(2);
    for (int round = 0; round < 20000; ++round) {
        std::u32string codes(random() % 12, U' ');
        for (char32_t& code : codes) {
            code = random() % 2 ? picks[random() % std::size(picks)]
                                : static_cast<char32_t>(random() % 0x110000);
            if (code >= 0xd800 && code <= 0xdfff) code = 0xfeff;  // no surrogate is a character
        }
        const QString text = FromCodePoints(codes);
        const QByteArray utf8 = text.toUtf8();
        const std::string bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        ASSERT_TRUE(AfxQtString(bytes) == text) << "round " << round;
        ASSERT_EQ(AfxCString(text).Str(), bytes) << "round " << round;
    }
}

TEST(QtString, ALeadingByteOrderMarkStays) {
    // QString::fromUtf8 drops it; the layer must not.
    EXPECT_TRUE(AfxQtString("\xEF\xBB\xBF"
                            "5") == Utf16(u"\uFEFF5"));
    EXPECT_EQ(AfxQtString("\xEF\xBB\xBF"
                          "5")
                  .size(),
              2);
    EXPECT_EQ(AfxCString(Utf16(u"\uFEFF\uFEFF5")).Str(),
              "\xEF\xBB\xBF\xEF\xBB\xBF"
              "5");
}

TEST(QtString, LoneSurrogatesBecomeBytesOrTheReplacementCharacter) {
    struct Row {
        const char* name;
        std::u16string text;
        std::string bytes;
    };
    // clang-format off
    const Row rows[] = {
        {"escapes are their bytes", u"1\xDC80\xDCFF" u"2", "1\x80\xFF" "2"},
        {"a pair is one character, not two escapes", u"\xD83D\xDCBB", "\xF0\x9F\x92\xBB"},
        {"an escape after a pair", u"\xD83D\xDCBB\xDCC3", "\xF0\x9F\x92\xBB\xC3"},
        {"a lone high surrogate", u"1\xD800" u"2", "1\xEF\xBF\xBD" "2"},
        {"a lone low surrogate below the escapes", u"\xDC7F", "\xEF\xBF\xBD"},
        {"a high surrogate at the end", u"5\xDBFF", "5\xEF\xBF\xBD"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AfxCString(Utf16(row.text)).Str(), row.bytes);
    }
}

}  // namespace
