// The bandfilter and bandpass forms in the registry.
#include "forms/bands/lc_bands.h"
#include "forms/bands/rc_bands.h"
#include "forms/registry.h"

namespace {

// Inputs top to bottom, then outputs top to bottom.
// clang-format off
constexpr FormField kLcFromCenterFields[] = {
    {IDC_CENTER_FREQUENCY, "fc"}, {IDC_LOWER_BORDER, "fl"},  {IDC_IMPEDANCE, "Z"},
    {IDC_UPPER_BORDER, "fu"},     {IDC_BANDWIDTH, "B"},      {IDC_INDUCTANCE1, "L1"},
    {IDC_INDUCTANCE2, "L2"},      {IDC_CAPACITANCE1, "C1"},  {IDC_CAPACITANCE2, "C2"}};
// The given inductance L1 stands with the two borders at the head, then come Z, B and fc, and the
// remaining elements close the list in the order L1, L2, C1, C2 with the given one left out.
constexpr FormField kLcFromL1Fields[] = {
    {IDC_UPPER_BORDER, "fu"},       {IDC_LOWER_BORDER, "fl"},  {IDC_INDUCTANCE1, "L1"},
    {IDC_IMPEDANCE, "Z"},          {IDC_BANDWIDTH, "B"},      {IDC_CENTER_FREQUENCY, "fc"},
    {IDC_INDUCTANCE2, "L2"},        {IDC_CAPACITANCE1, "C1"},  {IDC_CAPACITANCE2, "C2"}};
// Names the same nine controls as the L1 table; only L1 and L2 have changed places, so L2 now
// counts as an input.
constexpr FormField kLcFromL2Fields[] = {
    {IDC_UPPER_BORDER, "fu"},       {IDC_LOWER_BORDER, "fl"},  {IDC_INDUCTANCE2, "L2"},
    {IDC_IMPEDANCE, "Z"},          {IDC_BANDWIDTH, "B"},      {IDC_CENTER_FREQUENCY, "fc"},
    {IDC_INDUCTANCE1, "L1"},        {IDC_CAPACITANCE1, "C1"},  {IDC_CAPACITANCE2, "C2"}};
// C1 moves up to the inputs, and both inductances come before C2 at the end.
constexpr FormField kLcFromC1Fields[] = {
    {IDC_UPPER_BORDER, "fu"},       {IDC_LOWER_BORDER, "fl"},  {IDC_CAPACITANCE1, "C1"},
    {IDC_IMPEDANCE, "Z"},          {IDC_BANDWIDTH, "B"},      {IDC_CENTER_FREQUENCY, "fc"},
    {IDC_INDUCTANCE1, "L1"},        {IDC_INDUCTANCE2, "L2"},   {IDC_CAPACITANCE2, "C2"}};
// The four elements take their control ids from kLcElementControlsGivenC2 and not from the
// constants of the tables above. A change to an element's control in this form belongs in that
// structure, and the constants should not be copied in here.
constexpr FormField kLcFromC2Fields[] = {
    {IDC_UPPER_BORDER, "fu"},                  {IDC_LOWER_BORDER, "fl"},
    {kLcElementControlsGivenC2.C2, "C2"},      {IDC_IMPEDANCE, "Z"},
    {IDC_BANDWIDTH, "B"},                      {IDC_CENTER_FREQUENCY, "fc"},
    {kLcElementControlsGivenC2.L1, "L1"},      {kLcElementControlsGivenC2.L2, "L2"},
    {kLcElementControlsGivenC2.C1, "C1"}};
// clang-format on

// C2 is control 1045 in the R-C forms.
// clang-format off
constexpr FormField kRcFrequencyFields[] = {
    {IDC_RESISTANCE1, "R1"}, {IDC_RESISTANCE2, "R2"}, {IDC_CAPACITANCE1, "C1"},
    {IDC_CAPACITANCE2_ALT, "C2"}, {IDC_CENTER_FREQUENCY, "fc"}};
// The R-C tables all name the same five controls and differ only in order: four inputs first, then
// the computed quantity last, here C2.
constexpr FormField kRcCapacitance2Fields[] = {
    {IDC_CENTER_FREQUENCY, "fc"}, {IDC_RESISTANCE1, "R1"}, {IDC_RESISTANCE2, "R2"},
    {IDC_CAPACITANCE1, "C1"},     {IDC_CAPACITANCE2_ALT, "C2"}};
// C1 and C2 trade places against the table above, so control 1045 is an input here.
constexpr FormField kRcCapacitance1Fields[] = {
    {IDC_CENTER_FREQUENCY, "fc"}, {IDC_RESISTANCE1, "R1"}, {IDC_RESISTANCE2, "R2"},
    {IDC_CAPACITANCE2_ALT, "C2"},      {IDC_CAPACITANCE1, "C1"}};
// R1 goes to the end as the output, and R2, C1 and C2 follow fc as inputs.
constexpr FormField kRcResistance1Fields[] = {
    {IDC_CENTER_FREQUENCY, "fc"}, {IDC_RESISTANCE2, "R2"}, {IDC_CAPACITANCE1, "C1"},
    {IDC_CAPACITANCE2_ALT, "C2"},      {IDC_RESISTANCE1, "R1"}};
// The mirror of the R1 table, with R1 given and R2 computed.
constexpr FormField kRcResistance2Fields[] = {
    {IDC_CENTER_FREQUENCY, "fc"}, {IDC_RESISTANCE1, "R1"}, {IDC_CAPACITANCE1, "C1"},
    {IDC_CAPACITANCE2_ALT, "C2"},      {IDC_RESISTANCE2, "R2"}};
// clang-format on

// clang-format off
const FormInfo kBandForms[] = {
    {179, MakeForm<CLcBandfilterFromCenterForm>, kLcFromCenterFields},
    {180, MakeForm<CLcBandfilterFromL1Form>, kLcFromL1Fields},
    {181, MakeForm<CLcBandfilterFromL2Form>, kLcFromL2Fields},
    {182, MakeForm<CLcBandfilterFromC1Form>, kLcFromC1Fields},
    {183, MakeForm<CLcBandfilterFromC2Form>, kLcFromC2Fields},
    {184, MakeForm<CRcBandfilterFrequencyForm>, kRcFrequencyFields},
    {185, MakeForm<CRcBandfilterCapacitance2Form>, kRcCapacitance2Fields},
    {186, MakeForm<CRcBandfilterCapacitance1Form>, kRcCapacitance1Fields},
    {187, MakeForm<CRcBandfilterResistance1Form>, kRcResistance1Fields},
    {188, MakeForm<CRcBandfilterResistance2Form>, kRcResistance2Fields},
    {189, MakeForm<CLcBandpassFromCenterForm>, kLcFromCenterFields},
    {190, MakeForm<CLcBandpassFromL1Form>, kLcFromL1Fields},
    {191, MakeForm<CLcBandpassFromL2Form>, kLcFromL2Fields},
    {192, MakeForm<CLcBandpassFromC1Form>, kLcFromC1Fields},
    {193, MakeForm<CLcBandpassFromC2Form>, kLcFromC2Fields},
    {194, MakeForm<CRcBandpassFrequencyForm>, kRcFrequencyFields},
    {195, MakeForm<CRcBandpassCapacitance2Form>, kRcCapacitance2Fields},
    {196, MakeForm<CRcBandpassCapacitance1Form>, kRcCapacitance1Fields},
    {197, MakeForm<CRcBandpassResistance1Form>, kRcResistance1Fields},
    {198, MakeForm<CRcBandpassResistance2Form>, kRcResistance2Fields},
};
// clang-format on

}  // namespace

// The span points into the static array and copies nothing, so it stays valid while the program
// runs, and its length follows the table. Ids 179 to 188 are the bandfilters and 189 to 198 the
// bandpasses in the same order, so a bandpass has the id of its bandfilter plus 10 and shares its
// field table. 184 and 194, for example, both use kRcFrequencyFields, so a change to that table
// reaches both forms.
std::span<const FormInfo> BandForms() { return kBandForms; }
