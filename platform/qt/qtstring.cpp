/*
 * Converts between bytes and UTF-16 by hand, so that bytes that are not valid UTF-8 survive the
 * way there and back. Decoding asks SequenceLength at each position and either combines a whole
 * sequence or escapes one byte. Encoding joins surrogate pairs, unpacks escapes and hands the rest
 * to AppendUtf8. Both directions share kEscape and must agree on its range.
 */
#include "platform/qt/qtstring.h"

#include <string>

namespace {

constexpr char16_t kEscape = 0xDC00;  // + a byte that is no UTF-8
constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// The length of the valid UTF-8 sequence at bytes[i], or 0 when the byte
// there starts none (RFC 3629: no overlong forms, no surrogates, nothing
// above U+10FFFF).
std::size_t SequenceLength(std::string_view bytes, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const std::size_t left = bytes.size() - i;
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out as leads: they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && IsContinuation(at(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // encode a surrogate.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return left >= 3 && IsContinuation(at(1), low, high) && IsContinuation(at(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // The same for four bytes: F0 90 80 80 is U+10000, the lowest code that needs them, and F4
        // 8F BF BF is U+10FFFF, the highest there is.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return left >= 4 && IsContinuation(at(1), low, high) && IsContinuation(at(2)) &&
                       IsContinuation(at(3))
                   ? 4
                   : 0;
    }
    return 0;
}

// Does not check for surrogates; AfxCString filters them out before it calls this.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

QString AfxQtString(std::string_view bytes) {
    // UTF-16 never takes more units than UTF-8 takes bytes.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const begin = out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = [&](std::size_t k) {
            return static_cast<char32_t>(static_cast<unsigned char>(bytes[i + k]));
        };
        switch (SequenceLength(bytes, i)) {
        case 0:
            *out++ = static_cast<char16_t>(kEscape + byte(0));
            // Only one byte is consumed, so the next one gets its own chance: E2 82 41 gives
            // U+DCE2, U+DC82 and "A".
            i += 1;
            break;
        case 1:
            *out++ = static_cast<char16_t>(byte(0));
            i += 1;
            break;
        case 2:
            *out++ = static_cast<char16_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
            i += 2;
            break;
        case 3:
            *out++ = static_cast<char16_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) |
                                           (byte(2) & 0x3F));
            i += 3;
            break;
        default: {
            // F0 9F 98 80 gives 0x1F600; less 0x10000 that is 0xF600, which splits into 0xD83D and
            // 0xDE00.
            const char32_t code = ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) |
                                  ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
            *out++ = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
            i += 4;
            break;
        }
        }
    }
    // Sequences of several bytes leave unused units at the end: four bytes become two units.
    text.truncate(out - begin);
    return text;
}

CString AfxCString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        // Pairs are tested before escapes, because the low half of a real pair can lie in the
        // escape range: U+10080 is D800 DC80. Decoding never writes a lone high surrogate, so an
        // escape it wrote is not mistaken for half of a pair.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < size && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            AppendUtf8(bytes, 0x10000 + ((char32_t{unit} - 0xD800) << 10) +
                                  (char32_t{units[i + 1]} - 0xDC00));
            ++i;
        } else if (unit >= kEscape + 0x80 && unit <= kEscape + 0xFF) {
            bytes += static_cast<char>(unit - kEscape);
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // What is left here is a lone high surrogate or a low one outside U+DC80 to U+DCFF,
            // which has no UTF-8 form.
            AppendUtf8(bytes, kReplacement);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return CString(std::move(bytes));
}
