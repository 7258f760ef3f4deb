/*
 * Builds the tests' dialog templates and string table as compile-time arrays and defines the two
 * lookup functions that search them. The main probe's controls are written once, split into fields
 * and buttons, and Join puts the two lists together in either order. The order of items in a list
 * is the tab order, so moving a row changes what a test sees.
 */
#include "tests/platform/probe_resources.h"

#include "platform/resources/afxdlgtemplate.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr const char* kFont = "MS Sans Serif";
constexpr DWORD kLabel = SS_CENTERIMAGE;
constexpr DWORD kEdit = ES_RIGHT | ES_AUTOHSCROLL;

// clang-format off
constexpr DLGITEM kFields[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 54, BS_CENTER),
    RTEXT("First :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    EDITTEXT(kProbeFirst, 112, 22, 40, 12, kEdit),
    RTEXT("Second :", IDC_STATIC, 12, 40, 94, 12, kLabel),
    EDITTEXT(kProbeSecond, 112, 40, 40, 12, kEdit),
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 66, 204, 36, BS_CENTER),
    RTEXT("Result :", IDC_STATIC, 12, 82, 94, 12, kLabel),
    LTEXT("", kProbeResult, 110, 82, 94, 12, SS_CENTERIMAGE),
    GROUPBOX("OVERVIEW", IDC_STATIC, 218, 8, 104, 94, BS_CENTER),
    CTEXT("A dialog for the tests of the class layer.", IDC_STATIC, 224, 22, 92, 54),
};
// Also a template's whole content by itself, so a control added here appears in the buttons-only
// template as well as in the joined lists.
constexpr DLGITEM kButtons[] = {
    DEFPUSHBUTTON("Calculate", kProbeCalculate, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
};
// clang-format on

// clang-format off
constexpr DLGITEM kResults[] = {
    GROUPBOX("OUTPUT", IDC_STATIC, 6, 8, 204, 70, BS_CENTER),
    RTEXT("Lower (Hz) :", IDC_STATIC, 12, 38, 94, 12, kLabel),
    LTEXT("", kProbeLower, 110, 40, 94, 10, SS_CENTERIMAGE),
    LTEXT("", kProbeUnlabelled, 110, 58, 94, 12, SS_CENTERIMAGE),
    RTEXT("Upper && outer :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    LTEXT("", kProbeUpper, 110, 22, 94, 12, SS_CENTERIMAGE),
    DEFPUSHBUTTON("Calculate", kProbeCalculate, 6, 108, 50, 14),
    PUSHBUTTON("Close", IDCANCEL, 160, 108, 50, 14),
};
// clang-format on

template <std::size_t N, std::size_t M>
constexpr std::array<DLGITEM, N + M> Join(const DLGITEM (&first)[N], const DLGITEM (&second)[M]) {
    // With the 10 fields first and the 2 buttons second, N is 10 and M is 2: the first copy fills
    // items 0 to 9 and the second starts at item 10.
    std::array<DLGITEM, N + M> items{};
    std::copy(std::begin(first), std::end(first), items.begin());
    std::copy(std::begin(second), std::end(second), items.begin() + N);
    return items;
}

// Both arrays hold the same 12 items: the buttons are items 10 and 11 here, and items 0 and 1 in
// the array below.
constexpr auto kFieldsFirst = Join(kFields, kButtons);
constexpr auto kButtonsFirst = Join(kButtons, kFields);

// clang-format off
constexpr DLGTEMPLATEDATA kTemplates[] = {
    {kProbeTemplate, FORM_DIALOG_STYLE, 0, 0, 328, 127, "Probe", kFont, 8, kFieldsFirst},
    {kProbeButtonsFirstTemplate, FORM_DIALOG_STYLE, 0, 0, 328, 127, "Probe, buttons first", kFont, 8,
     kButtonsFirst},
    {kProbeLargeTemplate, FORM_DIALOG_STYLE, 0, 0, 342, 215, "Large probe", kFont, 8, kFieldsFirst},
    {kProbeSystemMenuTemplate, FORM_DIALOG_STYLE | WS_SYSMENU, 0, 0, 328, 127, "Probe with system menu",
     kFont, 8, kFieldsFirst},
    {kProbeResultsTemplate, FORM_DIALOG_STYLE, 0, 0, 328, 127, "Probe of results", kFont, 8,
     kResults},
    {kProbeButtonsOnlyTemplate, FORM_DIALOG_STYLE, 0, 0, 328, 127, "Probe of buttons", kFont, 8,
     kButtons},
};
// clang-format on

// clang-format off
constexpr STRINGRESOURCE kStrings[] = {
    {kProbeString, kProbeStringText},
};
// clang-format on

}  // namespace

// A test program that links this file can have no other definition of the two lookups. Dialogs and
// strings are numbered apart: id 1 is kProbeTemplate here and kProbeString in the lookup below.
const DLGTEMPLATEDATA* AfxFindDialogTemplate(unsigned id) {
    return AfxFindTemplateIn(kTemplates, id);
}
const char* AfxFindStringResource(UINT id) { return AfxFindStringIn(kStrings, id); }
