// A circuit as a SPICE netlist with an AC analysis, for a circuit simulator
// to check the curve with: `ngspice -b` runs it as written and prints the
// frequency, level in dB, phase in degrees and group delay of each point
// of the range, the frequencies of the curve (ResponseFrequency), or says
// in its comment how its analyses split them.
//
// Every value is a number this program formats (ExactNumber, numbers.h: the
// shortest text that reads back as the same double), never a text that came in, so no input
// can add a line to the netlist. The netlist probes node "out": with the
// source's AC amplitude 2 between a source and a load of Z (1 without a
// port impedance), V(out) is the transfer function H of circuit.h.
#pragma once

#include "response/circuit.h"
#include "response/response.h"

#include <span>
#include <string>
#include <string_view>

// `title` becomes the netlist's first line, which SPICE reads as the title
// (control characters in it become blanks, so it stays one line).
std::string SpiceNetlist(const FilterCircuit& circuit, const ResponseRange& range,
                         std::string_view title);

// The same, and with `corners` (CornerCircuits of tolerance.h) the
// analyses once more for each corner of a tolerance box: "echo circuit as
// written" before the circuit's own prints, then "echo corner I of N", an
// alter of every part to its value at that corner and the same prints.
// Losses are resistors in series with their part (named RLOSS and the
// part's name), the terminations RS and RL.
std::string SpiceNetlist(const FilterCircuit& circuit, const ResponseRange& range,
                         std::string_view title, std::span<const FilterCircuit> corners);
