// R-C bandfilter forms 184 to 188 and R-C bandpass forms 194 to 198, and
// their formulas as plain functions.
//
// Both families compute the same five things from the same fields, with the
// same controls; a bandpass form runs exactly the calculation of its
// bandfilter sister (194 that of 184, 195 that of 185, and so on).
//
// The relation, with 2π the program's CALC_TWO_PI:
//   fc = 1 / (2π × sqrt(R1 × R2 × C1 × C2)),
// and each element is (1 / (2π × fc))² over the product of the other three,
// where 1 / 2π is the factor CALC_ONE_OVER_TWO_PI. Units are ohms, F and Hz;
// no scale factor anywhere. No form checks its inputs.
#pragma once

#include "framework/calcform.h"

// 184 and 194.
double RcBandCenterFrequency(double R1, double R2, double C1, double C2);
// 185 and 195.
double RcBandCapacitance2(double fc, double R1, double R2, double C1);
// 186 and 196.
double RcBandCapacitance1(double fc, double R1, double R2, double C2);
// 187 and 197.
double RcBandResistance1(double fc, double R2, double C1, double C2);
// 188 and 198.
double RcBandResistance2(double fc, double R1, double C1, double C2);

// The five fields every R-C band form holds, bound to their controls.
class CRcBandForm : public CCalcForm {
public:
    CString m_strCapacitance1, m_strCapacitance2, m_strCenterFrequency, m_strResistance1,
        m_strResistance2;

protected:
    explicit CRcBandForm(UINT nIDTemplate) : CCalcForm(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

// The five calculations, each shared by a bandfilter and a bandpass form.
class CRcBandFrequencyForm : public CRcBandForm {
protected:
    using CRcBandForm::CRcBandForm;
    void Calculate() override;
};

class CRcBandCapacitance2Form : public CRcBandForm {
protected:
    using CRcBandForm::CRcBandForm;
    void Calculate() override;
};

class CRcBandCapacitance1Form : public CRcBandForm {
protected:
    using CRcBandForm::CRcBandForm;
    void Calculate() override;
};

class CRcBandResistance1Form : public CRcBandForm {
protected:
    using CRcBandForm::CRcBandForm;
    void Calculate() override;
};

class CRcBandResistance2Form : public CRcBandForm {
protected:
    using CRcBandForm::CRcBandForm;
    void Calculate() override;
};

// 184 to 188: the bandfilter.
class CRcBandfilterFrequencyForm : public CRcBandFrequencyForm {
public:
    CRcBandfilterFrequencyForm() : CRcBandFrequencyForm(184) {}
};

class CRcBandfilterCapacitance2Form : public CRcBandCapacitance2Form {
public:
    CRcBandfilterCapacitance2Form() : CRcBandCapacitance2Form(185) {}
};

class CRcBandfilterCapacitance1Form : public CRcBandCapacitance1Form {
public:
    CRcBandfilterCapacitance1Form() : CRcBandCapacitance1Form(186) {}
};

class CRcBandfilterResistance1Form : public CRcBandResistance1Form {
public:
    CRcBandfilterResistance1Form() : CRcBandResistance1Form(187) {}
};

class CRcBandfilterResistance2Form : public CRcBandResistance2Form {
public:
    CRcBandfilterResistance2Form() : CRcBandResistance2Form(188) {}
};

// 194 to 198: the bandpass.
class CRcBandpassFrequencyForm : public CRcBandFrequencyForm {
public:
    CRcBandpassFrequencyForm() : CRcBandFrequencyForm(194) {}
};

class CRcBandpassCapacitance2Form : public CRcBandCapacitance2Form {
public:
    CRcBandpassCapacitance2Form() : CRcBandCapacitance2Form(195) {}
};

class CRcBandpassCapacitance1Form : public CRcBandCapacitance1Form {
public:
    CRcBandpassCapacitance1Form() : CRcBandCapacitance1Form(196) {}
};

class CRcBandpassResistance1Form : public CRcBandResistance1Form {
public:
    CRcBandpassResistance1Form() : CRcBandResistance1Form(197) {}
};

class CRcBandpassResistance2Form : public CRcBandResistance2Form {
public:
    CRcBandpassResistance2Form() : CRcBandResistance2Form(198) {}
};
