// First-order R-C and L-R highpasses and lowpasses, forms 161 to 166 and 172
// to 177, and their formulas as plain functions.
//
// R in ohms, C in farads, L in henries, f (the border frequency) in hertz;
// no scale factor is applied. A highpass form and its lowpass twin run the
// same function and write the same control.
#pragma once

#include "framework/calcform.h"

// 161, 172: f = 1 / ((C × R) × CALC_TWO_PI).
double RcFilterFrequency(double R, double C);
// 162, 173: C = (1 / f) / (R × CALC_TWO_PI).
double RcFilterCapacitance(double R, double f);
// 163, 174: R = (1 / f) / (C × CALC_TWO_PI).
double RcFilterResistance(double C, double f);
// 164, 175: f = R / (L × CALC_TWO_PI).
double LrFilterFrequency(double R, double L);
// 165, 177: R = (L × f) × CALC_TWO_PI.
double LrFilterResistance(double L, double f);
// 166, 176: L = R / (f × CALC_TWO_PI).
double LrFilterInductance(double R, double f);

// The three fields of every R-C filter form and of every L-R filter form,
// bound to their controls; each form computes one of them from the other two.
class CRcFilterForm : public CCalcForm {
public:
    CString m_strResistance, m_strCapacitance, m_strFrequency;

protected:
    explicit CRcFilterForm(UINT nIDTemplate) : CCalcForm(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

class CLrFilterForm : public CCalcForm {
public:
    CString m_strResistance, m_strInductance, m_strFrequency;

protected:
    explicit CLrFilterForm(UINT nIDTemplate) : CCalcForm(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

// The six calculations, each shared by a highpass and its lowpass twin.
// The forms below differ only in their template.
class CRcFilterFrequencyForm : public CRcFilterForm {
protected:
    using CRcFilterForm::CRcFilterForm;
    void Calculate() override;
};

class CRcFilterCapacitanceForm : public CRcFilterForm {
protected:
    using CRcFilterForm::CRcFilterForm;
    void Calculate() override;
};

class CRcFilterResistanceForm : public CRcFilterForm {
protected:
    using CRcFilterForm::CRcFilterForm;
    void Calculate() override;
};

class CLrFilterFrequencyForm : public CLrFilterForm {
protected:
    using CLrFilterForm::CLrFilterForm;
    void Calculate() override;
};

class CLrFilterResistanceForm : public CLrFilterForm {
protected:
    using CLrFilterForm::CLrFilterForm;
    void Calculate() override;
};

class CLrFilterInductanceForm : public CLrFilterForm {
protected:
    using CLrFilterForm::CLrFilterForm;
    void Calculate() override;
};

// 161 to 163: "Calculate R - C highpass".
class CRcHighpassFrequencyForm final : public CRcFilterFrequencyForm {
public:
    CRcHighpassFrequencyForm() : CRcFilterFrequencyForm(161) {}
};
class CRcHighpassCapacitanceForm final : public CRcFilterCapacitanceForm {
public:
    CRcHighpassCapacitanceForm() : CRcFilterCapacitanceForm(162) {}
};
class CRcHighpassResistanceForm final : public CRcFilterResistanceForm {
public:
    CRcHighpassResistanceForm() : CRcFilterResistanceForm(163) {}
};

// 164 to 166: "Calculate L - R highpass".
class CLrHighpassFrequencyForm final : public CLrFilterFrequencyForm {
public:
    CLrHighpassFrequencyForm() : CLrFilterFrequencyForm(164) {}
};
class CLrHighpassResistanceForm final : public CLrFilterResistanceForm {
public:
    CLrHighpassResistanceForm() : CLrFilterResistanceForm(165) {}
};
class CLrHighpassInductanceForm final : public CLrFilterInductanceForm {
public:
    CLrHighpassInductanceForm() : CLrFilterInductanceForm(166) {}
};

// 172 to 174: "Calculate R - C lowpass".
class CRcLowpassFrequencyForm final : public CRcFilterFrequencyForm {
public:
    CRcLowpassFrequencyForm() : CRcFilterFrequencyForm(172) {}
};
class CRcLowpassCapacitanceForm final : public CRcFilterCapacitanceForm {
public:
    CRcLowpassCapacitanceForm() : CRcFilterCapacitanceForm(173) {}
};
class CRcLowpassResistanceForm final : public CRcFilterResistanceForm {
public:
    CRcLowpassResistanceForm() : CRcFilterResistanceForm(174) {}
};

// 175 to 177: "Calculate L - R lowpass" (177: "Calculate R - L lowpass").
// 176 computes L and 177 computes R: the other way round from the highpasses.
class CLrLowpassFrequencyForm final : public CLrFilterFrequencyForm {
public:
    CLrLowpassFrequencyForm() : CLrFilterFrequencyForm(175) {}
};
class CLrLowpassInductanceForm final : public CLrFilterInductanceForm {
public:
    CLrLowpassInductanceForm() : CLrFilterInductanceForm(176) {}
};
class CLrLowpassResistanceForm final : public CLrFilterResistanceForm {
public:
    CLrLowpassResistanceForm() : CLrFilterResistanceForm(177) {}
};
