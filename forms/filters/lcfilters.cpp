#include "lcfilters.h"

#include "calcmath.h"
#include "fieldtext.h"

#include <cmath>

// ---------------------------------------------------------------------------
// Formulas

LCSection LCSectionFromInductanceAndCapacitance(double L, double C) {
    const double f = 1.0 / (std::sqrt(L * C) * CALC_TWO_PI);
    const double Z = std::sqrt(L / C);
    return {L, C, f, Z};
}

LCSection LCSectionFromInductanceAndFrequency(double L, double f) {
    const double C = Pow((1.0 / f) * CALC_ONE_OVER_TWO_PI, 2.0) / L;
    const double Z = std::sqrt(L / C);
    return {L, C, f, Z};
}

LCSection LCSectionFromCapacitanceAndFrequency(double C, double f) {
    const double L = Pow((1.0 / f) * CALC_ONE_OVER_TWO_PI, 2.0) / C;
    const double Z = std::sqrt(L / C);
    return {L, C, f, Z};
}

LCSection LCSectionFromImpedanceAndFrequency(double Z, double f) {
    const double C = 1.0 / ((Z * f) * CALC_TWO_PI);
    const double L = Z / (f * CALC_TWO_PI);
    return {L, C, f, Z};
}

// ---------------------------------------------------------------------------
// Forms

void CLCSectionForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
    DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
    DDX_Text(pDX, IDC_IMPEDANCE, m_strImpedance);
}

void CLCSectionFromLCForm::Calculate() {
    const LCSection section = LCSectionFromInductanceAndCapacitance(
        TextToNumber(m_strInductance), TextToNumber(m_strCapacitance));
    m_strImpedance = NumberToText(section.Z);
    m_strFrequency = NumberToText(section.f);
}

void CLCSectionFromLfForm::Calculate() {
    const LCSection section = LCSectionFromInductanceAndFrequency(
        TextToNumber(m_strInductance), TextToNumber(m_strFrequency));
    m_strImpedance = NumberToText(section.Z);
    m_strCapacitance = NumberToText(section.C);
}

void CLCSectionFromCfForm::Calculate() {
    const LCSection section = LCSectionFromCapacitanceAndFrequency(
        TextToNumber(m_strCapacitance), TextToNumber(m_strFrequency));
    m_strImpedance = NumberToText(section.Z);
    m_strInductance = NumberToText(section.L);
}

void CLCSectionFromZfForm::Calculate() {
    const LCSection section = LCSectionFromImpedanceAndFrequency(
        TextToNumber(m_strImpedance), TextToNumber(m_strFrequency));
    m_strCapacitance = NumberToText(section.C);
    m_strInductance = NumberToText(section.L);
}
