/*
 * Computes inductances, winding counts, reactance and quality from numbers typed as text. A form's
 * DoDataExchange moves text between the dialog controls and its CString members; its Calculate
 * then parses the input members with TextToNumber, runs one formula and puts the result into the
 * output member with SetNumberText. The formulas keep no state and check no input, so a zero
 * divisor or a negative root runs on as an infinity or NaN. The tables at the end tie form numbers
 * to factories and field lists, and CoilForms hands them out.
 */
#include "forms/components/coils.h"

#include "forms/registry.h"
#include "framework/calcmath.h"
#include "framework/fieldtext.h"

#include <cmath>

// ---------------------------------------------------------------------------
// Formulas

double CoilInductance(double D, double l, double N) {
    // The steps multiply out to pi² × D³ × N² / l². With D = 2, l = 4 and N = 10, p is 400, r
    // about 986.96 and s 0.5, which gives about 493.48.
    const double Nsq = Pow(N, 2.0);
    const double Dsq = Pow(D, 2.0);
    const double p = Dsq * Nsq;
    const double k = Pow(CALC_PI, 2.0);
    const double q = k * p;
    const double r = q / l;
    const double s = D / l;
    return r * s;
}

double CoilWindings(double D, double l, double L) {
    // Solves CoilInductance for N: w comes to L × l² / (pi² × D³), the square of the winding
    // count. A change to one of the two functions needs its counterpart in the other, or forms 142
    // and 143 no longer agree.
    const double s = D / l;
    const double t = L / s;
    const double u = t * l;
    const double Dsq = Pow(D, 2.0);
    const double k = Pow(CALC_PI, 2.0);
    const double v = k * Dsq;
    const double w = u / v;
    const double x = std::sqrt(w);
    // Rounds up, since a coil with fewer whole windings would fall short of L. With D = 2, l = 4
    // and L = 500, w is about 101.32 and x about 10.07, so the result is 11. A root that
    // floating-point error leaves just above a whole number goes up by one as well.
    return std::ceil(x);
}

double InductiveReactance(double f, double L) {
    // Megahertz times microhenries cancel (10^6 × 10^-6), so no scale factor is needed. f = 10 and
    // L = 2 give 20 × 2 pi, about 125.66 ohms.
    const double p = L * f;
    return p * CALC_TWO_PI;
}

double CoilQuality(double XL, double R) { return XL / R; }

double StraightWireInductance(double l, double d, double h) {
    // h is in metres and d in millimetres, so the factor turns 4h / d into a plain ratio. With l =
    // 10, d = 2 and h = 5, q is 10000, its natural logarithm about 9.21, and the result about
    // 18.42 µH.
    const double p = h * 4000;
    const double q = p / d;
    const double r = std::log(q);
    const double s = r * l;
    return s * 0.2;
}

double ParallelLineInductance(double l, double d, double a) {
    // Spacing and diameter are both in millimetres, so 2a / d needs no conversion. With l = 10, d
    // = 2 and a = 100, q is 100 and the result about 18.42 µH.
    const double p = a + a;
    const double q = p / d;
    const double r = std::log(q);
    const double s = r * l;
    return s * 0.4;
}

double CoaxInductance(double l, double d, double Ds) {
    // Only the ratio of the diameters counts. Equal diameters give log(1) = 0, and a shield
    // smaller than the wire gives a negative inductance.
    const double q = Ds / d;
    const double r = std::log(q);
    const double s = r * l;
    return s * 0.2;
}

double ChokeInductance(double N, double A, double g) {
    // Scaling N before squaring brings in a factor of 10^-6. With N = 1000, A = 10 and g = 1, p is
    // 1, u is 1 and the result 1.3 H.
    const double m = N * 0.001;
    const double p = Pow(m, 2.0);
    const double t = g * 10;
    // The gap is the only length in the divisor: half the gap doubles the inductance, and a zero
    // gap gives infinity for a positive A.
    const double u = A / t;
    const double v = p * u;
    return v * 1.3;
}

// ---------------------------------------------------------------------------
// Forms

void CCylindricalCoilForm::DoDataExchange(CDataExchange* pDX) {
    // DDX_Text copies in the direction pDX->m_bSaveAndValidate sets, so the same lines serve
    // loading and storing. The members are strings, so no number is parsed here.
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_WINDINGS, m_strWindings);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
}

void CCoilInductanceForm::Calculate() {
    // The arguments must follow the formula's parameter order. All are double, so the compiler
    // accepts a swapped pair without complaint.
    SetNumberText(m_strInductance,
                  CoilInductance(TextToNumber(m_strDiameter), TextToNumber(m_strLength),
                                 TextToNumber(m_strWindings)));
}

void CCoilWindingsForm::Calculate() {
    // Reads the member that form 142 writes and writes the one it reads.
    SetNumberText(m_strWindings,
                  CoilWindings(TextToNumber(m_strDiameter), TextToNumber(m_strLength),
                               TextToNumber(m_strInductance)));
}

void CInductiveReactanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
    DDX_Text(pDX, IDC_XL, m_strReactance);
}

void CInductiveReactanceForm::Calculate() {
    SetNumberText(m_strReactance,
                  InductiveReactance(TextToNumber(m_strFrequency), TextToNumber(m_strInductance)));
}

void CCoilQualityForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    // The reactance is an input here, while form 144 uses the same control ID for its result.
    DDX_Text(pDX, IDC_XL, m_strReactance);
    DDX_Text(pDX, IDC_RESISTANCE, m_strResistance);
    DDX_Text(pDX, IDC_Q, m_strQuality);
}

void CCoilQualityForm::Calculate() {
    SetNumberText(m_strQuality,
                  CoilQuality(TextToNumber(m_strReactance), TextToNumber(m_strResistance)));
}

void CStraightWireInductanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_HEIGHT, m_strHeight);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
}

void CStraightWireInductanceForm::Calculate() {
    // Length comes before diameter here, the reverse of the cylindrical coil formulas.
    SetNumberText(m_strInductance,
                  StraightWireInductance(TextToNumber(m_strLength), TextToNumber(m_strDiameter),
                                         TextToNumber(m_strHeight)));
}

void CParallelLineInductanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LINE_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_LINE_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_DISTANCE, m_strDistance);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
}

void CParallelLineInductanceForm::Calculate() {
    SetNumberText(m_strInductance,
                  ParallelLineInductance(TextToNumber(m_strLength), TextToNumber(m_strDiameter),
                                         TextToNumber(m_strDistance)));
}

void CCoaxInductanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LINE_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_SHIELD_DIAMETER, m_strShieldDiameter);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
}

void CCoaxInductanceForm::Calculate() {
    SetNumberText(m_strInductance,
                  CoaxInductance(TextToNumber(m_strLength), TextToNumber(m_strDiameter),
                                 TextToNumber(m_strShieldDiameter)));
}

void CChokeInductanceForm::DoDataExchange(CDataExchange* pDX) {
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WINDINGS, m_strWindings);
    DDX_Text(pDX, IDC_CROSS_SECTION, m_strCrossSection);
    DDX_Text(pDX, IDC_GAP, m_strGap);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
}

void CChokeInductanceForm::Calculate() {
    SetNumberText(m_strInductance,
                  ChokeInductance(TextToNumber(m_strWindings), TextToNumber(m_strCrossSection),
                                  TextToNumber(m_strGap)));
}

// ---------------------------------------------------------------------------
// Registry

namespace {

// The inputs come first, in the formula's parameter order, and the result last.
constexpr FormField kCoilInductanceFields[] = {
    {IDC_DIAMETER, "D"}, {IDC_LENGTH, "l"}, {IDC_WINDINGS, "N"}, {IDC_INDUCTANCE, "L"}};
// Same controls as the list above, with L and N changing places because N is the result here.
constexpr FormField kCoilWindingsFields[] = {
    {IDC_DIAMETER, "D"}, {IDC_LENGTH, "l"}, {IDC_INDUCTANCE, "L"}, {IDC_WINDINGS, "N"}};
constexpr FormField kInductiveReactanceFields[] = {
    {IDC_FREQUENCY, "f"}, {IDC_INDUCTANCE, "L"}, {IDC_XL, "XL"}};
constexpr FormField kCoilQualityFields[] = {{IDC_XL, "XL"}, {IDC_RESISTANCE, "R"}, {IDC_Q, "Q"}};
constexpr FormField kStraightWireFields[] = {
    {IDC_LENGTH, "l"}, {IDC_DIAMETER, "d"}, {IDC_HEIGHT, "h"}, {IDC_INDUCTANCE, "L"}};
constexpr FormField kParallelLineFields[] = {
    {IDC_LINE_LENGTH, "l"}, {IDC_LINE_DIAMETER, "d"}, {IDC_DISTANCE, "a"}, {IDC_INDUCTANCE, "L"}};
constexpr FormField kCoaxFields[] = {{IDC_LINE_LENGTH, "l"},
                                     {IDC_DIAMETER, "d"},
                                     {IDC_SHIELD_DIAMETER, "Ds"},
                                     {IDC_INDUCTANCE, "L"}};
constexpr FormField kChokeFields[] = {
    {IDC_WINDINGS, "N"}, {IDC_CROSS_SECTION, "A"}, {IDC_GAP, "g"}, {IDC_INDUCTANCE, "L"}};

// clang-format off
const FormInfo kCoilForms[] = {
    {142, MakeForm<CCoilInductanceForm>, kCoilInductanceFields},
    {143, MakeForm<CCoilWindingsForm>, kCoilWindingsFields},
    {144, MakeForm<CInductiveReactanceForm>, kInductiveReactanceFields},
    {145, MakeForm<CCoilQualityForm>, kCoilQualityFields},
    {146, MakeForm<CStraightWireInductanceForm>, kStraightWireFields},
    {147, MakeForm<CParallelLineInductanceForm>, kParallelLineFields},
    {148, MakeForm<CCoaxInductanceForm>, kCoaxFields},
    {149, MakeForm<CChokeInductanceForm>, kChokeFields},
};
// clang-format on

}  // namespace

// The span views the static array without copying it, so it stays valid for the whole run of the
// program.
std::span<const FormInfo> CoilForms() { return kCoilForms; }
