#include "values/quoting.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// C0 and C1 controls and DEL: what a terminal may take as a command.
bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

struct Character {
    char32_t code;
    std::size_t length;  // in bytes; 0 where no well-formed UTF-8 sequence starts
};

// The character whose UTF-8 sequence starts the text (RFC 3629: no overlong
// form, no surrogate, nothing above U+10FFFF).
Character FirstCharacter(std::string_view text) {
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  // per length
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC0 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF8 ? 4
                                             : 0;
    if (length == 0 || length > text.size()) return {lead, 0};
    char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuationByte(text[i])) return {lead, 0};
        code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {lead, 0};
    }
    return {code, length};
}

}  // namespace

std::string QuoteText(std::string_view text, const Quoting& quoting) {
    if (quoting.trimTrailingBlanks) {
        while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    }
    std::size_t shown = text.size();
    if (shown > quoting.shownBytes) {
        shown = quoting.shownBytes;
        while (shown > 0 && IsContinuationByte(text[shown])) --shown;
    }
    // Character by character; a byte that is no UTF-8 counts as the
    // character of its value, as in Latin-1, so that a C1 control byte is one.
    std::string result(1, quoting.quote);
    for (std::size_t i = 0; i < shown;) {
        const Character character = FirstCharacter(text.substr(i, shown - i));
        const std::size_t length = character.length == 0 ? 1 : character.length;
        if (IsControl(character.code)) {
            result += '?';
        } else {
            result.append(text.substr(i, length));
        }
        i += length;
    }
    if (shown == text.size()) return result + quoting.quote;
    if (quoting.cut == Quoting::Cut::Ellipsis) return result + "\u2026" + quoting.quote;
    return result + "..." + quoting.quote + " (" + std::to_string(text.size()) + " bytes)";
}
