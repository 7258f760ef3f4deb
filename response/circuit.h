// The circuit of a filter or band form as a ladder, and what it does to a
// sine wave: its complex transfer function, phase and group delay.
//
// A ladder is a chain of arms between a source and a load. A series arm sits
// in the upper line, a shunt arm runs from the upper line down to the lower
// one. Each arm is one element, or elements joined in series or in parallel.
//
// The transfer function H is the voltage into the load relative to the
// matched case: with a source and a load of the port impedance Z, H = 2 U / E
// (E the source's open-circuit voltage, U the load's voltage), so that a
// plain wire between them gives 1 (0 dB). Without a port impedance the
// source is ideal, the output open and H = U / E.
//
// Frequencies are in hertz with the true pi, ω = 2π f: the curve is what a
// circuit of these values does, whatever constant a form designed it with.
#pragma once

#include <optional>
#include <vector>

enum class ElementKind { Resistor, Inductor, Capacitor };

struct CircuitElement {
    ElementKind kind;
    const char* name;  // the form's symbol, e.g. "L1"
    double value;      // ohms, henries or farads
    // A real part's loss as a resistance in series with it, in ohms (0: none):
    // an inductor of quality factor Q at ω0 has ω0 L / Q, a capacitor of loss
    // tangent tan δ has tan δ / (ω0 C). Not used for a resistor.
    double seriesResistance = 0;
};

// Where an arm sits, and how its elements are joined (one element is
// either).
enum class ArmPlace { Series, Shunt };
enum class ArmJoin { Series, Parallel };

struct CircuitArm {
    ArmPlace place;
    ArmJoin join;
    std::vector<CircuitElement> elements;  // in the order the picture shows them
};

// What the circuit passes, which says where its pass band level lies: at low
// frequencies, at high ones, at both ends (a band-stop), or at the peak of a
// bandpass.
enum class Passband { Low, High, Stop, Peak };

struct FilterCircuit {
    // Source and load resistance in ohms; 0 for an ideal source and an open
    // output.
    double portImpedance = 0;
    // Terminations set apart from the port impedance, in ohms: a source of
    // 0 is ideal, a load of infinity is an open output. Without them the
    // port impedance terminates both ends (or none without one). The level
    // stays relative to 2 U / E with a port impedance and U / E without.
    std::optional<double> sourceResistance;
    std::optional<double> loadResistance;
    std::vector<CircuitArm> arms;  // from the source to the load
    Passband passband = Passband::Low;
};

// The response at one frequency. Where H is exactly 0 (an ideal notch,
// where an arm resonates exactly) the level is -infinity and there is no
// phase, which differs by 180° on either side, and no group delay.
struct ResponsePoint {
    double frequency;                    // Hz
    double magnitudeDb;                  // 20 log10 |H|; -infinity where H is exactly 0
    std::optional<double> phaseDegrees;  // arg H, in (-180, 180]; none where H is 0
    std::optional<double> groupDelay;    // -d(arg H)/dω in seconds; none where H is 0
};

// Magnitude, phase and group delay at `frequency` (above 0). The group delay
// is analytic: the derivative of H by s = jω is carried through the ladder
// with H itself, and -d(arg H)/dω = -Re(H'(s) / H(s)). The arithmetic keeps
// a binary exponent of its own beside each number, so that no frequency and
// no value of a part overflows it or makes a level underflow: the level is
// finite wherever H is not exactly 0 (-6170.6 dB for an R-C lowpass of
// 0.5 Hz at 1.7e308 Hz).
ResponsePoint EvaluateResponse(const FilterCircuit& circuit, double frequency);

// The level alone: EvaluateResponse(circuit, frequency).magnitudeDb.
double LevelDb(const FilterCircuit& circuit, double frequency);

// d ln|H| / dω at `frequency`: above 0 where |H| rises with the frequency,
// below 0 where it falls; 0 at a peak. Analytic, like the group delay, so
// its sign stays right closer to a flat peak than |H| itself can tell.
double MagnitudeSlope(const FilterCircuit& circuit, double frequency);

// |H| as the frequency goes to 0 (`infinite` false) or to infinity, where an
// inductor is a wire or open and a capacitor open or a wire. NaN where the
// limit has no value (an open output that nothing feeds).
double LimitGain(const FilterCircuit& circuit, bool infinite);
