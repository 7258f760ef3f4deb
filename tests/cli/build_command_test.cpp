// kalvex-calc build, and response and netlist with tolerances, the built
// circuit, losses and terminations: the tables they write and the one-line
// error of every wrong call, with nothing written.
#include "cli/kalvex_calc.h"
#include "numbers/numbers.h"
#include "tests/cli/text_source.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one run leaves behind. The two streams are kept apart so that a test can demand that a
// failed call put nothing in out while err holds its message.
struct Answer {
    int status;
    std::string out;
    std::string err;
};

// Runs the program in this process on string streams instead of starting a binary. The arguments
// are only views, so whatever they point to has to outlive the call; the tests pass string
// literals, which do.
Answer Call(std::vector<std::string_view> args) {
    TextSource in("");
    std::ostringstream out, err;
    const int status = KalvexCalc(args, in, out, err);
    return {status, out.str(), err.str()};
}

// getline drops the separator and yields nothing after a final one, so "a\nb\n" gives two parts
// and a table's closing newline adds no empty line. For the same reason "a,," gives two parts, not
// three: a row whose last cell is empty comes out one short and fails the cell counts below. Empty
// text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// Reads a whole cell or fails the test: "12x" and an empty cell are both recorded as failures,
// though the function still returns (12 and 0) and the test runs on. from_chars takes no leading
// plus, so signed deviations such as "+2.61" cannot go through here and are compared as text.
double Number(const std::string& text) {
    if (text == "-inf") return -INFINITY;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
    return value;
}

TEST(KalvexCalcBuild, WritesThePartsAndTheTargetsAsOneTable) {
    const Answer answer = Call({"build", "173", "R=4.7e3", "f=1e3"});
    ASSERT_EQ(answer.status, 0) << answer.err;
    const std::vector<std::string> lines = Split(answer.out, '\n');
    // A heading, one part and one target. R is given, not computed, so it has no row. The count is
    // asserted because the lines are indexed next.
    ASSERT_EQ(lines.size(), 3u) << answer.out;
    EXPECT_EQ(lines[0], "kind,name,ideal,built,deviation_percent");
    // The ideal C is 1 / (2π · 4700 · 1000) = 3.386e-8, and 3.3e-8 / 3.386e-8 - 1 is -2.55 %.
    EXPECT_EQ(lines[1], "part,C,3.38627537224809e-008,3.3e-008,-2.55");
    const std::vector<std::string> target = Split(lines[2], ',');
    ASSERT_EQ(target.size(), 5u);
    EXPECT_EQ(target[0], "target");
    EXPECT_EQ(target[1], "f");
    EXPECT_EQ(target[2], "1000.");
    // The R-C lowpass reaches the level of the ideal one at f RC / RC'.
    EXPECT_NEAR(TextToNumber(target[3]) / (1000 * 3.38627537224809e-8 / 3.3e-8), 1, 1e-13);
    // The smaller C raises the frequency by the inverse ratio: 3.386 / 3.3 = 1.0261, so about
    // 1026.1 Hz in place of 1000.
    EXPECT_EQ(target[4], "+2.61");
    EXPECT_TRUE(answer.err.empty());
}

TEST(KalvexCalcBuild, NamesEveryComputedPartAndEveryGivenFrequencyInTheFormsOrder) {
    // Part values given on the command line get no row: L1 is missing from the rows of form 190,
    // and R1, R2 and C1 from those of 195. The 195 case has to stay at index 4, because the check
    // after the loop picks it by number.
    const struct {
        std::vector<std::string_view> args;
        std::vector<std::string> rows;  // kind and name of each row
    } cases[] = {
        {{"build", "160", "Z=50", "f=1e7"}, {"part,L", "part,C", "target,Z", "target,f"}},
        {{"build", "167", "f1=600", "fb=1000", "R=50"},
         {"part,L1", "part,L2", "part,C", "target,f1", "target,fb"}},
        {{"build", "179", "fc=1000", "fl=800", "Z=50"},
         {"part,L1", "part,L2", "part,C1", "part,C2", "target,fc", "target,fl"}},
        {{"build", "190", "fu=1250", "fl=800", "L1=0.0176"},
         {"part,L2", "part,C1", "part,C2", "target,fu", "target,fl"}},
        {{"build", "195", "fc=1e3", "R1=1e3", "R2=2e3", "C1=1e-7", "--series", "C=E6"},
         {"part,C2", "target,fc"}},
    };
    // Two decimals and a sign; "0.00" is the only form accepted without one. regex_match tests the
    // whole cell, so nothing may follow the digits.
    const std::regex percent("[+-][0-9]+\\.[0-9][0-9]|0\\.00");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.args[1]));
        const Answer answer = Call(c.args);
        ASSERT_EQ(answer.status, 0) << answer.err;
        const std::vector<std::string> lines = Split(answer.out, '\n');
        // One row more than expected names, for the heading; hence the i + 1 in the loop.
        ASSERT_EQ(lines.size(), c.rows.size() + 1);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const std::vector<std::string> cells = Split(lines[i + 1], ',');
            ASSERT_EQ(cells.size(), 5u) << lines[i + 1];
            EXPECT_EQ(cells[0] + "," + cells[1], c.rows[i]);
            EXPECT_TRUE(std::regex_match(cells[4], percent)) << lines[i + 1];
        }
    }
    // The series per kind: E6 gives 1.5e-007 for the C2 of 1.27e-007.
    EXPECT_NE(Call(cases[4].args).out.find("part,C2,1.26651478603985e-007,1.5e-007,+18.44"),
              std::string::npos);
}

TEST(KalvexCalcResponse, AddsTheCornerAndMonteCarloColumns) {
    const std::vector<std::string_view> base = {"response", "173", "R=4.7e3",     "f=1e3",
                                                "--points", "50",  "--tolerance", "R=1%,C=5%"};
    const Answer corners = Call(base);
    ASSERT_EQ(corners.status, 0) << corners.err;
    std::vector<std::string> lines = Split(corners.out, '\n');
    // The heading and the 50 points asked for.
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "frequency,dB,degrees,group delay,corner_min_db,corner_max_db");
    // Only the sampling options are added to a copy of the same call, so the corner columns keep
    // their places, cells 4 and 5, and the four sampled ones follow as 6 to 9.
    std::vector<std::string_view> mc = base;
    for (std::string_view a : {"--monte-carlo", "500"}) mc.push_back(a);
    const Answer sampled = Call(mc);
    ASSERT_EQ(sampled.status, 0) << sampled.err;
    lines = Split(sampled.out, '\n');
    EXPECT_EQ(lines[0],
              "frequency,dB,degrees,group delay,corner_min_db,corner_max_db,mc_min_db,mc_p5_db,"
              "mc_p95_db,mc_max_db");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i], ',');
        ASSERT_EQ(cells.size(), 10u);
        const double dB = Number(cells[1]), low = Number(cells[4]), high = Number(cells[5]);
        // The level of this lowpass depends on R times C and moves one way with it. The corners
        // run from 0.99 · 0.95 = 0.9405 to 1.01 · 1.05 = 1.0605 of the nominal product, so they
        // enclose the nominal level and every draw inside the tolerances. The draws get 1e-9 dB of
        // slack for rounding.
        EXPECT_LE(low, dB);
        EXPECT_GE(high, dB);
        for (std::size_t c = 6; c < 10; ++c) {
            EXPECT_GE(Number(cells[c]), low - 1e-9) << lines[i];
            EXPECT_LE(Number(cells[c]), high + 1e-9) << lines[i];
        }
    }
    // The same seed (1 unless given), the same bytes; another seed, others.
    std::vector<std::string_view> seeded = mc;
    for (std::string_view a : {"--seed", "1"}) seeded.push_back(a);
    EXPECT_EQ(Call(seeded).out, sampled.out);
    // The seed's value was pushed last, so back() is what replaces it. An option appended after it
    // would break this.
    seeded.back() = "2";
    EXPECT_NE(Call(seeded).out, sampled.out);
}

TEST(KalvexCalcResponse, MarksGetTheSpreadOfTheirFrequencyAndLevel) {
    // No seed is given, so the default applies and the draws, and with them the strict comparisons
    // below, repeat from run to run.
    const Answer answer = Call({"response", "189", "fc=1e6", "fl=9e5", "Z=75", "--marks",
                                "--tolerance", "L=2%,C=2%", "--monte-carlo", "200"});
    ASSERT_EQ(answer.status, 0) << answer.err;
    const std::vector<std::string> lines = Split(answer.out, '\n');
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              "label,frequency,dB,degrees,group delay,corner_min_hz,corner_max_hz,corner_min_db,"
              "corner_max_db,mc_min_hz,mc_p5_hz,mc_p95_hz,mc_max_hz,mc_min_db,mc_p5_db,mc_p95_db,"
              "mc_max_db");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i], ',');
        // Five plain cells, then corner frequency (5, 6), corner level (7, 8), four sampled
        // frequencies (9 to 12) and four sampled levels (13 to 16).
        ASSERT_EQ(cells.size(), 17u) << lines[i];
        const double f = Number(cells[1]);
        // These marks are looked for on each sampled curve, so the lowest and highest of 200 draws
        // must lie strictly on either side of the nominal frequency.
        if (cells[0] == "peak" || cells[0] == "-3 dB") {
            // The peak and the edges move with the parts.
            EXPECT_LT(Number(cells[9]), f);
            EXPECT_GT(Number(cells[12]), f);
        } else {
            EXPECT_EQ(Number(cells[5]), f);  // a form's frequency stays
        }
        // Not strict, since a mark whose frequency is fixed may have the same value in all four
        // cells.
        EXPECT_LE(Number(cells[9]), Number(cells[10]));
        EXPECT_LE(Number(cells[10]), Number(cells[11]));
        EXPECT_LE(Number(cells[11]), Number(cells[12]));
    }
}

TEST(KalvexCalcNetlist, CarriesTheBuiltValuesTheLossesTheTerminationsAndEveryCorner) {
    // Only L has a tolerance and the form has two inductors, so there are 2 · 2 = 4 corners. The
    // corners start from the built values: 0.0039 · 0.9 = 0.00351 for L1 and 0.022 · 1.1 = 0.0242
    // for L2.
    const Answer answer =
        Call({"netlist", "179", "fc=1000", "fl=800", "Z=50", "--built", "--tolerance", "L=10%",
              "--q-l", "100", "--source", "50", "--load", "75", "--points", "3"});
    ASSERT_EQ(answer.status, 0) << answer.err;
    const std::string& n = answer.out;
    for (const char* line :
         {"\nL1 in n1 0.0039\n", "\nRS src in 50\n", "\nRL out 0 75\n", "\n.control\n",
          "\necho corner 4 of 4\n", "\nquit\n.endc\n.end\n",
          "* Terminations: a source of 50 ohms and a load of 75 ohms (the form's Z is 50\n",
          "\nalter L1 = 0.00351\n", "\nalter L2 = 0.0242\n"}) {
        // The newlines around most entries pin a whole line, so that a longer value such as
        // 0.00391 does not pass for 0.0039.
        EXPECT_NE(n.find(line), std::string::npos) << line << "\n" << n;
    }
    // The losses: ω0 L / Q at the centre frequency.
    EXPECT_NE(n.find("RLOSSL1 n1 out " + ExactNumber(2 * 3.141592653589793 * 1000 * 0.0039 / 100)),
              std::string::npos)
        << n;
    // Together with "corner 4 of 4" above, this shows that the list stops at the last corner.
    EXPECT_EQ(n.find("echo corner 5"), std::string::npos);
    // The doublefilters name the Z they terminate in.
    const Answer doubled = Call({"netlist", "167", "f1=600", "fb=1000", "R=50"});
    EXPECT_NE(doubled.out.find("Source and load of 62.5 ohms"), std::string::npos);
    // Choosing one end leaves the other alone: the load becomes 50 while the source keeps the 62.5
    // ohms of the form.
    const Answer chosen = Call({"netlist", "167", "f1=600", "fb=1000", "R=50", "--load", "50"});
    EXPECT_NE(chosen.out.find("RL out 0 50\n"), std::string::npos);
    EXPECT_NE(chosen.out.find("RS src in 62.5\n"), std::string::npos);
}

TEST(KalvexCalcBuild, WrongCallsGetTheirOneLineErrorStatus2AndNothingWritten) {
    // err is a fragment that the message must contain, not the full text. Some rows also fix which
    // error wins: "build 173 --series" lacks R and f, yet the option is what gets reported. The
    // "nan%" row needs a range check that asks whether the value is inside, because every ordering
    // comparison with NaN is false. The rows with 0 and 1000001 draws lie just outside the
    // accepted range.
    const struct {
        std::vector<std::string_view> args;
        const char* err;
    } cases[] = {
        {{"build", "157", "L=1e-4", "C=1e-6"},
         "form 157 computes no part, so there is nothing to build with standard parts"},
        {{"build", "161"}, "form 161 computes no part"},
        {{"build", "164"}, "form 164 computes no part"},
        {{"build", "168"}, "form 168 computes no part"},
        {{"build", "172"}, "form 172 computes no part"},
        {{"build", "175"}, "form 175 computes no part"},
        {{"build", "184"}, "form 184 computes no part"},
        {{"build", "194"}, "form 194 computes no part"},
        {{"build", "142", "D=1"}, "form 142 designs no filter"},
        {{"build"}, "build needs a form"},
        {{"build", "173", "R=4.7e3", "f=1e3", "--series", "E7"}, "unknown series 'E7'"},
        {{"build", "173", "R=4.7e3", "f=1e3", "--series", "X=E12"}, "takes L=, C= and R="},
        {{"build", "173", "R=4.7e3", "f=1e3", "--series", "C=E12,C=E6"}, "names 'C' twice"},
        {{"build", "173", "--series", "E12", "--series", "E6"}, "--series given twice"},
        {{"build", "173", "--series"}, "--series needs a value"},
        {{"build", "173", "--standard", "E12"}, "--standard does not go with build"},
        {{"build", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=5%"}, "unknown option"},
        {{"build", "158", "L=-1e-3", "f=5e3"}, "cannot be built: Capacitance (C) is negative"},
        {{"build", "173", "R=4.7e3"}, "cannot be built"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=0%"}, "above 0 and below 100"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=-5%"}, "above 0 and below 100"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=100%"}, "above 0 and below 100"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=150"}, "above 0 and below 100"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=nan%"}, "above 0 and below 100"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "Q=5%"}, "takes L=, C= and R="},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C5%"}, "takes R=P%,C=P%,L=P%"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=5%", "--monte-carlo", "0"},
         "from 1 to 1000000, got '0'"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=5%", "--monte-carlo", "1000001"},
         "from 1 to 1000000"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--monte-carlo", "10"},
         "--monte-carlo needs --tolerance"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=5%", "--seed", "3"},
         "--seed needs --monte-carlo"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--tolerance", "C=5%", "--monte-carlo", "9",
          "--seed", "-1"},
         "--seed takes a whole number"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--series", "E12"}, "--series needs --built"},
        {{"response", "173", "R=4.7e3", "f=1e3", "--built", "--series", "E5"}, "unknown series"},
        {{"response", "161", "R=1e3", "C=1e-6", "--built"}, "form 161 cannot be built"},
        {{"response", "179", "fc=1000", "fl=800", "Z=50", "--q-l", "0"},
         "--q-l takes a number above 0"},
        {{"response", "179", "fc=1000", "fl=800", "Z=50", "--q-l", "-3"}, "--q-l takes a number"},
        {{"response", "179", "fc=1000", "fl=800", "Z=50", "--tan-c", "-0.1"}, "--tan-c takes"},
        {{"response", "179", "fc=1000", "fl=800", "Z=50", "--load", "0"}, "--load takes"},
        {{"response", "179", "fc=1000", "fl=800", "Z=50", "--source", "-1"}, "--source takes"},
        {{"netlist", "179", "fc=1000", "fl=800", "Z=50", "--tolerance", "L=1%", "--monte-carlo",
          "9"},
         "unknown option '--monte-carlo' for netlist"},
        // A part the form left infinite: f = 0 makes R infinite.
        {{"build", "174", "C=1e-8", "f=0"}, "cannot be built: Resistance (R) is infinite"},
        {{"response", "174", "C=1e-8", "f=0", "--tolerance", "R=1%"}, "Resistance (R) is infinite"},
    };
    for (const auto& c : cases) {
        // Many rows share a form, so the trace shows the whole call to tell them apart.
        std::string call;
        for (std::string_view a : c.args) call += std::string(a) + " ";
        SCOPED_TRACE(call);
        const Answer answer = Call(c.args);
        EXPECT_EQ(answer.status, 2);
        EXPECT_TRUE(answer.out.empty()) << answer.out;
        EXPECT_NE(answer.err.find(c.err), std::string::npos) << answer.err;
        // The first newline must be the last character: one line, and a finished one. On an empty
        // err both sides would be npos and agree, so it is the search above that demands a
        // message.
        EXPECT_EQ(answer.err.find('\n'), answer.err.size() - 1) << answer.err;
    }
}

}  // namespace
