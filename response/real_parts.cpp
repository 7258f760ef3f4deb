/*
 * Works on a copy of a form's circuit: inductor and capacitor losses are set from their values at
 * one reference frequency, and given terminations are stored beside the form's Z.
 */
#include "response/real_parts.h"

#include "res/resource.h"

#include <cmath>
#include <limits>
#include <numbers>

double LossReferenceFrequency(const FormCircuit& form) {
    for (const MarkedFrequency& mark : form.marks) {
        if (mark.controlId == IDC_CENTER_FREQUENCY || mark.controlId == IDC_FREQUENCY1)
            return mark.frequency;
    }
    if (form.marks.empty()) return std::numeric_limits<double>::quiet_NaN();
    // Marks are sorted lowest first, so the front one is the lowest frequency.
    return form.marks.front().frequency;
}

FilterCircuit WithRealParts(const FilterCircuit& circuit, double reference, const RealParts& real) {
    FilterCircuit result = circuit;
    const double omega = 2 * std::numbers::pi * reference;
    for (CircuitArm& arm : result.arms) {
        for (CircuitElement& element : arm.elements) {
            if (element.kind == ElementKind::Inductor && real.inductorQ) {
                // For 1 mH at 1000 Hz with a Q of 50: 6.283 ohms / 50 = 0.126 ohms.
                element.seriesResistance = omega * element.value / *real.inductorQ;
            } else if (element.kind == ElementKind::Capacitor && real.capacitorLossTangent) {
                element.seriesResistance = *real.capacitorLossTangent / (omega * element.value);
            }
        }
    }
    // This tests presence, not value, so a source of 0 is set too.
    if (real.source) result.sourceResistance = *real.source;
    if (real.load) result.loadResistance = *real.load;
    return result;
}
