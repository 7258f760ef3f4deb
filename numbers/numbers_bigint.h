// Exact non-negative integers for the number conversions in numbers.cpp.
//
// Only what the conversions need: build a number from words, multiply by a
// word or by a power of five, shift left, divide by a word, compare. The size
// is fixed (no allocation); it holds every product the conversions form, the
// largest being the 801 significant decimal digits TextToNumber keeps times a
// power of five (under 2,700 bits). Every operation asserts that its result
// fits. Everything is constexpr, so the same code also builds the table of
// powers of ten at compile time.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace kalvex_numbers {

__extension__ typedef unsigned __int128 UInt128;

class BigInt {
public:
    static constexpr int kWords = 56;  // 3,584 bits

    constexpr BigInt() = default;
    constexpr explicit BigInt(std::uint64_t value) {
        if (value != 0) {
            m_words[0] = value;
            m_size = 1;
        }
    }

    // *this = *this * factor + addend.
    constexpr void MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
        UInt128 carry = addend;
        for (int i = 0; i < m_size; ++i) {
            const UInt128 product = UInt128{m_words[i]} * factor + carry;
            m_words[i] = static_cast<std::uint64_t>(product);
            carry = product >> 64;
        }
        if (carry != 0) {
            assert(m_size < kWords);
            m_words[m_size++] = static_cast<std::uint64_t>(carry);
        }
    }

    // *this = *this * 5^exponent, exponent >= 0.
    constexpr void MultiplyByPowerOfFive(int exponent) {
        assert(exponent >= 0);
        constexpr std::uint64_t kFiveToThe27 = 7450580596923828125u;  // the largest power in a word
        for (; exponent >= 27; exponent -= 27) MultiplyAdd(kFiveToThe27, 0);
        std::uint64_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        if (rest != 1) MultiplyAdd(rest, 0);
    }

    // *this = *this * 2^bits, bits >= 0.
    constexpr void ShiftLeft(int bits) {
        assert(bits >= 0);
        if (m_size == 0) return;
        const int words = bits / 64;
        const int rest = bits % 64;
        assert(m_size + words + 1 <= kWords);
        if (rest != 0) {
            m_words[m_size] = 0;
            for (int i = m_size; i > 0; --i) {
                m_words[i] = (m_words[i] << rest) | (m_words[i - 1] >> (64 - rest));
            }
            m_words[0] <<= rest;
            if (m_words[m_size] != 0) ++m_size;
        }
        if (words != 0) {
            for (int i = m_size - 1; i >= 0; --i) m_words[i + words] = m_words[i];
            for (int i = 0; i < words; ++i) m_words[i] = 0;
            m_size += words;
        }
    }

    // *this = floor(*this / divisor), divisor > 0.
    constexpr void DivideBy(std::uint64_t divisor) {
        assert(divisor != 0);
        UInt128 remainder = 0;
        for (int i = m_size - 1; i >= 0; --i) {
            const UInt128 part = (remainder << 64) | m_words[i];
            m_words[i] = static_cast<std::uint64_t>(part / divisor);
            remainder = part % divisor;
        }
        while (m_size > 0 && m_words[m_size - 1] == 0) --m_size;
    }

    constexpr int BitLength() const {
        if (m_size == 0) return 0;
        return 64 * m_size - std::countl_zero(m_words[m_size - 1]);
    }

    // The 128 bits from the highest set bit down, truncated; a number of
    // fewer than 128 bits is shifted up. Requires a non-zero number.
    constexpr UInt128 Top128() const {
        const int length = BitLength();
        assert(length > 0);
        UInt128 top = 0;
        for (int bit = 0; bit < 128; ++bit) {
            const int source = length - 1 - bit;
            const bool set = source >= 0 && ((m_words[source / 64] >> (source % 64)) & 1) != 0;
            top = (top << 1) | (set ? 1u : 0u);
        }
        return top;
    }

    // -1, 0 or +1 as a is below, equal to or above b.
    friend constexpr int Compare(const BigInt& a, const BigInt& b) {
        if (a.m_size != b.m_size) return a.m_size < b.m_size ? -1 : 1;
        for (int i = a.m_size - 1; i >= 0; --i) {
            if (a.m_words[i] != b.m_words[i]) return a.m_words[i] < b.m_words[i] ? -1 : 1;
        }
        return 0;
    }

private:
    std::array<std::uint64_t, kWords> m_words{};  // least significant first
    int m_size = 0;                               // words in use; the top one is not zero
};

}  // namespace kalvex_numbers
