#include "response/circuit.h"

#include "numbers/elementary.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// a / b written out, for mantissas of Scaled (the larger part of b in
// [1, 2)): (ac + bd + (bc - ad) i) / (c² + d²), the same operations in the
// same order on every platform, where the standard library's complex
// division differs from one library to the next.
Complex Quotient(const Complex& a, const Complex& b) {
    const double denominator = b.real() * b.real() + b.imag() * b.imag();
    return {(a.real() * b.real() + a.imag() * b.imag()) / denominator,
            (a.imag() * b.real() - a.real() * b.imag()) / denominator};
}

// A complex number as m * 2^e, its mantissa m scaled by a power of two so
// that its larger part lies in [1, 2): no sum, product or quotient of the
// ladder overflows or underflows, whatever the frequency and the values.
// Scaling by a power of two is exact, so where doubles alone would neither
// overflow nor underflow, each operation rounds exactly as on doubles.
class Scaled {
public:
    Scaled() = default;
    explicit Scaled(Complex mantissa, int exponent = 0)
        : m_mantissa(mantissa), m_exponent(exponent) {
        const double larger = std::max(std::abs(mantissa.real()), std::abs(mantissa.imag()));
        if (larger == 0.0) {
            m_mantissa = 0.0;
            m_exponent = 0;
            return;
        }
        const int shift = std::ilogb(larger);
        m_mantissa = {std::ldexp(mantissa.real(), -shift), std::ldexp(mantissa.imag(), -shift)};
        m_exponent += shift;
    }

    bool IsZero() const { return m_mantissa == Complex(0.0, 0.0); }
    // The number as a double, which may overflow or underflow.
    Complex Value() const {
        return {std::ldexp(m_mantissa.real(), m_exponent),
                std::ldexp(m_mantissa.imag(), m_exponent)};
    }
    // Whether Value() holds the number with all its bits: a normal double,
    // or zero.
    bool FitsADouble() const {
        return IsZero() || (m_exponent > std::numeric_limits<double>::min_exponent + 54 &&
                            m_exponent < std::numeric_limits<double>::max_exponent - 2);
    }
    const Complex& Mantissa() const { return m_mantissa; }
    int Exponent() const { return m_exponent; }

    friend Scaled operator*(const Scaled& a, const Scaled& b) {
        return Scaled(a.m_mantissa * b.m_mantissa, a.m_exponent + b.m_exponent);
    }
    // The caller guarantees b is not zero.
    friend Scaled operator/(const Scaled& a, const Scaled& b) {
        return Scaled(Quotient(a.m_mantissa, b.m_mantissa), a.m_exponent - b.m_exponent);
    }
    friend Scaled operator+(const Scaled& a, const Scaled& b) {
        if (a.IsZero()) return b;
        if (b.IsZero()) return a;
        const Scaled& larger = a.m_exponent >= b.m_exponent ? a : b;
        const Scaled& smaller = a.m_exponent >= b.m_exponent ? b : a;
        const int shift = smaller.m_exponent - larger.m_exponent;
        const Complex aligned(std::ldexp(smaller.m_mantissa.real(), shift),
                              std::ldexp(smaller.m_mantissa.imag(), shift));
        return Scaled(larger.m_mantissa + aligned, larger.m_exponent);
    }
    Scaled operator-() const { return Scaled(-m_mantissa, m_exponent); }
    Scaled& operator+=(const Scaled& other) { return *this = *this + other; }

private:
    Complex m_mantissa{0.0, 0.0};
    int m_exponent = 0;
};

Scaled Real(double value) { return Scaled(Complex(value, 0.0)); }
// value * that, as a double times a complex multiplies each part.
Scaled Times(const Scaled& that, double value) {
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    return Scaled(that.Mantissa() * mantissa, that.Exponent() + exponent);
}

// A quantity of the ladder at s, and its derivative by s.
struct Sloped {
    Scaled value;
    Scaled slope;
};

bool IsLossy(const CircuitElement& element) {
    return element.kind != ElementKind::Resistor && element.seriesResistance > 0;
}

Sloped Impedance(const CircuitElement& element, const Scaled& s) {
    const Scaled loss = IsLossy(element) ? Real(element.seriesResistance) : Scaled();
    switch (element.kind) {
    case ElementKind::Resistor: return {Real(element.value), {}};
    case ElementKind::Inductor: return {loss + Times(s, element.value), Real(element.value)};
    case ElementKind::Capacitor: {
        const Scaled z = Real(1.0) / Times(s, element.value);
        return {loss + z, -z / s};
    }
    }
    return {};
}

Sloped Admittance(const CircuitElement& element, const Scaled& s) {
    if (IsLossy(element)) {
        // (1 / z)' = -z' / z²; a lossy element's impedance is never 0.
        const Sloped z = Impedance(element, s);
        const Scaled y = Real(1.0) / z.value;
        return {y, -z.slope * y * y};
    }
    switch (element.kind) {
    case ElementKind::Resistor: return {Real(1.0) / Real(element.value), {}};
    case ElementKind::Inductor: {
        const Scaled y = Real(1.0) / Times(s, element.value);
        return {y, -y / s};
    }
    case ElementKind::Capacitor: return {Times(s, element.value), Real(element.value)};
    }
    return {};
}

// What the ladder needs of an arm: the impedance of a series arm, the
// admittance of a shunt arm. False where that is infinite: the arm's
// elements resonate exactly, and H is 0.
bool ArmImmittance(const CircuitArm& arm, const Scaled& s, Sloped& result) {
    const bool sumsImpedances = arm.join == ArmJoin::Series;
    Sloped sum;
    for (const CircuitElement& element : arm.elements) {
        const Sloped part = sumsImpedances ? Impedance(element, s) : Admittance(element, s);
        sum.value += part.value;
        sum.slope += part.slope;
    }
    if (sumsImpedances == (arm.place == ArmPlace::Series)) {
        result = sum;
        return true;
    }
    if (sum.value.IsZero()) return false;
    // (1 / x)' = -x' / x²
    const Scaled inverse = Real(1.0) / sum.value;
    result = {inverse, -sum.slope * inverse * inverse};
    return true;
}

// The terminations: the source's resistance, and the load's admittance (0
// for an open output).
double SourceResistance(const FilterCircuit& circuit) {
    return circuit.sourceResistance.value_or(circuit.portImpedance);
}
// The load's resistance; infinity for an open output.
double LoadResistance(const FilterCircuit& circuit) {
    if (circuit.loadResistance) return *circuit.loadResistance;
    return circuit.portImpedance > 0 ? circuit.portImpedance
                                     : std::numeric_limits<double>::infinity();
}
Scaled LoadAdmittance(const FilterCircuit& circuit) {
    const double load = LoadResistance(circuit);
    return std::isinf(load) ? Scaled() : Real(1.0) / Real(load);
}

// s = j 2π f, with its parts scaled so that no frequency overflows it.
Scaled AngularFrequency(double frequency) {
    int exponent = 0;
    const double mantissa = std::frexp(frequency, &exponent);
    return Scaled(Complex(0.0, 2.0 * std::numbers::pi * mantissa), exponent);
}

// The source's open-circuit voltage E that puts 1 V on the load, walking
// from the load back to the source. False where H is 0.
bool SourceVoltage(const FilterCircuit& circuit, double frequency, Sloped& source) {
    const Scaled s = AngularFrequency(frequency);
    Sloped voltage{Real(1.0), {}};
    Sloped current{LoadAdmittance(circuit), {}};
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
    const double resistance = SourceResistance(circuit);
    source.value = voltage.value + Times(current.value, resistance);
    source.slope = voltage.slope + Times(current.slope, resistance);
    return true;
}

// The factor that makes H of a plain wire 1: 2 between a source and a load
// of the same impedance.
double MatchedGain(const FilterCircuit& circuit) { return circuit.portImpedance > 0 ? 2.0 : 1.0; }

// 20 log10 |h|: on the double where it holds h, else from the mantissa and
// the exponent, so that no level reads as 0 or as -infinity.
double Decibels(const Scaled& h) {
    const auto magnitude = [](const Complex& z) { return NearestHypot(z.real(), z.imag()); };
    if (h.FitsADouble()) return 20.0 * NearestLog10(magnitude(h.Value()));
    return 20.0 * (NearestLog10(magnitude(h.Mantissa())) + h.Exponent() * NearestLog10(2.0));
}

// arg h in degrees, in (-180, 180].
double Degrees(const Scaled& h) {
    const Complex& z = h.FitsADouble() ? h.Value() : h.Mantissa();
    double degrees = NearestAtan2(z.imag(), z.real()) * (180.0 / std::numbers::pi);
    if (degrees <= -180.0) degrees += 360.0;
    return degrees;
}

}  // namespace

ResponsePoint EvaluateResponse(const FilterCircuit& circuit, double frequency) {
    Sloped source;
    if (!SourceVoltage(circuit, frequency, source)) {
        return {frequency, -std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt};
    }
    const Scaled h = Real(MatchedGain(circuit)) / source.value;
    // H = g / E, so H' / H = -E' / E and the delay is Re(E' / E).
    return {frequency, Decibels(h), Degrees(h), (source.slope / source.value).Value().real()};
}

double LevelDb(const FilterCircuit& circuit, double frequency) {
    Sloped source;
    if (!SourceVoltage(circuit, frequency, source)) return -std::numeric_limits<double>::infinity();
    return Decibels(Real(MatchedGain(circuit)) / source.value);
}

double MagnitudeSlope(const FilterCircuit& circuit, double frequency) {
    Sloped source;
    if (!SourceVoltage(circuit, frequency, source)) return std::nan("");
    // d/dω = j d/ds, and ln H = ln g - ln E: d ln|H| / dω = Re(-j E' / E).
    return (source.slope / source.value).Value().imag();
}

double LimitGain(const FilterCircuit& circuit, bool infinite) {
    auto impedance = [infinite](const CircuitElement& element) {
        constexpr double kOpen = std::numeric_limits<double>::infinity();
        switch (element.kind) {
        case ElementKind::Resistor: return element.value;
        case ElementKind::Inductor: return infinite ? kOpen : element.seriesResistance;
        case ElementKind::Capacitor: return infinite ? element.seriesResistance : kOpen;
        }
        return 0.0;
    };
    double voltage = 1.0;
    const double load = LoadResistance(circuit);
    double current = std::isinf(load) ? 0.0 : 1.0 / load;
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
    return MatchedGain(circuit) / (voltage + current * SourceResistance(circuit));
}
