/*
 * Solves the filter equations for one quantity from the other two. CCalcForm::OnCalculate loads
 * the control texts into the CString members through DoDataExchange, the form's Calculate converts
 * two of them and passes the numbers to a plain function, and the result goes back through the
 * same exchange. No input is tested here, so a zero divisor gives infinity or NaN under the masked
 * exceptions, and no warning.
 */
#include "forms/filters/rcfilters.h"

#include "framework/fieldtext.h"

// ---------------------------------------------------------------------------
// Formulas

double RcFilterFrequency(double R, double C) { return 1.0 / ((C * R) * CALC_TWO_PI); }

// With R = 1000, f = 1000 and CALC_TWO_PI taken as 6.2832: 0.001 / 6283.2 is about 1.59e-7 farads.
double RcFilterCapacitance(double R, double f) { return (1.0 / f) / (R * CALC_TWO_PI); }

double RcFilterResistance(double C, double f) { return (1.0 / f) / (C * CALC_TWO_PI); }

double LrFilterFrequency(double R, double L) { return R / (L * CALC_TWO_PI); }

double LrFilterResistance(double L, double f) { return (L * f) * CALC_TWO_PI; }

double LrFilterInductance(double R, double f) { return R / (f * CALC_TWO_PI); }

// ---------------------------------------------------------------------------
// Forms

void CRcFilterForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    // pDX sets the direction, so a field left out here would be neither read nor shown.
    DDX_Text(pDX, IDC_RESISTANCE, m_strResistance);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
    DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
}

void CLrFilterForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RESISTANCE, m_strResistance);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
    DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
}

void CRcFilterFrequencyForm::Calculate() {
    SetNumberText(m_strFrequency,
                  RcFilterFrequency(TextToNumber(m_strResistance), TextToNumber(m_strCapacitance)));
}

void CRcFilterCapacitanceForm::Calculate() {
    SetNumberText(m_strCapacitance,
                  RcFilterCapacitance(TextToNumber(m_strResistance), TextToNumber(m_strFrequency)));
}

void CRcFilterResistanceForm::Calculate() {
    SetNumberText(m_strResistance,
                  RcFilterResistance(TextToNumber(m_strCapacitance), TextToNumber(m_strFrequency)));
}

// Both parameters are doubles, so swapped arguments would compile and yield L / R in place of R /
// L.
void CLrFilterFrequencyForm::Calculate() {
    SetNumberText(m_strFrequency,
                  LrFilterFrequency(TextToNumber(m_strResistance), TextToNumber(m_strInductance)));
}

void CLrFilterResistanceForm::Calculate() {
    SetNumberText(m_strResistance,
                  LrFilterResistance(TextToNumber(m_strInductance), TextToNumber(m_strFrequency)));
}

void CLrFilterInductanceForm::Calculate() {
    SetNumberText(m_strInductance,
                  LrFilterInductance(TextToNumber(m_strResistance), TextToNumber(m_strFrequency)));
}
