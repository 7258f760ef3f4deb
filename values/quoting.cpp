#include "values/quoting.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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
    std::string result(1, quoting.quote);
    for (char c : text.substr(0, shown)) result += IsControl(c) ? '?' : c;
    if (shown == text.size()) return result + quoting.quote;
    if (quoting.cut == Quoting::Cut::Ellipsis) return result + "\u2026" + quoting.quote;
    return result + "..." + quoting.quote + " (" + std::to_string(text.size()) + " bytes)";
}
