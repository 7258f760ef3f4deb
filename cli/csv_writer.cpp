#include "cli/csv_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kChunk = 1 << 16;     // the buffer goes out once this full
constexpr std::size_t kLongField = kChunk;  // from this size a field goes straight out

// Whether any of the eight bytes of a word is one that makes a field
// quoted: a comma, a quote, CR or LF. A byte b equals c where b ^ c is zero,
// and a word has a zero byte where (x - 0x01..01) & ~x & 0x80..80 is not 0.
[[gnu::always_inline]] inline bool HasQuotedByte(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    auto hasZero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    return (hasZero(word ^ (kOnes * ',')) | hasZero(word ^ (kOnes * '"')) |
            hasZero(word ^ (kOnes * '\r')) | hasZero(word ^ (kOnes * '\n'))) != 0;
}

template <class Word>
Word Load(const char* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Whether a word surely holds none of them: every byte at least '-' (0x2D),
// above all four. (x - 0x2D..2D) & ~x & 0x80..80 is not 0 where a byte of x
// is below 0x2D, or where it follows such a byte.
[[gnu::always_inline]] inline bool AllAboveQuotedBytes(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    return ((word - kOnes * '-') & ~word & (kOnes * 0x80)) == 0;
}

[[gnu::always_inline]] inline bool WordNeedsQuotes(std::uint64_t word) {
    return !AllAboveQuotedBytes(word) && HasQuotedByte(word);
}

bool NeedsQuotes(std::string_view text) {
    // Eight bytes at a time, the last eight overlapping the ones before;
    // a shorter text as two overlapping halves of four, or byte by byte.
    // Most bytes of numbers lie above the four, which one test shows.
    const char* const p = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            if (WordNeedsQuotes(Load<std::uint64_t>(p + i))) return true;
        }
        return size % 8 != 0 && WordNeedsQuotes(Load<std::uint64_t>(p + size - 8));
    }
    if (size >= 4) {
        return WordNeedsQuotes(Load<std::uint32_t>(p) |
                               std::uint64_t{Load<std::uint32_t>(p + size - 4)} << 32);
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (p[i] == ',' || p[i] == '"' || p[i] == '\r' || p[i] == '\n') return true;
    }
    return false;
}

}  // namespace

CsvWriter::CsvWriter(std::ostream& out) : m_out(out) { Reserve(2 * kChunk); }

void CsvWriter::Reserve(std::size_t more) {
    if (m_capacity - m_size >= more) return;
    const std::size_t capacity = std::max(2 * m_capacity, m_size + more);
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_size > 0) std::memcpy(buffer.get(), m_buffer.get(), m_size);
    m_buffer = std::move(buffer);
    m_capacity = capacity;
}

void CsvWriter::Record(std::span<const std::string_view> fields) {
    // At most: every byte a doubled quote, two quotes around, a separator
    // or the line end after each field.
    std::size_t size = 0;
    for (std::string_view field : fields) {
        if (field.size() < kLongField) size += 2 * field.size() + 3;
    }
    // Room for all of it first (a failure throws before a byte is written),
    // then the bytes through a pointer, and the size cut back to them.
    Reserve(size + 1);
    char* out = m_buffer.get() + m_size;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) *out++ = ',';
        const std::string_view text = fields[i];
        if (text.size() >= kLongField) {
            m_size = static_cast<std::size_t>(out - m_buffer.get());
            WriteLongField(text);  // empties the buffer: the room taken is still there
            out = m_buffer.get() + m_size;
        } else if (!NeedsQuotes(text)) {
            if (!text.empty()) std::memcpy(out, text.data(), text.size());
            out += text.size();
        } else {
            *out++ = '"';
            for (char c : text) {
                if (c == '"') *out++ = '"';
                *out++ = c;
            }
            *out++ = '"';
        }
    }
    *out++ = '\n';
    m_size = static_cast<std::size_t>(out - m_buffer.get());
    if (m_size >= kChunk) Write();
}

bool CsvWriter::Flush() {
    Write();
    m_out.flush();
    return static_cast<bool>(m_out);
}

void CsvWriter::Write() {
    if (m_size == 0) return;
    m_out.write(m_buffer.get(), static_cast<std::streamsize>(m_size));
    m_size = 0;
}

// What is collected goes first, then the field in pieces between its quotes.
void CsvWriter::WriteLongField(std::string_view text) {
    Write();
    if (!NeedsQuotes(text)) {
        m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return;
    }
    m_out.put('"');
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t quote = text.find('"', begin);
        const std::size_t end = quote == std::string_view::npos ? text.size() : quote + 1;
        m_out.write(text.data() + begin, static_cast<std::streamsize>(end - begin));
        if (quote != std::string_view::npos) m_out.put('"');  // doubled
        begin = end;
    }
    m_out.put('"');
}
