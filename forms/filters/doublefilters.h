// L-C doublefilters, forms 167 (highpass) and 178 (lowpass), and their
// formulas as plain functions.
//
// f1 is Frequency 1, at the foot of the steep edge; fb the border frequency
// at the edge of the pass band; R the resistance at the output. Frequencies
// in hertz, R and Z in ohms, L in henries, C in farads; no scale factor.
#pragma once

#include "framework/calcform.h"

struct HighpassDoublefilter {
    double Z;
    double L1;  // upper branch of the series parallel pair
    double L2;  // shunt inductor
    double C;   // lower branch of the series parallel pair
};

struct LowpassDoublefilter {
    double Z;
    double C1;  // lower branch of the series parallel pair
    double L;   // upper branch of the series parallel pair
    double C2;  // shunt capacitor
};

// 167: warns when f1 > fb (strictly).
bool HighpassDoublefilterWarns(double f1, double fb);
// 167: Z = R × 1.25, m = sqrt(1 − (f1 / fb)²), L0 = Z / (fb × CALC_TWO_PI),
// L1 = (m / (1 − m²)) × L0, q = 1 / m, L2 = L0 × q, C = C0 × q with
// C0 = 1 / ((Z × fb) × CALC_TWO_PI). f1 above fb makes m and the elements
// not a number.
HighpassDoublefilter HighpassDoublefilterValues(double f1, double fb, double R);

// 178: warns when f1 < fb (strictly).
bool LowpassDoublefilterWarns(double f1, double fb);
// 178: Z = R × 1.25, m = sqrt(1 − (fb / f1)²), C0 = 1 / ((Z × fb) ×
// CALC_TWO_PI), C1 = ((1 − m²) / m) × C0, L = (Z / (fb × CALC_TWO_PI)) × m,
// C2 = m × C0. f1 below fb makes m and the elements not a number.
LowpassDoublefilter LowpassDoublefilterValues(double f1, double fb, double R);

// What both doublefilter forms hold on the same controls: the three inputs
// and the impedance.
class CDoublefilterForm : public CCalcForm {
public:
    CString m_strFrequency1, m_strBorderFrequency, m_strResistance, m_strImpedance;

protected:
    explicit CDoublefilterForm(UINT nIDTemplate) : CCalcForm(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

// 167 "Calculate L - C highpass doublefilter".
class CHighpassDoublefilterForm : public CDoublefilterForm {
public:
    CHighpassDoublefilterForm() : CDoublefilterForm(167) {}
    CString m_strInductance1, m_strInductance2, m_strCapacitance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

// 178 "Calculate L - C lowpass doublefilter". Control 1045 holds C2 here,
// where form 167 has L2.
class CLowpassDoublefilterForm : public CDoublefilterForm {
public:
    CLowpassDoublefilterForm() : CDoublefilterForm(178) {}
    CString m_strInductance, m_strCapacitance1, m_strCapacitance2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};
