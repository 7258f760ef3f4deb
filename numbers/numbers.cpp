// The conversions between field texts and doubles, and the digits of a
// double (DecimalOf, ShortestDecimal and ExactNumber).
//
// All run on integers, so that the rounding mode cannot change a result.
// Each has a fast path with 64- and 128-bit arithmetic and a proven error
// bound; where the bound cannot decide, an exact comparison with big
// integers (numbers_bigint.h) does. TextToNumber has one exception: the
// classic exact case (at most 15 digits, a power of ten up to 10^22) is one
// double operation, taken only where the processor is known to round it to
// nearest, and then its result is the same; it may raise the inexact flag.
//
// All rest on one table: 10^k for -342 <= k <= 341 as a 128-bit significand
// g and a binary exponent b with g * 2^b <= 10^k < (g + 1) * 2^b and
// 2^127 <= g < 2^128 (so g is exact for 0 <= k <= 55). It is built at
// compile time from exact integers.
#include "numbers/numbers.h"

#include "numbers/numbers_bigint.h"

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
    int exponent;  // b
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
// The digits of a double: its exact value cut to 18 significant digits, the
// first step of both NumberToText and ShortestDecimal.

// -1, 0 or +1 as m * 2^q * 10^k is below, equal to or above c, exactly.
int CompareExactly(std::uint64_t m, int q, int k, std::uint64_t c) {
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
    return Compare(value, bound);
}

// A positive finite value v cut to 18 significant digits:
// digits = floor(v * 10^(17 - exponent)), 10^17 <= digits < 10^18, so that
// 10^exponent <= v < 10^(exponent + 1).
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

// The caller guarantees m > 0 and that m * 2^q is a double's magnitude:
// m < 2^53 and -1074 <= q <= 971.
EighteenDigits CutToEighteenDigits(std::uint64_t m, int q) {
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
    if ((product.top & mask) == mask && product.bottom >= 0 - m &&
        CompareExactly(m, q, k, truncated + 1) >= 0) {
        ++truncated;
    }

    // 5. truncated = floor(T) with 10^17 <= T < 10^19. Keep 18 digits:
    //    floor(floor(T) / 10) = floor(T / 10).
    if (truncated >= kTenTo[18]) {
        truncated /= 10;
        ++e;
    }
    assert(kTenTo[17] <= truncated && truncated < kTenTo[18]);
    return {truncated, e};
}

// The magnitude of a finite double other than zero, as m * 2^q.
struct Magnitude {
    std::uint64_t m;
    int q;
};

Magnitude MagnitudeOf(std::uint64_t bits) {
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    assert(biased != 0x7ff && (biased != 0 || fraction != 0));
    if (biased == 0) return {fraction, -1074};
    return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// ---------------------------------------------------------------------------
// NumberToText's digits: the exact value half up to 17 significant digits,
// then half up to n. `kept` has n digits, or is 10^n after a carry; the
// value is about kept * 10^(exponent - n + 1) either way.
struct KeptDigits {
    std::uint64_t kept;
    int exponent;
    bool carried;
};

KeptDigits RoundToDigits(Magnitude magnitude, int n) {
    assert(1 <= n && n <= 17);
    const EighteenDigits cut = CutToEighteenDigits(magnitude.m, magnitude.q);
    int exponent = cut.exponent;

    // Half up to 17 digits: the 18th digit of the exact value decides.
    std::uint64_t seventeen = cut.digits / 10 + (cut.digits % 10 >= 5 ? 1 : 0);
    if (seventeen == kTenTo[17]) {
        seventeen = kTenTo[16];
        ++exponent;
    }

    // Then half up to n digits.
    std::uint64_t kept = seventeen;
    if (n == 15) {
        // The count of every result, with a constant divisor.
        kept = seventeen / 100 + (seventeen % 100 >= 50 ? 1 : 0);
    } else if (n < 17) {
        const std::uint64_t unit = kTenTo[17 - n];
        kept = seventeen / unit + (seventeen % unit >= unit / 2 ? 1 : 0);
    }
    return {kept, exponent, kept == kTenTo[n]};
}

// significand * 10^exponent without the significand's trailing zeros.
Decimal WithoutTrailingZeros(bool negative, std::uint64_t significand, int exponent) {
    if (significand == 0) return {negative, 0, 0};
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    return {negative, significand, exponent};
}

// "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the `count` decimal digits of value < 10^count (leading zeros
// included) to out. Eight at a time from the end, each eight as two halves
// of four and those as pairs, so that no chain of divisions runs through
// all the digits.
void WriteDigits(std::uint64_t value, int count, char* out) {
    assert(count >= 0 && count <= 19 && (count == 19 || value < kTenTo[count]));
    while (count >= 8) {
        const auto eight = static_cast<std::uint32_t>(value % 100'000'000);
        value /= 100'000'000;
        count -= 8;
        const std::uint32_t high = eight / 10000;
        const std::uint32_t low = eight % 10000;
        std::memcpy(out + count, &kDigitPairs[2 * (high / 100)], 2);
        std::memcpy(out + count + 2, &kDigitPairs[2 * (high % 100)], 2);
        std::memcpy(out + count + 4, &kDigitPairs[2 * (low / 100)], 2);
        std::memcpy(out + count + 6, &kDigitPairs[2 * (low % 100)], 2);
    }
    auto rest = static_cast<std::uint32_t>(value);
    for (; count >= 2; count -= 2) {
        std::memcpy(out + count - 2, &kDigitPairs[2 * (rest % 100)], 2);
        rest /= 100;
    }
    if (count == 1) out[0] = static_cast<char>('0' + rest);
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

// The mantissa's significant digits, from the first non-zero one (d1) to
// the end of the mantissa, with a point among them where the text has one.
// first may also stand before d1 with nothing but zeros and the point in
// between, which count for nothing.
struct Digits {
    const char* first;
    const char* end;
};

// The number a text writes, exactly, as ReadDecimal leaves it:
// (-1)^negative * 0.d1d2d3... * 10^point, d1 the first non-zero digit of
// the mantissa; zero when every mantissa digit is 0 (significant == 0).
struct DecimalText {
    std::size_t length;  // bytes read: white space and the number; 0: no number
    bool negative;
    Digits
        digits;  // d1 (or the zeros before it) to the end of the mantissa; first nullptr for zero
    std::int64_t significant;  // how many digits d1, d2, ... there are
    std::int64_t point;        // with the exponent's value added, saturated far out of range
    std::uint64_t leading;     // d1 to d19, or as many as there are, as an integer
    bool inexact;              // a non-zero digit follows d19
};

// Eight bytes of a text as one word, the first byte in the lowest bits.
std::uint64_t LoadEightBytes(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// Whether all eight bytes of such a word are digits '0' to '9' (0x30 to
// 0x39): the high half of every byte is 3, also after adding 6 to it.
bool AreEightDigits(std::uint64_t word) {
    return ((word & 0xF0F0F0F0F0F0F0F0) |
            (((word + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) == 0x3333333333333333;
}

// The value of eight digits, the first the most significant, in three
// steps of pairing neighbours: 10 a + b, then 100 ab + cd, then 10^4 abcd
// + efgh, each pair in the lower field of the two.
std::uint64_t EightDigitsValue(std::uint64_t word) {
    word -= 0x3030303030303030;
    word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FF;
    word = ((word * (1 + (std::uint64_t{100} << 16))) >> 16) & 0x0000FFFF0000FFFF;
    return (word * (1 + (std::uint64_t{10000} << 32))) >> 32;
}

// Reads the digits from p on, as many as there are: value becomes
// value * 10^count + their value (modulo 2^64, so exact for at most 19
// digits in all). Returns where they end.
[[gnu::always_inline]] inline const char* TakeDigits(const char* p, const char* end,
                                                     std::uint64_t& value) {
    while (end - p >= 8) {
        const std::uint64_t word = LoadEightBytes(p);
        if (!AreEightDigits(word)) break;
        value = value * 100'000'000 + EightDigitsValue(word);
        p += 8;
    }
    for (; p != end && IsDigit(*p); ++p) value = value * 10 + static_cast<std::uint64_t>(*p - '0');
    return p;
}

// How many digits a value other than 0 has.
int CountDigits(std::uint64_t value) {
    assert(value != 0);
    const int guess = (64 - std::countl_zero(value)) * 1233 >> 12;  // floor(bits * log10(2))
    return guess + (value >= kTenTo[guess] ? 1 : 0);
}

// Step 1: reads white space, the sign, the mantissa and the exponent, the
// longest prefix of the text that the grammar accepts. Any bytes will do;
// the result meets NearestDouble's preconditions. length is 0 exactly when
// the mantissa has no digit. Inlined into both callers, the result stays in
// registers; returned from a call, it would cost a short text a tenth of
// its time.
[[gnu::always_inline]] inline DecimalText ReadDecimal(std::string_view text) {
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

    // 1.3 The mantissa: digits, then a point and digits. Eight at a time
    //     where eight follow; with at most 19 digits in all (zeros before d1
    //     counted) their value is exact in 64 bits.
    const char* const mantissa = p;
    std::uint64_t value = 0;
    p = TakeDigits(p, end, value);
    const std::int64_t wholeDigits = p - mantissa;
    std::int64_t fractionDigits = 0;
    if (p != end && *p == '.') {
        const char* const fraction = p + 1;
        p = TakeDigits(fraction, end, value);
        fractionDigits = p - fraction;
    }
    // No digit, no number: nothing but the point, if anything, was read.
    if (wholeDigits + fractionDigits == 0) return {0, false, {nullptr, nullptr}, 0, 0, 0, false};

    // 1.4 d1, the first non-zero digit, and the digits after it. The value
    //     is 0.d1d2d3... * 10^point; leading holds d1 to d19, and inexact
    //     says whether a non-zero digit follows them.
    Digits digits{nullptr, p};
    std::int64_t significant = 0;
    std::int64_t point = 0;
    std::uint64_t leading = 0;
    bool inexact = false;
    if (wholeDigits + fractionDigits <= kLeadingDigits) {
        // All digits are in value, exactly: d1 to the last one.
        if (value != 0) {
            significant = CountDigits(value);
            point = significant - fractionDigits;
            leading = value;
            digits.first = mantissa;  // zeros before d1 are no matter
        }
    } else {
        // More digits than a word holds: again, one by one. Zeros before d1
        // only move the point, when they follow it; every digit from d1 on
        // before the point moves it up by one.
        bool seenPoint = false;
        for (const char* q = mantissa; q != p; ++q) {
            if (*q == '.') {
                seenPoint = true;
                continue;
            }
            if (significant == 0) {
                if (*q == '0') {
                    if (seenPoint) --point;
                    continue;
                }
                digits.first = q;
            }
            if (significant < kLeadingDigits) {
                leading = leading * 10 + static_cast<std::uint64_t>(*q - '0');
            } else if (*q != '0') {
                inexact = true;
            }
            ++significant;
            if (!seenPoint) ++point;
        }
    }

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
    return {static_cast<std::size_t>(p - begin),
            negative,
            digits,
            significant,
            point,
            leading,
            inexact};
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
    while (*p == '0' || *p == '.') ++p;  // before d1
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
std::uint64_t NearestMagnitudeBits(const DecimalText& decimal) {
    assert(decimal.significant > 0 && -323 <= decimal.point && decimal.point <= 309);

    // 2.1 The value lies in [w, w + 1) * 10^e (exactly w * 10^e when not
    //     inexact), 1 <= w < 10^19, -342 <= e <= 308.
    const int shift = std::countl_zero(decimal.leading);
    const std::uint64_t w = decimal.leading << shift;
    const int e = static_cast<int>(decimal.point -
                                   std::min<std::int64_t>(decimal.significant, kLeadingDigits));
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
            up = true;  // top alone is above it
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
[[maybe_unused]] bool IsWellFormed(const DecimalText& decimal) {
    if (decimal.length == 0) return false;
    if (decimal.significant == 0) {
        return decimal.digits.first == nullptr && decimal.leading == 0 && !decimal.inexact;
    }
    const auto counted =
        static_cast<int>(std::min<std::int64_t>(decimal.significant, kLeadingDigits));
    return decimal.digits.first != nullptr && decimal.digits.first < decimal.digits.end &&
           kTenTo[counted - 1] <= decimal.leading &&
           (counted == kLeadingDigits || decimal.leading < kTenTo[counted]) &&
           (!decimal.inexact || decimal.significant > kLeadingDigits);
}

// Whether the processor's double arithmetic rounds to nearest and ignores an
// inexact result (the inexact exception masked), so that one operation on
// exact doubles gives the double nearest to its exact result. On x86-64
// that is MXCSR's rounding field (bits 13 and 14) clear and its precision
// mask (bit 12) set. WebAssembly knows no other rounding and no traps. On
// other processors the answer is no: TextToNumber then takes its integer
// path for every text.
bool ArithmeticRoundsToNearest() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    return (__builtin_ia32_stmxcsr() & 0x7000) == 0x1000;
#elif defined(__wasm__)
    return true;
#else
    return false;
#endif
}

// Powers of ten that are doubles exactly: 10^22 = 2^22 * 5^22 and 5^22 <
// 2^53, while 5^23 needs 54 bits.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Step 2: the double nearest to the decimal, with its sign; a signed zero
// or infinity where the magnitude lies beyond the double range. The caller
// guarantees a decimal as ReadDecimal makes it for a text with a number.
double NearestDouble(const DecimalText& decimal) {
    assert(IsWellFormed(decimal));
    // 2.0 The classic exact case: at most 15 digits (below 10^15 < 2^53, a
    //     double exactly) times or over a power of ten from 10^0 to 10^22
    //     (a double exactly). One multiplication or division, rounded to
    //     nearest by the processor, gives the double nearest to the exact
    //     quotient or product, which is never zero, subnormal or infinite
    //     here; it may raise the inexact flag, as the C library's
    //     conversions do.
    if (decimal.significant > 0 && decimal.significant <= 15) {
        const std::int64_t exponent = decimal.point - decimal.significant;
        if (-22 <= exponent && exponent <= 22 && ArithmeticRoundsToNearest()) {
            const auto digits = static_cast<double>(decimal.leading);  // exact
            const double magnitude = exponent < 0 ? digits / kExactPowersOfTen[-exponent]
                                                  : digits * kExactPowersOfTen[exponent];
            return decimal.negative ? -magnitude : magnitude;
        }
    }
    const std::uint64_t sign = decimal.negative ? std::uint64_t{1} << 63 : 0;
    if (decimal.significant == 0) return FromBits(sign);
    if (decimal.point > 309) return FromBits(sign | kInfinityBits);  // at least 10^309
    if (decimal.point < -323) return FromBits(sign);                 // below 10^-324 < 2^-1075
    return FromBits(sign | NearestMagnitudeBits(decimal));
}

// ---------------------------------------------------------------------------
// ShortestDecimal

// Whether the decimal digits * 10^exponent (digits > 0, below 10^19) reads
// back as the magnitude `bits`, exactly as TextToNumber would read it.
bool ReadsBackAs(std::uint64_t digits, int exponent, std::uint64_t bits) {
    char text[20];
    const int count = CountDigits(digits);
    WriteDigits(digits, count, text);
    const DecimalText decimal{1,      false, {text, text + count}, count, exponent + count,
                              digits, false};
    return NearestMagnitudeBits(decimal) == bits;
}

// Whether m * 2^q * 10^k is a whole number: the 2s of 10^k and of m
// outweigh those of 2^q, and the 5s of m those of 10^k.
bool IsWhole(std::uint64_t m, int q, int k) {
    assert(m != 0);
    if (q + k < 0 && std::countr_zero(m) < -(q + k)) return false;
    if (k >= 0) return true;
    // 5^23 > 2^53 > m: no m has more than 22 factors 5.
    if (-k > 22) return false;
    std::uint64_t five = 1;
    for (int i = 0; i < -k; ++i) five *= 5;
    return m % five == 0;
}

// The caller guarantees a finite magnitude other than zero, by its bits.
//
// The decimals that read back as v = m * 2^q lie within its interval: less
// than half a gap, 2^(q - 1) = v / 2m, above v and as far below (half that
// below a power of two), the ends included where m is even. For a normal v
// that is at most 2^-53 v. A step of one in the 15th digit of v's decade is
// more than 10^-15 v, in the 16th more than 10^-16 v, in the 17th at most
// 10^-16 v.
Decimal ShortestMagnitude(std::uint64_t bits) {
    // 1. The exact value v cut to 18 digits: v lies in [D, D + 1) * 10^(E -
    //    17), and is D * 10^(E - 17) itself where `whole` says so. Of the
    //    n-digit decimals the nearest to v are its neighbours floor(D /
    //    10^(18 - n)) and one more, in units of 10^(E - n + 1).
    const Magnitude magnitude = MagnitudeOf(bits);
    const EighteenDigits cut = CutToEighteenDigits(magnitude.m, magnitude.q);
    const bool whole = IsWhole(magnitude.m, magnitude.q, 17 - cut.exponent);
    // Whether the upper neighbour is the nearer; at a tie, whether it is the
    // even one.
    auto upperIsNearer = [&cut, whole](int n, std::uint64_t lower) {
        const std::uint64_t rest = cut.digits % kTenTo[18 - n];
        const std::uint64_t half = 5 * kTenTo[17 - n];
        if (rest != half) return rest > half;
        return !whole || lower % 2 != 0;
    };

    // 2. A subnormal v has fewer bits, and its interval reaches further: the
    //    fewest digits from 1 to 17 for which a neighbour reads back (if one
    //    does for n digits, the one on the same side does for n + 1, as it
    //    lies between that one and v), then the nearer of those that do.
    if ((bits >> 52) == 0) {
        auto fits = [&](int n, bool up) {
            return ReadsBackAs(cut.digits / kTenTo[18 - n] + (up ? 1 : 0), cut.exponent - n + 1,
                               bits);
        };
        int low = 1;
        int high = 17;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (fits(middle, false) || fits(middle, true)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        const std::uint64_t lower = cut.digits / kTenTo[18 - low];
        const bool up = fits(low, true) && (!fits(low, false) || upperIsNearer(low, lower));
        return WithoutTrailingZeros(false, lower + (up ? 1 : 0), cut.exponent - low + 1);
    }

    // 3. Whether a neighbour reads back: in units of the 18th digit the
    //    interval reaches T / 2m from v (T = v * 10^(17 - E)), or half that
    //    below a power of two. Where the neighbour lies more than a unit
    //    inside or outside, that decides; nearer the edge, reading it back.
    const bool powerOfTwo = (bits & ((std::uint64_t{1} << 52) - 1)) == 0 && (bits >> 52) > 1;
    const double above = static_cast<double>(cut.digits) / (2.0 * static_cast<double>(magnitude.m));
    const double below = powerOfTwo ? above / 2 : above;
    auto readsBack = [&](std::uint64_t digits, int n) {
        const std::uint64_t scaled = digits * kTenTo[18 - n];  // at most 10^18
        const bool isAbove = scaled > cut.digits;
        // The distance from v lies in [nearest, nearest + 1].
        const auto nearest =
            static_cast<double>(isAbove ? scaled - cut.digits - 1 : cut.digits - scaled);
        const double reach = isAbove ? above : below;
        if (nearest > reach + 1) return false;
        if (nearest + 1 < reach - 1) return true;
        return ReadsBackAs(digits, cut.exponent - n + 1, bits);
    };

    // 4. Fifteen digits or fewer: a decimal of at most 15 digits that reads
    //    back lies less than half a step of the 15th digit from v, so it is
    //    v rounded to 15 digits; when that does not read back, none does.
    const std::uint64_t fifteen = cut.digits / 1000 + (cut.digits % 1000 >= 500 ? 1 : 0);
    if (readsBack(fifteen, 15)) return WithoutTrailingZeros(false, fifteen, cut.exponent - 14);

    // 5. Sixteen digits: the nearer neighbour; the other only where it is as
    //    near (a tie) or the interval reaches further on its side (above a
    //    power of two), as it is farther from v.
    const std::uint64_t lower = cut.digits / 100;
    const bool upFirst = upperIsNearer(16, lower);
    const bool tie = cut.digits % 100 == 50 && whole;
    for (const bool up : {upFirst, !upFirst}) {
        if (up != upFirst && !powerOfTwo && !tie) break;
        if (readsBack(lower + (up ? 1 : 0), 16)) {
            return WithoutTrailingZeros(false, lower + (up ? 1 : 0), cut.exponent - 15);
        }
    }

    // 6. Seventeen digits: v rounded to nearest, even at a tie; half a step
    //    of the 17th digit is less than the interval reaches on either side.
    const std::uint64_t lower17 = cut.digits / 10;
    const std::uint64_t seventeen = lower17 + (upperIsNearer(17, lower17) ? 1 : 0);
    assert(ReadsBackAs(seventeen, cut.exponent - 16, bits));
    return WithoutTrailingZeros(false, seventeen, cut.exponent - 16);
}

}  // namespace

// ---------------------------------------------------------------------------

char* NumberToText(double value, int digits, char* out) {
    const int n = std::clamp(digits, 1, 17);
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);

    // 1. Infinities and NaNs.
    if (biased == 0x7ff) {
        const std::string_view special = SpecialText(bits);
        return std::copy(special.begin(), special.end(), out);
    }
    // 2. Zero of either sign.
    if (biased == 0 && fraction == 0) {
        *out++ = '0';
        *out++ = '.';
        return out;
    }

    // 3. The magnitude half up to 17 digits, d1.d2...d17 * 10^E, then half
    //    up to n digits: `kept` has n digits, or n + 1 on a carry.
    const KeptDigits rounded = RoundToDigits(MagnitudeOf(bits), n);
    std::uint64_t kept = rounded.kept;
    int exponent = rounded.exponent;
    const bool carried = rounded.carried;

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
    return out;
}

std::string NumberToText(double value, int digits) {
    char text[kNumberTextMaxLength];
    const char* const end = NumberToText(value, digits, text);
    return std::string(text, static_cast<std::size_t>(end - text));
}

double TextToNumber(std::string_view text) {
    const DecimalText decimal = ReadDecimal(text);
    if (decimal.length == 0) return 0.0;  // no digit, no number: +0
    return NearestDouble(decimal);
}

std::size_t TextToNumberLength(std::string_view text) { return ReadDecimal(text).length; }

int DigitCount(std::uint64_t significand) {
    return significand == 0 ? 1 : CountDigits(significand);
}

Decimal DecimalOf(double value, int digits) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    assert(((bits >> 52) & 0x7ff) != 0x7ff);
    if ((bits << 1) == 0) return {};  // zero of either sign
    const KeptDigits rounded = RoundToDigits(MagnitudeOf(bits), std::clamp(digits, 1, 17));
    return WithoutTrailingZeros((bits >> 63) != 0, rounded.kept,
                                rounded.exponent - std::clamp(digits, 1, 17) + 1);
}

Decimal ShortestDecimal(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    assert(((bits >> 52) & 0x7ff) != 0x7ff);
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t magnitude = bits & ~(std::uint64_t{1} << 63);
    if (magnitude == 0) return {negative, 0, 0};
    Decimal decimal = ShortestMagnitude(magnitude);
    decimal.negative = negative;
    return decimal;
}

char* ExactNumber(double value, char* out) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    if (negative) *out++ = '-';

    // 1. Infinities and NaNs, and zero.
    if (((bits >> 52) & 0x7ff) == 0x7ff) {
        const std::string_view special =
            (bits & ((std::uint64_t{1} << 52) - 1)) == 0 ? "inf" : "nan";
        return std::copy(special.begin(), special.end(), out);
    }
    const Decimal decimal = ShortestDecimal(value);
    if (decimal.significand == 0) {
        *out++ = '0';
        return out;
    }

    // 2. The lengths of both forms: n digits d1...dn times 10^k, which is
    //    d1.d2...dn times 10^x.
    const int n = CountDigits(decimal.significand);
    const int k = decimal.exponent;
    const int x = k + n - 1;
    const int exponentLength = x <= -100 || x >= 100 ? 3 : 2;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + exponentLength;
    const int fixedLength = k >= 0 ? n + k : n + k > 0 ? n + 1 : 2 - k;
    char digits[17];
    WriteDigits(decimal.significand, n, digits);

    if (fixedLength <= scientificLength) {
        // 3. The fixed form: the digits and k zeros; the digits with a point
        //    among them; or "0.", -(n + k) zeros and the digits.
        if (k > 0 && (bits & ~(std::uint64_t{1} << 63)) >= 0x4340000000000000) {
            // Whole numbers from 2^53 up, where the zeros need not be
            // zeros: the nearest text of that length is the exact value.
            const Magnitude magnitude = MagnitudeOf(bits & ~(std::uint64_t{1} << 63));
            assert(magnitude.q > 0 && magnitude.q <= 75);
            const UInt128 exact = UInt128{magnitude.m} << magnitude.q;
            const int length = n + k;
            const auto high = static_cast<std::uint64_t>(exact / kTenTo[19]);
            const auto low = static_cast<std::uint64_t>(exact % kTenTo[19]);
            assert(length >= 19 || high == 0);
            if (length > 19) WriteDigits(high, length - 19, out);
            WriteDigits(low, std::min(length, 19), out + std::max(length - 19, 0));
            return out + length;
        }
        if (k >= 0) {
            out = std::copy(digits, digits + n, out);
            return std::fill_n(out, k, '0');
        }
        if (n + k > 0) {
            out = std::copy(digits, digits + n + k, out);
            *out++ = '.';
            return std::copy(digits + n + k, digits + n, out);
        }
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -(n + k), '0');
        return std::copy(digits, digits + n, out);
    }

    // 4. The exponent form: d1[.d2...dn]e, the sign and two or three digits.
    *out++ = digits[0];
    if (n > 1) {
        *out++ = '.';
        out = std::copy(digits + 1, digits + n, out);
    }
    *out++ = 'e';
    *out++ = x < 0 ? '-' : '+';
    WriteDigits(static_cast<std::uint64_t>(x < 0 ? -x : x), exponentLength, out);
    return out + exponentLength;
}

std::string ExactNumber(double value) {
    char text[kExactNumberMaxLength];
    const char* const end = ExactNumber(value, text);
    return std::string(text, static_cast<std::size_t>(end - text));
}
