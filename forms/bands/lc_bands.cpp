/*
 * Computes the elements of L-C band sections and runs ten dialog forms on them. Each Calculate
 * parses three text members into doubles, compares the two frequencies it read, passes the numbers
 * to one of five stateless formula functions and writes the other six quantities back as text.
 * Failed comparisons only call Warn; the formulas test nothing themselves and still run. Text
 * moves between the controls and the members in DoDataExchange, so that exchange has to run before
 * Calculate to load the inputs and again after it to show the results.
 */
#include "forms/bands/lc_bands.h"

#include "framework/calcmath.h"
#include "framework/fieldtext.h"

#include <cmath>

// The tests behind both texts use >=, so equal frequencies set them off too: they make B zero, and
// every formula function divides by B or by a product holding it. The extern declarations in the
// header give these const pointers external linkage; without them they would be local to this
// file.
const char* const kLowerNotBelowCenterWarning =
    "Lower borderfrequency must be < centerfrequency\n"
    " currently lower borderfrequency > or = centerfrequency.";
const char* const kLowerNotBelowUpperWarning =
    "Lower borderfrequency must be < Upper borderfrequency\n"
    " currently lower borderfrequency > or = upper borderfrequency.";

// ---------------------------------------------------------------------------
// Formulas. In each bandpass form the same steps produce L1 and L2, and C1
// and C2, exchanged; the comments name the bandfilter's elements.

LcBandSection LcBandFromCenter(double fc, double fl, double Z) {
    // Example: fc = 1000, fl = 800 and Z = 50 give fu = 1250, B = 450 and X = 22500. That makes Lp
    // about 3.58 mH, Ls 17.7 mH, Cp 7.07 µF and Cs 1.43 µF. Lp × Cp and Ls × Cs agree, as both
    // pairs resonate at fc.
    LcBandSection s{};
    s.fc = fc;
    s.Z = Z;
    // The upper border mirrors fl around fc geometrically, not by equal distance: 800 and 1250
    // around 1000. This has to come before B, which every element below depends on.
    s.fu = Pow(fc, 2.0) / fl;
    s.B = s.fu - fl;
    const double X = s.B * Z;
    s.Lp = X / ((s.fu * fl) * CALC_TWO_PI);          // L1
    s.Ls = Z / (s.B * CALC_TWO_PI);                  // L2
    s.Cp = 1.0 / (X * CALC_TWO_PI);                  // C1
    s.Cs = s.B / (((s.fu * Z) * fl) * CALC_TWO_PI);  // C2
    return s;
}

namespace {

// The first steps of every form given the two border frequencies.
LcBandSection FromBorders(double fu, double fl, double& P) {
    // Sets only fu, fc and B; Z and the elements stay zero until the caller fills them in. The
    // product of the borders goes out through P for callers that divide by it again. If just one
    // border is negative, P is negative and fc becomes NaN.
    LcBandSection s{};
    s.fu = fu;
    P = fl * fu;
    s.fc = std::sqrt(P);
    s.B = fu - fl;
    return s;
}

}  // namespace

// Solves the Lp relation for Z first, since the other three elements need it. With fu = 1250, fl =
// 800 and Lp = 3.581 mH, Z comes back as about 50 ohms. P serves only FromBorders here; the
// products are multiplied out in their own order, and regrouping them can change the last digits.
LcBandSection LcBandFromParallelInductor(double fu, double fl, double Lp) {
    double P;
    LcBandSection s = FromBorders(fu, fl, P);
    s.Lp = Lp;
    s.Z = (((Lp * fl) * fu) * CALC_TWO_PI) / s.B;
    s.Ls = s.Z / (s.B * CALC_TWO_PI);
    s.Cp = 1.0 / ((s.Z * s.B) * CALC_TWO_PI);
    s.Cs = s.B / (((s.Z * fl) * fu) * CALC_TWO_PI);
    return s;
}

// Z follows from the bandwidth and Ls alone, without the centre frequency: 450 × 17.68 mH × 2π is
// about 50 ohms. Y, here 22500, is the Z × B product shared by Lp and Cp.
LcBandSection LcBandFromSeriesInductor(double fu, double fl, double Ls) {
    double P;
    LcBandSection s = FromBorders(fu, fl, P);
    s.Ls = Ls;
    s.Z = (s.B * Ls) * CALC_TWO_PI;
    const double Y = s.Z * s.B;
    s.Lp = Y / (P * CALC_TWO_PI);
    s.Cp = 1.0 / (Y * CALC_TWO_PI);
    s.Cs = s.B / (((s.Z * fl) * fu) * CALC_TWO_PI);
    return s;
}

// Inverts Cp = 1 / (2π × B × Z). With Cp = 7.074 µF and B = 450, W is about 2827 and Z about 50
// ohms. A Cp of zero makes the first division infinite, and Z with it.
LcBandSection LcBandFromParallelCapacitor(double fu, double fl, double Cp) {
    double P;
    LcBandSection s = FromBorders(fu, fl, P);
    s.Cp = Cp;
    const double W = s.B * CALC_TWO_PI;
    s.Z = (1.0 / Cp) / W;
    s.Lp = (s.Z * s.B) / (P * CALC_TWO_PI);
    s.Ls = s.Z / W;
    s.Cs = s.B / (((s.Z * fl) * fu) * CALC_TWO_PI);
    return s;
}

// Inverts the Cs relation: Z is B / Cs over Q, the product of the borders times 2π. With Cs =
// 1.432 µF, B = 450 and P = 1000000, Z is about 50 ohms. Q is used again for Lp, so both lines
// rest on the same rounded value.
LcBandSection LcBandFromSeriesCapacitor(double fu, double fl, double Cs) {
    double P;
    LcBandSection s = FromBorders(fu, fl, P);
    s.Cs = Cs;
    const double Q = P * CALC_TWO_PI;
    s.Z = (s.B / Cs) / Q;
    const double Y = s.Z * s.B;
    s.Lp = Y / Q;
    s.Ls = s.Z / (s.B * CALC_TWO_PI);
    s.Cp = 1.0 / (Y * CALC_TWO_PI);
    return s;
}

// ---------------------------------------------------------------------------
// Forms

void CLcBandForm::DoDataExchange(CDataExchange* pDX) {
    // One function serves both directions: pDX decides whether DDX_Text copies from control to
    // member or back. The members are text, so no number is checked here; parsing waits for
    // Calculate.
    CCalcForm::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BANDWIDTH, m_strBandwidth);
    // The element ids come from m_elements because they differ between forms, while the other five
    // ids are the same in all. An id must exist in the form's dialog template, or the exchange
    // fails.
    DDX_Text(pDX, m_elements.C1, m_strCapacitance1);
    DDX_Text(pDX, m_elements.C2, m_strCapacitance2);
    DDX_Text(pDX, IDC_CENTER_FREQUENCY, m_strCenterFrequency);
    DDX_Text(pDX, IDC_LOWER_BORDER, m_strLowerBorder);
    DDX_Text(pDX, IDC_UPPER_BORDER, m_strUpperBorder);
    DDX_Text(pDX, m_elements.L1, m_strInductance1);
    DDX_Text(pDX, m_elements.L2, m_strInductance2);
    DDX_Text(pDX, IDC_IMPEDANCE, m_strImpedance);
}

// The warnings compare the numbers read; a comparison with a NaN is false.

void CLcBandfilterFromCenterForm::Calculate() {
    const double fc = TextToNumber(m_strCenterFrequency);
    const double fl = TextToNumber(m_strLowerBorder);
    const double Z = TextToNumber(m_strImpedance);
    // With fl above fc the calculation mirrors it downwards: fc = 1000 and fl = 1250 give fu = 800
    // and B = -450, so for a positive Z all four elements come out negative.
    if (fl >= fc) Warn(kLowerNotBelowCenterWarning);
    const LcBandSection s = LcBandFromCenter(fc, fl, Z);
    SetNumberText(m_strInductance1, s.Lp);
    SetNumberText(m_strInductance2, s.Ls);
    SetNumberText(m_strCapacitance1, s.Cp);
    SetNumberText(m_strCapacitance2, s.Cs);
    SetNumberText(m_strUpperBorder, s.fu);
    SetNumberText(m_strBandwidth, s.B);
}

void CLcBandfilterFromL1Form::Calculate() {
    const double fu = TextToNumber(m_strUpperBorder);
    const double fl = TextToNumber(m_strLowerBorder);
    const double L1 = TextToNumber(m_strInductance1);
    // Swapped borders change less than one might expect. P and fc stay the same, B and Z turn
    // negative, and the signs cancel in the other elements, which keep their values apart from
    // rounding. This holds for all the forms that are given fu and fl.
    if (fl >= fu) Warn(kLowerNotBelowUpperWarning);
    const LcBandSection s = LcBandFromParallelInductor(fu, fl, L1);
    SetNumberText(m_strImpedance, s.Z);
    SetNumberText(m_strInductance2, s.Ls);
    SetNumberText(m_strCapacitance1, s.Cp);
    SetNumberText(m_strCapacitance2, s.Cs);
    SetNumberText(m_strCenterFrequency, s.fc);
    SetNumberText(m_strBandwidth, s.B);
}

// L2 is the series pair's inductor here, so it enters as Ls and the calculated L1 is Lp.
void CLcBandfilterFromL2Form::Calculate() {
    const double fu = TextToNumber(m_strUpperBorder);
    const double fl = TextToNumber(m_strLowerBorder);
    const double L2 = TextToNumber(m_strInductance2);
    if (fl >= fu) Warn(kLowerNotBelowUpperWarning);
    const LcBandSection s = LcBandFromSeriesInductor(fu, fl, L2);
    SetNumberText(m_strImpedance, s.Z);
    SetNumberText(m_strInductance1, s.Lp);
    SetNumberText(m_strCapacitance1, s.Cp);
    SetNumberText(m_strCapacitance2, s.Cs);
    SetNumberText(m_strCenterFrequency, s.fc);
    SetNumberText(m_strBandwidth, s.B);
}

// C1 belongs to the parallel pair, so it enters as Cp and is the one capacitance not written back.
void CLcBandfilterFromC1Form::Calculate() {
    const double fu = TextToNumber(m_strUpperBorder);
    const double fl = TextToNumber(m_strLowerBorder);
    const double C1 = TextToNumber(m_strCapacitance1);
    if (fl >= fu) Warn(kLowerNotBelowUpperWarning);
    const LcBandSection s = LcBandFromParallelCapacitor(fu, fl, C1);
    SetNumberText(m_strImpedance, s.Z);
    SetNumberText(m_strInductance1, s.Lp);
    SetNumberText(m_strInductance2, s.Ls);
    SetNumberText(m_strCapacitance2, s.Cs);
    SetNumberText(m_strCenterFrequency, s.fc);
    SetNumberText(m_strBandwidth, s.B);
}

// C2 enters as Cs. This form's L2, C1 and C2 texts belong to other control ids, but that is
// settled in the constructor and makes no difference here.
void CLcBandfilterFromC2Form::Calculate() {
    const double fu = TextToNumber(m_strUpperBorder);
    const double fl = TextToNumber(m_strLowerBorder);
    const double C2 = TextToNumber(m_strCapacitance2);
    if (fl >= fu) Warn(kLowerNotBelowUpperWarning);
    const LcBandSection s = LcBandFromSeriesCapacitor(fu, fl, C2);
    SetNumberText(m_strImpedance, s.Z);
    SetNumberText(m_strInductance1, s.Lp);
    SetNumberText(m_strInductance2, s.Ls);
    SetNumberText(m_strCapacitance1, s.Cp);
    SetNumberText(m_strCenterFrequency, s.fc);
    SetNumberText(m_strBandwidth, s.B);
}

// In the bandpass, L1 and C1 are the series pair, L2 and C2 the parallel one.

void CLcBandpassFromCenterForm::Calculate() {
    const double fc = TextToNumber(m_strCenterFrequency);
    const double fl = TextToNumber(m_strLowerBorder);
    const double Z = TextToNumber(m_strImpedance);
    if (fl >= fc) Warn(kLowerNotBelowCenterWarning);
    const LcBandSection s = LcBandFromCenter(fc, fl, Z);
    // The exchange happens only in these assignments: the section is the one the bandfilter would
    // get from the same fc, fl and Z. Copying the bandfilter's order here would swap the two arms
    // without any error showing.
    SetNumberText(m_strInductance1, s.Ls);
    SetNumberText(m_strInductance2, s.Lp);
    SetNumberText(m_strCapacitance1, s.Cs);
    SetNumberText(m_strCapacitance2, s.Cp);
    SetNumberText(m_strUpperBorder, s.fu);
    SetNumberText(m_strBandwidth, s.B);
}

// The given L1 is in the series pair, so this calls the function that CLcBandfilterFromL2Form
// uses.
void CLcBandpassFromL1Form::Calculate() {
    const double fu = TextToNumber(m_strUpperBorder);
    const double fl = TextToNumber(m_strLowerBorder);
    const double L1 = TextToNumber(m_strInductance1);
    if (fl >= fu) Warn(kLowerNotBelowUpperWarning);
    const LcBandSection s = LcBandFromSeriesInductor(fu, fl, L1);
    SetNumberText(m_strImpedance, s.Z);
    SetNumberText(m_strInductance2, s.Lp);
    SetNumberText(m_strCapacitance1, s.Cs);
    SetNumberText(m_strCapacitance2, s.Cp);
    SetNumberText(m_strCenterFrequency, s.fc);
    SetNumberText(m_strBandwidth, s.B);
}

// L2 is Lp in the bandpass, so Z depends on both the product and the difference of the borders,
// not on B alone as with a given L1.
void CLcBandpassFromL2Form::Calculate() {
    const double fu = TextToNumber(m_strUpperBorder);
    const double fl = TextToNumber(m_strLowerBorder);
    const double L2 = TextToNumber(m_strInductance2);
    if (fl >= fu) Warn(kLowerNotBelowUpperWarning);
    const LcBandSection s = LcBandFromParallelInductor(fu, fl, L2);
    SetNumberText(m_strImpedance, s.Z);
    SetNumberText(m_strInductance1, s.Ls);
    SetNumberText(m_strCapacitance1, s.Cs);
    SetNumberText(m_strCapacitance2, s.Cp);
    SetNumberText(m_strCenterFrequency, s.fc);
    SetNumberText(m_strBandwidth, s.B);
}

// C1 enters as Cs, and the calculated C2 is Cp.
void CLcBandpassFromC1Form::Calculate() {
    const double fu = TextToNumber(m_strUpperBorder);
    const double fl = TextToNumber(m_strLowerBorder);
    const double C1 = TextToNumber(m_strCapacitance1);
    if (fl >= fu) Warn(kLowerNotBelowUpperWarning);
    const LcBandSection s = LcBandFromSeriesCapacitor(fu, fl, C1);
    SetNumberText(m_strImpedance, s.Z);
    SetNumberText(m_strInductance1, s.Ls);
    SetNumberText(m_strInductance2, s.Lp);
    SetNumberText(m_strCapacitance2, s.Cp);
    SetNumberText(m_strCenterFrequency, s.fc);
    SetNumberText(m_strBandwidth, s.B);
}

// C2 enters as Cp; this mirrors CLcBandfilterFromC1Form, element for element.
void CLcBandpassFromC2Form::Calculate() {
    const double fu = TextToNumber(m_strUpperBorder);
    const double fl = TextToNumber(m_strLowerBorder);
    const double C2 = TextToNumber(m_strCapacitance2);
    if (fl >= fu) Warn(kLowerNotBelowUpperWarning);
    const LcBandSection s = LcBandFromParallelCapacitor(fu, fl, C2);
    SetNumberText(m_strImpedance, s.Z);
    SetNumberText(m_strInductance1, s.Ls);
    SetNumberText(m_strInductance2, s.Lp);
    SetNumberText(m_strCapacitance1, s.Cs);
    SetNumberText(m_strCenterFrequency, s.fc);
    SetNumberText(m_strBandwidth, s.B);
}
