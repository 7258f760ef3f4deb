#include "response/netlist.h"

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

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

    // A node inside an arm.
    std::string InnerNode() { return "n" + std::to_string(++m_innerNodes); }

    std::string Text() && { return std::move(m_text); }

private:
    std::string m_text;
    int m_innerNodes = 0;
};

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
    const double load = circuit.loadResistance
                            ? *circuit.loadResistance
                            : (matched ? circuit.portImpedance
                                       : std::numeric_limits<double>::infinity());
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
        netlist.Line("* Terminations: " + sourceText + " and " + loadText + " (the form's Z is " +
                     ExactNumber(circuit.portImpedance) + " ohms);");
        netlist.Line("* the source's open-circuit amplitude is 2: V(out) is the response.");
    } else if (source > 0 || !std::isinf(load)) {
        netlist.Line("* Terminations: " + sourceText + " and " + loadText +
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
                netlist.Element("RLOSS" + ElementName(element), inner, to, element.seriesResistance);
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
    std::string analysis;
    if (range.points == 1) {
        analysis = "ac lin 1 " + ExactNumber(range.from) + ' ' + ExactNumber(range.to);
    } else {
        // SPICE spaces its points by whole points per decade: at least as
        // many as the range asks for.
        const double decades = std::log10(range.to / range.from);
        const double perDecade = std::ceil((range.points - 1) / decades);
        const long points = static_cast<long>(std::min(std::max(perDecade, 1.0), 1e7));
        analysis = "ac dec " + std::to_string(points) + ' ' + ExactNumber(range.from) + ' ' +
                   ExactNumber(range.to);
    }
    netlist.Line('.' + analysis);
    if (!corners.empty()) {
        // Every corner of the tolerance box in turn: each part altered to
        // its value there, the analysis run and V(out) in dB printed.
        netlist.Line("* The corners of the tolerance box, one analysis and one table each.");
        netlist.Line(".control");
        netlist.Line("set numdgt=15");
        netlist.Line("set width=200");
        netlist.Line("set height=10000000");
        netlist.Line("echo circuit as written");
        netlist.Line(analysis);
        netlist.Line("print vdb(out)");
        for (std::size_t c = 0; c < corners.size(); ++c) {
            netlist.Line("echo corner " + std::to_string(c + 1) + " of " +
                         std::to_string(corners.size()));
            for (std::size_t a = 0; a < corners[c].arms.size() && a < circuit.arms.size(); ++a) {
                const CircuitArm& arm = corners[c].arms[a];
                for (std::size_t e = 0; e < arm.elements.size(); ++e) {
                    netlist.Line("alter " + ElementName(arm.elements[e]) + " = " +
                                 ExactNumber(arm.elements[e].value));
                }
            }
            netlist.Line(analysis);
            netlist.Line("print vdb(out)");
        }
        // Done: the analysis line above is not run once more on the last
        // corner's values.
        netlist.Line("quit 0");
        netlist.Line(".endc");
    }
    netlist.Line(".end");
    return std::move(netlist).Text();
}
