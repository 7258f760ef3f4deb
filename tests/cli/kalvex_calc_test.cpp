// kalvex-calc: its three modes, its errors, and streaming.
#include "cli/kalvex_calc.h"
#include "forms/registry.h"
#include "forms/runner.h"
#include "tests/cli/text_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs kalvex-calc in process and checks its exit status, standard output and standard error
// against expected texts or against the form registry. Each test hands arguments, and for --csv an
// input text, to Calc, which feeds the input through a TextSource, catches both output streams in
// strings and returns them with the status. The calls share no state here, so tests and table rows
// can stand in any order. Good calls end with status 0 even when they warn; bad ones end with 2
// and one line on standard error.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The views in args own no text, so callers pass string literals or a std::string that outlives
// the call. The default chunk of 1 << 16 (65536) bytes is far above most inputs here; a test of
// split reads must pass a smaller one.
Outcome Calc(std::vector<std::string_view> args, std::string input = "",
             std::size_t chunk = 1 << 16) {
    TextSource in(std::move(input), chunk);
    std::ostringstream out, err;
    const int status = KalvexCalc(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(KalvexCalcList, HasOneLinePerFormWithTitleInputsAndOutputs) {
    const Outcome run = Calc({"--list"});
    EXPECT_EQ(run.status, 0);
    // Searched for, not compared whole, so other forms may join the list. The tabs and the final
    // newline still pin title, inputs and outputs, and that nothing follows them.
    EXPECT_NE(run.out.find("142\tInductance of coils\tD l N\tL\n"), std::string::npos);
    EXPECT_NE(run.out.find("143\tCalculate required number of windings\tD l L\tN\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("149\tCalculate inductance of AF - chokes\tN A g\tL\n"),
              std::string::npos);
}

// The micro sign in form 144's label is spelled as its UTF-8 bytes C2 B5. The H after it is no hex
// digit, so the escape ends where it should.
TEST(KalvexCalcList, DescribesOneFormWithItsLabelsAsTheWindowShowsThem) {
    struct Row {
        const char* form;
        const char* lines;
    };
    // clang-format off
    const Row rows[] = {
        {"142",
         "D\tinput\tDiameter of winding (cm) :\n"
         "l\tinput\tLength of winding (cm) :\n"
         "N\tinput\tNumber of windings :\n"
         "L\toutput\tInductance (nH) :\n"},
        {"144",
         "f\tinput\tFrequency (MHz) :\n"
         "L\tinput\tInductance (\xC2\xB5H) :\n"
         "XL\toutput\tXL (Ohms) :\n"},
        {"152",
         "l\tinput\tLength of wire (cm) :\n"
         "d\tinput\tDiameter of wire (cm) :\n"
         "h\tinput\tHight above ground (cm) :\n"
         "C\toutput\tCapacitance of wire (pF) :\n"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        const Outcome run = Calc({"--list", row.form});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, row.lines);
        EXPECT_EQ(run.err, "");
    }
}

// The expected names come from the registry, so a form added to AllForms is covered without a new
// row here.
TEST(KalvexCalcList, NamesEveryFieldOfEveryFormWithALabel) {
    for (const FormInfo& form : AllForms()) {
        const std::string number = std::to_string(form.number);
        SCOPED_TRACE(number);
        const FormFields fields = SplitFields(form);
        std::string names;  // what --list shows for the form, in order
        // Inputs go before outputs because names is compared with the listing as one string, order
        // included.
        for (const auto* list : {&fields.inputs, &fields.outputs}) {
            for (const FormField& field : *list) names += std::string(field.name) + '\n';
        }
        const Outcome run = Calc({"--list", number});
        EXPECT_EQ(run.status, 0);
        std::string shownNames;
        std::size_t inputs = 0, outputs = 0;
        for (std::size_t begin = 0; begin < run.out.size();) {
            const std::size_t end = run.out.find('\n', begin);
            // Must stop the test: with end at npos, end + 1 would wrap to 0 and the loop would
            // start over forever.
            ASSERT_NE(end, std::string::npos);
            const std::string line = run.out.substr(begin, end - begin);
            // With no tab at all, tab + 1 wraps to 0 and the second search fails too, so the one
            // check on second covers both tabs.
            const std::size_t tab = line.find('\t'), second = line.find('\t', tab + 1);
            ASSERT_NE(second, std::string::npos) << line;
            shownNames += line.substr(0, tab) + '\n';
            // For "D\tinput\tDiameter ..." tab is 1 and second is 7, so this takes 5 characters
            // from position 2: "input".
            const std::string kind = line.substr(tab + 1, second - tab - 1);
            (kind == "input" ? inputs : outputs) += 1;
            // The count above takes every kind but "input" for an output, so a misspelled kind
            // could slip through the totals without this check.
            EXPECT_TRUE(kind == "input" || kind == "output") << line;
            // A label of nothing but " :" makes the line exactly second + 3 long, so the label
            // needs at least one character before it.
            EXPECT_TRUE(line.ends_with(" :") && line.size() > second + 3) << line;
            begin = end + 1;
        }
        EXPECT_EQ(shownNames, names);
        EXPECT_EQ(inputs, fields.inputs.size());
        EXPECT_EQ(outputs, fields.outputs.size());
    }
}

TEST(KalvexCalcOnce, PrintsEachOutputByName) {
    const Outcome run = Calc({"142", "D=1", "l=2", "N=10"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "L = 246.740111875937\n");
    EXPECT_EQ(run.err, "");
}

TEST(KalvexCalcOnce, TakesControlIdsAndLeavesMissingInputsEmpty) {
    // Control ids count per form: 1020 is an input of form 144 here, but an output of form 142 in
    // the error table below.
    EXPECT_EQ(Calc({"144", "1023=1", "1020=1"}).out, "XL = 6.283185330718\n");
    EXPECT_EQ(Calc({"144", "f=1"}).out, "XL = 0.\n");
    // The unit after the number is ignored: "2 Ohm" reads as 2, and 100 / 2 gives 50.
    EXPECT_EQ(Calc({"145", "XL=100", "R=2 Ohm"}).out, "Q = 50.\n");
}

TEST(KalvexCalcOnce, WritesEachWarningOnOneLine) {
    // A height of 1 below a diameter of 2 brings the warning, yet the result is still printed and
    // the status stays 0. The warning's line breaks must come out as a backslash and an n, so that
    // one warning stays one line.
    const Outcome run = Calc({"152", "l=10", "d=2", "h=1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "C = 8.02138442734264\n");
    EXPECT_EQ(run.err,
              "warning: Calculation will only be reliable if\\n Height > Diameter\\n Currently "
              "Height < Diameter\n");
}

TEST(KalvexCalcOnce, KeepsEverythingAfterTheFirstEqualsSign) {
    // The text is "1e2=x", which reads as 100 up to the second equals sign; 100 / 2 gives 50.
    EXPECT_EQ(Calc({"145", "XL=1e2=x", "R=2"}).out, "Q = 50.\n");
}

struct BadCall {
    const char* name;
    std::vector<std::string_view> args;
    const char* message;
};

// An input given twice is recognised by its field, not its spelling: D and 1017 are the same input
// of form 142. The message then uses the field's name, while an output given as input is quoted as
// typed.
TEST(KalvexCalcErrors, AnswerABadCallWithOneLineAndStatusTwo) {
    // clang-format off
    const BadCall rows[] = {
        {"no arguments", {}, "kalvex-calc: no form given (see kalvex-calc --help)\n"},
        {"unknown form", {"999"}, "kalvex-calc: unknown form '999' (see kalvex-calc --list)\n"},
        {"form that is no number", {"coil"}, "kalvex-calc: unknown form 'coil' (see kalvex-calc --list)\n"},
        {"unknown field", {"142", "X=1"}, "kalvex-calc: form 142 has no field 'X'\n"},
        {"field names are case-sensitive", {"142", "d=1"}, "kalvex-calc: form 142 has no field 'd'\n"},
        {"output given as input", {"142", "L=1"}, "kalvex-calc: 'L' is an output of form 142, not an input\n"},
        {"output id given as input", {"142", "1020=1"}, "kalvex-calc: '1020' is an output of form 142, not an input\n"},
        {"assignment without equals sign", {"142", "D"}, "kalvex-calc: expected NAME=TEXT, got 'D'\n"},
        {"input given twice", {"142", "D=1", "1017=2"}, "kalvex-calc: input 'D' given twice\n"},
        {"unknown option", {"--frobnicate"}, "kalvex-calc: unknown option '--frobnicate' (see kalvex-calc --help)\n"},
        {"list with two forms", {"--list", "142", "143"}, "kalvex-calc: --list takes at most one form\n"},
        {"list of an unknown form", {"--list", "999"}, "kalvex-calc: unknown form '999' (see kalvex-calc --list)\n"},
        {"csv with arguments", {"142", "--csv", "D=1"}, "kalvex-calc: --csv takes no further arguments\n"},
        {"control characters stay on one line", {"142", "X\n=1"}, "kalvex-calc: form 142 has no field 'X?'\n"},
    };
    // clang-format on
    for (const BadCall& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome run = Calc(row.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, row.message);
        EXPECT_EQ(run.out, "");
    }
}

// Help wins over an unknown form, an unknown option and a bad assignment, even when these come
// before it.
TEST(KalvexCalcHelp, IsHelpWhereverItStands) {
    const Outcome help = Calc({"--help"});
    const std::vector<std::vector<std::string_view>> calls = {
        {"-h"},        {"142", "D=1", "--help"},   {"145", "--csv", "-h"},    {"--list", "--help"},
        {"999", "-h"}, {"--frobnicate", "--help"}, {"142", "X=1", "-h", "D"},
    };
    for (const auto& args : calls) {
        SCOPED_TRACE(args.size());
        // The input would be valid for form 145 with --csv, so equal output also shows that no row
        // was answered.
        const Outcome run = Calc(args, "XL,R\n1,2\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, help.out);
        EXPECT_EQ(run.err, "");
    }
    // Help is a whole argument, not a text.
    EXPECT_EQ(Calc({"145", "XL=--help", "R=1"}).out, "Q = 0.\n");
}

TEST(KalvexCalcHelp, DescribesEveryMode) {
    const Outcome run = Calc({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* mode : {"--list", "NAME=TEXT", "--csv", "--strict", "--standard SERIES"}) {
        EXPECT_NE(run.out.find(mode), std::string::npos) << mode;
    }
}

TEST(KalvexCalcCsv, AnswersEveryRowWithInputsOutputsAndWarning) {
    // The header's order N, D, l differs from the form's D, l, N, and the answer must keep it.
    // "12,5" reads as 12, not 12.5: the inductance grows with the square of N, and 986.96 * 1.44
    // is 1421.22.
    const Outcome run = Calc({"142", "--csv"}, "N,D,l\n10,1,1\n10,1,2\n\"12,5\",1,1\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "N,D,l,L,warning\n"
              "10,1,1,986.960447503747,\n"
              "10,1,2,246.740111875937,\n"
              "\"12,5\",1,1,1421.2230444054,\n");
    EXPECT_EQ(run.err, "");
}

TEST(KalvexCalcCsv, AcceptsCrLfQuotesAndAMissingFinalNewline) {
    const Outcome run = Calc({"145", "--csv"}, "R,\"X\"\"L\"\r\n2,100\r\n\"2\",\"1\"\"0\"");
    // The header's quoted name is XL with a doubled quote, so it is unknown.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kalvex-calc: line 1: form 145 has no field 'X\"L'\n");

    const Outcome good = Calc({"145", "--csv"}, "R,XL\r\n2,100\r\n\"2\",\"1\"\"0\"");
    EXPECT_EQ(good.status, 0);
    // Fields are quoted anew on the way out: "2" loses its quotes, and 1"0 keeps them because it
    // holds one. It reads as 1, so Q is 1 / 2. The last row counts without a newline.
    EXPECT_EQ(good.out, "R,XL,Q,warning\n2,100,50.,\n2,\"1\"\"0\",0.5,\n");
}

TEST(KalvexCalcCsv, KeepsLineBreaksInsideQuotesAndCountsLines) {
    const Outcome run = Calc({"144", "--csv"}, "f,L\n\"1\nMHz\",1\n1,2,3\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "f,L,XL,warning\n\"1\nMHz\",1,6.283185330718,\n");
    EXPECT_EQ(run.err, "kalvex-calc: line 4: expected 2 fields, found more\n");
}

struct BadCsv {
    const char* name;
    std::string input;
    std::string answered;  // what is written before the fault
    const char* message;
};

TEST(KalvexCalcCsv, ReportsMalformedInputAfterAnsweringTheRowsBeforeIt) {
    const std::string header = "XL,R,Q,warning\n";
    // clang-format off
    const BadCsv rows[] = {
        {"empty input", "", "", "kalvex-calc: missing header row on standard input\n"},
        {"header names an output", "XL,Q\n", "", "kalvex-calc: line 1: 'Q' is an output of form 145, not an input\n"},
        {"header names a column twice", "XL,1021\n", "", "kalvex-calc: line 1: input 'XL' given twice\n"},
        {"unterminated quote", "XL,R\n1,2\n\"3,4\n5,6\n", header + "1,2,0.5,\n",
         "kalvex-calc: line 3: unterminated quoted field\n"},
        {"bare carriage return", "XL,R\n1,2\n3\r4,5\n", header + "1,2,0.5,\n",
         "kalvex-calc: line 3: bare CR outside quotes\n"},
        {"text after a closing quote", "XL,R\n\"1\"x,2\n", header, "kalvex-calc: line 2: text after a closing quote\n"},
        {"quote inside a plain field", "XL,R\n1\"2,3\n", header, "kalvex-calc: line 2: quote inside an unquoted field\n"},
        {"too few fields", "XL,R\n100,2\n7\n", header + "100,2,50.,\n", "kalvex-calc: line 3: expected 2 fields, found 1\n"},
        {"empty line, then too few fields", "XL,R\n\n7\n", header, "kalvex-calc: line 3: expected 2 fields, found 1\n"},
    };
    // clang-format on
    for (const BadCsv& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome run = Calc({"145", "--csv"}, row.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, row.answered);
        EXPECT_EQ(run.err, row.message);
    }
}

TEST(KalvexCalcCsv, HandlesNulBytesAndInvalidUtf8AsPlainText) {
    static const char kRow[] = "1\0x,\xff\xfe";
    // The length is given because a string built from the pointer alone would end at the NUL after
    // "1". The - 1 drops the literal's own terminator.
    const std::string row(kRow, sizeof kRow - 1);
    const std::string input = "XL,R\n" + row + "\n";
    const Outcome run = Calc({"145", "--csv"}, input);
    EXPECT_EQ(run.status, 0);
    // The bytes come back unchanged. R holds no digits and reads as 0, so 1 / 0 shows as 1.#INF.
    EXPECT_EQ(run.out, "XL,R,Q,warning\n" + row + ",1.#INF,\n");
}

TEST(KalvexCalcCsv, ReadsRecordsSplitAcrossReads) {
    const std::string input = "l,d,a\n1,1,10\n\"1\",\"1\",\"0.5\"\r\n";
    const Outcome whole = Calc({"147", "--csv"}, input);
    // Small pieces cut inside quoted fields and, with chunk 1, between CR and LF, so the reader
    // must carry its state from one read to the next.
    for (std::size_t chunk : {1u, 2u, 3u, 7u}) {
        SCOPED_TRACE(chunk);
        const Outcome pieces = Calc({"147", "--csv"}, input, chunk);
        EXPECT_EQ(pieces.status, 0);
        EXPECT_EQ(pieces.out, whole.out);
    }
    // Pins the result itself, since the loop only shows that the pieces agree with the whole.
    EXPECT_EQ(whole.out, "l,d,a,L,warning\n1,1,10,1.1982929094216,\n1,1,0.5,0.,\n");
}

// A source that asks to stop from its `stopAt`-th read on, or whose
// `stopAt`-th read is cut short as a waiting read is by a signal.
class StoppingSource : public TextSource {
public:
    enum class Stop { Asked, CutShort };
    StoppingSource(std::string text, Stop stop, int stopAt)
        : TextSource(std::move(text), 1), m_stop(stop), m_stopAt(stopAt) {}
    std::size_t Read(char* buffer, std::size_t capacity) override {
        ++m_reads;
        if (m_stop == Stop::CutShort && m_reads == m_stopAt) throw ByteSourceStopped{};
        return TextSource::Read(buffer, capacity);
    }
    bool StopRequested() const override { return m_stop == Stop::Asked && m_reads >= m_stopAt; }

private:
    Stop m_stop;
    int m_stopAt;
    int m_reads = 0;
};

TEST(KalvexCalcCsv, EndsAfterTheLastRowAnsweredWhenItsSourceStops) {
    // Read a byte at a time: the header takes reads 1 to 5, the rows 6 to 9
    // and 10 to 13.
    const std::string input = "XL,R\n1,2\n3,4\n";
    const std::string header = "XL,R,Q,warning\n", first = "1,2,0.5,\n", second = "3,4,0.75,\n";
    struct Row {
        const char* name;
        StoppingSource::Stop stop;
        int stopAt;
        std::string out;
    };
    using enum StoppingSource::Stop;
    // clang-format off
    const Row rows[] = {
        {"asked while the header is read", Asked, 3, header},
        {"asked after the header", Asked, 5, header},
        {"asked while a row is read: the row is finished", Asked, 7, header + first},
        {"asked after the last row", Asked, 13, header + first + second},
        {"a read of the header cut short", CutShort, 3, ""},
        {"a read of a row cut short: the row is not begun", CutShort, 11, header + first},
        {"the read at the end cut short", CutShort, 14, header + first + second},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoppingSource in(input, row.stop, row.stopAt);
        std::ostringstream out, err;
        EXPECT_EQ(KalvexCalc(std::vector<std::string_view>{"145", "--csv"}, in, out, err), 0);
        EXPECT_EQ(out.str(), row.out);
        EXPECT_EQ(err.str(), "");
    }
}

TEST(KalvexCalcCsv, TakesAHugeField) {
    // 20 << 20 is 20971520 digits, 320 times the default chunk and far beyond the double range,
    // hence the 1.#INF.
    const std::string digits(20 << 20, '7');
    const Outcome run = Calc({"145", "--csv"}, "R,XL\n1," + digits + "\n");
    EXPECT_EQ(run.status, 0);
    // EXPECT_EQ would print both strings of 20 million characters on a failure; this reports only
    // that they differ.
    EXPECT_TRUE(run.out == "R,XL,Q,warning\n1," + digits + ",1.#INF,\n");
}

}  // namespace
