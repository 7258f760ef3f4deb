// Standard input for kalvex-calc in a test: a text handed out in pieces of
// at most `chunk` bytes, then the end, or a read error when `failsAtEnd`.
#pragma once

#include "cli/kalvex_calc.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

class TextSource : public ByteSource {
public:
    explicit TextSource(std::string text, std::size_t chunk = 1 << 16, bool failsAtEnd = false)
        : m_text(std::move(text)), m_chunk(chunk), m_failsAtEnd(failsAtEnd) {}
    std::size_t Read(char* buffer, std::size_t capacity) override {
        const std::size_t count = std::min({capacity, m_chunk, m_text.size() - m_pos});
        if (count == 0 && m_failsAtEnd) throw ByteSourceError("Input/output error");
        std::memcpy(buffer, m_text.data() + m_pos, count);
        m_pos += count;
        return count;
    }

private:
    std::string m_text;
    std::size_t m_chunk;
    bool m_failsAtEnd;
    std::size_t m_pos = 0;
};
