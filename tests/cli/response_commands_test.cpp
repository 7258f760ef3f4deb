// kalvex-calc response and kalvex-calc netlist: the curve as CSV, the marks,
// the netlist, and the one-line error of every wrong call.
#include "cli/kalvex_calc.h"
#include "forms/runner.h"
#include "numbers/numbers.h"
#include "response/netlist.h"
#include "response/response.h"
#include "tests/cli/text_source.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one call leaves behind. The two streams are kept apart so that a test can demand that one
// is empty while the other matches byte for byte.
struct Answer {
    int status;
    std::string out;
    std::string err;
};

// Runs the command inside the test process, with an empty standard input and string streams in
// place of the real outputs. The arguments are views, so the texts behind them must live until the
// call returns; the string literals used here do.
Answer Call(std::vector<std::string_view> args) {
    TextSource in("");
    std::ostringstream out, err;
    const int status = KalvexCalc(args, in, out, err);
    return {status, out.str(), err.str()};
}

// A separator at the very end adds no empty last part: "a\nb\n" gives two lines, which the line
// counts below rely on. For the same reason a row such as "1000,-inf,," splits into three parts,
// not four, so rows with empty last fields are compared as whole text instead.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// Reads with std::from_chars, which does not depend on the locale, and demands that the number
// fills the whole text. "4x" is reported as a failure but still returns 4, and a text without a
// number returns 0, so the caller goes on to its own checks.
double Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
    return value;
}

// The curve of the module for a form and inputs, as the command computes it.
FrequencyResponse ModuleResponse(unsigned form, const std::vector<std::pair<int, CString>>& inputs,
                                 std::optional<ResponseRange> range = std::nullopt) {
    // The result is used without a check, so the form number must be one that FindForm knows.
    const FormInfo& info = *FindForm(form);
    const FormFields fields = SplitFields(info);
    const WindowlessResult result = CalculateWithoutWindow(info, fields, inputs);
    // The curve is built from texts, the inputs first and then the calculated outputs. An output
    // text belongs to the field at the same index, so result.outputs must keep the order of
    // fields.outputs.
    std::vector<std::pair<int, CString>> texts = inputs;
    for (std::size_t i = 0; i < fields.outputs.size(); ++i) {
        texts.emplace_back(fields.outputs[i].controlId, result.outputs[i]);
    }
    // Without a range the choice of both ends and of the count is left to FormResponse, as in a
    // call that gives none of --from, --to and --points.
    return FormResponse(form, texts, range);
}

// The same three values that the calls below pass as fc=1000, fl=800 and Z=50. The expected curves
// are computed from this list, so it has to change together with those arguments.
const std::vector<std::pair<int, CString>> kBandfilter = {{IDC_CENTER_FREQUENCY, CString("1000")},
                                                          {IDC_LOWER_BORDER, CString("800")},
                                                          {IDC_RESISTANCE, CString("50")}};

// The numbers are compared with EXPECT_EQ and no tolerance. The test therefore holds only if each
// written number has enough digits to be read back as the identical double.
TEST(KalvexCalcResponse, WritesTheModulesCurveAsCsvWithEveryDigit) {
    const Answer answer = Call({"response", "179", "fc=1000", "fl=800", "Z=50"});
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "");
    const std::vector<std::string> lines = Split(answer.out, '\n');
    const FrequencyResponse expected = ModuleResponse(179, kBandfilter);
    // One header line and one line for each point. This must be an ASSERT, because the loop below
    // reads lines[i + 1] without looking at the size again.
    ASSERT_EQ(lines.size(), 1 + expected.points.size());
    EXPECT_EQ(lines[0], "frequency,dB,degrees,group delay");
    for (std::size_t i = 0; i < expected.points.size(); ++i) {
        const std::vector<std::string> fields = Split(lines[i + 1], ',');
        ASSERT_EQ(fields.size(), 4u) << lines[i + 1];
        const ResponsePoint& point = expected.points[i];
        EXPECT_EQ(Number(fields[0]), point.frequency);
        EXPECT_EQ(Number(fields[1]), point.magnitudeDb);
        EXPECT_EQ(Number(fields[2]), point.phaseDegrees.value());
        EXPECT_EQ(Number(fields[3]), point.groupDelay.value());
    }
}

// Checks which values the options replace and which stay at their defaults. The first call puts
// --points between the two ends, so the order of the options must not matter.
TEST(KalvexCalcResponse, TakesARangeAndACountOfPoints) {
    Answer answer = Call({"response", "179", "fc=1000", "fl=800", "Z=50", "--from", "100",
                          "--points", "3", "--to", "1e4"});
    EXPECT_EQ(answer.status, 0) << answer.err;
    std::vector<std::string> lines = Split(answer.out, '\n');
    // The header and three points. 100 and 1e4 are the ends of the range, and the last is written
    // as 10000 although it was given as 1e4.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[1].starts_with("100,"));
    EXPECT_TRUE(lines[3].starts_with("10000,"));
    // One point needs only one frequency.
    answer = Call({"response", "179", "fc=1000", "fl=800", "Z=50", "--points", "1", "--to", "800"});
    EXPECT_EQ(answer.status, 0) << answer.err;
    lines = Split(answer.out, '\n');
    ASSERT_EQ(lines.size(), 2u);
    // 800 Hz is the lower border, and 10 * log10(0.8) is -0.96910. The text is compared just to
    // that precision here; the full digits are pinned in the table of edges below.
    EXPECT_TRUE(lines[1].starts_with("800,-0.969100"));
    // Only one end given: the other is the default's.
    answer = Call({"response", "179", "fc=1000", "fl=800", "Z=50", "--from", "500"});
    lines = Split(answer.out, '\n');
    ASSERT_EQ(lines.size(), 1u + kDefaultResponsePoints);
    EXPECT_TRUE(lines[1].starts_with("500,"));
    // 125000 is a hundred times 1250, the upper border frequency of this filter, so it comes from
    // the form's own values and not from the --from 500 of this call.
    EXPECT_TRUE(lines.back().starts_with("125000,"));
}

// The order of the rows is part of what is tested: first the form's own marks, then the -3 dB
// points, then the single peak or notch. The wanted text is put together in the same order from
// the module's result.
TEST(KalvexCalcResponse, MarksAreTheFormsFrequenciesTheMinus3dBPointsAndThePeakOrNotch) {
    const Answer answer = Call({"response", "179", "fc=1000", "fl=800", "Z=50", "--marks"});
    EXPECT_EQ(answer.status, 0);
    const std::vector<std::string> lines = Split(answer.out, '\n');
    const FrequencyResponse expected = ModuleResponse(179, kBandfilter);
    std::vector<std::string> wanted = {"label,frequency,dB,degrees,group delay"};
    std::vector<ResponseMark> marks = expected.marks;
    marks.insert(marks.end(), expected.halfPowerPoints.begin(), expected.halfPowerPoints.end());
    // Dereferenced without a check: this form and these inputs must have an extremum, here the
    // notch.
    marks.push_back(*expected.extremum);
    for (const ResponseMark& mark : marks) {
        // For a half-power mark the command writes the fixed text "-3 dB" and not the label stored
        // in the mark. Other marks keep their own label.
        const std::string label = mark.kind == MarkKind::HalfPower ? "-3 dB" : mark.label;
        wanted.push_back(label + "," + ExactNumber(mark.point.frequency) + "," +
                         ExactNumber(mark.point.magnitudeDb) + "," +
                         ExactNumber(mark.point.phaseDegrees.value()) + "," +
                         ExactNumber(mark.point.groupDelay.value()));
    }
    EXPECT_EQ(lines, wanted);
    // The list above moves along with the module, so these checks pin it to fixed values. There
    // are 7 lines: the header, three marks of the form, two -3 dB points and the notch, which puts
    // the first -3 dB point at index 4 and the notch at index 6.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(lines[1].starts_with("Lower borderfrequency,800,"));
    EXPECT_TRUE(lines[4].starts_with("-3 dB,853.478"));
    EXPECT_TRUE(lines[6].starts_with("notch,1000.0000037"));
}

// The numbers at the edges of what a curve holds, as the command writes
// them: whole answers, byte for byte.
TEST(KalvexCalcResponse, WritesTheEdgesOfTheCurveAsTheyAre) {
    // clang-format off
    const struct {
        const char* name;
        std::vector<std::string_view> args;
        // The whole standard output, final line end included. An empty field stands for a phase or
        // group delay that does not exist, as on the ideal notch. The grid is logarithmic: between
        // 1e300 and 1.7e308 the middle of three points is their geometric mean, sqrt(1.7) * 1e304
        // = 1.3038e304. Changing how a number is formatted, such as 1e+05 for 100000, breaks these
        // rows.
        const char* out;
    } rows[] = {
        {"an ideal notch: -inf, and no phase or group delay",
         {"response", "167", "f1=1000", "fb=2000", "R=50", "--marks"},
         "label,frequency,dB,degrees,group delay\n"
         "Frequency 1,1000,-167.27866581929453,-29.999999597243374,0.00029863648295947294\n"
         "Border frequency,2000,-1.0408859953776637,63.67049685368024,0.00012804086454260965\n"
         "-3 dB,1610.429294106344,-3.01029995663981,87.62252885378976,0.00022122428242376277\n"
         "notch,1000.0000037462551,-inf,,\n"},
        {"a point of the curve on the notch",
         {"response", "167", "f1=1000", "fb=2000", "R=50", "--points", "1", "--from", "1000.0000037462551"},
         "frequency,dB,degrees,group delay\n"
         "1000.0000037462551,-inf,,\n"},
        {"levels below the smallest double",
         {"response", "173", "R=800", "f=0.5", "--from", "1e300", "--to", "1.7e308", "--points", "3"},
         "frequency,dB,degrees,group delay\n"
         "1e+300,-6006.02059988074,-90,0\n"
         "1.30384048104053e+304,-6088.325089094523,-90,0\n"
         "1.7e+308,-6170.629578308306,-90,0\n"},
        {"a -3 dB point in the last interval of the scan",
         {"response", "168", "L=1e-4", "C=1e-6", "--from", "1000", "--to", "22508", "--marks"},
         "label,frequency,dB,degrees,group delay\n"
         "Frequency,15915.494249566,-0.9691001170647333,-63.43494856534835,1.2000000005994012e-05\n"
         "-3 dB,22507.907903927655,-3.0102999566398125,-90.00000000000001,9.999999999999999e-06\n"},
        {"-3 dB with an ASCII hyphen, the notch of a bandfilter",
         {"response", "179", "fc=1000", "fl=800", "Z=50", "--marks"},
         "label,frequency,dB,degrees,group delay\n"
         "Lower borderfrequency,800,-0.9691000707862552,-63.43494764953141,0.001087558744042561\n"
         "Centerfrequency,1000,-305.12280499594715,-179.99999809204775,0.0014147106052612942\n"
         "Upper borderfrequency,1250,-0.9691001893748783,63.434949996312646,0.0006960376393898726\n"
         "-3 dB,853.4781349843058,-3.0102999566398165,-90.00000000000006,0.0016784303952475878\n"
         "-3 dB,1171.6761877103036,-3.010299956639794,89.99999999999983,0.001222610528798307\n"
         "notch,1000.0000037462546,-584.5587660601284,4.686547323136493e-13,0.0014147105999614228\n"},
        {"a log grid hits its decades and its ends exactly",
         {"response", "157", "L=1e-3", "C=1e-6", "--from", "1e3", "--to", "1e6", "--points", "4"},
         "frequency,dB,degrees,group delay\n"
         "1000,-22.07919601485463,156.6622458915813,6.78164418957475e-05\n"
         "10000,-0.06911061116578153,29.95392991338954,8.882164119043582e-06\n"
         "1e+05,-6.966337294585515e-06,2.8848679095978245,8.020274987831854e-08\n"
         "1e+06,-6.966349835033636e-10,0.2883663613670711,8.010244336709498e-10\n"},
    };
    // clang-format on
    for (const auto& row : rows) {
        // Adds the row's name to each failure inside the loop, since the line number is the same
        // for every row.
        SCOPED_TRACE(row.name);
        const Answer answer = Call(row.args);
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.err, "");
        EXPECT_EQ(answer.out, row.out);
        // Once the text matches, this can fail only if the expected text itself holds "nan". It
        // keeps someone who updates a row from accepting such a value.
        EXPECT_EQ(answer.out.find("nan"), std::string::npos);
    }
}

// Compares the command's text with what SpiceNetlist makes of the module's own circuit, then
// checks the analysis line on its own, because the comparison alone would follow a change in
// SpiceNetlist.
TEST(KalvexCalcNetlist, WritesTheModulesCircuitWithTheFormsTitle) {
    const Answer answer = Call({"netlist", "179", "fc=1000", "fl=800", "Z=50", "--points", "101"});
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "");
    // The call gives just --points 101, yet the range is spelled out: 8 and 125000 are the default
    // ends, a hundredth of the 800 Hz border and a hundred times the 1250 Hz one.
    const FrequencyResponse expected =
        ModuleResponse(179, kBandfilter, ResponseRange{8, 125000, 101});
    EXPECT_EQ(answer.out, SpiceNetlist(expected.circuit, expected.range,
                                       "Kalvex form 179: Calculate L - C bandfilter"));
    // The points per decade follow from the count: 125000 / 8 = 15625 spans 4.194 decades, and 100
    // intervals over them are 23.8 per decade, written as 24.
    EXPECT_NE(answer.out.find("\nac dec 24 8 125000\n"), std::string::npos);
    // Its text does not grow with the points: a million take one analysis.
    const Answer many =
        Call({"netlist", "179", "fc=1000", "fl=800", "Z=50", "--points", "1000000"});
    EXPECT_EQ(many.status, 0) << many.err;
    // 999999 intervals over the same 4.194 decades are 238445.9 per decade, written as 238446. A
    // million is also the largest count that --points accepts, so this covers the upper limit.
    EXPECT_NE(many.out.find("\nac dec 238446 8 125000\n"), std::string::npos) << many.out;
}

// Looks for the two usage lines anywhere in the help, so the text around them may change. The
// netlist line has no --marks, which agrees with the error for that option in the table below.
TEST(KalvexCalcResponse, HelpNamesBothCommands) {
    const Answer answer = Call({"--help"});
    for (const char* usage :
         {"kalvex-calc response FORM [NAME=TEXT]... [--from F] [--to F] [--points N] [--marks]",
          "kalvex-calc netlist FORM [NAME=TEXT]... [--from F] [--to F] [--points N]"}) {
        EXPECT_NE(answer.out.find(usage), std::string::npos) << usage;
    }
}

// Each row is a call that must be refused. The message is compared in full, so rewording an error
// means changing its row here.
TEST(KalvexCalcResponse, WrongCallsGetTheirOneLineErrorAndStatus2) {
    const struct {
        const char* name;
        std::vector<std::string_view> args;
        // All of standard error, which can hold more than the error: where fl equals fc, a warning
        // line comes first. The line break within that warning is expected as a backslash and an
        // n, which keeps the warning on one line.
        const char* err;
    } cases[] = {
        {"no form", {"response"}, "kalvex-calc: response needs a form (see kalvex-calc --help)\n"},
        {"unknown form",
         {"netlist", "1234"},
         "kalvex-calc: unknown form '1234' (see kalvex-calc --list)\n"},
        {"a form without a curve",
         {"response", "142", "D=1"},
         "kalvex-calc: form 142 has no response curve (forms 157 to 198 have one)\n"},
        {"every input empty",
         {"response", "157"},
         "kalvex-calc: form 157 has no curve: Z is not a number\n"},
        {"an output given",
         {"response", "157", "f=1"},
         "kalvex-calc: 'f' is an output of form 157, not an input\n"},
        {"no equals sign", {"netlist", "157", "L"}, "kalvex-calc: expected NAME=TEXT, got 'L'\n"},
        {"an input twice",
         {"response", "157", "L=1", "L=2"},
         "kalvex-calc: input 'L' given twice\n"},
        {"a frequency with a unit",
         {"response", "157", "L=1e-4", "C=1e-6", "--from", "1k"},
         "kalvex-calc: --from takes a frequency in Hz above 0, got '1k'\n"},
        {"a frequency 0",
         {"response", "157", "L=1e-4", "C=1e-6", "--to", "0"},
         "kalvex-calc: --to takes a frequency in Hz above 0, got '0'\n"},
        {"an infinite frequency",
         {"netlist", "157", "L=1e-4", "C=1e-6", "--from", "inf"},
         "kalvex-calc: --from takes a frequency in Hz above 0, got 'inf'\n"},
        {"no points",
         {"response", "157", "L=1e-4", "C=1e-6", "--points", "0"},
         "kalvex-calc: --points takes a whole number from 1 to 1000000, got '0'\n"},
        {"a broken count",
         {"response", "157", "L=1e-4", "C=1e-6", "--points", "2.5"},
         "kalvex-calc: --points takes a whole number from 1 to 1000000, got '2.5'\n"},
        {"a missing value",
         {"response", "157", "L=1e-4", "C=1e-6", "--points"},
         "kalvex-calc: --points needs a value\n"},
        {"an option twice",
         {"response", "157", "--from", "1", "--from", "2"},
         "kalvex-calc: --from given twice\n"},
        {"marks of a netlist",
         {"netlist", "157", "L=1e-4", "C=1e-6", "--marks"},
         "kalvex-calc: unknown option '--marks' for netlist\n"},
        {"csv", {"response", "157", "--csv"}, "kalvex-calc: unknown option '--csv' for response\n"},
        {"a reversed range",
         {"response", "157", "L=1e-4", "C=1e-6", "--from", "1e5", "--to", "1e3"},
         "kalvex-calc: form 157 has no curve: the range must end above the frequency where it "
         "starts\n"},
        {"one point at two frequencies",
         {"response", "157", "L=1e-4", "C=1e-6", "--from", "1", "--to", "2", "--points", "1"},
         "kalvex-calc: form 157 has no curve: a curve of one point starts and ends at the same "
         "frequency\n"},
        {"a warning, then no curve",
         {"response", "179", "fc=1000", "fl=1000", "Z=50"},
         "warning: Lower borderfrequency must be < centerfrequency\\n currently lower "
         "borderfrequency > or = "
         "centerfrequency.\n"
         "kalvex-calc: form 179 has no curve: Inductance 1 (L1) is 0\n"},
        {"--strict holds for the inputs",
         {"--strict", "response", "157", "L=100u", "C=1e-6"},
         "kalvex-calc: input 'L' is not a plain number: '100u'. Read as 100. The text from \"u\" "
         "on is "
         "ignored. Use 0.0001 instead.\n"},
        {"--standard has no place",
         {"netlist", "157", "L=1e-4", "C=1e-6", "--standard", "E12"},
         "kalvex-calc: --standard does not go with netlist\n"},
        {"no frequency to draw around",
         {"netlist", "185", "fc=-1e3", "R1=1e3", "R2=2e3", "C1=1e-7"},
         "kalvex-calc: form 185 has no frequency above 0 Hz to draw the curve around; give --from "
         "and --to\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const Answer answer = Call(row.args);
        EXPECT_EQ(answer.status, 2);
        // Holds also for calls that fail late, after their inputs were calculated: not even the
        // CSV header may be out before the curve is known to exist.
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.err, row.err);
    }
    // With a range, the last one has its curve.
    const Answer ranged = Call({"netlist", "185", "fc=-1e3", "R1=1e3", "R2=2e3", "C1=1e-7",
                                "--from", "10", "--to", "1e5"});
    // The inputs are those of the last row, with just --from and --to added. Success here shows
    // that the refusal was about the missing frequency to centre the range on, not about the
    // negative fc itself.
    EXPECT_EQ(ranged.status, 0) << ranged.err;
}

}  // namespace
