#include "rcfilters.h"

#include "fieldtext.h"

// ---------------------------------------------------------------------------
// Formulas

double RCFilterFrequency(double R, double C) { return 1.0 / ((C * R) * CALC_TWO_PI); }

double RCFilterCapacitance(double R, double f) { return (1.0 / f) / (R * CALC_TWO_PI); }

double RCFilterResistance(double C, double f) { return (1.0 / f) / (C * CALC_TWO_PI); }

double LRFilterFrequency(double R, double L) { return R / (L * CALC_TWO_PI); }

double LRFilterResistance(double L, double f) { return (L * f) * CALC_TWO_PI; }

double LRFilterInductance(double R, double f) { return R / (f * CALC_TWO_PI); }

// ---------------------------------------------------------------------------
// Forms

void CRCFilterForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RESISTANCE, m_strResistance);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
    DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
}

void CLRFilterForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RESISTANCE, m_strResistance);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
    DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
}

void CRCFilterFrequencyForm::Calculate() {
    m_strFrequency = NumberToText(
        RCFilterFrequency(TextToNumber(m_strResistance), TextToNumber(m_strCapacitance)));
}

void CRCFilterCapacitanceForm::Calculate() {
    m_strCapacitance = NumberToText(
        RCFilterCapacitance(TextToNumber(m_strResistance), TextToNumber(m_strFrequency)));
}

void CRCFilterResistanceForm::Calculate() {
    m_strResistance = NumberToText(
        RCFilterResistance(TextToNumber(m_strCapacitance), TextToNumber(m_strFrequency)));
}

void CLRFilterFrequencyForm::Calculate() {
    m_strFrequency = NumberToText(
        LRFilterFrequency(TextToNumber(m_strResistance), TextToNumber(m_strInductance)));
}

void CLRFilterResistanceForm::Calculate() {
    m_strResistance = NumberToText(
        LRFilterResistance(TextToNumber(m_strInductance), TextToNumber(m_strFrequency)));
}

void CLRFilterInductanceForm::Calculate() {
    m_strInductance = NumberToText(
        LRFilterInductance(TextToNumber(m_strResistance), TextToNumber(m_strFrequency)));
}
