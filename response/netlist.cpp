#include "response/netlist.h"

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

char KindLetter(ElementKind kind) {
    switch (kind) {
    case ElementKind::Resistor: return 'R';
    case ElementKind::Inductor: return 'L';
    case ElementKind::Capacitor: return 'C';
    }
    return 'R';
}

// The element's SPICE name: its symbol, which begins with its kind's letter
// in every form; any other symbol gets the letter in front.
std::string ElementName(const CircuitElement& element) {
    std::string name = element.name;
    if (name.empty() || name[0] != KindLetter(element.kind))
        name.insert(0, 1, KindLetter(element.kind));
    return name;
}

std::string Describe(const CircuitArm& arm) {
    std::string text;
    for (const CircuitElement& element : arm.elements) {
        if (!text.empty()) text += arm.join == ArmJoin::Series ? " + " : " || ";
        text += ElementName(element);
    }
    return text;
}

class NetlistWriter {
public:
    void Line(std::string_view text) {
        m_text += text;
        m_text += '\n';
    }

    void Element(const std::string& name, const std::string& from, const std::string& to,
                 double value) {
        Line(name + ' ' + from + ' ' + to + ' ' + ExactNumber(value));
    }

    // `text` as comment lines of at most 79 characters, broken at blanks.
    void Comment(std::string_view text) {
        constexpr std::size_t kWidth = 79 - 2;
        while (!text.empty()) {
            std::size_t end = text.size();
            if (end > kWidth) {
                end = text.rfind(' ', kWidth);
                if (end == std::string_view::npos || end == 0) end = text.find(' ', kWidth);
                if (end == std::string_view::npos) end = text.size();
            }
            Line("* " + std::string(text.substr(0, end)));
            text.remove_prefix(std::min(text.size(), end + 1));
        }
    }

    // A node inside an arm.
    std::string InnerNode() { return "n" + std::to_string(++m_innerNodes); }

    // Callable only on an rvalue, because it empties the writer.
    std::string Text() && { return std::move(m_text); }

private:
    std::string m_text;
    int m_innerNodes = 0;
};

// How many points per decade make ngspice's `ac dec` step `intervals`
// times from one end of `decades` to the other: it takes floor(decades N)
// steps and fits their size to the range. Nothing where no whole number
// does so with room for rounding.
std::optional<long> PointsPerDecade(double decades, long intervals) {
    constexpr double kRoom = 1e-6;
    // ngspice counts the points per decade in an int.
    constexpr double kMost = std::numeric_limits<int>::max();
    const double wanted = static_cast<double>(intervals);
    const double whole = std::round(wanted / decades);
    if (whole >= 1 && whole <= kMost && std::abs(decades * whole - wanted) <= 1e-12 * wanted) {
        return static_cast<long>(whole);  // the steps are whole decades' shares
    }
    const double perDecade = std::ceil((wanted + kRoom) / decades);
    if (perDecade >= 1 && perDecade <= kMost && decades * perDecade < wanted + 1 - kRoom) {
        return static_cast<long>(perDecade);
    }
    return std::nullopt;
}

double Decades(double from, double to) {
    const double ratio = to / from;
    return std::isfinite(ratio) ? std::log10(ratio) : std::log10(to) - std::log10(from);
}

// "238.208" per decade, "1" or "2.30028e+12".
std::string PerDecadeText(double perDecade) {
    std::ostringstream text;
    text << std::setprecision(6) << perDecade;
    return text.str();
}

// One AC analysis from point `first` to point `last` of the range, both
// included, and a print of its points; the run is one ngspice steps.
// ngspice's group delay needs three points.
void WriteAnalysis(NetlistWriter& netlist, const ResponseRange& range, int first, int last) {
    const double from = ResponseFrequency(range, first);
    const double to = ResponseFrequency(range, last);
    if (first == last) {
        netlist.Line("ac lin 1 " + ExactNumber(from) + ' ' + ExactNumber(to));
    } else {
        const long perDecade = PointsPerDecade(Decades(from, to), last - first).value();
        // ngspice goes on past the end while within reltol of a step of
        // it (1e-3 of one, unless told): keep that under a step.
        const double step = std::expm1(Decades(from, to) * std::log(10.0) / (last - first));
        if (step / 4 < 1e-3) netlist.Line("option reltol=" + ExactNumber(step / 4));
        netlist.Line("ac dec " + std::to_string(perDecade) + ' ' + ExactNumber(from) + ' ' +
                     ExactNumber(to));
    }
    netlist.Line("let phase = 180 / pi * ph(v(out))");
    if (last - first >= 2) {
        netlist.Line("let delay = group_delay(v(out))");
        netlist.Line("print col frequency vdb(out) phase delay");
    } else {
        netlist.Line("print col frequency vdb(out) phase");
    }
}

// Points `points` split into `count` runs of the same size give or take
// one: each run's first and last point.
std::vector<std::pair<int, int>> Runs(int points, int count) {
    std::vector<std::pair<int, int>> runs;
    int first = 0;
    for (int run = 0; run < count; ++run) {
        const int size = points / count + (run < points % count ? 1 : 0);
        runs.push_back({first, first + size - 1});
        first += size;
    }
    return runs;
}

// The analyses of a range, after a comment that says how they run: one
// where ngspice steps the range whole; else runs of points under a decade
// long, each of which it steps; else a point at a time.
void WriteAnalyses(NetlistWriter& netlist, const ResponseRange& range,
                   std::span<const FilterCircuit> corners) {
    const int points = range.points;
    const double decades = Decades(range.from, range.to);
    const double perDecade = points > 1 ? (points - 1) / decades : 0;
    std::string comment =
        "The frequency, level in dB, phase in degrees and group delay in "
        "seconds at the " +
        std::to_string(points) + (points == 1 ? " frequency" : " frequencies") +
        " of kalvex-calc response with the same options: " +
        (points == 1 ? ExactNumber(range.from) + " Hz."
                     : "from " + ExactNumber(range.from) + " to " + ExactNumber(range.to) +
                           " Hz, " + PerDecadeText(perDecade) + " per decade.");
    std::vector<std::pair<int, int>> runs;
    std::string how;  // how the analyses run
    // The most steps a run of under a decade takes.
    const double steps = std::floor(0.9 * perDecade);
    if (points == 1) {
        runs.push_back({0, 0});
        how = " One analysis of that point, which has no group delay.";
    } else if (const std::optional<long> whole = PointsPerDecade(decades, points - 1)) {
        runs.push_back({0, points - 1});
        how = " One analysis of " + std::to_string(*whole) + (*whole == 1 ? " point" : " points") +
              " per decade, which ngspice fits to the range.";
        if (points == 2) how += " A pair of points has no group delay.";
    } else if (steps >= 5) {
        // Runs of at least three points each, so that each has a group delay.
        const int count = static_cast<int>(std::ceil(points / (steps + 1)));
        runs = Runs(points, count);
        how =
            " An ngspice analysis steps by a whole number of points per decade, which "
            "these are not: " +
            std::to_string(count) +
            " analyses of under a decade, each from one of these frequencies to another.";
    }
    // Each run's analysis steps, or else every point is an analysis of its
    // own: where the points lie too far apart, or too close together for a
    // count per decade that ngspice holds.
    const bool stepped =
        !runs.empty() && std::all_of(runs.begin(), runs.end(), [&range](const auto& run) {
            return run.first == run.second ||
                   PointsPerDecade(Decades(ResponseFrequency(range, run.first),
                                           ResponseFrequency(range, run.second)),
                                   run.second - run.first);
        });
    if (!stepped) {
        runs = Runs(points, points);
        how = std::string(" They lie too ") +
              (perDecade > std::numeric_limits<int>::max() ? "close together" : "far apart") +
              " for an ngspice analysis's steps: each is an analysis of its own, which "
              "has no group delay.";
    }
    comment += how;
    if (runs.front().second - runs.front().first >= 2) {
        comment +=
            " The group delay is ngspice's group_delay, a difference quotient of the "
            "phase over neighbouring points, not the exact slope that kalvex-calc "
            "response writes.";
    }
    netlist.Comment(comment);
    netlist.Line(".control");
    netlist.Line("set numdgt=17");
    netlist.Line("set width=200");
    netlist.Line("set nobreak");
    auto analyses = [&] {
        for (const auto& [first, last] : runs) WriteAnalysis(netlist, range, first, last);
    };
    if (!corners.empty()) netlist.Line("echo circuit as written");
    analyses();
    // Every corner of a tolerance box in turn: each part altered to its
    // value there, and the same analyses and prints.
    for (std::size_t c = 0; c < corners.size(); ++c) {
        netlist.Line("echo corner " + std::to_string(c + 1) + " of " +
                     std::to_string(corners.size()));
        for (const CircuitArm& arm : corners[c].arms) {
            for (const CircuitElement& element : arm.elements) {
                netlist.Line("alter " + ElementName(element) + " = " + ExactNumber(element.value));
            }
        }
        analyses();
    }
    netlist.Line("quit");
    netlist.Line(".endc");
}

}  // namespace

std::string SpiceNetlist(const FilterCircuit& circuit, const ResponseRange& range,
                         std::string_view title) {
    return SpiceNetlist(circuit, range, title, {});
}

std::string SpiceNetlist(const FilterCircuit& circuit, const ResponseRange& range,
                         std::string_view title, std::span<const FilterCircuit> corners) {
    NetlistWriter netlist;
    std::string firstLine(title);
    std::replace_if(
        firstLine.begin(), firstLine.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    netlist.Line(firstLine);
    const bool matched = circuit.portImpedance > 0;
    const double source = circuit.sourceResistance.value_or(circuit.portImpedance);
    const double load =
        circuit.loadResistance
            ? *circuit.loadResistance
            : (matched ? circuit.portImpedance : std::numeric_limits<double>::infinity());
    std::string arms;
    for (const CircuitArm& arm : circuit.arms) {
        if (!arms.empty()) arms += ", then ";
        arms += (arm.place == ArmPlace::Series ? "series arm " : "shunt arm ") + Describe(arm);
    }
    netlist.Line("* " + arms + ".");
    const std::string sourceText =
        source > 0 ? "a source of " + ExactNumber(source) + " ohms" : "an ideal source";
    const std::string loadText =
        std::isinf(load) ? "an open output" : "a load of " + ExactNumber(load) + " ohms";
    if (matched && !circuit.sourceResistance && !circuit.loadResistance) {
        netlist.Line("* Source and load of " + ExactNumber(circuit.portImpedance) +
                     " ohms; the source's open-circuit amplitude is 2,");
        netlist.Line("* so that V(out) is the response relative to a matched load.");
    } else if (matched) {
        netlist.Comment("Terminations: " + sourceText + " and " + loadText + " (the form's Z is " +
                        ExactNumber(circuit.portImpedance) +
                        " ohms); the source's open-circuit amplitude is 2: V(out) is the "
                        "response.");
    } else if (source > 0 || !std::isinf(load)) {
        netlist.Comment("Terminations: " + sourceText + " and " + loadText +
                        "; V(out) is the response.");
    } else {
        netlist.Line("* An ideal source and an open output: V(out) is the response.");
    }
    for (const CircuitArm& arm : circuit.arms) {
        for (const CircuitElement& element : arm.elements) {
            if (element.kind != ElementKind::Resistor && element.seriesResistance > 0) {
                netlist.Line("* " + ElementName(element) + "'s loss: RLOSS" + ElementName(element) +
                             " of " + ExactNumber(element.seriesResistance) + " ohms in series.");
            }
        }
    }
    const std::string amplitude = matched ? "2" : "1";
    if (source > 0) {
        netlist.Line("V1 src 0 DC 0 AC " + amplitude);
        netlist.Element("RS", "src", "in", source);
    } else {
        netlist.Line("V1 in 0 DC 0 AC " + amplitude);
    }

    std::size_t seriesArmsLeft = 0;
    for (const CircuitArm& arm : circuit.arms) seriesArmsLeft += arm.place == ArmPlace::Series;
    std::string node = seriesArmsLeft == 0 ? "out" : "in";
    for (const CircuitArm& arm : circuit.arms) {
        std::string end = "0";
        if (arm.place == ArmPlace::Series) {
            end = --seriesArmsLeft == 0 ? "out" : netlist.InnerNode();
        }
        std::string from = node;
        for (std::size_t i = 0; i < arm.elements.size(); ++i) {
            const CircuitElement& element = arm.elements[i];
            const bool last = i + 1 == arm.elements.size();
            const std::string to =
                arm.join == ArmJoin::Parallel || last ? end : netlist.InnerNode();
            if (element.kind != ElementKind::Resistor && element.seriesResistance > 0) {
                const std::string inner = netlist.InnerNode();
                netlist.Element(ElementName(element), from, inner, element.value);
                netlist.Element("RLOSS" + ElementName(element), inner, to,
                                element.seriesResistance);
            } else {
                netlist.Element(ElementName(element), from, to, element.value);
            }
            if (arm.join == ArmJoin::Series) from = to;
        }
        if (arm.place == ArmPlace::Series) node = end;
    }
    if (!std::isinf(load)) netlist.Element("RL", "out", "0", load);

    // The AC solve is one sparse LU per frequency; full partial pivoting
    // keeps it as exact as double arithmetic allows.
    netlist.Line(".options pivrel=1");
    WriteAnalyses(netlist, range, corners);
    netlist.Line(".end");
    return std::move(netlist).Text();
}
