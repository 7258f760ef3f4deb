#include "response/circuit.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// A quantity of the ladder at s, and its derivative by s.
struct Sloped {
    Complex value;
    Complex slope;
};

Sloped Impedance(const CircuitElement& element, Complex s) {
    switch (element.kind) {
    case ElementKind::Resistor: return {element.value, 0.0};
    case ElementKind::Inductor: return {s * element.value, element.value};
    case ElementKind::Capacitor: {
        const Complex z = 1.0 / (s * element.value);
        return {z, -z / s};
    }
    }
    return {};
}

Sloped Admittance(const CircuitElement& element, Complex s) {
    switch (element.kind) {
    case ElementKind::Resistor: return {1.0 / element.value, 0.0};
    case ElementKind::Inductor: {
        const Complex y = 1.0 / (s * element.value);
        return {y, -y / s};
    }
    case ElementKind::Capacitor: return {s * element.value, element.value};
    }
    return {};
}

// What the ladder needs of an arm: the impedance of a series arm, the
// admittance of a shunt arm. False where that is infinite: the arm's
// elements resonate exactly, and H is 0.
bool ArmImmittance(const CircuitArm& arm, Complex s, Sloped& result) {
    const bool sumsImpedances = arm.join == ArmJoin::Series;
    Sloped sum{0.0, 0.0};
    for (const CircuitElement& element : arm.elements) {
        const Sloped part = sumsImpedances ? Impedance(element, s) : Admittance(element, s);
        sum.value += part.value;
        sum.slope += part.slope;
    }
    if (sumsImpedances == (arm.place == ArmPlace::Series)) {
        result = sum;
        return true;
    }
    if (sum.value == Complex(0.0, 0.0)) return false;
    // (1 / x)' = -x' / x²
    const Complex inverse = 1.0 / sum.value;
    result = {inverse, -sum.slope * inverse * inverse};
    return true;
}

// The source's open-circuit voltage E that puts 1 V on the load, walking
// from the load back to the source. False where H is 0.
bool SourceVoltage(const FilterCircuit& circuit, double frequency, Sloped& source) {
    const Complex s(0.0, 2.0 * std::numbers::pi * frequency);
    Sloped voltage{1.0, 0.0};
    Sloped current{circuit.portImpedance > 0 ? 1.0 / circuit.portImpedance : 0.0, 0.0};
    for (auto arm = circuit.arms.rbegin(); arm != circuit.arms.rend(); ++arm) {
        Sloped x;
        if (!ArmImmittance(*arm, s, x)) return false;
        if (arm->place == ArmPlace::Shunt) {
            current.slope += voltage.slope * x.value + voltage.value * x.slope;
            current.value += voltage.value * x.value;
        } else {
            voltage.slope += current.slope * x.value + current.value * x.slope;
            voltage.value += current.value * x.value;
        }
    }
    source.value = voltage.value + current.value * circuit.portImpedance;
    source.slope = voltage.slope + current.slope * circuit.portImpedance;
    return true;
}

// The factor that makes H of a plain wire 1: 2 between a source and a load
// of the same impedance.
double MatchedGain(const FilterCircuit& circuit) { return circuit.portImpedance > 0 ? 2.0 : 1.0; }

}  // namespace

std::complex<double> TransferFunction(const FilterCircuit& circuit, double frequency) {
    Sloped source;
    if (!SourceVoltage(circuit, frequency, source)) return 0.0;
    return MatchedGain(circuit) / source.value;
}

ResponsePoint EvaluateResponse(const FilterCircuit& circuit, double frequency) {
    Sloped source;
    if (!SourceVoltage(circuit, frequency, source)) {
        const double nan = std::nan("");
        return {frequency, -std::numeric_limits<double>::infinity(), nan, nan};
    }
    const Complex h = MatchedGain(circuit) / source.value;
    double degrees = std::arg(h) * (180.0 / std::numbers::pi);
    if (degrees <= -180.0) degrees += 360.0;
    // H = g / E, so H' / H = -E' / E and the delay is Re(E' / E).
    return {frequency, 20.0 * std::log10(std::abs(h)), degrees,
            (source.slope / source.value).real()};
}

double MagnitudeSlope(const FilterCircuit& circuit, double frequency) {
    Sloped source;
    if (!SourceVoltage(circuit, frequency, source)) return std::nan("");
    // d/dω = j d/ds, and ln H = ln g - ln E: d ln|H| / dω = Re(-j E' / E).
    return (source.slope / source.value).imag();
}

double LimitGain(const FilterCircuit& circuit, bool infinite) {
    auto impedance = [infinite](const CircuitElement& element) {
        constexpr double kOpen = std::numeric_limits<double>::infinity();
        switch (element.kind) {
        case ElementKind::Resistor: return element.value;
        case ElementKind::Inductor: return infinite ? kOpen : 0.0;
        case ElementKind::Capacitor: return infinite ? 0.0 : kOpen;
        }
        return 0.0;
    };
    double voltage = 1.0;
    double current = circuit.portImpedance > 0 ? 1.0 / circuit.portImpedance : 0.0;
    for (auto arm = circuit.arms.rbegin(); arm != circuit.arms.rend(); ++arm) {
        // 1 / 0 is infinity and 1 / infinity is 0: a wire in parallel makes
        // a wire, an open element in series makes the arm open.
        double z = 0.0;
        if (arm->join == ArmJoin::Series) {
            for (const CircuitElement& element : arm->elements) z += impedance(element);
        } else {
            double y = 0.0;
            for (const CircuitElement& element : arm->elements) y += 1.0 / impedance(element);
            z = 1.0 / y;
        }
        if (arm->place == ArmPlace::Shunt) {
            if (z == 0.0) return 0.0;
            current += voltage / z;
        } else {
            if (std::isinf(z)) return current == 0.0 ? std::nan("") : 0.0;
            voltage += current * z;
        }
    }
    return MatchedGain(circuit) / (voltage + current * circuit.portImpedance);
}
