// The conversions between field texts and doubles.
//
// Both run on integers only: no floating-point operation touches a value, so
// neither the rounding mode nor the exception flags can change or be changed
// by a result. Each has a fast path with 64- and 128-bit arithmetic and a
// proven error bound; where the bound cannot decide, an exact comparison with
// big integers (numbers_bigint.h) does.
//
// Both rest on one table: 10^k for -342 <= k <= 341 as a 128-bit significand
// g and a binary exponent b with g * 2^b <= 10^k < (g + 1) * 2^b and
// 2^127 <= g < 2^128 (so g is exact for 0 <= k <= 55). It is built at
// compile time from exact integers.
#include "numbers.h"

#include "numbers_bigint.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using kalvex_numbers::BigInt;
using kalvex_numbers::UInt128;

// ---------------------------------------------------------------------------
// Powers of ten

struct PowerOfTen {
    std::uint64_t high;  // g = high * 2^64 + low
    std::uint64_t low;
    int exponent;        // b
};

constexpr int kMinPower = -342;
constexpr int kMaxPower = 341;

constexpr PowerOfTen MakePower(const BigInt& value, int exponent) {
    const UInt128 top = value.Top128();
    return {static_cast<std::uint64_t>(top >> 64), static_cast<std::uint64_t>(top),
            exponent + value.BitLength() - 128};
}

constexpr std::array<PowerOfTen, kMaxPower - kMinPower + 1> kPowersOfTen = [] {
    std::array<PowerOfTen, kMaxPower - kMinPower + 1> table{};
    // 10^k = 5^k * 2^k.
    BigInt five(1);
    for (int k = 0; k <= kMaxPower; ++k) {
        table[k - kMinPower] = MakePower(five, k);
        five.MultiplyAdd(5, 0);
    }
    // 10^-j = 5^-j * 2^-j, and 5^-j is 2^-1024 * floor(2^1024 / 5^j) up to
    // less than one unit of the floor (floor(floor(a) / 5) = floor(a / 5)).
    BigInt inverse(1);
    inverse.ShiftLeft(1024);
    for (int j = 1; j <= -kMinPower; ++j) {
        inverse.DivideBy(5);
        table[-j - kMinPower] = MakePower(inverse, -j - 1024);
    }
    return table;
}();

const PowerOfTen& PowerOfTenAt(int k) {
    assert(kMinPower <= k && k <= kMaxPower);
    return kPowersOfTen[k - kMinPower];
}

// The bits above the lowest 64 of w * g: floor(w * g / 2^64), and those 64.
struct Product {
    UInt128 top;
    std::uint64_t bottom;
};

Product Multiply(std::uint64_t w, const PowerOfTen& power) {
    const UInt128 high = UInt128{w} * power.high;
    const UInt128 low = UInt128{w} * power.low;
    return {high + (low >> 64), static_cast<std::uint64_t>(low)};
}

constexpr std::array<std::uint64_t, 20> kTenTo = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// floor(p * log10(2)) for |p| <= 1100. The constant is log10(2) * 2^32
// truncated; its error stays below 2e-7 over that range, while p * log10(2)
// never comes closer than 4e-4 to an integer there (p = 485 is closest).
int FloorLog10OfPowerOfTwo(int p) {
    assert(-1100 <= p && p <= 1100);
    return static_cast<int>((std::int64_t{p} * 1292913986) >> 32);
}

// ---------------------------------------------------------------------------
// NumberToText

// A positive finite value rounded half up to 17 significant digits:
// digits * 10^(exponent - 16), 10^16 <= digits < 10^17.
struct SeventeenDigits {
    std::uint64_t digits;
    int exponent;
};

// Whether m * 2^q * 10^k >= c, exactly.
bool AtLeast(std::uint64_t m, int q, int k, std::uint64_t c) {
    BigInt value(m);
    BigInt bound(c);
    if (k >= 0) {
        value.MultiplyByPowerOfFive(k);
    } else {
        bound.MultiplyByPowerOfFive(-k);
    }
    if (q + k >= 0) {
        value.ShiftLeft(q + k);
    } else {
        bound.ShiftLeft(-(q + k));
    }
    return Compare(value, bound) >= 0;
}

// The caller guarantees m > 0 and that m * 2^q is a double's magnitude:
// m < 2^53 and -1074 <= q <= 971.
SeventeenDigits RoundToSeventeenDigits(std::uint64_t m, int q) {
    assert(m != 0 && m < (std::uint64_t{1} << 53) && -1074 <= q && q <= 971);

    // 1. Normalise: 2^63 <= m < 2^64, so the value v lies in [2^p, 2^(p+1)).
    const int shift = std::countl_zero(m);
    m <<= shift;
    q -= shift;
    const int p = q + 63;

    // 2. E = floor(log10 v) is e or e + 1. With k = 17 - e the scaled value
    //    T = v * 10^k lies in [10^17, 10^19).
    int e = FloorLog10OfPowerOfTwo(p);
    const int k = 17 - e;

    // 3. With the table, T = X / 2^s where P = m * g <= X < P + m. P lies in
    //    [2^190, 2^192) and T in [2^56, 2^64), hence 127 <= s <= 135.
    const PowerOfTen& power = PowerOfTenAt(k);
    const int s = -(q + power.exponent);
    assert(127 <= s && s <= 135);
    const Product product = Multiply(m, power);
    const int t = s - 64;  // P / 2^s = product.top / 2^t
    std::uint64_t truncated = static_cast<std::uint64_t>(product.top >> t);

    // 4. floor(T) is `truncated`, unless X may reach the next multiple of
    //    2^s: the fraction of P / 2^s plus m / 2^s can reach 1 only when the
    //    low t bits of top are all ones and bottom + m >= 2^64. Then floor(T)
    //    is truncated or truncated + 1, and an exact comparison decides.
    const UInt128 mask = (UInt128{1} << t) - 1;
    if ((product.top & mask) == mask && product.bottom >= 0 - m && AtLeast(m, q, k, truncated + 1)) {
        ++truncated;
    }

    // 5. truncated = floor(T) with 10^17 <= T < 10^19. Keep 18 digits:
    //    floor(floor(T) / 10) = floor(T / 10).
    if (truncated >= kTenTo[18]) {
        truncated /= 10;
        ++e;
    }
    assert(kTenTo[17] <= truncated && truncated < kTenTo[18]);

    // 6. Half up to 17 digits: the 18th digit of the exact value decides.
    std::uint64_t digits = truncated / 10 + (truncated % 10 >= 5 ? 1 : 0);
    if (digits == kTenTo[17]) {
        digits = kTenTo[16];
        ++e;
    }
    return {digits, e};
}

// Writes the `count` decimal digits of value (leading zeros included) to out.
void WriteDigits(std::uint64_t value, int count, char* out) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// Removes the zeros before `end`, down to the point; returns the new end.
char* DropTrailingZeros(char* point, char* end) {
    while (end - 1 > point && end[-1] == '0') --end;
    return end;
}

const char* SpecialText(std::uint64_t bits) {
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t quietBit = std::uint64_t{1} << 51;
    if (significand == 0) return negative ? "-1.#INF" : "1.#INF";
    if (negative && significand == quietBit) return "-1.#IND";
    if ((significand & quietBit) != 0) return negative ? "-1.#QNAN" : "1.#QNAN";
    return negative ? "-1.#SNAN" : "1.#SNAN";
}

// ---------------------------------------------------------------------------
// TextToNumber, in two steps: read the decimal the text writes (ReadDecimal),
// then find the double nearest to it (NearestDouble).

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::int64_t kKeptDigits = 800;  // a midpoint of two doubles has at most 767
constexpr int kLeadingDigits = 19;         // as many as a 64-bit word always holds
constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;  // far beyond any double

// The mantissa's significant digits, from the first non-zero one to the end
// of the mantissa, with a point among them where the text has one.
struct Digits {
    const char* first;
    const char* end;
};

// The number a text writes, exactly, as ReadDecimal leaves it:
// (-1)^negative * 0.d1d2d3... * 10^point, d1 the first non-zero digit of
// the mantissa; zero when every mantissa digit is 0 (significant == 0).
struct Decimal {
    std::size_t length;        // bytes read: white space and the number; 0: no number
    bool negative;
    Digits digits;             // d1 to the end of the mantissa; first nullptr for zero
    std::int64_t significant;  // how many digits d1, d2, ... there are
    std::int64_t point;        // with the exponent's value added, saturated far out of range
    std::uint64_t leading;     // d1 to d19, or as many as there are, as an integer
    bool inexact;              // a non-zero digit follows d19
};

// Step 1: reads white space, the sign, the mantissa and the exponent, the
// longest prefix of the text that the grammar accepts. Any bytes will do;
// the result meets NearestDouble's preconditions. length is 0 exactly when
// the mantissa has no digit. Inlined into both callers, the result stays in
// registers; returned from a call, it would cost a short text a tenth of
// its time.
[[gnu::always_inline]] inline Decimal ReadDecimal(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;

    // 1.1 Leading white space.
    while (p != end && IsBlank(*p)) ++p;

    // 1.2 The sign.
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // 1.3 The mantissa: digits with at most one point among them. Zeros
    //     before d1 only move the point, when they follow it.
    const char* const mantissa = p;
    bool seenPoint = false;
    std::int64_t point = 0;
    for (; p != end; ++p) {
        if (*p == '0') {
            if (seenPoint) --point;
        } else if (*p == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }

    // 1.4 d1 and the digits after it: the first 19 go into leading, the
    //     others only tell whether the value is inexact. Each digit before
    //     the point moves it up by one.
    const char* const first = p != end && IsDigit(*p) ? p : nullptr;
    std::int64_t significant = 0;
    std::uint64_t leading = 0;
    bool inexact = false;
    const auto take = [&](char c) {
        if (significant < kLeadingDigits) {
            leading = leading * 10 + static_cast<std::uint64_t>(c - '0');
        } else if (c != '0') {
            inexact = true;
        }
        ++significant;
    };
    if (!seenPoint) {
        for (; p != end && IsDigit(*p); ++p) {
            take(*p);
            ++point;
        }
        if (p != end && *p == '.') {
            seenPoint = true;
            ++p;
        }
    }
    for (; p != end && IsDigit(*p); ++p) take(*p);

    // No digit, no number: nothing but the point, if anything, was read.
    if (first == nullptr && p - mantissa == (seenPoint ? 1 : 0)) {
        return {0, false, {nullptr, nullptr}, 0, 0, 0, false};
    }
    const Digits digits{first, p};

    // 1.5 The exponent, only when a digit follows the letter and its sign.
    //     Its magnitude saturates far beyond any double.
    if (p != end && (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D')) {
        const char* q = p + 1;
        bool exponentNegative = false;
        if (q != end && (*q == '+' || *q == '-')) {
            exponentNegative = *q == '-';
            ++q;
        }
        if (q != end && IsDigit(*q)) {
            std::int64_t exponent = 0;
            for (; q != end && IsDigit(*q); ++q) {
                if (exponent < kExponentLimit) exponent = exponent * 10 + (*q - '0');
            }
            point += exponentNegative ? -exponent : exponent;
            p = q;
        }
    }

    // 1.6 The rest of the text is ignored.
    return {static_cast<std::size_t>(p - begin), negative, digits, significant, point, leading, inexact};
}

// Whether digits * 10^(point - count(digits)) > (2c + 1) * 2^(q - 1), the
// midpoint of c * 2^q and (c + 1) * 2^q, exactly; at a tie whether c is odd.
// Digits beyond the first kKeptDigits count only as "some non-zero digit
// follows", which keeps every comparison with a midpoint as it is.
bool RoundsUp(Digits digits, std::int64_t point, std::uint64_t c, int q) {
    BigInt value;
    std::int64_t kept = 0;
    std::uint64_t chunk = 0;
    int chunkLength = 0;
    const char* p = digits.first;
    for (; p != digits.end && kept < kKeptDigits; ++p) {
        if (*p == '.') continue;
        chunk = chunk * 10 + static_cast<std::uint64_t>(*p - '0');
        ++kept;
        if (++chunkLength == 19) {
            value.MultiplyAdd(kTenTo[19], chunk);
            chunk = 0;
            chunkLength = 0;
        }
    }
    value.MultiplyAdd(kTenTo[chunkLength], chunk);
    if (std::any_of(p, digits.end, [](char d) { return d > '0'; })) {  // '.' is below '0'
        value.MultiplyAdd(10, 1);
        ++kept;
    }

    // value * 10^e against (2c + 1) * 2^(q - 1); the caller keeps e small.
    const int e = static_cast<int>(point - kept);
    BigInt midpoint(2 * c + 1);
    if (e >= 0) {
        value.MultiplyByPowerOfFive(e);
    } else {
        midpoint.MultiplyByPowerOfFive(-e);
    }
    const int twos = e - (q - 1);
    if (twos >= 0) {
        value.ShiftLeft(twos);
    } else {
        midpoint.ShiftLeft(-twos);
    }
    const int order = Compare(value, midpoint);
    return order > 0 || (order == 0 && (c & 1) != 0);
}

double FromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7ff} << 52;

// The bits of the double nearest to a magnitude 0.d1d2... * 10^point, or of
// infinity beyond the largest double. The caller guarantees a non-zero
// magnitude of at least 10^-324 and below 10^309: significant > 0 and
// -323 <= point <= 309.
std::uint64_t NearestMagnitudeBits(const Decimal& decimal) {
    assert(decimal.significant > 0 && -323 <= decimal.point && decimal.point <= 309);

    // 2.1 The value lies in [w, w + 1) * 10^e (exactly w * 10^e when not
    //     inexact), 1 <= w < 10^19, -342 <= e <= 308.
    const int shift = std::countl_zero(decimal.leading);
    const std::uint64_t w = decimal.leading << shift;
    const int e = static_cast<int>(decimal.point - std::min<std::int64_t>(decimal.significant, kLeadingDigits));
    const PowerOfTen& power = PowerOfTenAt(e);

    // 2.2 With the table the value is x * 2^z with top <= x < top + error:
    //     error 2 for an exact w (table and dropped bottom bits), else
    //     2^(64 + shift) + 3 with shift <= 4, since w >= 10^18.
    const UInt128 top = Multiply(w, power).top;
    const int z = power.exponent - shift + 64;
    assert(!decimal.inexact || shift <= 4);
    const UInt128 error = decimal.inexact ? (UInt128{1} << (64 + shift)) + 3 : 2;
    const int highest = (top >> 127) != 0 ? 127 : 126;  // top >= 2^126
    if (highest + z >= 1024) return kInfinityBits;

    // 2.3 The bit of top worth one unit in the last place: 53 significant
    //     bits, or the unit 2^-1074 of subnormals. Since the value is at
    //     least 10^-324 > 2^-1077, unit <= highest + 3 <= 130. Rounding to
    //     that unit goes up when the part below it is surely above half a
    //     unit, down when it is surely below even with the error added, and
    //     otherwise as the exact comparison with the midpoint says.
    const int unit = std::max(highest - 52, -1074 - z);
    assert(unit <= highest + 3);
    std::uint64_t c;
    bool up;
    if (unit <= 128) {
        c = unit == 128 ? 0 : static_cast<std::uint64_t>(top >> unit);
        const UInt128 below = unit == 128 ? top : top & ((UInt128{1} << unit) - 1);
        const UInt128 half = UInt128{1} << (unit - 1);
        assert(error < half);
        if (below < half && half - below >= error) {
            up = false;  // even top + error stays below the midpoint
        } else if (below > half) {
            up = true;   // top alone is above it
        } else {
            up = RoundsUp(decimal.digits, decimal.point, c, unit + z);
        }
    } else {
        c = 0;
        up = RoundsUp(decimal.digits, decimal.point, c, -1074);  // below 2^-1074
    }

    // 2.4 c * 2^(unit + z); a carry out of 53 bits moves into the exponent
    //     field, up to infinity.
    if (up) ++c;
    assert(unit + z >= -1074);
    const auto exponentField = static_cast<std::uint64_t>(unit + z + 1074);
    return (exponentField << 52) + c;
}

// What ReadDecimal guarantees for a text with a number: d1 to d19 (or as
// many digits as there are) in leading, and an inexact value only when more
// digits follow.
[[maybe_unused]] bool IsWellFormed(const Decimal& decimal) {
    if (decimal.length == 0) return false;
    if (decimal.significant == 0) {
        return decimal.digits.first == nullptr && decimal.leading == 0 && !decimal.inexact;
    }
    const auto counted = static_cast<int>(std::min<std::int64_t>(decimal.significant, kLeadingDigits));
    return decimal.digits.first != nullptr && decimal.digits.first < decimal.digits.end &&
           kTenTo[counted - 1] <= decimal.leading &&
           (counted == kLeadingDigits || decimal.leading < kTenTo[counted]) &&
           (!decimal.inexact || decimal.significant > kLeadingDigits);
}

// Step 2: the double nearest to the decimal, with its sign; a signed zero
// or infinity where the magnitude lies beyond the double range. The caller
// guarantees a decimal as ReadDecimal makes it for a text with a number.
double NearestDouble(const Decimal& decimal) {
    assert(IsWellFormed(decimal));
    const std::uint64_t sign = decimal.negative ? std::uint64_t{1} << 63 : 0;
    if (decimal.significant == 0) return FromBits(sign);
    if (decimal.point > 309) return FromBits(sign | kInfinityBits);  // at least 10^309
    if (decimal.point < -323) return FromBits(sign);                 // below 10^-324 < 2^-1075
    return FromBits(sign | NearestMagnitudeBits(decimal));
}

}  // namespace

// ---------------------------------------------------------------------------

std::string NumberToText(double value, int digits) {
    const int n = std::clamp(digits, 1, 17);
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);

    // 1. Infinities and NaNs.
    if (biased == 0x7ff) return SpecialText(bits);
    // 2. Zero of either sign.
    if (biased == 0 && fraction == 0) return "0.";

    // 3. The magnitude half up to 17 digits, d1.d2...d17 * 10^E.
    const SeventeenDigits rounded =
        biased == 0 ? RoundToSeventeenDigits(fraction, -1074)
                    : RoundToSeventeenDigits(fraction | (std::uint64_t{1} << 52), biased - 1075);
    int exponent = rounded.exponent;

    // Then half up to n digits: `kept` has n digits, or n + 1 on a carry.
    std::uint64_t kept = rounded.digits;
    if (n < 17) {
        const std::uint64_t unit = kTenTo[17 - n];
        kept = rounded.digits / unit + (rounded.digits % unit >= unit / 2 ? 1 : 0);
    }
    const bool carried = kept == kTenTo[n];

    char text[32];  // at most "-" + 17 digits + "." + 1 digit + "e+308"
    char* out = text;
    if (negative) *out++ = '-';
    if (-1 <= exponent && exponent <= n - 1) {
        // 4. Fixed form with n - 1 - E fraction digits; a carry lengthens the
        //    integer part only.
        const int fractionLength = n - 1 - exponent;
        const int length = n + (carried ? 1 : 0);
        const int integerLength = length - fractionLength;  // 0 below 1
        char all[18];
        WriteDigits(kept, length, all);
        if (integerLength == 0) *out++ = '0';
        out = std::copy(all, all + integerLength, out);
        if (fractionLength > 0) {
            // 6. Trailing zeros go, the point stays.
            char* point = out;
            *out++ = '.';
            out = std::copy(all + integerLength, all + length, out);
            out = DropTrailingZeros(point, out);
        }
    } else {
        // 5. Exponent form: d1.d2...dn e, sign, three digits.
        if (carried) {
            kept /= 10;
            ++exponent;
        }
        char all[17];
        WriteDigits(kept, n, all);
        *out++ = all[0];
        char* point = out;
        *out++ = '.';
        out = std::copy(all + 1, all + n, out);
        out = DropTrailingZeros(point, out);  // 6.
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        assert(magnitude < 1000);
        WriteDigits(static_cast<std::uint64_t>(magnitude), 3, out);
        out += 3;
    }
    return std::string(text, static_cast<std::size_t>(out - text));
}

double TextToNumber(std::string_view text) {
    const Decimal decimal = ReadDecimal(text);
    if (decimal.length == 0) return 0.0;  // no digit, no number: +0
    return NearestDouble(decimal);
}

std::size_t TextToNumberLength(std::string_view text) { return ReadDecimal(text).length; }
