// kalvex-calc --csv on any input: never crashes; a clean run answers every
// record with exactly one row that starts with the record's own fields; a
// failed run answers only records that came before the fault, with a
// one-line error and status 2. The first byte picks the form.
#include "kalvex_calc.h"
#include "registry.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Record = std::vector<std::string>;

// A plain reading of RFC 4180 records (LF or CRLF line ends), kept apart
// from the tool's own reader on purpose; nullopt when the text is malformed.
std::optional<std::vector<Record>> ParseCsv(const std::string& text) {
    std::vector<Record> records;
    std::size_t i = 0;
    while (i < text.size()) {
        Record record;
        for (;;) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                ++i;
                for (;;) {
                    if (i == text.size()) return std::nullopt;
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    field += text[i++];
                }
            } else {
                while (i < text.size() && std::memchr(",\r\n\"", text[i], 4) == nullptr) field += text[i++];
                if (i < text.size() && text[i] == '"') return std::nullopt;
            }
            record.push_back(field);
            if (i == text.size()) break;
            if (text[i] == ',') {
                ++i;
                continue;
            }
            if (text[i] == '\r') {
                if (i + 1 >= text.size() || text[i + 1] != '\n') return std::nullopt;
                ++i;
            }
            if (text[i] != '\n') return std::nullopt;
            ++i;
            break;
        }
        records.push_back(record);
    }
    return records;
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
    const std::string form = std::to_string(forms[data[0] % forms.size()].number);
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);

    BytesSource in(input.data(), input.size());
    std::ostringstream out, err;
    const std::vector<std::string_view> args = {form, "--csv"};
    const int status = KalvexCalc(args, in, out, err);

    const std::optional<std::vector<Record>> answer = ParseCsv(out.str());
    Check(answer.has_value());  // the tool always writes well-formed CSV
    const std::optional<std::vector<Record>> records = ParseCsv(input);
    if (status == 0) {
        Check(err.str().empty());
        Check(records.has_value() && !records->empty());
        Check(answer->size() == records->size());
        for (std::size_t r = 0; r < records->size(); ++r) {
            const Record& given = (*records)[r];
            const Record& row = (*answer)[r];
            Check(row.size() > given.size());
            for (std::size_t f = 0; f < given.size(); ++f) Check(row[f] == given[f]);
        }
        return 0;
    }
    Check(status == 2);
    const std::string message = err.str();
    Check(message.starts_with("kalvex-calc: ") && message.find('\n') == message.size() - 1);
    if (records) Check(answer->size() <= records->size());
    return 0;
}
