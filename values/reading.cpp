#include "values/reading.h"

#include "numbers/numbers.h"
#include "values/quoting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Moves the leading digits out of the caller's view, which then starts at the first other
// character. An empty result is no failure: ",5" has no integer digits.
std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// The ignored rest as the description quotes it: without trailing blanks,
// and cut short after 24 bytes with an ellipsis.
constexpr Quoting kRestQuoting{'"', 24, true, Quoting::Cut::Ellipsis};

// How many powers of ten the typed suffix moves the number in the field's
// unit; nullopt when the suffix means nothing obvious there.
std::optional<std::int64_t> SuffixShift(std::string_view suffix, const std::optional<Unit>& field) {
    const std::int64_t fieldExponent = field ? field->exponent : 0;
    // A bare number is already in the field's unit: "2,5" in a field in pF stays 2.5.
    if (suffix.empty()) return 0;
    // A unit of the field's quantity first, so that "m" in a field in cm is
    // the metre; then a lone prefix, so that "m" in a field in ohms is milli.
    if (field) {
        const std::optional<Unit> typed = UnitOfSymbol(suffix);
        if (typed && typed->base == field->base)
            return std::int64_t{typed->exponent} - fieldExponent;
    }
    std::string_view rest = suffix;
    const std::optional<int> prefix = TakeTypedPrefix(rest);
    // Letters left after the prefix, such as the "F" of "nF" in a field in H, rule the suffix out.
    if (!prefix || !rest.empty()) return std::nullopt;
    // For "n" in a field in pF this is -9 - (-12) = 3, so 100 becomes 100000.
    return std::int64_t{*prefix} - fieldExponent;
}

// digits * 10^exponent, exactly, as a plain number text.
std::string PlainNumberText(bool negative, std::string_view digits, std::int64_t exponent) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    // Each zero dropped raises the exponent, which keeps the value: "4700" with 0 becomes "47"
    // with 2.
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    std::string text = negative ? "-" : "";
    if (digits.empty()) return text + "0";
    const auto count = static_cast<std::int64_t>(digits.size());
    // The power of ten of the first digit, which alone decides the notation: "47" with exponent 2
    // gives 3.
    const std::int64_t scientific = exponent + count - 1;
    if (scientific < -4 || scientific >= 15) {
        text += digits.front();
        if (count > 1) {
            text += '.';
            text += digits.substr(1);
        }
        return text + "e" + std::to_string(scientific);
    }
    if (exponent >= 0) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent), '0');
    } else if (count + exponent <= 0) {
        // "5" with exponent -3 has count + exponent = -2, hence two zeros after the point: 0.005.
        text += "0.";
        text.append(static_cast<std::size_t>(-(count + exponent)), '0');
        text += digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(count + exponent);
        text += digits.substr(0, integerDigits);
        text += '.';
        text += digits.substr(integerDigits);
    }
    return text;
}

// An exponent at the start of `text` ("e3", "E-12"), taken from it; nullopt,
// and nothing taken, when there is none or it has more than four digits.
std::optional<std::int64_t> TakeExponent(std::string_view& text) {
    std::string_view rest = text;
    if (rest.empty() || (rest.front() != 'e' && rest.front() != 'E')) return std::nullopt;
    rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::string_view digits = TakeDigits(rest);
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    std::int64_t exponent = 0;
    for (char digit : digits) exponent = exponent * 10 + (digit - '0');
    text = rest;
    return negative ? -exponent : exponent;
}

// The plain number a text obviously means, or "" (see ReadInput).
std::string Suggestion(std::string_view text, const std::optional<Unit>& unit) {
    std::string_view rest = TrimBlanks(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::string_view integer = TakeDigits(rest);
    std::string_view fraction;
    std::int64_t shift = 0;
    bool pointIsPrefix = false;
    bool exponentTaken = false;
    if (rest.starts_with('.') || rest.starts_with(',')) {
        const bool comma = rest.front() == ',';
        rest.remove_prefix(1);
        fraction = TakeDigits(rest);
        if (comma) {
            if (fraction.empty()) return "";
            const bool maybeThousands = fraction.size() == 3 && !integer.empty() &&
                                        integer.size() <= 3 && integer.front() != '0';
            if (maybeThousands) return "";
            // A decimal comma with an exponent ("1,5e3"), the exponent last.
            if (const std::optional<std::int64_t> exponent = TakeExponent(rest)) {
                if (!TrimBlanks(rest).empty()) return "";
                shift = *exponent;
                exponentTaken = true;
            }
        }
    } else if (!integer.empty()) {
        std::string_view afterPrefix = rest;
        const std::optional<int> prefix = TakeTypedPrefix(afterPrefix);
        if (prefix && !afterPrefix.empty() && IsDigit(afterPrefix.front())) {
            rest = afterPrefix;
            fraction = TakeDigits(rest);
            shift = *prefix - std::int64_t{unit ? unit->exponent : 0};
            pointIsPrefix = true;
        }
    }
    if (integer.empty() && fraction.empty()) return "";
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    if (exponentTaken) {
        // shift is the exponent
    } else if (pointIsPrefix) {
        // Only the field's own base unit may follow: "4k7Ω".
        if (!rest.empty() && !(unit && UnitOfSymbol(rest) == Unit{unit->base, 0})) return "";
    } else {
        const std::optional<std::int64_t> suffixShift = SuffixShift(rest, unit);
        if (!suffixShift) return "";
        shift = *suffixShift;
    }
    std::string digits(integer);
    digits += fraction;
    std::string number =
        PlainNumberText(negative, digits, shift - static_cast<std::int64_t>(fraction.size()));
    // An exponent may take the number past what a form reads.
    if (exponentTaken && !std::isfinite(TextToNumber(number))) return "";
    return number;
}

}  // namespace

bool IsPlainNumber(std::string_view text) {
    // The length has to be checked because TextToNumber alone gives 0 both for "0" and for a text
    // without a number.
    const std::size_t length = TextToNumberLength(text);
    return length > 0 && TrimBlanks(text.substr(length)).empty();
}

InputReading ReadInput(std::string_view text, const std::optional<Unit>& unit) {
    InputReading reading;
    reading.readLength = TextToNumberLength(text);
    reading.read = NumberToText(TextToNumber(text));
    const std::string_view rest = text.substr(reading.readLength);
    reading.marked = !TrimBlanks(rest).empty();
    if (!reading.marked) return reading;

    reading.description = "Read as " + reading.read;
    if (!reading.read.ends_with('.')) reading.description += '.';
    if (reading.readLength > 0) {
        reading.description +=
            " The text from " + QuoteText(rest, kRestQuoting) + " on is ignored.";
    }
    reading.suggestion = Suggestion(text, unit);
    if (!reading.suggestion.empty()) reading.useCommand = "Use " + reading.suggestion;
    return reading;
}
