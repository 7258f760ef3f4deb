#include "cli/kalvex_calc.h"

#include "cli/arguments.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/response_commands.h"
#include "forms/registry.h"
#include "response/form_circuits.h"
#include "values/quoting.h"
#include "values/readout.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// The help, with the forms' numbers as the registry has them.
std::string Usage() {
    const std::string responseForms = FormRangeText(HasFrequencyResponse);
    // clang-format off
    return
        "Usage: kalvex-calc --list [FORM]\n"
        "       kalvex-calc FORM [NAME=TEXT]...\n"
        "       kalvex-calc FORM --csv < input.csv > output.csv\n"
        "       kalvex-calc [--strict] [--standard SERIES] FORM ...\n"
        "       kalvex-calc response FORM [NAME=TEXT]... [--from F] [--to F] [--points N] [--marks]\n"
        "       kalvex-calc netlist FORM [NAME=TEXT]... [--from F] [--to F] [--points N]\n"
        "\n"
        "Runs Kalvex's calculation forms without a window.\n"
        "\n"
        "  --list           one line per form: number, title, inputs, outputs\n"
        "  --list FORM      one line per field of form FORM: name, 'input' or\n"
        "                   'output', and its label as the window shows it\n"
        "  FORM NAME=TEXT   type TEXT into the input NAME (its symbol or control id)\n"
        "                   of form FORM, press Calculate and print 'NAME = TEXT' per\n"
        "                   output; inputs not given stay empty; warnings go to\n"
        "                   standard error as 'warning: TEXT', one line each\n"
        "  FORM --csv       read CSV (RFC 4180) from standard input: a header row of\n"
        "                   input names, then one calculation per row (blank lines\n"
        "                   are skipped); write CSV with the input columns, the\n"
        "                   outputs and a 'warning' column\n"
        "  --strict         an input that is not wholly a number (\"2,5\", \"4k7\",\n"
        "                   \"abc\") is an error that says what it reads as and which\n"
        "                   plain number to write instead\n"
        "  --standard SERIES\n"
        "                   after every output that is an inductance, capacitance\n"
        "                   or resistance, add NAME_SERIES, its nearest standard\n"
        "                   value of SERIES (E6, E12, E24, E48, E96 or E192) in the\n"
        "                   output's unit, and NAME_SERIES_deviation, the deviation\n"
        "                   from the result in per cent (ties go to the value above)\n"
        "  response FORM NAME=TEXT\n"
        "                   calculate a filter or band form (" + responseForms + ") and write its\n"
        "                   response curve as CSV: frequency (Hz), dB, degrees, group\n"
        "                   delay (s); from two decades below the form's lowest\n"
        "                   frequency to two above its highest, in 1000 points on a log\n"
        "                   axis, or --from F --to F (Hz) in --points N; --marks writes\n"
        "                   the form's frequencies, the -3 dB points and the peak or\n"
        "                   notch instead\n"
        "  netlist FORM NAME=TEXT\n"
        "                   write the form's circuit as a SPICE netlist with an AC\n"
        "                   analysis over the same range (same options)\n"
        "  -h, --help       show this help\n"
        "\n"
        "Exit status: 0 on success, also when a form warns; 2 on a bad call,\n"
        "malformed input or a failure to read, write or find memory (rows before\n"
        "the fault are already answered).\n";
    // clang-format on
}

}  // namespace

// A name as an error message shows it: cut short after 40 bytes, with its
// length, so that the message stays readable.
std::string Quoted(std::string_view text) {
    constexpr Quoting kNameQuoting{'\'', 40, false, Quoting::Cut::ByteCount};
    return QuoteText(text, kNameQuoting);
}

// ---------------------------------------------------------------------------
// The call: what the arguments ask for, read in this one place.

Form ParseForm(std::string_view text) {
    const FormInfo* info = FindForm(text);
    if (info == nullptr) {
        throw UsageError{"unknown form " + Quoted(text) + " (see kalvex-calc --list)"};
    }
    return {info, SplitFields(*info)};
}

namespace {

enum class Mode { Help, ListForms, DescribeForm, Once, Csv, Response };

// What ParseCall hands to Run. The arguments are views, so the text of the command line has to
// outlive the Call. form.info stays null for Help, ListForms and Response, so those branches of
// Run must not read it.
struct Call {
    Mode mode = Mode::Help;
    Form form{nullptr, {}};
    // Mode::Once: the NAME=TEXT arguments; Mode::Response: the command and
    // every argument after it.
    std::vector<std::string_view> arguments{};
    ValuesOptions options{};  // --strict, --standard SERIES
};

// The options that only the response commands take (which check their own).
bool IsResponseOption(std::string_view arg) {
    return arg == "--from" || arg == "--to" || arg == "--points" || arg == "--marks";
}

// An option that does nothing in the mode of the call is refused, so that no
// call seems to do more than it does.
[[noreturn]] void RefuseOption(std::string_view option, std::string_view mode) {
    std::string message = std::string(option) + " does not go with " + std::string(mode);
    if (option == "--marks") {
        message += " (only with response)";
    } else if (IsResponseOption(option)) {
        message += " (only with response and netlist)";
    }
    throw UsageError{message};
}

// --list [FORM]: it takes no option.
Call ParseListCall(std::span<const std::string_view> args, const ValuesOptions& options) {
    if (options.strict) RefuseOption("--strict", "--list");
    if (options.standard) RefuseOption("--standard", "--list");
    for (std::string_view arg : args.subspan(1)) {
        if (arg == "--list") throw UsageError{"--list given twice"};
        if (arg == "--csv" || IsResponseOption(arg)) RefuseOption(arg, "--list");
    }
    if (args.size() == 1) return {Mode::ListForms};
    if (args.size() > 2) throw UsageError{"--list takes at most one form"};
    return {Mode::DescribeForm, ParseForm(args[1])};
}

// FORM NAME=TEXT... or FORM --csv.
Call ParseFormCall(std::span<const std::string_view> args, const ValuesOptions& options) {
    const auto rest = args.subspan(1);
    Call call{Mode::Once, ParseForm(args[0]), {rest.begin(), rest.end()}, options};
    const bool csv = !call.arguments.empty() && call.arguments[0] == "--csv";
    for (std::string_view arg : call.arguments) {
        if (arg == "--list" || IsResponseOption(arg)) {
            RefuseOption(arg, csv ? "--csv" : "a calculation");
        }
    }
    if (csv) {
        if (call.arguments.size() > 1) throw UsageError{"--csv takes no further arguments"};
        call.mode = Mode::Csv;
        call.arguments.clear();
        return call;
    }
    for (std::string_view arg : call.arguments) {
        if (arg == "--csv") throw UsageError{"--csv goes right after the form, without NAME=TEXT"};
        if (arg.starts_with("--")) throw UsageError{"unknown option " + Quoted(arg)};
    }
    return call;
}

Call ParseCall(std::span<const std::string_view> allArgs) {
    // Help wins wherever it stands.
    if (std::find_if(allArgs.begin(), allArgs.end(), [](std::string_view arg) {
            return arg == "-h" || arg == "--help";
        }) != allArgs.end()) {
        return {Mode::Help};
    }
    // The options on reading and on standard values, wherever they stand.
    ValuesOptions options;
    std::string optionError;
    const std::vector<std::string_view> kept =
        TakeValuesOptions(allArgs, options, optionError, Quoted);
    if (!optionError.empty()) throw UsageError{optionError};
    const std::span<const std::string_view> args = kept;
    if (args.empty()) throw UsageError{"no form given (see kalvex-calc --help)"};
    if (args[0] == "--list") return ParseListCall(args, options);
    if (IsResponseCommand(args[0])) return {Mode::Response, {nullptr, {}}, kept, options};
    if (args[0].starts_with("-")) {
        throw UsageError{"unknown option " + Quoted(args[0]) + " (see kalvex-calc --help)"};
    }
    return ParseFormCall(args, options);
}

// With --strict, an input text that is not wholly a number is an error.
void CheckStrict(const Form& form, const ValuesOptions& options, const FormField& field,
                 std::string_view text) {
    if (!options.strict) return;
    // An empty optional lets the text pass; otherwise the reading it holds is what StrictAdvice
    // builds its advice from.
    if (const std::optional<InputReading> reading = UnplainInput(form.info->number, field, text)) {
        throw UsageError{"input " + Quoted(field.name) + " is not a plain number: " + Quoted(text) +
                         ". " + StrictAdvice(*reading)};
    }
}

}  // namespace

// Matches a name against a field's symbol or its control id in decimal, inputs first. The outputs
// are searched just to give a clearer message when someone tries to set one. The result refers
// into form.fields, so the form must outlive it; AnswerCsv keeps such pointers for its whole run.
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

// Pairs each text with the control id of its input, in the order given. Inputs that are not
// mentioned get no entry. Any fault throws, so a caller gets the complete list or none.
std::vector<std::pair<int, CString>> ParseInputs(const Form& form,
                                                 std::span<const std::string_view> assignments,
                                                 const ValuesOptions& options) {
    std::vector<std::pair<int, CString>> inputs;
    for (std::string_view assignment : assignments) {
        // The first '=' splits, so the text may hold others: "A=b=c" sets A to "b=c", and "A="
        // sets it to an empty text.
        const std::size_t equals = assignment.find('=');
        if (equals == std::string_view::npos) {
            throw UsageError{"expected NAME=TEXT, got " + Quoted(assignment)};
        }
        const FormField& field = FindInput(form, assignment.substr(0, equals));
        // Compares control ids rather than the names as typed, so an input given once by symbol
        // and once by id is also caught.
        for (const auto& given : inputs) {
            if (given.first == field.controlId) {
                throw UsageError{"input " + Quoted(field.name) + " given twice"};
            }
        }
        CheckStrict(form, options, field, assignment.substr(equals + 1));
        inputs.emplace_back(field.controlId, CString(assignment.substr(equals + 1)));
    }
    return inputs;
}

// ---------------------------------------------------------------------------
// Output. Each answer goes to standard output, each warning to standard
// error (in CSV mode: into the warning column). Output that cannot be
// written is a fault, never a silent loss.

void FlushOutput(std::ostream& out) {
    // A buffered stream may accept text that the device later refuses, so the state is tested
    // after the flush, not before.
    out.flush();
    if (!out) throw UsageError{"cannot write to standard output"};
}

namespace {

// A warning on one line: each line break in it written as "\n", as
// kalvex-look prints it.
std::string OneLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF counts as one break: "a\r\nb" becomes a, one written "\n", and b. Without the
            // extra step it would show two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            line += "\\n";
        } else {
            line += text[i];
        }
    }
    return line;
}

}  // namespace

// Reports a failed error stream through its result instead of throwing, so that the callers can
// still write their results and then return 2.
bool WriteWarnings(std::ostream& err, std::span<const CString> warnings) {
    for (const CString& warning : warnings) {
        err << "warning: " << OneLine(warning.View()) << '\n';
    }
    err.flush();
    return static_cast<bool>(err);
}

namespace {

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

void DescribeForm(const FormInfo& info, std::ostream& out) {
    const FormFields fields = SplitFields(info);
    for (const auto& [kind, list] :
         {std::pair{"input", &fields.inputs}, std::pair{"output", &fields.outputs}}) {
        for (const FormField& field : *list) {
            // The label the window shows beside the field, with its unit.
            out << field.name << '\t' << kind << '\t'
                << AfxStripMnemonicPrefix(FieldLabel(info.number, field.controlId)) << '\n';
        }
    }
}

// ---------------------------------------------------------------------------
// One calculation

int CalculateOnce(const Form& form, std::span<const std::string_view> assignments,
                  const ValuesOptions& options, std::ostream& out, std::ostream& err) {
    // All assignments are parsed before the form is calculated, so a bad one throws with no result
    // printed.
    const std::vector<std::pair<int, CString>> inputs = ParseInputs(form, assignments, options);
    const WindowlessResult result = CalculateWithoutWindow(*form.info, form.fields, inputs);
    // A warning that cannot be told fails the call, after the results.
    const bool warned = WriteWarnings(err, result.warnings);
    StandardColumns standard(form.info->number, form.fields.outputs, options.standard);
    // Output i of the result belongs to output field i of the form, which is where its name comes
    // from. The standard names and values after it pair up by k in the same way.
    for (std::size_t i = 0; i < result.outputs.size(); ++i) {
        out << form.fields.outputs[i].name << " = " << result.outputs[i].View() << '\n';
        const auto names = standard.NamesAfter(i);
        const auto values = standard.ValuesAfter(i, result.outputs[i].View());
        for (std::size_t k = 0; k < names.size(); ++k)
            out << names[k] << " = " << values[k] << '\n';
    }
    FlushOutput(out);
    return warned ? 0 : 2;
}

// ---------------------------------------------------------------------------
// CSV

std::string FieldCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " field" : " fields");
}

// The header: the input each column names. No form has more inputs than it
// can name, so one name more than that is enough to find the name that is
// wrong. The names stay in `record`.
std::vector<const FormField*> ReadHeader(const Form& form, CsvReader& reader,
                                         std::vector<std::string>& record) {
    const std::size_t maxNames = form.fields.inputs.size() + 1;
    const std::size_t headerSize = reader.Next(record, maxNames);
    if (headerSize == 0) throw UsageError{"missing header row on standard input"};
    const std::string headerLine = "line " + std::to_string(reader.RecordLine()) + ": ";
    std::vector<const FormField*> columns;
    for (std::size_t i = 0; i < std::min(headerSize, maxNames); ++i) {
        try {
            const FormField& field = FindInput(form, record[i]);
            if (std::find(columns.begin(), columns.end(), &field) != columns.end()) {
                throw UsageError{"input " + Quoted(field.name) + " given twice"};
            }
            columns.push_back(&field);
        } catch (const UsageError& error) {
            throw UsageError{headerLine + error.message};
        }
    }
    return columns;
}

// The answer's header: the input columns as named, each output followed by
// its standard-value columns, the warning.
void WriteHeaderRow(CsvWriter& writer, std::span<const std::string> inputNames, const Form& form,
                    const StandardColumns& standard) {
    std::vector<std::string_view> row(inputNames.begin(), inputNames.end());
    for (std::size_t i = 0; i < form.fields.outputs.size(); ++i) {
        row.emplace_back(form.fields.outputs[i].name);
        for (const std::string& name : standard.NamesAfter(i)) row.emplace_back(name);
    }
    row.emplace_back("warning");
    writer.Record(row);
}

// The next row into `record`, as many fields as there are columns; false at
// the end of the input.
bool ReadRow(CsvReader& reader, std::vector<std::string>& record, std::size_t columns) {
    const std::size_t size = reader.Next(record, columns);
    if (size == 0) return false;
    if (size != columns) {
        throw UsageError{"line " + std::to_string(reader.RecordLine()) + ": expected " +
                         FieldCount(columns) + ", found " +
                         (size > columns ? std::string("more") : std::to_string(size))};
    }
    return true;
}

// With --strict, the first input of the row that is not wholly a number is
// an error on the row's line.
void CheckStrictRow(const Form& form, const ValuesOptions& options,
                    std::span<const FormField* const> columns,
                    std::span<const std::string_view> inputs, long line) {
    try {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            CheckStrict(form, options, *columns[i], inputs[i]);
        }
    } catch (const UsageError& error) {
        throw UsageError{"line " + std::to_string(line) + ": " + error.message};
    }
}

// Each output followed by its standard values. The standard values are
// taken first (each call of ValuesAfter reuses its texts), into
// `standardTexts`, and the row holds views of them.
void AppendOutputsWithStandardValues(std::vector<std::string_view>& row,
                                     const WindowlessResult& result, StandardColumns& standard,
                                     std::vector<std::string>& standardTexts) {
    standardTexts.clear();
    for (std::size_t i = 0; i < result.outputs.size(); ++i) {
        for (const std::string& text : standard.ValuesAfter(i, result.outputs[i].View())) {
            standardTexts.push_back(text);
        }
    }
    std::size_t nextStandard = 0;
    for (std::size_t i = 0; i < result.outputs.size(); ++i) {
        row.push_back(result.outputs[i].View());
        for (std::size_t k = 0; k < standard.NamesAfter(i).size(); ++k) {
            row.push_back(standardTexts[nextStandard++]);
        }
    }
}

// The warning column: the form's warnings, one per line.
std::string_view JoinWarnings(std::span<const CString> warnings, std::string& joined) {
    joined.clear();
    for (const CString& text : warnings) {
        if (!joined.empty()) joined += '\n';
        joined += text.View();
    }
    return joined;
}

void AnswerCsv(const Form& form, const ValuesOptions& options, CsvReader& reader,
               std::ostream& out) {
    std::vector<std::string> record;
    const std::vector<const FormField*> columns = ReadHeader(form, reader, record);
    StandardColumns standard(form.info->number, form.fields.outputs, options.standard);
    CsvWriter writer(out);
    WriteHeaderRow(writer, std::span(record).first(columns.size()), form, standard);

    // One form for the whole file: each row still sees a fresh form.
    WindowlessRunner runner(*form.info, form.fields);
    std::vector<int> controlIds;
    for (const FormField* field : columns) controlIds.push_back(field->controlId);
    runner.SetColumns(controlIds);
    std::vector<std::string_view> inputs, row;
    std::string warning;
    std::vector<std::string> standardTexts;
    for (;;) {
        if (reader.StopRequested()) break;          // the rows answered are the answer
        if (reader.Drained() && !writer.Flush()) {  // answer everything before waiting for more
            throw UsageError{"cannot write to standard output"};
        }
        if (!ReadRow(reader, record, columns.size())) break;
        inputs.assign(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(columns.size()));
        if (options.strict) CheckStrictRow(form, options, columns, inputs, reader.RecordLine());
        const WindowlessResult& result = runner.Calculate(inputs);
        row.assign(inputs.begin(), inputs.end());
        if (!options.standard) {
            for (const CString& output : result.outputs) row.push_back(output.View());
        } else {
            AppendOutputsWithStandardValues(row, result, standard, standardTexts);
        }
        row.push_back(JoinWarnings(result.warnings, warning));
        writer.Record(row);
    }
    if (!writer.Flush()) throw UsageError{"cannot write to standard output"};
}

int CalculateCsv(const Form& form, const ValuesOptions& options, ByteSource& in,
                 std::ostream& out) {
    CsvReader reader(in);
    try {
        AnswerCsv(form, options, reader, out);
    } catch (const ByteSourceStopped&) {
        FlushOutput(out);  // the rows answered before the one begun
    } catch (const CsvError& error) {
        throw UsageError{"line " + std::to_string(error.Line()) + ": " + error.what()};
    } catch (const std::bad_alloc&) {
        // What the record needed is given back by now; the rows before it
        // are written.
        throw UsageError{"line " + std::to_string(reader.RecordLine()) + ": out of memory"};
    }
    return 0;
}

int Run(const Call& call, ByteSource& in, std::ostream& out, std::ostream& err) {
    switch (call.mode) {
    case Mode::Help:
        out << Usage();
        FlushOutput(out);
        return 0;
    case Mode::ListForms:
        ListForms(out);
        FlushOutput(out);
        return 0;
    case Mode::DescribeForm:
        DescribeForm(*call.form.info, out);
        FlushOutput(out);
        return 0;
    case Mode::Once: return CalculateOnce(call.form, call.arguments, call.options, out, err);
    case Mode::Csv: return CalculateCsv(call.form, call.options, in, out);
    case Mode::Response: return RunResponseCommand(call.arguments, call.options, out, err);
    }
    return 2;
}

// A fault, after everything answered so far: one line on standard error.
int Fail(std::ostream& out, std::ostream& err, std::string_view message) {
    // Flushed first so that, where both streams go to one terminal, the answers appear before the
    // message.
    out.flush();
    err << "kalvex-calc: " << message << '\n';
    err.flush();
    return 2;
}

}  // namespace

int KalvexCalc(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
               std::ostream& err) {
    try {
        // ParseCall finishes before Run starts, so a call it rejects leaves standard input unread.
        return Run(ParseCall(args), in, out, err);
    } catch (const UsageError& error) {
        return Fail(out, err, error.message);
    } catch (const ByteSourceError& error) {
        return Fail(out, err, std::string("cannot read standard input: ") + error.what());
    } catch (const std::bad_alloc&) {
        return Fail(out, err, "out of memory");
    }
}
