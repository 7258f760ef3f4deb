// L-C bandfilter forms 179 to 183 and L-C bandpass forms 189 to 193, and
// their formulas as plain functions.
//
// Both sections hold two pairs that resonate at the centre frequency: a pair
// in parallel (Lp ∥ Cp) and a pair in series (Ls + Cs). The bandfilter has
// its parallel pair in the series arm (L1 ∥ C1) and its series pair in the
// shunt arm (L2 + C2); the bandpass has them the other way round (L1 + C1 in
// the series arm, L2 ∥ C2 in the shunt arm). The formulas are written for the
// pairs, so both families run the same functions and a bandpass form gives
// its bandfilter sister's results with L1 and L2, and C1 and C2, exchanged:
//
//   given         bandfilter form   bandpass form   function
//   fc, fl, Z     179               189             LcBandFromCenter
//   Lp            180 (L1)          191 (L2)        LcBandFromParallelInductor
//   Ls            181 (L2)          190 (L1)        LcBandFromSeriesInductor
//   Cp            182 (C1)          193 (C2)        LcBandFromParallelCapacitor
//   Cs            183 (C2)          192 (C1)        LcBandFromSeriesCapacitor
//
// The relations, with 2π the program's CALC_TWO_PI:
//   fc × fc = fl × fu,            B = fu - fl,
//   Lp = B × Z / (2π × fl × fu),  Cp = 1 / (2π × B × Z),
//   Ls = Z / (2π × B),            Cs = B / (2π × fl × fu × Z).
// Units are those of the labels (Hz, ohms, H, F); no scale factor anywhere.
#pragma once

#include "framework/calcform.h"

// The quantities of a section; each function sets all of them, the given
// ones as they were given. fl is always given and not repeated here.
struct LcBandSection {
    double fc, fu, B, Z;
    double Lp, Cp;  // the pair in parallel
    double Ls, Cs;  // the pair in series
};

// From centre and lower border frequency and the impedance.
LcBandSection LcBandFromCenter(double fc, double fl, double Z);
// From the two border frequencies and one element.
LcBandSection LcBandFromParallelInductor(double fu, double fl, double Lp);
LcBandSection LcBandFromSeriesInductor(double fu, double fl, double Ls);
LcBandSection LcBandFromParallelCapacitor(double fu, double fl, double Cp);
LcBandSection LcBandFromSeriesCapacitor(double fu, double fl, double Cs);

// The warnings of the forms given fc and fl, and of the forms given fu and fl.
extern const char* const kLowerNotBelowCenterWarning;
extern const char* const kLowerNotBelowUpperWarning;

// The controls of L1, L2, C1 and C2. Forms 183 and 193 use other ids for
// three of them than their sisters do.
struct LcElementControls {
    int L1, L2, C1, C2;
};
inline constexpr LcElementControls kLcElementControls = {IDC_INDUCTANCE1, IDC_INDUCTANCE2,
                                                         IDC_CAPACITANCE1, IDC_CAPACITANCE2};
inline constexpr LcElementControls kLcElementControlsGivenC2 = {
    IDC_INDUCTANCE1, IDC_INDUCTANCE2_ALT, IDC_CAPACITANCE1_ALT, IDC_CAPACITANCE2_ALT};

// The nine fields every L-C band form holds, bound to their controls.
class CLcBandForm : public CCalcForm {
public:
    CString m_strBandwidth, m_strCapacitance1, m_strCapacitance2, m_strCenterFrequency,
        m_strLowerBorder, m_strUpperBorder, m_strInductance1, m_strInductance2, m_strImpedance;

protected:
    CLcBandForm(UINT nIDTemplate, const LcElementControls& elements)
        : CCalcForm(nIDTemplate), m_elements(elements) {}
    void DoDataExchange(CDataExchange* pDX) override;

private:
    LcElementControls m_elements;
};

// 179 to 183: the bandfilter.
class CLcBandfilterFromCenterForm : public CLcBandForm {
public:
    CLcBandfilterFromCenterForm() : CLcBandForm(179, kLcElementControls) {}

protected:
    void Calculate() override;
};

class CLcBandfilterFromL1Form : public CLcBandForm {
public:
    CLcBandfilterFromL1Form() : CLcBandForm(180, kLcElementControls) {}

protected:
    void Calculate() override;
};

class CLcBandfilterFromL2Form : public CLcBandForm {
public:
    CLcBandfilterFromL2Form() : CLcBandForm(181, kLcElementControls) {}

protected:
    void Calculate() override;
};

class CLcBandfilterFromC1Form : public CLcBandForm {
public:
    CLcBandfilterFromC1Form() : CLcBandForm(182, kLcElementControls) {}

protected:
    void Calculate() override;
};

class CLcBandfilterFromC2Form : public CLcBandForm {
public:
    CLcBandfilterFromC2Form() : CLcBandForm(183, kLcElementControlsGivenC2) {}

protected:
    void Calculate() override;
};

// 189 to 193: the bandpass.
class CLcBandpassFromCenterForm : public CLcBandForm {
public:
    CLcBandpassFromCenterForm() : CLcBandForm(189, kLcElementControls) {}

protected:
    void Calculate() override;
};

class CLcBandpassFromL1Form : public CLcBandForm {
public:
    CLcBandpassFromL1Form() : CLcBandForm(190, kLcElementControls) {}

protected:
    void Calculate() override;
};

class CLcBandpassFromL2Form : public CLcBandForm {
public:
    CLcBandpassFromL2Form() : CLcBandForm(191, kLcElementControls) {}

protected:
    void Calculate() override;
};

class CLcBandpassFromC1Form : public CLcBandForm {
public:
    CLcBandpassFromC1Form() : CLcBandForm(192, kLcElementControls) {}

protected:
    void Calculate() override;
};

class CLcBandpassFromC2Form : public CLcBandForm {
public:
    CLcBandpassFromC2Form() : CLcBandForm(193, kLcElementControlsGivenC2) {}

protected:
    void Calculate() override;
};
