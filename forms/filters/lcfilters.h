// L-C highpass and lowpass sections, forms 157 to 160 and 168 to 171, and
// their formulas as plain functions.
//
// A section sits between a source and a load of the same impedance Z. L in
// henries, C in farads, f (the border frequency) in hertz, Z in ohms; no
// scale factor is applied. A highpass form and its lowpass twin run the same
// function and write the same controls.
#pragma once

#include "calcform.h"

// The four quantities of a section: the two given ones as passed in, the two
// computed ones from the steps, in the order the steps run.
struct LCSection {
    double L;
    double C;
    double f;
    double Z;
};

// 157, 168: f = 1 / (sqrt(L × C) × CALC_TWO_PI), then Z = sqrt(L / C).
LCSection LCSectionFromInductanceAndCapacitance(double L, double C);
// 158, 170: C = ((1 / f) × CALC_ONE_OVER_TWO_PI)² / L, then Z = sqrt(L / C).
LCSection LCSectionFromInductanceAndFrequency(double L, double f);
// 159, 169: L = ((1 / f) × CALC_ONE_OVER_TWO_PI)² / C, then Z = sqrt(L / C).
LCSection LCSectionFromCapacitanceAndFrequency(double C, double f);
// 160, 171: C = 1 / ((Z × f) × CALC_TWO_PI), then L = Z / (f × CALC_TWO_PI).
LCSection LCSectionFromImpedanceAndFrequency(double Z, double f);

// The four fields every L-C section form holds, bound to their controls;
// each form computes two of them from the other two.
class CLCSectionForm : public CCalcForm {
public:
    CString m_strInductance, m_strCapacitance, m_strFrequency, m_strImpedance;

protected:
    explicit CLCSectionForm(UINT nIDTemplate) : CCalcForm(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

// The four calculations, each shared by a highpass and its lowpass twin.
// The forms below differ only in their template.
class CLCSectionFromLCForm : public CLCSectionForm {
protected:
    using CLCSectionForm::CLCSectionForm;
    void Calculate() override;
};

class CLCSectionFromLfForm : public CLCSectionForm {
protected:
    using CLCSectionForm::CLCSectionForm;
    void Calculate() override;
};

class CLCSectionFromCfForm : public CLCSectionForm {
protected:
    using CLCSectionForm::CLCSectionForm;
    void Calculate() override;
};

class CLCSectionFromZfForm : public CLCSectionForm {
protected:
    using CLCSectionForm::CLCSectionForm;
    void Calculate() override;
};

// 157 to 160: "Calculate L - C highpass".
class CLCHighpassFromLCForm final : public CLCSectionFromLCForm {
public:
    CLCHighpassFromLCForm() : CLCSectionFromLCForm(157) {}
};
class CLCHighpassFromLfForm final : public CLCSectionFromLfForm {
public:
    CLCHighpassFromLfForm() : CLCSectionFromLfForm(158) {}
};
class CLCHighpassFromCfForm final : public CLCSectionFromCfForm {
public:
    CLCHighpassFromCfForm() : CLCSectionFromCfForm(159) {}
};
class CLCHighpassFromZfForm final : public CLCSectionFromZfForm {
public:
    CLCHighpassFromZfForm() : CLCSectionFromZfForm(160) {}
};

// 168 to 171: "Calculate L - C lowpass". 169 starts from C and f, 170 from L
// and f: the other way round from the highpasses.
class CLCLowpassFromLCForm final : public CLCSectionFromLCForm {
public:
    CLCLowpassFromLCForm() : CLCSectionFromLCForm(168) {}
};
class CLCLowpassFromCfForm final : public CLCSectionFromCfForm {
public:
    CLCLowpassFromCfForm() : CLCSectionFromCfForm(169) {}
};
class CLCLowpassFromLfForm final : public CLCSectionFromLfForm {
public:
    CLCLowpassFromLfForm() : CLCSectionFromLfForm(170) {}
};
class CLCLowpassFromZfForm final : public CLCSectionFromZfForm {
public:
    CLCLowpassFromZfForm() : CLCSectionFromZfForm(171) {}
};
