// ReadInput on any bytes, in a field of any of a few units: never crashes,
// marks exactly the texts that are neither blank nor wholly a number, reads
// what TextToNumber reads, and suggests only a plain number that itself
// reads unmarked. The first byte picks the field's unit.
#include "fuzz/checked_build.h"
#include "numbers/numbers.h"
#include "values/reading.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::optional<Unit> units[] = {std::nullopt,      Unit{"F", -12}, Unit{"H", 0},
                                         Unit{"\u03A9", 0}, Unit{"m", -2},  Unit{"Hz", 6}};
    const std::optional<Unit>& unit = units[data[0] % std::size(units)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const InputReading reading = ReadInput(text, unit);
    bool blank = true;
    for (char c : text) blank = blank && IsBlank(c);
    Check(reading.marked == (!blank && !IsPlainNumber(text)));
    Check(reading.read == NumberToText(TextToNumber(text)));
    Check(reading.readLength == TextToNumberLength(text));
    Check(reading.description.empty() == !reading.marked);
    if (!reading.suggestion.empty()) {
        Check(reading.marked);
        Check(IsPlainNumber(reading.suggestion));
        Check(!ReadInput(reading.suggestion, unit).marked);
        Check(reading.useCommand == "Use " + reading.suggestion);
    }
    return 0;
}
