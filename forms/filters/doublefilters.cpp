/*
 * Sizes the parts of highpass and lowpass doublefilters from two frequencies and the output
 * resistance. Both calculations derive an impedance Z and a factor m from the frequency ratio,
 * then scale base values for L and C by m. Calculate warns when the frequencies are in the wrong
 * order, but still computes and writes every output.
 */
#include "forms/filters/doublefilters.h"

#include "framework/calcmath.h"
#include "framework/fieldtext.h"

#include <cmath>

// ---------------------------------------------------------------------------
// Formulas

namespace {

// The impedance of both doublefilters, from the resistance at the output.
double DoublefilterImpedance(double R) { return R * 1.25; }

}  // namespace

bool HighpassDoublefilterWarns(double f1, double fb) { return f1 > fb; }

HighpassDoublefilter HighpassDoublefilterValues(double f1, double fb, double R) {
    const double Z = DoublefilterImpedance(R);
    // m lies between 0 and 1 while f1 is below fb. With f1 = 600 and fb = 1000, m is sqrt(1 −
    // 0.36) = 0.8, so L1 is 0.8 / 0.36, about 2.22 times L0, and q is 1.25.
    const double m = std::sqrt(1.0 - Pow(f1 / fb, 2.0));
    const double L0 = Z / (fb * CALC_TWO_PI);
    const double L1 = (m / (1.0 - Pow(m, 2.0))) * L0;
    const double q = 1.0 / m;
    const double L2 = L0 * q;
    const double C0 = 1.0 / ((Z * fb) * CALC_TWO_PI);
    const double C = C0 * q;
    // The values fill the struct in its declaration order. All are double, so a swapped pair would
    // still compile.
    return {Z, L1, L2, C};
}

bool LowpassDoublefilterWarns(double f1, double fb) { return f1 < fb; }

LowpassDoublefilter LowpassDoublefilterValues(double f1, double fb, double R) {
    const double Z = DoublefilterImpedance(R);
    // The ratio is the inverse of the highpass one, since f1 lies above fb here. With fb = 1000
    // and f1 = 1250, m is sqrt(1 − 0.64) = 0.6, so C1 is about 1.07 times C0 and C2 is 0.6 times
    // C0.
    const double m = std::sqrt(1.0 - Pow(fb / f1, 2.0));
    const double C0 = 1.0 / ((Z * fb) * CALC_TWO_PI);
    const double C1 = ((1.0 - Pow(m, 2.0)) / m) * C0;
    const double L = (Z / (fb * CALC_TWO_PI)) * m;
    const double C2 = m * C0;
    return {Z, C1, L, C2};
}

// ---------------------------------------------------------------------------
// Forms

void CDoublefilterForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FREQUENCY1, m_strFrequency1);
    DDX_Text(pDX, IDC_BORDER_FREQUENCY, m_strBorderFrequency);
    DDX_Text(pDX, IDC_RESISTANCE, m_strResistance);
    DDX_Text(pDX, IDC_DOUBLEFILTER_IMPEDANCE, m_strImpedance);
}

void CHighpassDoublefilterForm::DoDataExchange(CDataExchange* pDX) {
    // The shared base moves the three inputs and Z, so only the highpass parts follow here.
    CDoublefilterForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INDUCTANCE1, m_strInductance1);
    DDX_Text(pDX, IDC_INDUCTANCE2, m_strInductance2);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
}

void CHighpassDoublefilterForm::Calculate() {
    const double f1 = TextToNumber(m_strFrequency1);
    const double fb = TextToNumber(m_strBorderFrequency);
    const double R = TextToNumber(m_strResistance);
    if (HighpassDoublefilterWarns(f1, fb)) {
        Warn("Frequency 1 must be < Borderfrequency");
    }
    // No return follows the warning. Z depends on R alone, so it stays a usable number even when m
    // is NaN.
    const HighpassDoublefilter filter = HighpassDoublefilterValues(f1, fb, R);
    SetNumberText(m_strInductance1, filter.L1);
    SetNumberText(m_strInductance2, filter.L2);
    SetNumberText(m_strCapacitance, filter.C);
    SetNumberText(m_strImpedance, filter.Z);
}

void CLowpassDoublefilterForm::DoDataExchange(CDataExchange* pDX) {
    CDoublefilterForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
    DDX_Text(pDX, IDC_CAPACITANCE1, m_strCapacitance1);
    DDX_Text(pDX, IDC_CAPACITANCE2_ALT, m_strCapacitance2);
}

void CLowpassDoublefilterForm::Calculate() {
    const double f1 = TextToNumber(m_strFrequency1);
    const double fb = TextToNumber(m_strBorderFrequency);
    const double R = TextToNumber(m_strResistance);
    if (LowpassDoublefilterWarns(f1, fb)) {
        Warn("Frequency 1 must be > Borderfrequency");
    }
    const LowpassDoublefilter filter = LowpassDoublefilterValues(f1, fb, R);
    SetNumberText(m_strInductance, filter.L);
    SetNumberText(m_strCapacitance2, filter.C2);
    SetNumberText(m_strCapacitance1, filter.C1);
    SetNumberText(m_strImpedance, filter.Z);
}
