// The response curves against a real circuit simulator. For rows of every
// filter and band form, Debian's ngspice runs in batch mode on the netlist
// that kalvex-calc writes, as written, and prints its points (17 digits).
// Its magnitude and phase must agree with the response module's at
// ngspice's own frequencies to within 1e-6 dB and 1e-6 degrees wherever the
// magnitude is above -120 dB, which also shows that the netlists are the
// circuits the curves are computed for; and its frequencies are those of
// kalvex-calc response with the same options.
//
// ngspice then runs at each −3 dB point the module finds: there it must show
// the pass band level less 10 log10 2. Per family, the test records how far
// the form's own frequencies lie from those simulated −3 dB points (and its
// centre frequencies from the simulated peak or notch).
//
// Without ngspice on the PATH these tests are skipped, never passed.
#include "numbers/numbers.h"
#include "response/build.h"
#include "response/netlist.h"
#include "response/real_parts.h"
#include "response/response.h"
#include "response/tolerance.h"
#include "tests/response/form_rows.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kDecibels = 1e-6;
constexpr double kDegrees = 1e-6;
constexpr double kFloorDb = -120;

std::string FindNgspice() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/ngspice";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// A folder of its own for the test's files, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kalvex-ngspice-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!m_path.empty()) fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Runs a program with standard input empty and standard output and error
// into files; its exit status, or -1.
int Run(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || outFd < 0 || errFd < 0) _exit(126);
        dup2(in, STDIN_FILENO);
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SimulatedPoint {
    double frequency;
    double decibels;
    double degrees;
    std::optional<double> groupDelay;  // where ngspice printed one
};

// The points ngspice prints (print col): "INDEX<tab>FREQUENCY<tab>DB<tab>
// DEGREES[<tab>DELAY]" under each analysis's header, every other line not
// a point.
std::vector<SimulatedPoint> ReadPrintedPoints(const std::string& text) {
    std::vector<SimulatedPoint> points;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        std::istringstream fields(line);
        std::vector<std::string> cells;
        for (std::string cell; std::getline(fields, cell, '\t');) {
            if (!cell.empty()) cells.push_back(cell);
        }
        if (cells.size() != 4 && cells.size() != 5) continue;
        SimulatedPoint point{std::stod(cells[1]), std::stod(cells[2]), std::stod(cells[3]), {}};
        if (cells.size() == 5) point.groupDelay = std::stod(cells[4]);
        points.push_back(point);
    }
    return points;
}

// A difference of two phases, wrapped into [-180, 180).
double PhaseDifference(double a, double b) {
    double d = std::fmod(a - b + 180.0, 360.0);
    if (d < 0) d += 360.0;
    return d - 180.0;
}

class Simulator {
public:
    Simulator() : m_ngspice(FindNgspice()) {}
    bool Found() const { return !m_ngspice.empty(); }

    // kalvex-calc netlist for the row with the extra arguments, run through
    // ngspice: its points.
    std::vector<SimulatedPoint> Simulate(const FormRow& row,
                                         const std::vector<std::string>& extra) {
        const fs::path netlist = m_folder.Path() / "circuit.cir";
        const fs::path err = m_folder.Path() / "err.txt";
        std::vector<std::string> args = {KALVEX_CALC_PATH, "netlist", std::to_string(row.form)};
        for (const auto& [name, text] : row.inputs)
            args.push_back(std::string(name) + "=" + std::string(text));
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(Run(args, netlist, err), 0) << ReadFile(err);
        // The netlist as written, its points printed to standard output.
        const fs::path printed = m_folder.Path() / "out.txt";
        EXPECT_EQ(Run({m_ngspice, "-b", netlist.string()}, printed, err), 0) << ReadFile(err);
        return ReadPrintedPoints(ReadFile(printed));
    }

    // kalvex-calc netlist for the row with the extra arguments, whose
    // .control block prints a table of frequency and dB for the circuit as
    // written and then for each corner: the tables, in that order.
    std::vector<std::vector<std::pair<double, double>>> PrintedTables(
        const FormRow& row, const std::vector<std::string>& extra) {
        const fs::path netlist = m_folder.Path() / "corners.cir";
        const fs::path out = m_folder.Path() / "corners.txt";
        const fs::path err = m_folder.Path() / "err.txt";
        std::vector<std::string> args = {KALVEX_CALC_PATH, "netlist", std::to_string(row.form)};
        for (const auto& [name, text] : row.inputs)
            args.push_back(std::string(name) + "=" + std::string(text));
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(Run(args, netlist, err), 0) << ReadFile(err);
        EXPECT_EQ(Run({m_ngspice, "-b", netlist.string()}, out, err), 0) << ReadFile(err);
        std::vector<std::vector<std::pair<double, double>>> tables;
        std::istringstream lines(ReadFile(out));
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("circuit as written") || line.starts_with("corner ")) {
                tables.emplace_back();
                continue;
            }
            if (tables.empty() || line.empty() ||
                !std::isdigit(static_cast<unsigned char>(line[0])))
                continue;
            std::istringstream fields(line);
            long index = 0;
            double frequency = 0, dB = 0;
            if (fields >> index >> frequency >> dB) tables.back().emplace_back(frequency, dB);
        }
        return tables;
    }

private:
    std::string m_ngspice;
    ScratchFolder m_folder;
};

// The rows: one per form, and for each family some that push it: steep
// edges, narrow bands, parts of very unequal size, very low and very high
// frequencies.
std::vector<FormRow> SimulatedRows() {
    std::vector<FormRow> rows = EveryFormRows();
    const std::vector<FormRow> more = {
        {"160 loudspeaker highpass", 160, {{"Z", "8"}, {"f", "2500"}}},
        {"171 lowpass at 2.4 GHz", 171, {{"Z", "50"}, {"f", "2.4e9"}}},
        {"172 R-C lowpass below 1 Hz", 172, {{"R", "1e6"}, {"C", "1e-3"}}},
        {"176 L-R lowpass at 100 MHz", 176, {{"R", "75"}, {"f", "1e8"}}},
        {"167 steep highpass doublefilter", 167, {{"f1", "950"}, {"fb", "1000"}, {"R", "600"}}},
        {"178 steep lowpass doublefilter", 178, {{"f1", "1.05e6"}, {"fb", "1e6"}, {"R", "75"}}},
        {"179 narrow bandfilter at 1 GHz", 179, {{"fc", "1e9"}, {"fl", "9.9999e8"}, {"Z", "50"}}},
        {"189 narrow bandpass at 10 MHz", 189, {{"fc", "1e7"}, {"fl", "9.99e6"}, {"Z", "50"}}},
        {"193 wide bandpass", 193, {{"fu", "1e5"}, {"fl", "100"}, {"C2", "1e-6"}}},
        {"184 R-C bandfilter of unequal parts",
         184,
         {{"R1", "1e6"}, {"R2", "10"}, {"C1", "1e-12"}, {"C2", "1e-6"}}},
        {"194 R-C bandpass of unequal parts",
         194,
         {{"R1", "100"}, {"R2", "1e6"}, {"C1", "1e-6"}, {"C2", "1e-12"}}},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

struct Agreement {
    double decibels = 0;
    double degrees = 0;
    std::size_t points = 0;
};

TEST(Ngspice, AgreesWithTheResponseOfEveryFilterAndBandForm) {
    Simulator simulator;
    if (!simulator.Found()) {
        GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice): the curves were not "
                        "checked against the simulator";
    }
    std::map<std::string, Agreement> byFamily;
    Agreement all;
    std::set<unsigned> forms;
    for (const FormRow& row : SimulatedRows()) {
        SCOPED_TRACE(row.name);
        const FrequencyResponse response = FormResponse(row.form, CalculatedTexts(row));
        ASSERT_TRUE(response.hasCurve) << response.noCurveReason;
        const std::vector<SimulatedPoint> simulated = simulator.Simulate(row, {"--points", "81"});
        ASSERT_EQ(simulated.size(), 81u);
        EXPECT_NEAR(simulated.front().frequency / response.range.from, 1, 1e-15);
        EXPECT_NEAR(simulated.back().frequency / response.range.to, 1, 1e-12);
        Agreement& family = byFamily[response.family];
        for (const SimulatedPoint& point : simulated) {
            const ResponsePoint computed = EvaluateResponse(response.circuit, point.frequency);
            if (computed.magnitudeDb <= kFloorDb && point.decibels <= kFloorDb) continue;
            const double dB = std::abs(point.decibels - computed.magnitudeDb);
            const double degrees =
                std::abs(PhaseDifference(point.degrees, computed.phaseDegrees.value()));
            EXPECT_LE(dB, kDecibels) << "at " << point.frequency << " Hz";
            EXPECT_LE(degrees, kDegrees) << "at " << point.frequency << " Hz";
            for (Agreement* a : {&family, &all}) {
                a->decibels = std::max(a->decibels, dB);
                a->degrees = std::max(a->degrees, degrees);
                ++a->points;
            }
        }
        forms.insert(row.form);
    }
    EXPECT_EQ(forms.size(), 42u);
    std::cout << "ngspice against the response module, largest differences:\n";
    for (const auto& [family, agreement] : byFamily) {
        std::cout << "  " << std::left << std::setw(28) << family << std::setw(5)
                  << agreement.points << " points  " << agreement.decibels << " dB  "
                  << agreement.degrees << " degrees\n";
    }
    std::cout << "  all: " << all.decibels << " dB, " << all.degrees << " degrees\n";
    RecordProperty("largest_dB_difference", std::to_string(all.decibels));
    RecordProperty("largest_degree_difference", std::to_string(all.degrees));
}

// The circuit kalvex-calc netlist writes for these options, computed here.
FilterCircuit ExpectedCircuit(const FormRow& row, bool lossy) {
    const auto texts = CalculatedTexts(row);
    const FormCircuit form = BuildFormCircuit(row.form, texts);
    EXPECT_TRUE(form.valid) << form.reason;
    FilterCircuit circuit = form.circuit;
    if (ComputesParts(row.form)) {
        const BuiltCircuit built = BuildWithStandardParts(row.form, texts, PartSeries{});
        EXPECT_TRUE(built.valid) << built.reason;
        circuit = built.built;
    }
    if (lossy) circuit = WithRealParts(circuit, LossReferenceFrequency(form), {100, 0.001, 40, 60});
    return circuit;
}

TEST(Ngspice, AgreesWithEveryCornerOfTheBuiltAndOfTheLossyCircuitOfEveryForm) {
#if KALVEX_CHECKED_BUILD
    // Building every form's circuit with standard parts, corners and all,
    // takes minutes under the sanitizers; the g++ and clang builds run it.
    GTEST_SKIP() << "too slow under the sanitizers; the ordinary builds run it";
#endif
    Simulator simulator;
    if (!simulator.Found()) {
        GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice): the built, lossy and "
                        "toleranced circuits were not checked against the simulator";
    }
    const Tolerances tolerances{0.01, 0.1, 0.05};
    double largest = 0;
    std::size_t points = 0, tables = 0;
    std::set<unsigned> forms;
    for (const FormRow& row : EveryFormRows()) {
        for (const bool lossy : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (lossy ? ", lossy" : ""));
            std::vector<std::string> extra = {"--points", "41", "--tolerance", "R=1%,C=5%,L=10%"};
            if (ComputesParts(row.form)) extra.push_back("--built");
            if (lossy) {
                for (const char* option :
                     {"--q-l", "100", "--tan-c", "0.001", "--source", "40", "--load", "60"})
                    extra.push_back(option);
            }
            const FilterCircuit circuit = ExpectedCircuit(row, lossy);
            std::vector<FilterCircuit> expected = {circuit};
            const std::vector<FilterCircuit> corners = CornerCircuits(circuit, tolerances);
            expected.insert(expected.end(), corners.begin(), corners.end());
            const auto printed = simulator.PrintedTables(row, extra);
            ASSERT_EQ(printed.size(), expected.size());
            for (std::size_t t = 0; t < printed.size(); ++t) {
                ASSERT_GE(printed[t].size(), 41u) << "table " << t;
                for (const auto& [frequency, dB] : printed[t]) {
                    const double computed = LevelDb(expected[t], frequency);
                    if (computed <= kFloorDb && dB <= kFloorDb) continue;
                    // ngspice prints 15 significant digits.
                    const double printing = std::abs(dB) * 1e-14;
                    EXPECT_NEAR(dB, computed, kDecibels + printing)
                        << "table " << t << " at " << frequency << " Hz";
                    EXPECT_NEAR(BandLevelDb(expected[t], frequency), computed, 1e-9);
                    largest = std::max(largest, std::abs(dB - computed));
                    ++points;
                }
                ++tables;
            }
            if (lossy) {
                // Losses make every notch finite.
                const FormCircuit form = BuildFormCircuit(row.form, CalculatedTexts(row));
                const FrequencyResponse response = ComputeResponse(circuit, form.marks);
                if (response.extremum) {
                    EXPECT_TRUE(std::isfinite(response.extremum->point.magnitudeDb));
                }
            }
        }
        forms.insert(row.form);
    }
    EXPECT_EQ(forms.size(), 42u);
    std::cout << "ngspice against the built, lossy and toleranced circuits: " << tables
              << " tables, " << points << " points, largest difference " << largest << " dB\n";
    RecordProperty("largest_corner_dB_difference", std::to_string(largest));
}

// The netlist prints the points of `kalvex-calc response` with the same
// options: as many, at the same frequencies (to ngspice's rounding as it
// steps), with the level and phase, and a group delay close to the exact
// one wherever it has one.
TEST(Ngspice, PrintsTheResponsesFrequenciesWithTheSameOptions) {
    Simulator simulator;
    if (!simulator.Found()) {
        GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice): the netlists were not "
                        "run";
    }
    const FormRow row{"179 bandfilter", 179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}};
    const struct {
        std::vector<std::string> options;
        bool groupDelay;
    } calls[] = {
        {{}, true},  // 1,000 points, not whole per decade: analyses of under a decade
        {{"--points", "4", "--from", "1e3", "--to", "1e6"}, true},  // one a decade
        {{"--points", "2", "--from", "1", "--to", "1e6"}, false},   // too far apart
        {{"--points", "13", "--from", "1", "--to", "1e6"}, true},   // two a decade
        {{"--points", "9", "--from", "1", "--to", "1e6"}, false},
        {{"--points", "1", "--from", "1000"}, false},
        {{"--points", "37", "--from", "950", "--to", "1050"}, true},
        {{"--points", "20000", "--from", "10", "--to", "1e5"}, true},
        // More points per decade than ngspice counts: a point at a time.
        {{"--points", "50", "--from", "1000", "--to", "1000.000001"}, false},
    };
    for (const auto& call : calls) {
        std::string name;
        for (const std::string& option : call.options) name += option + ' ';
        SCOPED_TRACE(name);
        std::optional<ResponseRange> range;
        const FrequencyResponse defaults = FormResponse(row.form, CalculatedTexts(row));
        range = defaults.range;
        for (std::size_t i = 0; i + 1 < call.options.size(); i += 2) {
            const double value = std::stod(call.options[i + 1]);
            if (call.options[i] == "--points") range->points = static_cast<int>(value);
            if (call.options[i] == "--from") range->from = value;
            if (call.options[i] == "--to") range->to = value;
        }
        if (range->points == 1) range->to = range->from;
        const FrequencyResponse response = FormResponse(row.form, CalculatedTexts(row), range);
        ASSERT_TRUE(response.hasCurve) << response.noCurveReason;
        const std::vector<SimulatedPoint> simulated = simulator.Simulate(row, call.options);
        ASSERT_EQ(simulated.size(), response.points.size());
        double largestDelay = 0;
        for (const ResponsePoint& point : response.points) {
            largestDelay = std::max(largestDelay, std::abs(point.groupDelay.value()));
        }
        for (std::size_t i = 0; i < simulated.size(); ++i) {
            const ResponsePoint& point = response.points[i];
            const SimulatedPoint& printed = simulated[i];
            ASSERT_NEAR(printed.frequency / point.frequency, 1, 1e-12) << i;
            if (point.magnitudeDb > kFloorDb) {
                EXPECT_NEAR(printed.decibels, point.magnitudeDb, kDecibels) << i;
                EXPECT_NEAR(PhaseDifference(printed.degrees, point.phaseDegrees.value()), 0,
                            kDegrees)
                    << i;
            }
            EXPECT_EQ(printed.groupDelay.has_value(), call.groupDelay) << i;
            // A difference quotient over the neighbours: close where they are.
            if (printed.groupDelay && response.points.size() >= 1000) {
                EXPECT_NEAR(*printed.groupDelay, point.groupDelay.value(), 0.02 * largestDelay)
                    << i;
            }
        }
    }
}

// How far a form's own frequency lies from the curve's: (form - curve) / curve.
struct Offset {
    double relative = 0;
    std::string what;
};

TEST(Ngspice, ConfirmsTheMinus3dBPointsAndRecordsHowFarTheFormsFrequenciesLieFromThem) {
    Simulator simulator;
    if (!simulator.Found()) {
        GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice): the -3 dB points were "
                        "not checked against the simulator";
    }
    std::map<std::string, Offset> edges;  // border frequencies against −3 dB points
    std::map<std::string, Offset>
        centres;  // centre frequencies and Frequency 1 against peak or notch
    auto keep = [](Offset& largest, double relative, const std::string& what) {
        if (std::abs(relative) >= std::abs(largest.relative)) largest = {relative, what};
    };
    for (const FormRow& row : SimulatedRows()) {
        SCOPED_TRACE(row.name);
        const FrequencyResponse response = FormResponse(row.form, CalculatedTexts(row));
        ASSERT_TRUE(response.hasCurve) << response.noCurveReason;
        // ngspice at each −3 dB point and at the peak or notch.
        std::vector<ResponseMark> simulatedMarks = response.halfPowerPoints;
        if (response.extremum && response.extremum->point.magnitudeDb > kFloorDb) {
            simulatedMarks.push_back(*response.extremum);
        }
        for (const ResponseMark& mark : simulatedMarks) {
            const std::string at = ExactNumber(mark.point.frequency);
            const std::vector<SimulatedPoint> one =
                simulator.Simulate(row, {"--from", at, "--to", at, "--points", "1"});
            ASSERT_EQ(one.size(), 1u);
            EXPECT_NEAR(one[0].frequency / mark.point.frequency, 1, 1e-15);
            const double expected = mark.label == "−3 dB"
                                        ? response.referenceDb - 10 * std::log10(2.0)
                                        : mark.point.magnitudeDb;
            EXPECT_NEAR(one[0].decibels, expected, kDecibels)
                << mark.label << " at " << at << " Hz";
        }
        for (const ResponseMark& mark : response.marks) {
            const double f = mark.point.frequency;
            const std::string what = std::string(row.name) + ": " + mark.label;
            if (mark.controlId == IDC_CENTER_FREQUENCY || mark.controlId == IDC_FREQUENCY1) {
                if (response.extremum) {
                    keep(centres[response.family],
                         (f - response.extremum->point.frequency) /
                             response.extremum->point.frequency,
                         what + " against the " + response.extremum->label);
                }
                continue;
            }
            // A border frequency against the nearest −3 dB point.
            ASSERT_FALSE(response.halfPowerPoints.empty());
            double nearest = response.halfPowerPoints[0].point.frequency;
            for (const ResponseMark& half : response.halfPowerPoints) {
                if (std::abs(std::log(half.point.frequency / f)) <
                    std::abs(std::log(nearest / f))) {
                    nearest = half.point.frequency;
                }
            }
            keep(edges[response.family], (f - nearest) / nearest, what);
        }
    }
    std::cout << "The forms' border frequencies against the simulated -3 dB points, largest per "
                 "family:\n";
    for (const auto& [family, offset] : edges) {
        std::cout << "  " << std::left << std::setw(28) << family << std::showpos
                  << std::setprecision(6) << offset.relative * 100 << std::noshowpos << " %  ("
                  << offset.what << ")\n";
        RecordProperty("edge " + family, std::to_string(offset.relative));
    }
    std::cout
        << "The forms' centre frequencies and Frequency 1 against the simulated peak or notch:\n";
    for (const auto& [family, offset] : centres) {
        std::cout << "  " << std::left << std::setw(28) << family << std::showpos
                  << std::setprecision(6) << offset.relative * 100 << std::noshowpos << " %  ("
                  << offset.what << ")\n";
        RecordProperty("centre " + family, std::to_string(offset.relative));
    }
    // Each family has its figures: ten with border frequencies, six with a
    // centre or a Frequency 1.
    EXPECT_EQ(edges.size(), 10u);
    EXPECT_EQ(centres.size(), 6u);
}

}  // namespace
