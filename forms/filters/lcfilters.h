// L-C highpass and lowpass sections, forms 157 to 160 and 168 to 171, and
// their formulas as plain functions.
//
// A section sits between a source and a load of the same impedance Z. L in
// henries, C in farads, f (the border frequency) in hertz, Z in ohms; no
// scale factor is applied. A highpass form and its lowpass twin run the same
// function and write the same controls.
#pragma once

#include "framework/calcform.h"

// The four quantities of a section: the two given ones as passed in, the two
// computed ones from the steps, in the order the steps run.
struct LcSection {
    double L;
    double C;
    double f;
    double Z;
};

// 157, 168: f = 1 / (sqrt(L × C) × CALC_TWO_PI), then Z = sqrt(L / C).
LcSection LcSectionFromInductanceAndCapacitance(double L, double C);
// 158, 170: C = ((1 / f) × CALC_ONE_OVER_TWO_PI)² / L, then Z = sqrt(L / C).
LcSection LcSectionFromInductanceAndFrequency(double L, double f);
// 159, 169: L = ((1 / f) × CALC_ONE_OVER_TWO_PI)² / C, then Z = sqrt(L / C).
LcSection LcSectionFromCapacitanceAndFrequency(double C, double f);
// 160, 171: C = 1 / ((Z × f) × CALC_TWO_PI), then L = Z / (f × CALC_TWO_PI).
LcSection LcSectionFromImpedanceAndFrequency(double Z, double f);

// The four fields every L-C section form holds, bound to their controls;
// each form computes two of them from the other two.
class CLcSectionForm : public CCalcForm {
public:
    CString m_strInductance, m_strCapacitance, m_strFrequency, m_strImpedance;

protected:
    explicit CLcSectionForm(UINT nIDTemplate) : CCalcForm(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

// The four calculations, each shared by a highpass and its lowpass twin.
// The forms below differ only in their template.
class CLcSectionFromLcForm : public CLcSectionForm {
protected:
    using CLcSectionForm::CLcSectionForm;
    void Calculate() override;
};

class CLcSectionFromLfForm : public CLcSectionForm {
protected:
    using CLcSectionForm::CLcSectionForm;
    void Calculate() override;
};

class CLcSectionFromCfForm : public CLcSectionForm {
protected:
    using CLcSectionForm::CLcSectionForm;
    void Calculate() override;
};

class CLcSectionFromZfForm : public CLcSectionForm {
protected:
    using CLcSectionForm::CLcSectionForm;
    void Calculate() override;
};

// 157 to 160: "Calculate L - C highpass".
class CLcHighpassFromLcForm final : public CLcSectionFromLcForm {
public:
    CLcHighpassFromLcForm() : CLcSectionFromLcForm(157) {}
};
class CLcHighpassFromLfForm final : public CLcSectionFromLfForm {
public:
    CLcHighpassFromLfForm() : CLcSectionFromLfForm(158) {}
};
class CLcHighpassFromCfForm final : public CLcSectionFromCfForm {
public:
    CLcHighpassFromCfForm() : CLcSectionFromCfForm(159) {}
};
class CLcHighpassFromZfForm final : public CLcSectionFromZfForm {
public:
    CLcHighpassFromZfForm() : CLcSectionFromZfForm(160) {}
};

// 168 to 171: "Calculate L - C lowpass". 169 starts from C and f, 170 from L
// and f: the other way round from the highpasses.
class CLcLowpassFromLcForm final : public CLcSectionFromLcForm {
public:
    CLcLowpassFromLcForm() : CLcSectionFromLcForm(168) {}
};
class CLcLowpassFromCfForm final : public CLcSectionFromCfForm {
public:
    CLcLowpassFromCfForm() : CLcSectionFromCfForm(169) {}
};
class CLcLowpassFromLfForm final : public CLcSectionFromLfForm {
public:
    CLcLowpassFromLfForm() : CLcSectionFromLfForm(170) {}
};
class CLcLowpassFromZfForm final : public CLcSectionFromZfForm {
public:
    CLcLowpassFromZfForm() : CLcSectionFromZfForm(171) {}
};
