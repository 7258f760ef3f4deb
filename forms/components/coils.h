// Coil forms 142 to 149, and their formulas as plain functions.
//
// Units are those of the forms' labels; every step runs in the order given.
#pragma once

#include "framework/calcform.h"

// 142: L (nH) of a cylindrical coil, D and l in cm.
double CoilInductance(double D, double l, double N);
// 143: windings N for an inductance L (nH), D and l in cm; a whole number.
double CoilWindings(double D, double l, double L);
// 144: XL (Ohms) from f (MHz) and L (µH).
double InductiveReactance(double f, double L);
// 145: Q from XL and the loss resistance R.
double CoilQuality(double XL, double R);
// 146: L (µH) of a wire of length l (m), diameter d (mm), at height h (m).
double StraightWireInductance(double l, double d, double h);
// 147: L (µH) of a line of length l (m), wire diameter d and spacing a (mm).
double ParallelLineInductance(double l, double d, double a);
// 148: L (µH) of a coax of length l (m), wire d and shield Ds (mm).
double CoaxInductance(double l, double d, double Ds);
// 149: L (H) of a choke with N windings, core section A (cm²), gap g (mm).
double ChokeInductance(double N, double A, double g);

// The four fields of forms 142 and 143, bound to the same controls: 142
// computes the inductance from the windings, 143 the windings from the
// inductance.
class CCylindricalCoilForm : public CCalcForm {
public:
    CString m_strDiameter, m_strLength, m_strWindings, m_strInductance;

protected:
    explicit CCylindricalCoilForm(UINT nIDTemplate) : CCalcForm(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

class CCoilInductanceForm : public CCylindricalCoilForm {
public:
    CCoilInductanceForm() : CCylindricalCoilForm(142) {}

protected:
    void Calculate() override;
};

class CCoilWindingsForm : public CCylindricalCoilForm {
public:
    CCoilWindingsForm() : CCylindricalCoilForm(143) {}

protected:
    void Calculate() override;
};

class CInductiveReactanceForm : public CCalcForm {
public:
    CInductiveReactanceForm() : CCalcForm(144) {}
    CString m_strFrequency, m_strInductance, m_strReactance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CCoilQualityForm : public CCalcForm {
public:
    CCoilQualityForm() : CCalcForm(145) {}
    CString m_strReactance, m_strResistance, m_strQuality;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CStraightWireInductanceForm : public CCalcForm {
public:
    CStraightWireInductanceForm() : CCalcForm(146) {}
    CString m_strLength, m_strDiameter, m_strHeight, m_strInductance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CParallelLineInductanceForm : public CCalcForm {
public:
    CParallelLineInductanceForm() : CCalcForm(147) {}
    CString m_strLength, m_strDiameter, m_strDistance, m_strInductance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CCoaxInductanceForm : public CCalcForm {
public:
    CCoaxInductanceForm() : CCalcForm(148) {}
    CString m_strLength, m_strDiameter, m_strShieldDiameter, m_strInductance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};

class CChokeInductanceForm : public CCalcForm {
public:
    CChokeInductanceForm() : CCalcForm(149) {}
    CString m_strWindings, m_strCrossSection, m_strGap, m_strInductance;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Calculate() override;
};
