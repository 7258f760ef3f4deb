#include "response/netlist.h"

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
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
    NetlistWriter netlist;
    std::string firstLine(title);
    std::replace_if(
        firstLine.begin(), firstLine.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    netlist.Line(firstLine);
    const bool terminated = circuit.portImpedance > 0;
    std::string arms;
    for (const CircuitArm& arm : circuit.arms) {
        if (!arms.empty()) arms += ", then ";
        arms += (arm.place == ArmPlace::Series ? "series arm " : "shunt arm ") + Describe(arm);
    }
    netlist.Line("* " + arms + ".");
    if (terminated) {
        netlist.Line("* Source and load of " + ExactNumber(circuit.portImpedance) +
                     " ohms; the source's open-circuit amplitude is 2,");
        netlist.Line("* so that V(out) is the response relative to a matched load.");
        netlist.Line("V1 src 0 DC 0 AC 2");
        netlist.Element("RS", "src", "in", circuit.portImpedance);
    } else {
        netlist.Line("* An ideal source and an open output: V(out) is the response.");
        netlist.Line("V1 in 0 DC 0 AC 1");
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
            netlist.Element(ElementName(element), from, to, element.value);
            if (arm.join == ArmJoin::Series) from = to;
        }
        if (arm.place == ArmPlace::Series) node = end;
    }
    if (terminated) netlist.Element("RL", "out", "0", circuit.portImpedance);

    // The AC solve is one sparse LU per frequency; full partial pivoting
    // keeps it as exact as double arithmetic allows.
    netlist.Line(".options pivrel=1");
    if (range.points == 1) {
        netlist.Line(".ac lin 1 " + ExactNumber(range.from) + ' ' + ExactNumber(range.to));
    } else {
        // SPICE spaces its points by whole points per decade: at least as
        // many as the range asks for.
        const double decades = std::log10(range.to / range.from);
        const double perDecade = std::ceil((range.points - 1) / decades);
        const long points = static_cast<long>(std::min(std::max(perDecade, 1.0), 1e7));
        netlist.Line(".ac dec " + std::to_string(points) + ' ' + ExactNumber(range.from) + ' ' +
                     ExactNumber(range.to));
    }
    netlist.Line(".end");
    return std::move(netlist).Text();
}
