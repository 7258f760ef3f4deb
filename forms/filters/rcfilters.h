// First-order R-C and L-R highpasses and lowpasses, forms 161 to 166 and 172
// to 177, and their formulas as plain functions.
//
// R in ohms, C in farads, L in henries, f (the border frequency) in hertz;
// no scale factor is applied. A highpass form and its lowpass twin run the
// same function and write the same control.
#pragma once

#include "calcform.h"

// 161, 172: f = 1 / ((C × R) × CALC_TWO_PI).
double RCFilterFrequency(double R, double C);
// 162, 173: C = (1 / f) / (R × CALC_TWO_PI).
double RCFilterCapacitance(double R, double f);
// 163, 174: R = (1 / f) / (C × CALC_TWO_PI).
double RCFilterResistance(double C, double f);
// 164, 175: f = R / (L × CALC_TWO_PI).
double LRFilterFrequency(double R, double L);
// 165, 177: R = (L × f) × CALC_TWO_PI.
double LRFilterResistance(double L, double f);
// 166, 176: L = R / (f × CALC_TWO_PI).
double LRFilterInductance(double R, double f);

// The three fields of every R-C filter form and of every L-R filter form,
// bound to their controls; each form computes one of them from the other two.
class CRCFilterForm : public CCalcForm {
public:
    CString m_strResistance, m_strCapacitance, m_strFrequency;

protected:
    explicit CRCFilterForm(UINT nIDTemplate) : CCalcForm(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

class CLRFilterForm : public CCalcForm {
public:
    CString m_strResistance, m_strInductance, m_strFrequency;

protected:
    explicit CLRFilterForm(UINT nIDTemplate) : CCalcForm(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

// The six calculations, each shared by a highpass and its lowpass twin.
// The forms below differ only in their template.
class CRCFilterFrequencyForm : public CRCFilterForm {
protected:
    using CRCFilterForm::CRCFilterForm;
    void Calculate() override;
};

class CRCFilterCapacitanceForm : public CRCFilterForm {
protected:
    using CRCFilterForm::CRCFilterForm;
    void Calculate() override;
};

class CRCFilterResistanceForm : public CRCFilterForm {
protected:
    using CRCFilterForm::CRCFilterForm;
    void Calculate() override;
};

class CLRFilterFrequencyForm : public CLRFilterForm {
protected:
    using CLRFilterForm::CLRFilterForm;
    void Calculate() override;
};

class CLRFilterResistanceForm : public CLRFilterForm {
protected:
    using CLRFilterForm::CLRFilterForm;
    void Calculate() override;
};

class CLRFilterInductanceForm : public CLRFilterForm {
protected:
    using CLRFilterForm::CLRFilterForm;
    void Calculate() override;
};

// 161 to 163: "Calculate R - C highpass".
class CRCHighpassFrequencyForm final : public CRCFilterFrequencyForm {
public:
    CRCHighpassFrequencyForm() : CRCFilterFrequencyForm(161) {}
};
class CRCHighpassCapacitanceForm final : public CRCFilterCapacitanceForm {
public:
    CRCHighpassCapacitanceForm() : CRCFilterCapacitanceForm(162) {}
};
class CRCHighpassResistanceForm final : public CRCFilterResistanceForm {
public:
    CRCHighpassResistanceForm() : CRCFilterResistanceForm(163) {}
};

// 164 to 166: "Calculate L - R highpass".
class CLRHighpassFrequencyForm final : public CLRFilterFrequencyForm {
public:
    CLRHighpassFrequencyForm() : CLRFilterFrequencyForm(164) {}
};
class CLRHighpassResistanceForm final : public CLRFilterResistanceForm {
public:
    CLRHighpassResistanceForm() : CLRFilterResistanceForm(165) {}
};
class CLRHighpassInductanceForm final : public CLRFilterInductanceForm {
public:
    CLRHighpassInductanceForm() : CLRFilterInductanceForm(166) {}
};

// 172 to 174: "Calculate R - C lowpass".
class CRCLowpassFrequencyForm final : public CRCFilterFrequencyForm {
public:
    CRCLowpassFrequencyForm() : CRCFilterFrequencyForm(172) {}
};
class CRCLowpassCapacitanceForm final : public CRCFilterCapacitanceForm {
public:
    CRCLowpassCapacitanceForm() : CRCFilterCapacitanceForm(173) {}
};
class CRCLowpassResistanceForm final : public CRCFilterResistanceForm {
public:
    CRCLowpassResistanceForm() : CRCFilterResistanceForm(174) {}
};

// 175 to 177: "Calculate L - R lowpass" (177: "Calculate R - L lowpass").
// 176 computes L and 177 computes R: the other way round from the highpasses.
class CLRLowpassFrequencyForm final : public CLRFilterFrequencyForm {
public:
    CLRLowpassFrequencyForm() : CLRFilterFrequencyForm(175) {}
};
class CLRLowpassInductanceForm final : public CLRFilterInductanceForm {
public:
    CLRLowpassInductanceForm() : CLRFilterInductanceForm(176) {}
};
class CLRLowpassResistanceForm final : public CLRFilterResistanceForm {
public:
    CLRLowpassResistanceForm() : CLRFilterResistanceForm(177) {}
};
