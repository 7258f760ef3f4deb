#include "cli/csv_reader.h"

#include <array>
#include <string_view>

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// The bytes that end a run of plain field bytes.
constexpr std::array<bool, 256> kEndsPlainRun = [] {
    std::array<bool, 256> ends{};
    for (unsigned char c : {',', '\n', '\r', '"'}) ends[c] = true;
    return ends;
}();

}  // namespace

std::size_t CsvReader::Next(std::vector<std::string>& fields, std::size_t maxFields) {
    if (!m_begun) SkipByteOrderMark();
    if (!SkipBlankLines()) return 0;
    m_recordLine = m_line;
    std::size_t count = 0;
    for (;;) {
        // A field begins: one too many ends the reading here, before any of
        // its bytes are taken.
        if (count == maxFields) return maxFields + 1;
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        const bool quoted = Fill() && m_buffer[m_pos] == '"';
        if (quoted) {
            ++m_pos;
            ReadQuoted(field);
        }
        for (;;) {
            if (!Fill()) return count;  // the end of the input ends the last record
            const char c = m_buffer[m_pos];
            if (c == ',') {
                ++m_pos;
                break;
            }
            if (c == '\n' || c == '\r') {
                EndLine();
                return count;
            }
            if (quoted) Fail("text after a closing quote");
            if (c == '"') Fail("quote inside an unquoted field");
            // The run of plain bytes at once. The line end that Fill puts
            // after the bytes read stops it there at the latest.
            const char* const begin = m_buffer.data() + m_pos;
            const char* end = begin + 1;
            while (!kEndsPlainRun[static_cast<unsigned char>(*end)]) ++end;
            field.append(begin, static_cast<std::size_t>(end - begin));
            m_pos = static_cast<std::size_t>(end - m_buffer.data());
        }
    }
}

void CsvReader::ReadQuoted(std::string& field) {
    const long startLine = m_line;
    for (;;) {
        if (!Fill()) {
            m_recordLine = startLine;
            Fail("unterminated quoted field");
        }
        std::size_t end = m_pos;
        while (end < m_size && m_buffer[end] != '"') ++end;
        for (std::size_t i = m_pos; i < end; ++i) {
            if (m_buffer[i] == '\n') ++m_line;
        }
        field.append(m_buffer.data() + m_pos, end - m_pos);
        m_pos = end;
        if (m_pos == m_size) continue;
        ++m_pos;  // the quote
        if (Fill() && m_buffer[m_pos] == '"') {
            field.push_back('"');
            ++m_pos;
            continue;
        }
        return;
    }
}

// Some spreadsheets begin a UTF-8 file with a byte order mark; it is no
// part of the first name. Reads on only while the bytes so far may still be
// the mark, so a co-process is never kept waiting.
void CsvReader::SkipByteOrderMark() {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    m_begun = true;
    if (!Fill()) return;
    auto pending = [this] { return std::string_view(m_buffer.data() + m_pos, m_size - m_pos); };
    while (pending().size() < kMark.size() && kMark.starts_with(pending()) && !m_atEnd) {
        const std::size_t count = m_source.Read(m_buffer.data() + m_size, kBufferSize - m_size);
        m_size += count;
        m_buffer[m_size] = '\n';
        m_atEnd = count == 0;
    }
    if (pending().starts_with(kMark)) m_pos += kMark.size();
}

bool CsvReader::SkipBlankLines() {
    for (;;) {
        if (!Fill()) return false;
        const char c = m_buffer[m_pos];
        if (c != '\n' && c != '\r') return true;
        m_recordLine = m_line;
        EndLine();
    }
}

void CsvReader::EndLine() {
    const char c = m_buffer[m_pos++];
    if (c == '\r' && (!Fill() || m_buffer[m_pos++] != '\n')) Fail("bare CR outside quotes");
    ++m_line;
}

bool CsvReader::Fill() {
    if (m_pos < m_size) return true;
    if (m_atEnd) return false;
    if (m_buffer.empty()) m_buffer.resize(kBufferSize + 1);  // and a line end after the bytes read
    m_pos = 0;
    m_size = m_source.Read(m_buffer.data(), kBufferSize);
    m_buffer[m_size] = '\n';
    m_atEnd = m_size == 0;
    return !m_atEnd;
}
