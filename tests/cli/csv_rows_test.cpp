// kalvex-calc --csv answers every row as a separate run with the same inputs
// would: a row sees nothing of the rows before it, whatever they typed,
// computed or warned.
#include "cli/kalvex_calc.h"
#include "forms/runner.h"
#include "tests/cli/text_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Calc(const std::vector<std::string>& args, std::string input = "") {
    const std::vector<std::string_view> views(args.begin(), args.end());
    TextSource in(std::move(input));
    std::ostringstream out, err;
    const int status = KalvexCalc(views, in, out, err);
    return {status, out.str(), err.str()};
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A warning as a line of standard error shows it: "\n" for a line break.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

// Texts a user may type: numbers of every size and sign, nothing, junk, a
// decimal comma, a unit, texts beyond the double range. Mixed over the
// columns, they make some rows warn and others not, and make results
// change from row to row.
const char* const kTexts[] = {"1",    "2.5",   "0",      "",        "-3",   "1e3",   "abc",
                              "12,5", "0.001", "4.7e-9", "100",     "7 mH", "1e400", "-0",
                              "33",   "\"5\"", "0.5",    "1000000", "2d2",  "  8"};
constexpr std::size_t kTextCount = sizeof kTexts / sizeof kTexts[0];

// The inputs of one header layout: every input in order, reversed, or all
// but the first (which then stays empty, as in a fresh form).
std::vector<FormField> Columns(const FormFields& fields, int layout) {
    std::vector<FormField> columns = fields.inputs;
    if (layout == 1) std::reverse(columns.begin(), columns.end());
    if (layout == 2 && columns.size() > 1) columns.erase(columns.begin());
    return columns;
}

// A form that would show what an earlier calculation left behind: its
// result appends to whatever the result field held, and it warns on
// demand. On template 142, with that form's fields.
class CRememberingForm : public CCalcForm {
public:
    CRememberingForm() : CCalcForm(142) {}
    CString m_strDiameter, m_strLength, m_strWindings, m_strInductance;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CCalcForm::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
        DDX_Text(pDX, IDC_LENGTH, m_strLength);
        DDX_Text(pDX, IDC_WINDINGS, m_strWindings);
        DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
    }
    void Calculate() override {
        m_strInductance += m_strDiameter + m_strLength + m_strWindings;
        if (m_strWindings == CString("warn")) Warn("warned");
    }
};

constexpr FormField kRememberingFields[] = {
    {IDC_DIAMETER, "D"}, {IDC_LENGTH, "l"}, {IDC_WINDINGS, "N"}, {IDC_INDUCTANCE, "L"}};
const FormInfo kRememberingForm = {142, MakeForm<CRememberingForm>, kRememberingFields};

TEST(WindowlessRunner, ShowsEachCalculationAFreshForm) {
    const FormFields fields = SplitFields(kRememberingForm);
    WindowlessRunner runner(kRememberingForm, fields);
    const std::vector<std::vector<std::pair<int, CString>>> calculations = {
        {{IDC_DIAMETER, "a"}, {IDC_LENGTH, "b"}, {IDC_WINDINGS, "warn"}},
        {{IDC_DIAMETER, "c"}},
        {{IDC_LENGTH, "d"}, {IDC_WINDINGS, "warn"}},
        {},
        {{IDC_WINDINGS, "e"}, {IDC_DIAMETER, "f"}},
    };
    for (std::size_t i = 0; i < calculations.size(); ++i) {
        SCOPED_TRACE(i);
        const WindowlessResult fresh =
            CalculateWithoutWindow(kRememberingForm, fields, calculations[i]);
        const WindowlessResult& reused = runner.Calculate(calculations[i]);
        EXPECT_EQ(reused.outputs, fresh.outputs);
        EXPECT_EQ(reused.warnings, fresh.warnings);
    }
    EXPECT_EQ(runner.Calculate(calculations[0]).outputs, std::vector<CString>{"abwarn"});
    EXPECT_EQ(runner.Calculate(calculations[0]).warnings, std::vector<CString>{"warned"});
    EXPECT_EQ(runner.Calculate(calculations[3]).outputs, std::vector<CString>{""});
    EXPECT_EQ(runner.Calculate(calculations[3]).warnings, std::vector<CString>{});
}

TEST(KalvexCalcCsvRows, AnswerEachRowAsASeparateRunWould) {
    constexpr std::size_t kRows = 24;
    for (const FormInfo& form : AllForms()) {
        const FormFields fields = SplitFields(form);
        const std::string number = std::to_string(form.number);
        for (int layout = 0; layout < 3; ++layout) {
            SCOPED_TRACE("form " + number + ", header layout " + std::to_string(layout));
            const std::vector<FormField> columns = Columns(fields, layout);

            std::string input, expected;
            for (const FormField& column : columns) {
                input += std::string(column.name) + (&column == &columns.back() ? "\n" : ",");
                expected += std::string(column.name) + ',';
            }
            for (const FormField& output : fields.outputs)
                expected += std::string(output.name) + ',';
            expected += "warning\n";

            for (std::size_t row = 0; row < kRows; ++row) {
                // A separate run: a fresh form with this row's inputs, once
                // through the tool and once directly.
                std::vector<std::string> args = {number};
                std::vector<std::pair<int, CString>> typed;
                std::string line;
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    const char* text = kTexts[(row * 7 + i * 3 + form.number) % kTextCount];
                    args.push_back(std::string(columns[i].name) + '=' + text);
                    typed.emplace_back(columns[i].controlId, CString(text));
                    // An empty field alone on its line is written "": a blank
                    // line is no record.
                    const bool alone = columns.size() == 1 && *text == '\0';
                    input += (alone ? std::string("\"\"") : CsvField(text)) +
                             (i + 1 == columns.size() ? "\n" : ",");
                    line += CsvField(text) + ',';
                }
                const WindowlessResult fresh = CalculateWithoutWindow(form, fields, typed);

                std::string outputs, warnings, warningField;
                for (std::size_t i = 0; i < fresh.outputs.size(); ++i) {
                    outputs +=
                        std::string(fields.outputs[i].name) + " = " + fresh.outputs[i].Str() + '\n';
                    line += CsvField(fresh.outputs[i].View()) + ',';
                }
                for (const CString& warning : fresh.warnings) {
                    warnings += "warning: " + OneLine(warning.Str()) + '\n';
                    if (!warningField.empty()) warningField += '\n';
                    warningField += warning.Str();
                }
                line += CsvField(warningField) + '\n';
                expected += line;

                const Outcome once = Calc(args);
                EXPECT_EQ(once.status, 0);
                EXPECT_EQ(once.out, outputs) << "row " << row;
                EXPECT_EQ(once.err, warnings) << "row " << row;
            }

            const Outcome csv = Calc({number, "--csv"}, input);
            EXPECT_EQ(csv.status, 0);
            EXPECT_EQ(csv.err, "");
            EXPECT_EQ(csv.out, expected);
        }
    }
}

}  // namespace
