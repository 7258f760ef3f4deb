/*
 * Computes the centre frequency of an R-C band section, or the one resistor or capacitor that
 * gives a wanted centre frequency. Each Calculate parses four of the five text members, calls one
 * formula function and overwrites the fifth. The functions keep no state, and the forms share one
 * DoDataExchange, which must load the members before Calculate and show them after it.
 */
#include "forms/bands/rc_bands.h"

#include "framework/calcmath.h"
#include "framework/fieldtext.h"

#include <cmath>

// ---------------------------------------------------------------------------
// Formulas

double RcBandCenterFrequency(double R1, double R2, double C1, double C2) {
    // Example: two resistors of 10000 ohms and two capacitors of 10 nF give a product of 1e-8, a
    // root of 1e-4 and fc of about 1592 Hz. A zero element makes the result infinite, a negative
    // product makes it NaN.
    return 1.0 / (std::sqrt(((C2 * C1) * R2) * R1) * CALC_TWO_PI);
}

// Squares 1 / (2π × fc) and divides by the other three elements. For 1592 Hz, 10000 ohms twice and
// 10 nF this is 1e-8 / 1, so 10 nF again.
double RcBandCapacitance2(double fc, double R1, double R2, double C1) {
    return Pow((1.0 / fc) * CALC_ONE_OVER_TWO_PI, 2.0) / ((C1 * R2) * R1);
}

double RcBandCapacitance1(double fc, double R1, double R2, double C2) {
    return Pow((1.0 / fc) * CALC_ONE_OVER_TWO_PI, 2.0) / ((C2 * R2) * R1);
}

// Dividing by two capacitors and one resistor leaves ohms: 1e-8 / 1e-12 is 10000 in the same
// example.
double RcBandResistance1(double fc, double R2, double C1, double C2) {
    return Pow((1.0 / fc) * CALC_ONE_OVER_TWO_PI, 2.0) / ((C2 * R2) * C1);
}

double RcBandResistance2(double fc, double R1, double C1, double C2) {
    return Pow((1.0 / fc) * CALC_ONE_OVER_TWO_PI, 2.0) / ((C2 * R1) * C1);
}

// ---------------------------------------------------------------------------
// Forms

void CRcBandForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CAPACITANCE1, m_strCapacitance1);
    // C2 is bound to the ALT id while C1 keeps the plain one, so the dialogs of both families must
    // use this pair.
    DDX_Text(pDX, IDC_CAPACITANCE2_ALT, m_strCapacitance2);
    DDX_Text(pDX, IDC_CENTER_FREQUENCY, m_strCenterFrequency);
    DDX_Text(pDX, IDC_RESISTANCE1, m_strResistance1);
    DDX_Text(pDX, IDC_RESISTANCE2, m_strResistance2);
}

// Reads the members, not the controls, and leaves the four inputs untouched.
void CRcBandFrequencyForm::Calculate() {
    SetNumberText(
        m_strCenterFrequency,
        RcBandCenterFrequency(TextToNumber(m_strResistance1), TextToNumber(m_strResistance2),
                              TextToNumber(m_strCapacitance1), TextToNumber(m_strCapacitance2)));
}

void CRcBandCapacitance2Form::Calculate() {
    SetNumberText(
        m_strCapacitance2,
        RcBandCapacitance2(TextToNumber(m_strCenterFrequency), TextToNumber(m_strResistance1),
                           TextToNumber(m_strResistance2), TextToNumber(m_strCapacitance1)));
}

void CRcBandCapacitance1Form::Calculate() {
    SetNumberText(
        m_strCapacitance1,
        RcBandCapacitance1(TextToNumber(m_strCenterFrequency), TextToNumber(m_strResistance1),
                           TextToNumber(m_strResistance2), TextToNumber(m_strCapacitance2)));
}

void CRcBandResistance1Form::Calculate() {
    SetNumberText(
        m_strResistance1,
        RcBandResistance1(TextToNumber(m_strCenterFrequency), TextToNumber(m_strResistance2),
                          TextToNumber(m_strCapacitance1), TextToNumber(m_strCapacitance2)));
}

void CRcBandResistance2Form::Calculate() {
    SetNumberText(
        m_strResistance2,
        RcBandResistance2(TextToNumber(m_strCenterFrequency), TextToNumber(m_strResistance1),
                          TextToNumber(m_strCapacitance1), TextToNumber(m_strCapacitance2)));
}
