#include "kalvex_calc.h"

#include "registry.h"
#include "runner.h"
#include "values_options.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "Usage: kalvex-calc --list\n"
    "       kalvex-calc FORM [NAME=TEXT]...\n"
    "       kalvex-calc FORM --csv < input.csv > output.csv\n"
    "       kalvex-calc [--strict] [--standard SERIES] FORM ...\n"
    "\n"
    "Runs Kalvex's calculation forms without a window.\n"
    "\n"
    "  --list           one line per form: number, title, inputs, outputs\n"
    "  FORM NAME=TEXT   type TEXT into the input NAME (its symbol or control id)\n"
    "                   of form FORM, press Calculate and print 'NAME = TEXT' per\n"
    "                   output; inputs not given stay empty; warnings go to\n"
    "                   standard error as 'warning: TEXT'\n"
    "  FORM --csv       read CSV (RFC 4180) from standard input: a header row of\n"
    "                   input names, then one calculation per row; write CSV with\n"
    "                   the input columns, the outputs and a 'warning' column\n"
    "  --strict         an input that is not wholly a number (\"2,5\", \"4k7\",\n"
    "                   \"abc\") is an error that says what it reads as and which\n"
    "                   plain number to write instead\n"
    "  --standard SERIES\n"
    "                   after every output that is an inductance, capacitance\n"
    "                   or resistance, add NAME_SERIES, its nearest standard\n"
    "                   value of SERIES (E6, E12, E24, E48, E96 or E192) in the\n"
    "                   output's unit, and NAME_SERIES_deviation, the deviation\n"
    "                   from the result in per cent (ties go to the value above)\n"
    "  -h, --help       show this help\n"
    "\n"
    "Exit status: 0 on success, also when a form warns; 2 on a bad call or\n"
    "malformed input (rows before the fault are already answered).\n";

struct UsageError {
    std::string message;
};

struct Form {
    const FormInfo* info;
    FormFields fields;
};

Form ParseForm(std::string_view text) {
    unsigned number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const FormInfo* info = nullptr;
    if (error == std::errc{} && end == text.data() + text.size()) {
        info = FindForm(number);
    }
    if (info == nullptr) {
        throw UsageError{"unknown form '" + std::string(text) + "' (see kalvex-calc --list)"};
    }
    return {info, SplitFields(*info)};
}

// A name as an error message shows it: quoted, with control characters as
// '?' so that the message stays on one line, and a long one cut short (at a
// character boundary) with its length, so that the message stays readable.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShownBytes = 40;
    std::size_t shown = text.size();
    if (shown > kShownBytes) {
        shown = kShownBytes;
        while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
    }
    std::string result = "'";
    for (char c : text.substr(0, shown)) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            result += '?';
        } else {
            result += c;
        }
    }
    if (shown < text.size()) return result + "...' (" + std::to_string(text.size()) + " bytes)";
    return result + "'";
}

// Sends what is written so far on; output that cannot be written is a
// fault, never a silent loss.
void FlushOutput(std::ostream& out) {
    out.flush();
    if (!out) throw UsageError{"cannot write to standard output"};
}

// With --strict, an input text that is not wholly a number is an error.
void CheckStrict(const Form& form, const ValuesOptions& options, const FormField& field,
                 std::string_view text) {
    if (!options.strict) return;
    if (const std::optional<InputReading> reading = UnplainInput(form.info->number, field, text)) {
        throw UsageError{"input " + Quoted(field.name) + " is not a plain number: " + Quoted(text) +
                         ". " + StrictAdvice(*reading)};
    }
}

// The input field a NAME (symbol or control id) stands for.
const FormField& FindInput(const Form& form, std::string_view name) {
    auto matches = [name](const FormField& field) {
        return name == field.name || name == std::to_string(field.controlId);
    };
    for (const FormField& field : form.fields.inputs) {
        if (matches(field)) return field;
    }
    const std::string formName = "form " + std::to_string(form.info->number);
    for (const FormField& field : form.fields.outputs) {
        if (matches(field)) {
            throw UsageError{Quoted(name) + " is an output of " + formName + ", not an input"};
        }
    }
    throw UsageError{formName + " has no field " + Quoted(name)};
}

std::string JoinNames(const std::vector<FormField>& fields) {
    std::string names;
    for (const FormField& field : fields) {
        if (!names.empty()) names += ' ';
        names += field.name;
    }
    return names;
}

void ListForms(std::ostream& out) {
    for (const FormInfo& info : AllForms()) {
        FormFields fields = SplitFields(info);
        out << info.number << '\t' << AfxFindDialogTemplate(info.number)->caption << '\t'
            << JoinNames(fields.inputs) << '\t' << JoinNames(fields.outputs) << '\n';
    }
}

int CalculateOnce(const Form& form, std::span<const std::string_view> assignments,
                  const ValuesOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<std::pair<int, CString>> inputs;
    for (std::string_view assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string_view::npos) {
            throw UsageError{"expected NAME=TEXT, got " + Quoted(assignment)};
        }
        const FormField& field = FindInput(form, assignment.substr(0, equals));
        for (const auto& given : inputs) {
            if (given.first == field.controlId) {
                throw UsageError{"input " + Quoted(field.name) + " given twice"};
            }
        }
        CheckStrict(form, options, field, assignment.substr(equals + 1));
        inputs.emplace_back(field.controlId, CString(assignment.substr(equals + 1)));
    }
    WindowlessResult result = CalculateWithoutWindow(*form.info, form.fields, inputs);
    for (const CString& warning : result.warnings) {
        err << "warning: " << warning.View() << '\n';
    }
    err.flush();
    StandardColumns standard(form.info->number, form.fields.outputs, options.standard);
    for (std::size_t i = 0; i < result.outputs.size(); ++i) {
        out << form.fields.outputs[i].name << " = " << result.outputs[i].View() << '\n';
        const auto names = standard.NamesAfter(i);
        const auto values = standard.ValuesAfter(i, result.outputs[i].View());
        for (std::size_t k = 0; k < names.size(); ++k) out << names[k] << " = " << values[k] << '\n';
    }
    FlushOutput(out);
    return 0;
}

// ---------------------------------------------------------------------------
// CSV

// Splits RFC 4180 records off a byte source, one at a time.
class CsvReader {
public:
    explicit CsvReader(ByteSource& source) : m_source(source) {}

    // Reads the next record into `fields` (reusing its strings) and returns
    // its number of fields; 0 at the end of the input. Throws UsageError on
    // a malformed record.
    std::size_t Next(std::vector<std::string>& fields) {
        if (!m_begun) SkipByteOrderMark();
        if (!Fill()) return 0;
        m_recordLine = m_line;
        std::size_t count = 0;
        std::string* field = &StartField(fields, count);
        for (;;) {
            if (!Fill()) return count;  // end of input ends the last record
            char c = m_buffer[m_pos];
            if (c == '"' && field->empty() && !m_quotedField) {
                ++m_pos;
                ReadQuoted(*field);
                m_quotedField = true;
                continue;
            }
            if (c == ',') {
                ++m_pos;
                field = &StartField(fields, count);
                m_quotedField = false;
                continue;
            }
            if (c == '\n' || c == '\r') {
                ++m_pos;
                if (c == '\r') {
                    if (!Fill() || m_buffer[m_pos] != '\n') Fail("bare CR outside quotes");
                    ++m_pos;
                }
                ++m_line;
                m_quotedField = false;
                return count;
            }
            if (m_quotedField) Fail("text after a closing quote");
            if (c == '"') Fail("quote inside an unquoted field");
            // Take the run of plain bytes at once.
            std::size_t end = m_pos;
            while (end < m_size && m_buffer[end] != ',' && m_buffer[end] != '\n' &&
                   m_buffer[end] != '\r' && m_buffer[end] != '"') {
                ++end;
            }
            field->append(m_buffer.data() + m_pos, end - m_pos);
            m_pos = end;
        }
    }

    long RecordLine() const { return m_recordLine; }
    // True when the next read would wait for the source.
    bool Drained() const { return m_pos == m_size; }

private:
    static std::string& StartField(std::vector<std::string>& fields, std::size_t& count) {
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        return field;
    }

    void ReadQuoted(std::string& field) {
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
    // part of the first name. Reads on only while the bytes so far may
    // still be the mark, so a co-process is never kept waiting.
    void SkipByteOrderMark() {
        constexpr std::string_view kMark = "\xEF\xBB\xBF";
        m_begun = true;
        if (!Fill()) return;
        auto pending = [this] { return std::string_view(m_buffer.data() + m_pos, m_size - m_pos); };
        while (pending().size() < kMark.size() && kMark.starts_with(pending()) && !m_atEnd) {
            const std::size_t count = m_source.Read(m_buffer.data() + m_size, m_buffer.size() - m_size);
            m_size += count;
            m_atEnd = count == 0;
        }
        if (pending().starts_with(kMark)) m_pos += kMark.size();
    }

    bool Fill() {
        if (m_pos < m_size) return true;
        if (m_atEnd) return false;
        if (m_buffer.empty()) m_buffer.resize(1 << 16);
        m_pos = 0;
        m_size = m_source.Read(m_buffer.data(), m_buffer.size());
        m_atEnd = m_size == 0;
        return !m_atEnd;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw UsageError{"line " + std::to_string(m_recordLine) + ": " + what};
    }

    ByteSource& m_source;
    std::string m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_size = 0;
    bool m_atEnd = false;
    bool m_begun = false;
    bool m_quotedField = false;
    long m_line = 1;
    long m_recordLine = 1;
};

// CSV output, collected in a buffer and handed to the stream in large
// pieces. Whatever is collected reaches the stream at the latest when the
// writer goes, also when an error unwinds past it, so that every row
// answered before a fault is written.
class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out) : m_out(out) { m_buffer.reserve(kChunk + 1024); }
    ~CsvWriter() { Write(); }
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    // A field, quoted when it holds a comma, a quote or a line break.
    void Field(std::string_view text) {
        if (!NeedsQuotes(text)) {
            m_buffer.append(text);
            return;
        }
        m_buffer.push_back('"');
        for (char c : text) {
            if (c == '"') m_buffer.push_back('"');
            m_buffer.push_back(c);
        }
        m_buffer.push_back('"');
    }
    void Put(char c) { m_buffer.push_back(c); }

    // Ends a record; hands the buffer on once it is large.
    void EndRecord() {
        m_buffer.push_back('\n');
        if (m_buffer.size() >= kChunk) Write();
    }

    // Everything to the stream, and the stream flushed.
    void Flush() {
        Write();
        FlushOutput(m_out);
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;

    static bool NeedsQuotes(std::string_view text) {
        for (char c : text) {
            if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
        }
        return false;
    }

    void Write() {
        if (m_buffer.empty()) return;
        m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
        m_buffer.clear();
    }

    std::ostream& m_out;
    std::string m_buffer;
};

int CalculateCsv(const Form& form, const ValuesOptions& options, ByteSource& in, std::ostream& out) {
    CsvReader reader(in);
    std::vector<std::string> record;
    const std::size_t headerSize = reader.Next(record);
    if (headerSize == 0) throw UsageError{"missing header row on standard input"};

    std::vector<int> columns;  // control id per column
    std::vector<const FormField*> columnFields;
    for (std::size_t i = 0; i < headerSize; ++i) {
        try {
            const FormField& field = FindInput(form, record[i]);
            for (int id : columns) {
                if (id == field.controlId) {
                    throw UsageError{"input " + Quoted(field.name) + " given twice"};
                }
            }
            columns.push_back(field.controlId);
            columnFields.push_back(&field);
        } catch (const UsageError& error) {
            throw UsageError{"line 1: " + error.message};
        }
    }
    CsvWriter writer(out);
    for (std::size_t i = 0; i < headerSize; ++i) {
        writer.Field(record[i]);
        writer.Put(',');
    }
    StandardColumns standard(form.info->number, form.fields.outputs, options.standard);
    for (std::size_t i = 0; i < form.fields.outputs.size(); ++i) {
        writer.Field(form.fields.outputs[i].name);
        writer.Put(',');
        for (const std::string& name : standard.NamesAfter(i)) {
            writer.Field(name);
            writer.Put(',');
        }
    }
    writer.Field("warning");
    writer.EndRecord();

    // One form for the whole file: each row still sees a fresh form.
    WindowlessRunner runner(*form.info, form.fields);
    std::vector<std::pair<int, CString>> inputs(columns.size());
    std::string warning;
    for (;;) {
        if (reader.Drained()) writer.Flush();  // answer everything before waiting for more
        const std::size_t size = reader.Next(record);
        if (size == 0) break;
        if (size != columns.size()) {
            throw UsageError{"line " + std::to_string(reader.RecordLine()) + ": expected " +
                             std::to_string(columns.size()) + " fields, found " +
                             std::to_string(size)};
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            inputs[i] = {columns[i], CString(std::move(record[i]))};
        }
        try {
            for (std::size_t i = 0; i < columns.size(); ++i) {
                CheckStrict(form, options, *columnFields[i], inputs[i].second.View());
            }
        } catch (const UsageError& error) {
            throw UsageError{"line " + std::to_string(reader.RecordLine()) + ": " + error.message};
        }
        const WindowlessResult& result = runner.Calculate(inputs);
        for (const auto& input : inputs) {
            writer.Field(input.second.View());
            writer.Put(',');
        }
        for (std::size_t i = 0; i < result.outputs.size(); ++i) {
            writer.Field(result.outputs[i].View());
            writer.Put(',');
            for (const std::string& text : standard.ValuesAfter(i, result.outputs[i].View())) {
                writer.Field(text);
                writer.Put(',');
            }
        }
        warning.clear();
        for (const CString& text : result.warnings) {
            if (!warning.empty()) warning += '\n';
            warning += text.View();
        }
        writer.Field(warning);
        writer.EndRecord();
    }
    writer.Flush();
    return 0;
}

}  // namespace

int KalvexCalc(std::span<const std::string_view> allArgs, ByteSource& in, std::ostream& out,
               std::ostream& err) {
    try {
        ValuesOptions options;
        std::string optionError;
        const std::vector<std::string_view> kept = TakeValuesOptions(allArgs, options, optionError, Quoted);
        if (!optionError.empty()) throw UsageError{optionError};
        const std::span<const std::string_view> args = kept;
        if (args.empty()) throw UsageError{"no form given (see kalvex-calc --help)"};
        if (args[0] == "-h" || args[0] == "--help") {
            out << kUsage;
            FlushOutput(out);
            return 0;
        }
        if (args[0] == "--list") {
            if (args.size() > 1) throw UsageError{"--list takes no arguments"};
            ListForms(out);
            FlushOutput(out);
            return 0;
        }
        if (args[0].starts_with("-")) {
            throw UsageError{"unknown option " + Quoted(args[0]) + " (see kalvex-calc --help)"};
        }
        const Form form = ParseForm(args[0]);
        const auto rest = args.subspan(1);
        if (!rest.empty() && rest[0] == "--csv") {
            if (rest.size() > 1) throw UsageError{"--csv takes no further arguments"};
            return CalculateCsv(form, options, in, out);
        }
        for (std::string_view arg : rest) {
            if (arg == "--csv") throw UsageError{"--csv goes right after the form, without NAME=TEXT"};
            if (arg.starts_with("--")) throw UsageError{"unknown option " + Quoted(arg)};
        }
        return CalculateOnce(form, rest, options, out, err);
    } catch (const UsageError& error) {
        out.flush();
        err << "kalvex-calc: " << error.message << '\n';
        err.flush();
        return 2;
    } catch (const ByteSourceError& error) {
        out.flush();
        err << "kalvex-calc: cannot read standard input: " << error.what() << '\n';
        err.flush();
        return 2;
    }
}
