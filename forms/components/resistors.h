// Resistor forms 155 and 156, and their formulas as plain functions.
//
// Units are those of the forms' labels; every step runs in the order given.
#pragma once

#include "framework/calcform.h"

// 155: R (Ohms) of a wire of length l (m) and diameter d (mm) from the
// specific resistance rho. The diameter itself is the divisor.
double WireResistance(double l, double d, double rho);
// 156: maximal current I (A) of a wire of diameter d (mm) from the
// material's constant k: k × d^1.5.
double MaximalCurrent(double d, double k);

class CWireResistanceForm : public CCalcForm {
public:
    CWireResistanceForm() : CCalcForm(155) {}
    CString m_strLength, m_strDiameter, m_strSpecificResistance, m_strResistance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CMaximalCurrentForm : public CCalcForm {
public:
    CMaximalCurrentForm() : CCalcForm(156) {}
    CString m_strDiameter, m_strMaterialConstant, m_strCurrent;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};
