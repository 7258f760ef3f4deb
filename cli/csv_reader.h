// RFC 4180 records from a stream of bytes, one record at a time.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown by a ByteSource that cannot read on; what() names the reason.
class ByteSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by a ByteSource whose wait for input ends because the run is asked
// to stop (StopRequested): the record begun is not answered.
class ByteSourceStopped {};

// Where CSV records come from. Read blocks only while no byte is available
// and returns 0 at the end of the input, so a caller that answers every
// complete record before reading on also works as a co-process. A read
// error throws ByteSourceError; it is never taken for the end.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
    // Whether the records should end before the next one, as if the input
    // ended there (kalvex-calc's standard input: a signal asks it to stop).
    virtual bool StopRequested() const { return false; }
};

// A record that breaks the format; what() names the fault.
class CsvError : public std::runtime_error {
public:
    CsvError(long line, const std::string& what) : std::runtime_error(what), m_line(line) {}
    // Where the faulty record (or its open quote) starts, from 1.
    long Line() const { return m_line; }

private:
    long m_line;
};

// Splits records off a byte source: fields separated by commas, records
// ended by LF or CR LF (or by the end of the input), a field in double
// quotes holding commas, line breaks and doubled quotes. A UTF-8 byte order
// mark at the very start is skipped. A blank line (nothing between two line
// ends) is no record, wherever it stands; an empty field alone on its line
// is written "" (as spreadsheets and Python's csv module write it).
//
// Memory: one record at a time, in strings as long as its fields, and never
// more fields than the caller asks for.
class CsvReader {
public:
    explicit CsvReader(ByteSource& source) : m_source(source) {}

    // Reads the next record into `fields` (reusing its strings) and returns
    // its number of fields; 0 at the end of the input. Reads at most
    // `maxFields` fields: a record that has more returns maxFields + 1 as
    // soon as its next field begins, the rest of it unread.
    // Throws CsvError on a malformed record, ByteSourceError when the
    // source fails, std::bad_alloc when a field does not fit in memory.
    std::size_t Next(std::vector<std::string>& fields, std::size_t maxFields);

    // The line the record last read starts on, from 1.
    long RecordLine() const { return m_recordLine; }
    // True when the next read would wait for the source.
    bool Drained() const { return m_pos == m_size; }
    // Whether the source asks for the records to end here.
    bool StopRequested() const { return m_source.StopRequested(); }

private:
    void ReadQuoted(std::string& field);
    void SkipByteOrderMark();
    // Passes over blank lines; false at the end of the input.
    bool SkipBlankLines();
    // Consumes the line end at the current byte (LF, or CR LF).
    void EndLine();
    bool Fill();
    [[noreturn]] void Fail(const char* what) const { throw CsvError(m_recordLine, what); }

    ByteSource& m_source;
    std::string m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_size = 0;
    bool m_atEnd = false;
    bool m_begun = false;
    long m_line = 1;
    long m_recordLine = 1;
};
