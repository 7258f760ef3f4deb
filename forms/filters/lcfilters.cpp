/*
 * Computes an L-C section's missing two quantities from the two given ones. The four functions
 * rest on the same two relations, f = 1 / (2 pi × sqrt(L × C)) and Z = sqrt(L / C), solved for
 * different unknowns. Each Calculate reads two string members and writes the other two, leaving
 * the typed inputs as they were.
 */
#include "forms/filters/lcfilters.h"

#include "framework/calcmath.h"
#include "framework/fieldtext.h"

#include <cmath>

// ---------------------------------------------------------------------------
// Formulas

LcSection LcSectionFromInductanceAndCapacitance(double L, double C) {
    // With L = 4 and C = 1 the root is 2, so f is about 0.0796 and Z is 2.
    const double f = 1.0 / (std::sqrt(L * C) * CALC_TWO_PI);
    const double Z = std::sqrt(L / C);
    return {L, C, f, Z};
}

LcSection LcSectionFromInductanceAndFrequency(double L, double f) {
    // The square is L × C at the border frequency, so dividing by L leaves C. The next step needs
    // this C, which fixes the order.
    const double C = Pow((1.0 / f) * CALC_ONE_OVER_TWO_PI, 2.0) / L;
    const double Z = std::sqrt(L / C);
    return {L, C, f, Z};
}

LcSection LcSectionFromCapacitanceAndFrequency(double C, double f) {
    const double L = Pow((1.0 / f) * CALC_ONE_OVER_TWO_PI, 2.0) / C;
    const double Z = std::sqrt(L / C);
    return {L, C, f, Z};
}

LcSection LcSectionFromImpedanceAndFrequency(double Z, double f) {
    // Neither step needs the other's result, as both start from Z and f. Their quotient L / C
    // gives back Z².
    const double C = 1.0 / ((Z * f) * CALC_TWO_PI);
    const double L = Z / (f * CALC_TWO_PI);
    return {L, C, f, Z};
}

// ---------------------------------------------------------------------------
// Forms

void CLcSectionForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
    DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
    DDX_Text(pDX, IDC_IMPEDANCE, m_strImpedance);
}

void CLcSectionFromLcForm::Calculate() {
    const LcSection section = LcSectionFromInductanceAndCapacitance(TextToNumber(m_strInductance),
                                                                    TextToNumber(m_strCapacitance));
    // Only the computed pair is written; section.L and section.C merely repeat the inputs.
    SetNumberText(m_strImpedance, section.Z);
    SetNumberText(m_strFrequency, section.f);
}

void CLcSectionFromLfForm::Calculate() {
    const LcSection section = LcSectionFromInductanceAndFrequency(TextToNumber(m_strInductance),
                                                                  TextToNumber(m_strFrequency));
    SetNumberText(m_strImpedance, section.Z);
    SetNumberText(m_strCapacitance, section.C);
}

void CLcSectionFromCfForm::Calculate() {
    const LcSection section = LcSectionFromCapacitanceAndFrequency(TextToNumber(m_strCapacitance),
                                                                   TextToNumber(m_strFrequency));
    SetNumberText(m_strImpedance, section.Z);
    SetNumberText(m_strInductance, section.L);
}

void CLcSectionFromZfForm::Calculate() {
    const LcSection section = LcSectionFromImpedanceAndFrequency(TextToNumber(m_strImpedance),
                                                                 TextToNumber(m_strFrequency));
    SetNumberText(m_strCapacitance, section.C);
    SetNumberText(m_strInductance, section.L);
}
