/*
 * Computes the resistance of a wire and the largest current it may carry. Text goes from the
 * controls into the string members through DoDataExchange, Calculate turns it into numbers, calls
 * the formula and stores the result as text, and the next exchange towards the dialog shows it.
 * ResistorForms offers both forms to the registry with their numbers and field lists.
 */
#include "forms/components/resistors.h"

#include "forms/registry.h"
#include "framework/calcmath.h"
#include "framework/fieldtext.h"

#include <cmath>

// ---------------------------------------------------------------------------
// Formulas

double WireResistance(double l, double d, double rho) {
    const double p = rho * l;
    return p / d;
}

double MaximalCurrent(double d, double k) {
    // Cubing first and then taking the square root gives d^1.5. With d = 4 and k = 80, c is 64, s
    // is 8 and the result 640. A negative d makes c negative and the root NaN.
    const double c = Pow(d, 3.0);
    const double s = std::sqrt(c);
    return s * k;
}

// ---------------------------------------------------------------------------
// Forms

void CWireResistanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_SPECIFIC_RESISTANCE, m_strSpecificResistance);
    DDX_Text(pDX, IDC_WIRE_RESISTANCE, m_strResistance);
}

void CWireResistanceForm::Calculate() {
    SetNumberText(m_strResistance,
                  WireResistance(TextToNumber(m_strLength), TextToNumber(m_strDiameter),
                                 TextToNumber(m_strSpecificResistance)));
}

void CMaximalCurrentForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_MATERIAL_CONSTANT, m_strMaterialConstant);
    DDX_Text(pDX, IDC_MAX_CURRENT, m_strCurrent);
}

void CMaximalCurrentForm::Calculate() {
    SetNumberText(m_strCurrent,
                  MaximalCurrent(TextToNumber(m_strDiameter), TextToNumber(m_strMaterialConstant)));
}

// ---------------------------------------------------------------------------
// Registry

namespace {

// The numbers in kResistorForms below match the template numbers the form constructors pass to
// CCalcForm; keep the two in step.
constexpr FormField kWireResistanceFields[] = {{IDC_LENGTH, "l"},
                                               {IDC_DIAMETER, "d"},
                                               {IDC_SPECIFIC_RESISTANCE, "rho"},
                                               {IDC_WIRE_RESISTANCE, "R"}};
constexpr FormField kMaximalCurrentFields[] = {
    {IDC_DIAMETER, "d"}, {IDC_MATERIAL_CONSTANT, "k"}, {IDC_MAX_CURRENT, "I"}};

// clang-format off
const FormInfo kResistorForms[] = {
    {155, MakeForm<CWireResistanceForm>, kWireResistanceFields},
    {156, MakeForm<CMaximalCurrentForm>, kMaximalCurrentFields},
};
// clang-format on

}  // namespace

std::span<const FormInfo> ResistorForms() { return kResistorForms; }
