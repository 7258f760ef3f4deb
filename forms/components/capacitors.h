// Capacitor forms 150 to 154, and their formulas as plain functions.
//
// Units are those of the forms' labels; every step runs in the order given.
// Forms 152, 153 and 154 first test their inputs: a failed test shows a
// warning, and the result is then calculated and written all the same.
#pragma once

#include "framework/calcform.h"

// 150: XC (Ohms) from f (Hz) and C (pF).
double CapacitiveReactance(double f, double C);
// 151: C (pF) of n plates of surface A (cm²), d (cm) apart, dielectric er.
double PlateCapacitance(double A, double d, double n, double er);
// 152: C (pF) of a wire of length l and diameter d at height h (all cm).
double StraightWireCapacitance(double l, double d, double h);
// 153: the distance : diameter ratio that the form tests.
double ParallelLineRatio(double a, double d);
// 153: C (pF) of a line of length l, wire diameter d, spacing a (all cm),
// dielectric er. The form's height takes no part.
double ParallelLineCapacitance(double l, double d, double er, double a);
// 154: C (pF) of a coax of length l, wire d and shield Ds (all cm),
// dielectric er.
double CoaxCapacitance(double l, double d, double Ds, double er);

class CCapacitiveReactanceForm : public CCalcForm {
public:
    CCapacitiveReactanceForm() : CCalcForm(150) {}
    CString m_strFrequency, m_strCapacitance, m_strReactance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CPlateCapacitorForm : public CCalcForm {
public:
    CPlateCapacitorForm() : CCalcForm(151) {}
    CString m_strSurface, m_strDistance, m_strPlates, m_strDielectric, m_strCapacitance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CStraightWireCapacitanceForm : public CCalcForm {
public:
    CStraightWireCapacitanceForm() : CCalcForm(152) {}
    CString m_strLength, m_strDiameter, m_strHeight, m_strCapacitance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CParallelLineCapacitanceForm : public CCalcForm {
public:
    CParallelLineCapacitanceForm() : CCalcForm(153) {}
    CString m_strLength, m_strDiameter, m_strHeight, m_strDielectric, m_strDistance,
        m_strCapacitance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CCoaxCapacitanceForm : public CCalcForm {
public:
    CCoaxCapacitanceForm() : CCalcForm(154) {}
    CString m_strLength, m_strDiameter, m_strShieldDiameter, m_strDielectric, m_strCapacitance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};
