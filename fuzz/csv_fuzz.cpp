// kalvex-calc --csv on any input (the first byte picks the form): never
// crashes, and does what a plain reading of the input says it should.
//   - A UTF-8 byte order mark at the very start is no part of the header,
//     and a blank line is no record.
//   - The answer is well-formed CSV whose header row is the input's header,
//     the form's outputs and "warning", and whose every row has as many
//     fields and starts with the fields of the record it answers.
//   - A header of known, distinct inputs followed by well-formed records of
//     its width gets status 0, no message, and exactly one row per record.
//   - Otherwise the status is 2, with one line "kalvex-calc: ..." that names
//     the line of the fault, and every record before the fault is answered.
//     A record with too many fields is the fault as soon as its field one
//     too many begins, whatever follows (a malformed quote included).
#include "cli/kalvex_calc.h"
#include "forms/registry.h"
#include "forms/runner.h"
#include "fuzz/checked_build.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Record = std::vector<std::string>;

// A plain reading of RFC 4180 records (LF or CRLF line ends), kept apart
// from the tool's own reader on purpose: the records up to the first
// malformed one, and where each starts.
struct Reading {
    std::vector<Record> records;
    std::vector<long> lines;  // the line each record starts on
    bool malformed = false;
    long faultLine = 0;            // where a malformed record (or its open quote) starts
    long brokenStart = 0;          // where the malformed record starts
    std::size_t brokenFields = 0;  // how many of its fields had begun at the fault
};

Reading ReadCsv(const std::string& text) {
    Reading reading;
    std::size_t i = 0;
    long line = 1;
    long start = 1;
    Record record;
    auto fail = [&](long at, std::size_t fieldsBegun) {
        reading.malformed = true;
        reading.faultLine = at;
        reading.brokenStart = start;
        reading.brokenFields = fieldsBegun;
        return reading;
    };
    while (i < text.size()) {
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += text[i] == '\n' ? 1 : 2;  // a blank line
            ++line;
            continue;
        }
        start = line;
        record.clear();
        for (;;) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                const long quoteLine = line;
                ++i;
                for (;;) {
                    if (i == text.size()) return fail(quoteLine, record.size() + 1);
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n') ++line;
                    field += text[i++];
                }
            } else {
                while (i < text.size() && std::memchr(",\r\n\"", text[i], 4) == nullptr)
                    field += text[i++];
                if (i < text.size() && text[i] == '"') return fail(start, record.size() + 1);
            }
            record.push_back(field);
            if (i == text.size()) break;
            if (text[i] == ',') {
                ++i;
                continue;
            }
            if (text[i] == '\r') {
                if (i + 1 >= text.size() || text[i + 1] != '\n') return fail(start, record.size());
                ++i;
            }
            if (text[i] != '\n') return fail(start, record.size());
            ++i;
            ++line;
            break;
        }
        reading.records.push_back(record);
        reading.lines.push_back(start);
    }
    return reading;
}

// Whether every name of the header is an input of the form (by symbol or
// control id), none twice.
bool IsGoodHeader(const FormFields& fields, const Record& header) {
    std::vector<int> ids;
    for (const std::string& name : header) {
        const auto input =
            std::find_if(fields.inputs.begin(), fields.inputs.end(), [&](const FormField& field) {
                return name == field.name || name == std::to_string(field.controlId);
            });
        if (input == fields.inputs.end()) return false;
        if (std::find(ids.begin(), ids.end(), input->controlId) != ids.end()) return false;
        ids.push_back(input->controlId);
    }
    return true;
}

class BytesSource : public ByteSource {
public:
    BytesSource(const char* data, std::size_t size) : m_data(data), m_size(size) {}
    std::size_t Read(char* buffer, std::size_t capacity) override {
        const std::size_t count = std::min(capacity, m_size - m_pos);
        std::memcpy(buffer, m_data + m_pos, count);
        m_pos += count;
        return count;
    }

private:
    const char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto forms = AllForms();
    const FormInfo& form = forms[data[0] % forms.size()];
    const FormFields fields = SplitFields(form);
    const std::string number = std::to_string(form.number);
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);

    BytesSource in(input.data(), input.size());
    std::ostringstream out, err;
    const std::vector<std::string_view> args = {number, "--csv"};
    const int status = KalvexCalc(args, in, out, err);

    // What should have happened. A byte order mark at the start is skipped.
    const std::string_view mark = "\xEF\xBB\xBF";
    const Reading given = ReadCsv(input.starts_with(mark) ? input.substr(mark.size()) : input);
    std::size_t answerable = 0;  // records that get a row, the header included
    long faultLine = 0;          // 0: no fault
    // The malformed record's fault, or its width when it is too wide first.
    auto brokenRecordFault = [&given](std::size_t maxFields) {
        return given.brokenFields > maxFields ? given.brokenStart : given.faultLine;
    };
    if (given.records.empty()) {
        // A header needs no more names than the form has inputs.
        faultLine = given.malformed ? brokenRecordFault(fields.inputs.size() + 1)
                                    : -1;  // -1: no header at all
    } else if (!IsGoodHeader(fields, given.records[0])) {
        faultLine = given.lines[0];
    } else {
        const std::size_t width = given.records[0].size();
        answerable = 1;
        while (answerable < given.records.size() && given.records[answerable].size() == width)
            ++answerable;
        if (answerable < given.records.size()) {
            faultLine = given.lines[answerable];
        } else if (given.malformed) {
            faultLine = brokenRecordFault(width);
        }
    }

    const Reading answer = ReadCsv(out.str());
    Check(!answer.malformed);
    Check(answer.records.size() == answerable);
    for (std::size_t r = 0; r < answerable; ++r) {
        const Record& record = given.records[r];
        const Record& row = answer.records[r];
        Check(row.size() == record.size() + fields.outputs.size() + 1);
        Check(std::equal(record.begin(), record.end(), row.begin()));
        if (r == 0) {
            for (std::size_t o = 0; o < fields.outputs.size(); ++o) {
                Check(row[record.size() + o] == fields.outputs[o].name);
            }
            Check(row.back() == "warning");
        }
    }

    const std::string message = err.str();
    if (faultLine == 0) {
        Check(status == 0);
        Check(message.empty());
        return 0;
    }
    Check(status == 2);
    Check(message.starts_with("kalvex-calc: ") && message.find('\n') == message.size() - 1);
    if (faultLine > 0) {
        Check(message.starts_with("kalvex-calc: line " + std::to_string(faultLine) + ": "));
    }
    return 0;
}
