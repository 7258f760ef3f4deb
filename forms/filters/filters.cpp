// The highpass, lowpass and doublefilter forms 157 to 178 in the registry.
#include "forms/filters/doublefilters.h"
#include "forms/filters/lcfilters.h"
#include "forms/filters/rcfilters.h"
#include "forms/registry.h"

namespace {

// Inputs top to bottom, then outputs top to bottom. Z of the L-C sections
// and R of the first-order filters share control 1024.
constexpr FormField kLcFromLcFields[] = {
    {IDC_INDUCTANCE, "L"}, {IDC_CAPACITANCE, "C"}, {IDC_FREQUENCY, "f"}, {IDC_IMPEDANCE, "Z"}};
// Used by forms 158 and 170. A highpass and its lowpass twin share one list, so an edit here
// changes both forms.
constexpr FormField kLcFromLfFields[] = {
    {IDC_INDUCTANCE, "L"}, {IDC_FREQUENCY, "f"}, {IDC_CAPACITANCE, "C"}, {IDC_IMPEDANCE, "Z"}};
// Used by forms 159 and 169. The lowpass forms take the C and f case before the L and f case, so
// rows in kFilterForms must be paired by their calculation and not by their distance from the
// first row.
constexpr FormField kLcFromCfFields[] = {
    {IDC_CAPACITANCE, "C"}, {IDC_FREQUENCY, "f"}, {IDC_INDUCTANCE, "L"}, {IDC_IMPEDANCE, "Z"}};
// Z is an input only in this L-C case, so it moves from the last place to the first.
constexpr FormField kLcFromZfFields[] = {
    {IDC_IMPEDANCE, "Z"}, {IDC_FREQUENCY, "f"}, {IDC_INDUCTANCE, "L"}, {IDC_CAPACITANCE, "C"}};

// The first-order lists hold three fields, two inputs and one result, so the last entry names what
// the form computes.
constexpr FormField kRcFrequencyFields[] = {
    {IDC_RESISTANCE, "R"}, {IDC_CAPACITANCE, "C"}, {IDC_FREQUENCY, "f"}};
// Shared by forms 162 and 173.
constexpr FormField kRcCapacitanceFields[] = {
    {IDC_RESISTANCE, "R"}, {IDC_FREQUENCY, "f"}, {IDC_CAPACITANCE, "C"}};
// R is the result here, on the control that takes it as an input in the two lists above.
constexpr FormField kRcResistanceFields[] = {
    {IDC_CAPACITANCE, "C"}, {IDC_FREQUENCY, "f"}, {IDC_RESISTANCE, "R"}};
// The L-R lists follow the same pattern, with L in the place of C.
constexpr FormField kLrFrequencyFields[] = {
    {IDC_RESISTANCE, "R"}, {IDC_INDUCTANCE, "L"}, {IDC_FREQUENCY, "f"}};
// Used by forms 165 and 177. The lowpass rows put inductance before resistance, the reverse of the
// highpass rows.
constexpr FormField kLrResistanceFields[] = {
    {IDC_INDUCTANCE, "L"}, {IDC_FREQUENCY, "f"}, {IDC_RESISTANCE, "R"}};
// Used by forms 166 and 176.
constexpr FormField kLrInductanceFields[] = {
    {IDC_RESISTANCE, "R"}, {IDC_FREQUENCY, "f"}, {IDC_INDUCTANCE, "L"}};

// clang-format off
constexpr FormField kHighpassDoublefilterFields[] = {
    {IDC_FREQUENCY1, "f1"},  {IDC_BORDER_FREQUENCY, "fb"}, {IDC_RESISTANCE, "R"},
    {IDC_INDUCTANCE1, "L1"}, {IDC_INDUCTANCE2, "L2"},      {IDC_CAPACITANCE, "C"},
    {IDC_DOUBLEFILTER_IMPEDANCE, "Z"}};
// clang-format on
// Control 1045 holds C2 in this form.
// clang-format off
constexpr FormField kLowpassDoublefilterFields[] = {
    {IDC_FREQUENCY1, "f1"}, {IDC_BORDER_FREQUENCY, "fb"}, {IDC_RESISTANCE, "R"},
    {IDC_INDUCTANCE, "L"},  {IDC_CAPACITANCE1, "C1"},     {IDC_CAPACITANCE2_ALT, "C2"},
    {IDC_DOUBLEFILTER_IMPEDANCE, "Z"}};
// clang-format on

// clang-format off
const FormInfo kFilterForms[] = {
    {157, MakeForm<CLcHighpassFromLcForm>, kLcFromLcFields},
    {158, MakeForm<CLcHighpassFromLfForm>, kLcFromLfFields},
    {159, MakeForm<CLcHighpassFromCfForm>, kLcFromCfFields},
    {160, MakeForm<CLcHighpassFromZfForm>, kLcFromZfFields},
    {161, MakeForm<CRcHighpassFrequencyForm>, kRcFrequencyFields},
    {162, MakeForm<CRcHighpassCapacitanceForm>, kRcCapacitanceFields},
    {163, MakeForm<CRcHighpassResistanceForm>, kRcResistanceFields},
    {164, MakeForm<CLrHighpassFrequencyForm>, kLrFrequencyFields},
    {165, MakeForm<CLrHighpassResistanceForm>, kLrResistanceFields},
    {166, MakeForm<CLrHighpassInductanceForm>, kLrInductanceFields},
    {167, MakeForm<CHighpassDoublefilterForm>, kHighpassDoublefilterFields},
    {168, MakeForm<CLcLowpassFromLcForm>, kLcFromLcFields},
    {169, MakeForm<CLcLowpassFromCfForm>, kLcFromCfFields},
    {170, MakeForm<CLcLowpassFromLfForm>, kLcFromLfFields},
    {171, MakeForm<CLcLowpassFromZfForm>, kLcFromZfFields},
    {172, MakeForm<CRcLowpassFrequencyForm>, kRcFrequencyFields},
    {173, MakeForm<CRcLowpassCapacitanceForm>, kRcCapacitanceFields},
    {174, MakeForm<CRcLowpassResistanceForm>, kRcResistanceFields},
    {175, MakeForm<CLrLowpassFrequencyForm>, kLrFrequencyFields},
    {176, MakeForm<CLrLowpassInductanceForm>, kLrInductanceFields},
    {177, MakeForm<CLrLowpassResistanceForm>, kLrResistanceFields},
    {178, MakeForm<CLowpassDoublefilterForm>, kLowpassDoublefilterFields},
};
// clang-format on

}  // namespace

// The span takes its length from the array, so a new row is included without a count to update.
std::span<const FormInfo> FilterForms() { return kFilterForms; }
