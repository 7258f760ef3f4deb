// The SPICE netlists and the curve as CSV: what they say, that every value
// in them is one this program formatted, and that no text typed into a form
// reaches them.
#include "response/netlist.h"
#include "numbers/numbers.h"
#include "response/curve_csv.h"
#include "response/response.h"
#include "tests/response/form_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line feed, and a final "\n" adds no empty line, so the last entry of a
    // netlist is ".end". A carriage return would stay in its line and show up in the comparisons.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

double ReadNumber(const std::string& text) {
    // from_chars leaves the value alone when it fails, so a bad text returns NaN, which equals
    // nothing and makes the caller's comparison fail too.
    double value = std::nan("");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "50 ohms" or "1e-6F" is an error here, not 50 or 1e-6.
    // from_chars also ignores the locale and accepts no leading blank or plus sign.
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
    return value;
}

// The cells of a CSV line, an empty last one included.
std::vector<std::string> Cells(const std::string& line) {
    // Starting with one cell makes the count one more than the commas: "10,-3,," gives four cells,
    // the last two empty. Splitting with getline would lose the last one.
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// A number, or nothing for an empty cell.
std::optional<double> ReadCell(const std::string& cell) {
    // An empty cell means the point has no such value, which is different from 0. ReadNumber would
    // report it as an error.
    if (cell.empty()) return std::nullopt;
    return ReadNumber(cell);
}

TEST(Netlist, ABandfilterBetweenZAndZ) {
    const auto texts = CalculatedTexts(179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}});
    const FrequencyResponse response = FormResponse(179, texts);
    ASSERT_TRUE(response.hasCurve);
    // The whole text is compared, so a change to any line of the writer shows up here. 999 steps
    // over log10(125000 / 8) = 4.194 decades are 238.208 per decade, and the analyses use the next
    // whole number, 239. The first one spans 0.8354 decades, and 0.8354 * 239 = 199.7 leaves 199
    // whole steps, hence 200 points; five such analyses make the 1000.
    EXPECT_EQ(SpiceNetlist(response.circuit, response.range,
                           "Kalvex form 179: Calculate L - C bandfilter"),
              "Kalvex form 179: Calculate L - C bandfilter\n"
              "* series arm L1 || C1, then shunt arm L2 + C2.\n"
              "* Source and load of 50 ohms; the source's open-circuit amplitude is 2,\n"
              "* so that V(out) is the response relative to a matched load.\n"
              "V1 src 0 DC 0 AC 2\n"
              "RS src in 50\n"
              "L1 in out 0.00358098620615236\n"
              "C1 in out 7.07355299980713e-06\n"
              "L2 out n1 0.0176838824995178\n"
              "C2 n1 0 1.43239448246094e-06\n"
              "RL out 0 50\n"
              ".options pivrel=1\n"
              "* The frequency, level in dB, phase in degrees and group delay in seconds at\n"
              "* the 1000 frequencies of kalvex-calc response with the same options: from 8 to\n"
              "* 125000 Hz, 238.208 per decade. An ngspice analysis steps by a whole number of\n"
              "* points per decade, which these are not: 5 analyses of under a decade, each\n"
              "* from one of these frequencies to another. The group delay is ngspice's\n"
              "* group_delay, a difference quotient of the phase over neighbouring points, not\n"
              "* the exact slope that kalvex-calc response writes.\n"
              ".control\n"
              "set numdgt=17\n"
              "set width=200\n"
              "set nobreak\n"
              "ac dec 239 8 54.76405245378105\n"
              "let phase = 180 / pi * ph(v(out))\n"
              "let delay = group_delay(v(out))\n"
              "print col frequency vdb(out) phase delay\n"
              "ac dec 239 55.295984637271516 378.52902539487604\n"
              "let phase = 180 / pi * ph(v(out))\n"
              "let delay = group_delay(v(out))\n"
              "print col frequency vdb(out) phase delay\n"
              "ac dec 239 382.20573962567096 2616.3918966245537\n"
              "let phase = 180 / pi * ph(v(out))\n"
              "let delay = group_delay(v(out))\n"
              "print col frequency vdb(out) phase delay\n"
              "ac dec 239 2641.805338327263 18084.495765104122\n"
              "let phase = 180 / pi * ph(v(out))\n"
              "let delay = group_delay(v(out))\n"
              "print col frequency vdb(out) phase delay\n"
              "ac dec 239 18260.153425350774 125000\n"
              "let phase = 180 / pi * ph(v(out))\n"
              "let delay = group_delay(v(out))\n"
              "print col frequency vdb(out) phase delay\n"
              "quit\n"
              ".endc\n"
              ".end\n");
}

TEST(Netlist, AnRcBandpassWithoutZAndOnePoint) {
    const auto texts =
        CalculatedTexts(194, {{"R1", "1e4"}, {"R2", "2.2e4"}, {"C1", "1e-8"}, {"C2", "4.7e-9"}});
    // From and to are equal because a single point has no span. The writer then uses "ac lin 1"
    // and leaves out the group delay, which ngspice takes from neighbouring points.
    const FrequencyResponse response = FormResponse(194, texts, ResponseRange{1e3, 1e3, 1});
    ASSERT_TRUE(response.hasCurve);
    // Without Z there is no RS or RL, and the source drives "in" directly with an amplitude of 1
    // instead of 2. A series arm of two parts needs an inner node, n1, while both parts of the
    // parallel shunt arm go from "out" to 0.
    EXPECT_EQ(SpiceNetlist(response.circuit, response.range, "R-C bandpass"),
              "R-C bandpass\n"
              "* series arm R1 + C1, then shunt arm C2 || R2.\n"
              "* An ideal source and an open output: V(out) is the response.\n"
              "V1 in 0 DC 0 AC 1\n"
              "R1 in n1 10000\n"
              "C1 n1 out 1e-08\n"
              "C2 out 0 4.7e-09\n"
              "R2 out 0 22000\n"
              ".options pivrel=1\n"
              "* The frequency, level in dB, phase in degrees and group delay in seconds at\n"
              "* the 1 frequency of kalvex-calc response with the same options: 1000 Hz. One\n"
              "* analysis of that point, which has no group delay.\n"
              ".control\n"
              "set numdgt=17\n"
              "set width=200\n"
              "set nobreak\n"
              "ac lin 1 1000 1000\n"
              "let phase = 180 / pi * ph(v(out))\n"
              "print col frequency vdb(out) phase\n"
              "quit\n"
              ".endc\n"
              ".end\n");
}

// Every line of every form's netlist is one the writer makes, its values
// are exactly the circuit's, and its analyses run from each point of the
// curve to the next as ngspice steps them (floor(D N) steps over D decades
// at N per decade), each analysis between two of the curve's points.
TEST(Netlist, EveryLineIsTheWritersAndEveryValueTheCircuits) {
    // A part's name, two nodes and one value without blanks, with nothing after it. RS and RL
    // match as well, so their values are collected along with those of the circuit's parts. V1
    // doesn't match and is passed over separately.
    const std::regex element(R"(^([RLC][A-Za-z0-9]*) ([a-z0-9]+) ([a-z0-9]+) (\S+)$)");
    // The groups are used by number below: 1 is the kind of sweep, 2 the count, 3 and 4 the first
    // and last frequency.
    const std::regex analysis(R"(^ac (dec|lin) ([0-9]+) (\S+) (\S+)$)");
    const std::regex reltol(R"(^option reltol=(\S+)$)");
    // These lines are compared whole, so a line that merely begins like one of them is not
    // accepted.
    const std::set<std::string> control = {"set numdgt=17",
                                           "set width=200",
                                           "set nobreak",
                                           "let phase = 180 / pi * ph(v(out))",
                                           "let delay = group_delay(v(out))",
                                           "print col frequency vdb(out) phase delay",
                                           "print col frequency vdb(out) phase",
                                           "quit"};
    // The counts cover one point, widely spaced ones, and so many that the steps become very
    // small.
    for (const int points : {kDefaultResponsePoints, 1, 2, 7, 81, 100000}) {
        for (const FormRow& row : EveryFormRows()) {
            SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(points) + " points");
            const FrequencyResponse response = FormResponse(row.form, CalculatedTexts(row));
            ASSERT_TRUE(response.hasCurve);
            // The circuit doesn't depend on the number of points, so the range is changed in a
            // copy and the response needn't be computed again for it.
            ResponseRange range = response.range;
            range.points = points;
            // One point needs equal ends, otherwise the range would claim a width that a single
            // frequency can't cover.
            if (points == 1) range.to = range.from;
            const std::vector<std::string> lines =
                Lines(SpiceNetlist(response.circuit, range, "title"));
            ASSERT_GE(lines.size(), 6u);
            EXPECT_EQ(lines.front(), "title");
            EXPECT_EQ(lines.back(), ".end");
            std::vector<double> values;
            bool inControl = false;
            int next = 0;  // the curve's point the next analysis starts at
            // The title and ".end" have been checked above, so the loop leaves out the first and
            // last line.
            for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
                const std::string& line = lines[i];
                std::smatch match;
                if (line == ".control" || line == ".endc") {
                    // ".control" is accepted only outside a block and ".endc" only inside one, so
                    // nested, repeated or unmatched ones fail.
                    EXPECT_NE(inControl, line == ".control") << line;
                    inControl = line == ".control";
                    continue;
                }
                if (inControl) {
                    // What is left after these must be an analysis, since the next line fails on
                    // anything else.
                    if (control.count(line) || std::regex_match(line, match, reltol)) continue;
                    ASSERT_TRUE(std::regex_match(line, match, analysis)) << line;
                    const double from = ReadNumber(match[3]);
                    const double to = ReadNumber(match[4]);
                    // Exact equality means that the frequency's text must read back as the very
                    // same double, and that this analysis starts right behind the previous one.
                    EXPECT_EQ(from, ResponseFrequency(range, next)) << line;
                    // Stays 0 for a "lin" analysis, which covers one point and so starts and ends
                    // on the same one.
                    long steps = 0;
                    if (match[1] == "lin") {
                        EXPECT_EQ(match[2], "1");
                        EXPECT_EQ(from, to);
                    } else {
                        // Rounding down matches the way ngspice steps. From 8 to 54.764 Hz at 239
                        // per decade this gives 199.7, so 199 steps, and the analysis ends at
                        // point 199 of the curve.
                        steps = static_cast<long>(
                            std::floor(std::log10(to / from) * std::stod(match[2])));
                    }
                    next += static_cast<int>(steps);
                    EXPECT_EQ(to, ResponseFrequency(range, next)) << line;
                    // The end point belongs to this analysis. Without this step the next one would
                    // be expected to repeat it.
                    ++next;
                    continue;
                }
                // The circuit part of the netlist may hold comments, this one option and the
                // source. All other lines must be parts with a value.
                if (line.starts_with("* ") || line == ".options pivrel=1" ||
                    line.starts_with("V1 "))
                    continue;
                ASSERT_TRUE(std::regex_match(line, match, element)) << line;
                values.push_back(ReadNumber(match[4]));
            }
            EXPECT_FALSE(inControl);
            // With each start and end matched above, this count shows that the analyses cover the
            // curve to its last point, with no gap and no overlap.
            EXPECT_EQ(next, points);
            // The order is that of the netlist: the source resistor first, then the parts arm by
            // arm, then the load resistor. An open circuit has the parts alone.
            std::vector<double> expected;
            if (response.circuit.portImpedance > 0)
                expected.push_back(response.circuit.portImpedance);
            for (const CircuitArm& arm : response.circuit.arms) {
                for (const CircuitElement& e : arm.elements) expected.push_back(e.value);
            }
            if (response.circuit.portImpedance > 0)
                expected.push_back(response.circuit.portImpedance);
            // Compared as doubles without tolerance, so the writer must print enough digits for
            // each value to read back unchanged.
            EXPECT_EQ(values, expected);
        }
    }
}

TEST(Netlist, TypedTextNeverReachesIt) {
    // The text starts with a usable number, so the form calculates as usual. What follows would be
    // lines of its own if it were copied into the netlist.
    const char* typed = "1000\n.control\nshell touch x\n.endc\n";
    const auto texts =
        CalculatedTexts(179, {{"fc", typed}, {"fl", "800 Hz\n.end"}, {"Z", "50\r\nR9 a b 1"}});
    const FrequencyResponse response = FormResponse(179, texts);
    ASSERT_TRUE(response.hasCurve) << response.noCurveReason;
    // The title is a text from the caller and goes in as the first line, so it is given line
    // breaks here too.
    const std::string netlist =
        SpiceNetlist(response.circuit, response.range, "one\nline\r.control");
    for (const char* word : {"shell", "R9", "Hz", "1000\n", ".end\n."}) {
        // The leading "\n" looks for the word at the start of a line, where ngspice would read it
        // as a statement. Inside a comment or the title it does no such thing.
        EXPECT_EQ(netlist.find(std::string("\n") + word), std::string::npos) << word;
    }
    // Its own control block, once.
    const std::vector<std::string> lines = Lines(netlist);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ".control"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ".endc"), 1);
    // Both kinds of line break turn into a blank, so ".control" stays within the title line and
    // doesn't open a block.
    EXPECT_EQ(Lines(netlist).front(), "one line .control");
    // The same netlist as for the numbers those texts begin with.
    const auto plain = CalculatedTexts(179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}});
    const FrequencyResponse same = FormResponse(179, plain);
    // Both get the same title, so any difference would have to come from the typed texts.
    EXPECT_EQ(SpiceNetlist(same.circuit, same.range, "t"),
              SpiceNetlist(response.circuit, response.range, "t"));
}

}  // namespace

namespace {

// The curve as CSV: a header, then one line per point, each number reading
// back as exactly the point's value.
TEST(CurveCsv, OneLinePerPointEachValueExactly) {
    const struct {
        const char* name;
        unsigned form;
        std::vector<std::pair<std::string_view, std::string_view>> inputs;
        // First frequency, last frequency and number of points, given here so that the files stay
        // short.
        ResponseRange range;
    } rows[] = {
        {"R-C lowpass, 7 points", 172, {{"R", "1e3"}, {"C", "1e-6"}}, {10, 1e4, 7}},
        {"L-C bandfilter, through its notch",
         179,
         {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}},
         {900, 1100, 5}},
        {"L-C bandpass, one point",
         189,
         {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}},
         {1e6, 1e6, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const FrequencyResponse response =
            FormResponse(row.form, CalculatedTexts(row.form, row.inputs), row.range);
        ASSERT_TRUE(response.hasCurve) << response.noCurveReason;
        const std::vector<std::string> lines = Lines(ResponseCsv(response));
        // One more than the points, for the header. This must stop the test, since the loop reads
        // line i + 1 for point i.
        ASSERT_EQ(lines.size(), response.points.size() + 1);
        EXPECT_EQ(lines[0], "frequency,dB,degrees,group delay");
        for (std::size_t i = 0; i < response.points.size(); ++i) {
            const ResponsePoint& point = response.points[i];
            const std::vector<std::string> cells = Cells(lines[i + 1]);
            // Four cells even where values are missing: an absent phase or delay leaves its commas
            // in place, so the columns don't shift.
            ASSERT_EQ(cells.size(), 4u) << lines[i + 1];
            EXPECT_EQ(ReadNumber(cells[0]), point.frequency);
            EXPECT_EQ(ReadNumber(cells[1]), point.magnitudeDb);
            // Both sides are optional, so an empty cell must go with a point that has no phase,
            // and a number with one that has exactly that value.
            EXPECT_EQ(ReadCell(cells[2]), point.phaseDegrees);
            EXPECT_EQ(ReadCell(cells[3]), point.groupDelay);
        }
    }
}

}  // namespace
