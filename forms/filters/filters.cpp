// The highpass, lowpass and doublefilter forms 157 to 178 in the registry.
#include "doublefilters.h"
#include "lcfilters.h"
#include "rcfilters.h"
#include "registry.h"

namespace {

// Inputs top to bottom, then outputs top to bottom. Z of the L-C sections
// and R of the first-order filters share control 1024.
constexpr FormField kLCFromLCFields[] = {
    {IDC_INDUCTANCE, "L"}, {IDC_CAPACITANCE, "C"}, {IDC_FREQUENCY, "f"}, {IDC_IMPEDANCE, "Z"}};
constexpr FormField kLCFromLfFields[] = {
    {IDC_INDUCTANCE, "L"}, {IDC_FREQUENCY, "f"}, {IDC_CAPACITANCE, "C"}, {IDC_IMPEDANCE, "Z"}};
constexpr FormField kLCFromCfFields[] = {
    {IDC_CAPACITANCE, "C"}, {IDC_FREQUENCY, "f"}, {IDC_INDUCTANCE, "L"}, {IDC_IMPEDANCE, "Z"}};
constexpr FormField kLCFromZfFields[] = {
    {IDC_IMPEDANCE, "Z"}, {IDC_FREQUENCY, "f"}, {IDC_INDUCTANCE, "L"}, {IDC_CAPACITANCE, "C"}};

constexpr FormField kRCFrequencyFields[] = {
    {IDC_RESISTANCE, "R"}, {IDC_CAPACITANCE, "C"}, {IDC_FREQUENCY, "f"}};
constexpr FormField kRCCapacitanceFields[] = {
    {IDC_RESISTANCE, "R"}, {IDC_FREQUENCY, "f"}, {IDC_CAPACITANCE, "C"}};
constexpr FormField kRCResistanceFields[] = {
    {IDC_CAPACITANCE, "C"}, {IDC_FREQUENCY, "f"}, {IDC_RESISTANCE, "R"}};
constexpr FormField kLRFrequencyFields[] = {
    {IDC_RESISTANCE, "R"}, {IDC_INDUCTANCE, "L"}, {IDC_FREQUENCY, "f"}};
constexpr FormField kLRResistanceFields[] = {
    {IDC_INDUCTANCE, "L"}, {IDC_FREQUENCY, "f"}, {IDC_RESISTANCE, "R"}};
constexpr FormField kLRInductanceFields[] = {
    {IDC_RESISTANCE, "R"}, {IDC_FREQUENCY, "f"}, {IDC_INDUCTANCE, "L"}};

constexpr FormField kHighpassDoublefilterFields[] = {
    {IDC_FREQUENCY1, "f1"},  {IDC_BORDER_FREQUENCY, "fb"}, {IDC_RESISTANCE, "R"},
    {IDC_INDUCTANCE1, "L1"}, {IDC_INDUCTANCE2, "L2"},      {IDC_CAPACITANCE, "C"},
    {IDC_DOUBLEFILTER_IMPEDANCE, "Z"}};
// Control 1045 holds C2 in this form.
constexpr FormField kLowpassDoublefilterFields[] = {
    {IDC_FREQUENCY1, "f1"}, {IDC_BORDER_FREQUENCY, "fb"}, {IDC_RESISTANCE, "R"},
    {IDC_INDUCTANCE, "L"},  {IDC_CAPACITANCE1, "C1"},     {IDC_CAPACITANCE2_ALT, "C2"},
    {IDC_DOUBLEFILTER_IMPEDANCE, "Z"}};

const FormInfo kFilterForms[] = {
    {157, MakeForm<CLCHighpassFromLCForm>, kLCFromLCFields},
    {158, MakeForm<CLCHighpassFromLfForm>, kLCFromLfFields},
    {159, MakeForm<CLCHighpassFromCfForm>, kLCFromCfFields},
    {160, MakeForm<CLCHighpassFromZfForm>, kLCFromZfFields},
    {161, MakeForm<CRCHighpassFrequencyForm>, kRCFrequencyFields},
    {162, MakeForm<CRCHighpassCapacitanceForm>, kRCCapacitanceFields},
    {163, MakeForm<CRCHighpassResistanceForm>, kRCResistanceFields},
    {164, MakeForm<CLRHighpassFrequencyForm>, kLRFrequencyFields},
    {165, MakeForm<CLRHighpassResistanceForm>, kLRResistanceFields},
    {166, MakeForm<CLRHighpassInductanceForm>, kLRInductanceFields},
    {167, MakeForm<CHighpassDoublefilterForm>, kHighpassDoublefilterFields},
    {168, MakeForm<CLCLowpassFromLCForm>, kLCFromLCFields},
    {169, MakeForm<CLCLowpassFromCfForm>, kLCFromCfFields},
    {170, MakeForm<CLCLowpassFromLfForm>, kLCFromLfFields},
    {171, MakeForm<CLCLowpassFromZfForm>, kLCFromZfFields},
    {172, MakeForm<CRCLowpassFrequencyForm>, kRCFrequencyFields},
    {173, MakeForm<CRCLowpassCapacitanceForm>, kRCCapacitanceFields},
    {174, MakeForm<CRCLowpassResistanceForm>, kRCResistanceFields},
    {175, MakeForm<CLRLowpassFrequencyForm>, kLRFrequencyFields},
    {176, MakeForm<CLRLowpassInductanceForm>, kLRInductanceFields},
    {177, MakeForm<CLRLowpassResistanceForm>, kLRResistanceFields},
    {178, MakeForm<CLowpassDoublefilterForm>, kLowpassDoublefilterFields},
};

}  // namespace

std::span<const FormInfo> FilterForms() { return kFilterForms; }
