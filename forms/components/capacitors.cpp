/*
 * Calculates a capacitor's reactance and the capacitance of four conductor arrangements, and lists
 * the five forms for the registry. A form's DoDataExchange moves text between controls and
 * members; its Calculate parses the inputs, may warn, calls a formula function and writes one
 * result member. CapacitorForms hands out a table that ties each form number to a factory and to
 * the control ids with their short names. Those ids have to match the ones bound in
 * DoDataExchange, and the numbers the ones passed by the form constructors.
 */
#include "forms/components/capacitors.h"

#include "forms/registry.h"
#include "framework/calcmath.h"
#include "framework/fieldtext.h"

#include <cmath>

// ---------------------------------------------------------------------------
// Formulas

double CapacitiveReactance(double f, double C) {
    // The factor 10^12 makes up for C being in pF. For f = 1000 and C = 1000, q is about 6.283e6
    // and the result about 159155 ohms. A zero f or C leads to a division by zero.
    const double e = Pow(10, 12);
    const double p = C * f;
    const double q = p * CALC_TWO_PI;
    return e / q;
}

// n plates count as n - 1 capacitors side by side, so a single plate gives 0 and n = 0 a negative
// value. Example: A = 10, d = 0.1, n = 2 and er = 1 give 100 × 1 × 0.0885 = 8.85 pF.
double PlateCapacitance(double A, double d, double n, double er) {
    const double p = A * er;
    const double q = p / d;
    const double m = n - 1;
    const double r = q * m;
    return r * 0.0885;
}

// The result falls with the natural logarithm of 4h / d. For l = 100, d = 0.2 and h = 10 that is
// ln 200, about 5.30, and C is about 10.5 pF. The logarithm is zero at 4h = d and negative below
// it; with h at least d, as the form tests, it is ln 4 or more.
double StraightWireCapacitance(double l, double d, double h) {
    const double p = h * 4;
    const double q = p / d;
    const double r = std::log(q);
    const double s = l / r;
    return s * 0.556;
}

double ParallelLineRatio(double a, double d) { return a / d; }

// The logarithm takes 2a / d, twice the ratio that the form tests, so the limit of 2.5 corresponds
// to ln 5. Example: l = 100, er = 1, a = 5 and d = 0.2 give 100 / ln 50 × 0.278, about 7.1 pF.
double ParallelLineCapacitance(double l, double d, double er, double a) {
    const double p = l * er;
    const double q = a + a;
    const double r = q / d;
    const double s = std::log(r);
    const double t = p / s;
    return t * 0.278;
}

// Needs Ds greater than d for a positive result: equal diameters make the logarithm zero, and a
// smaller shield makes it negative. Example: l = 100, d = 0.1, Ds = 0.5 and er = 2.3 give 230 / ln
// 5 × 0.556, about 79.5 pF.
double CoaxCapacitance(double l, double d, double Ds, double er) {
    const double p = l * er;
    const double q = Ds / d;
    const double r = std::log(q);
    const double s = p / r;
    return s * 0.556;
}

// ---------------------------------------------------------------------------
// Forms

namespace {

constexpr const char* kHeightWarning =
    "Calculation will only be reliable if\n Height > Diameter\n Currently Height < Diameter";
// The current ratio follows directly, with 5 significant digits.
constexpr const char* kRatioWarning =
    "Calculation will only be reliable if\n ratio of distance : diameter > 2.5\n Current ratio=";
constexpr const char* kLengthWarning =
    "Calculation will only be reliable if\n Length > Diameter1 and Diameter2\n"
    " Currently Length <= Diameter1 and/or Diameter2";

}  // namespace

void CCapacitiveReactanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
    DDX_Text(pDX, IDC_XC, m_strReactance);
}

// Runs without any input test, as does the plate capacitor form.
void CCapacitiveReactanceForm::Calculate() {
    SetNumberText(m_strReactance, CapacitiveReactance(TextToNumber(m_strFrequency),
                                                      TextToNumber(m_strCapacitance)));
}

void CPlateCapacitorForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PLATE_SURFACE, m_strSurface);
    DDX_Text(pDX, IDC_PLATE_DISTANCE, m_strDistance);
    DDX_Text(pDX, IDC_PLATE_COUNT, m_strPlates);
    DDX_Text(pDX, IDC_DIELECTRIC, m_strDielectric);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
}

void CPlateCapacitorForm::Calculate() {
    SetNumberText(m_strCapacitance,
                  PlateCapacitance(TextToNumber(m_strSurface), TextToNumber(m_strDistance),
                                   TextToNumber(m_strPlates), TextToNumber(m_strDielectric)));
}

void CStraightWireCapacitanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_HEIGHT, m_strHeight);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
}

void CStraightWireCapacitanceForm::Calculate() {
    const double l = TextToNumber(m_strLength);
    const double d = TextToNumber(m_strDiameter);
    const double h = TextToNumber(m_strHeight);
    // Written as a negated >= so that a NaN in either number also warns; h < d would let it pass.
    // Equal height and diameter give no warning.
    if (!(h >= d)) {
        Warn(kHeightWarning);
    }
    SetNumberText(m_strCapacitance, StraightWireCapacitance(l, d, h));
}

void CParallelLineCapacitanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LINE_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_HEIGHT, m_strHeight);
    DDX_Text(pDX, IDC_DIELECTRIC, m_strDielectric);
    DDX_Text(pDX, IDC_WIRE_DISTANCE, m_strDistance);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
}

// The height is exchanged with its control but not read here, so changing it leaves the result as
// it is.
void CParallelLineCapacitanceForm::Calculate() {
    const double l = TextToNumber(m_strLength);
    const double d = TextToNumber(m_strDiameter);
    const double er = TextToNumber(m_strDielectric);
    const double a = TextToNumber(m_strDistance);
    const double ratio = ParallelLineRatio(a, d);
    const CString ratioText = NumberToText(ratio, 5);
    // A ratio of exactly 2.5 passes, and a NaN warns. The text is joined with + because ratioText
    // is a CString; two plain character pointers could not be added.
    if (!(ratio >= 2.5)) {
        Warn(kRatioWarning + ratioText);
    }
    SetNumberText(m_strCapacitance, ParallelLineCapacitance(l, d, er, a));
}

void CCoaxCapacitanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LINE_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_SHIELD_DIAMETER, m_strShieldDiameter);
    DDX_Text(pDX, IDC_DIELECTRIC, m_strDielectric);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
}

void CCoaxCapacitanceForm::Calculate() {
    const double l = TextToNumber(m_strLength);
    const double d = TextToNumber(m_strDiameter);
    const double Ds = TextToNumber(m_strShieldDiameter);
    const double er = TextToNumber(m_strDielectric);
    // Both comparisons are strict, so a length equal to either diameter warns, as the <= in the
    // message says. A NaN in any of the three warns too.
    if (!(l > d && l > Ds)) {
        Warn(kLengthWarning);
    }
    SetNumberText(m_strCapacitance, CoaxCapacitance(l, d, Ds, er));
}

// ---------------------------------------------------------------------------
// Registry

namespace {

// In these tables the inputs come first and the calculated field last.
constexpr FormField kCapacitiveReactanceFields[] = {
    {IDC_FREQUENCY, "f"}, {IDC_CAPACITANCE, "C"}, {IDC_XC, "XC"}};
constexpr FormField kPlateCapacitorFields[] = {{IDC_PLATE_SURFACE, "A"},
                                               {IDC_PLATE_DISTANCE, "d"},
                                               {IDC_PLATE_COUNT, "n"},
                                               {IDC_DIELECTRIC, "er"},
                                               {IDC_CAPACITANCE, "C"}};
constexpr FormField kStraightWireFields[] = {
    {IDC_LENGTH, "l"}, {IDC_DIAMETER, "d"}, {IDC_HEIGHT, "h"}, {IDC_CAPACITANCE, "C"}};
// The height is listed although it takes no part in the formula, since the dialog has a control
// for it.
constexpr FormField kParallelLineFields[] = {{IDC_LINE_LENGTH, "l"},   {IDC_DIAMETER, "d"},
                                             {IDC_HEIGHT, "h"},        {IDC_DIELECTRIC, "er"},
                                             {IDC_WIRE_DISTANCE, "a"}, {IDC_CAPACITANCE, "C"}};
constexpr FormField kCoaxFields[] = {{IDC_LINE_LENGTH, "l"},
                                     {IDC_DIAMETER, "d"},
                                     {IDC_SHIELD_DIAMETER, "Ds"},
                                     {IDC_DIELECTRIC, "er"},
                                     {IDC_CAPACITANCE, "C"}};

// clang-format off
const FormInfo kCapacitorForms[] = {
    {150, MakeForm<CCapacitiveReactanceForm>, kCapacitiveReactanceFields},
    {151, MakeForm<CPlateCapacitorForm>, kPlateCapacitorFields},
    {152, MakeForm<CStraightWireCapacitanceForm>, kStraightWireFields},
    {153, MakeForm<CParallelLineCapacitanceForm>, kParallelLineFields},
    {154, MakeForm<CCoaxCapacitanceForm>, kCoaxFields},
};
// clang-format on

}  // namespace

// The span refers to the static table without copying it, so it stays valid while the program runs
// and the caller has nothing to free.
std::span<const FormInfo> CapacitorForms() { return kCapacitorForms; }
