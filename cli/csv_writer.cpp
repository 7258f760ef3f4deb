#include "csv_writer.h"

namespace {

constexpr std::size_t kChunk = 1 << 16;  // the buffer goes out once this full
constexpr std::size_t kLongField = kChunk;  // from this size a field goes straight out

bool NeedsQuotes(std::string_view text) {
    // A plain loop: find_first_of calls memchr once per byte.
    for (char c : text) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

}  // namespace

CsvWriter::CsvWriter(std::ostream& out) : m_out(out) { m_buffer.reserve(2 * kChunk); }

void CsvWriter::Record(std::span<const std::string_view> fields) {
    // At most: every byte a doubled quote, two quotes around, a separator
    // or the line end after each field.
    std::size_t size = 0;
    for (std::string_view field : fields) {
        if (field.size() < kLongField) size += 2 * field.size() + 3;
    }
    m_buffer.reserve(m_buffer.size() + size + 1);  // nothing below allocates
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) m_buffer.push_back(',');
        const std::string_view text = fields[i];
        if (text.size() >= kLongField) {
            WriteLongField(text);
        } else if (!NeedsQuotes(text)) {
            m_buffer.append(text);
        } else {
            m_buffer.push_back('"');
            for (char c : text) {
                if (c == '"') m_buffer.push_back('"');
                m_buffer.push_back(c);
            }
            m_buffer.push_back('"');
        }
    }
    m_buffer.push_back('\n');
    if (m_buffer.size() >= kChunk) Write();
}

bool CsvWriter::Flush() {
    Write();
    m_out.flush();
    return static_cast<bool>(m_out);
}

void CsvWriter::Write() {
    if (m_buffer.empty()) return;
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_buffer.clear();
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
