// RFC 4180 records to a stream, whole records only.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

// CSV output, collected in a buffer and handed to the stream in large
// pieces; a field is quoted when it holds a comma, a quote or a line break.
// Whatever is collected reaches the stream at the latest when the writer
// goes, also when an error unwinds past it, so every record written before
// a fault is kept; and a record is written whole or not at all.
class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out);
    ~CsvWriter() { Write(); }
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    // One record. All the memory it needs is taken before its first byte
    // goes out (a failure throws std::bad_alloc with nothing written), and
    // a long field goes straight to the stream rather than into a copy.
    void Record(std::span<const std::string_view> fields);

    // Everything to the stream, and the stream flushed; false when the
    // stream has failed.
    bool Flush();

private:
    void Write();
    void WriteLongField(std::string_view text);
    // Room for `more` bytes after the m_size collected.
    void Reserve(std::size_t more);

    std::ostream& m_out;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
