// Every command id of the additions beside the forms, in one place: the
// entries they add to the forms' context menus send these as WM_COMMAND,
// which CCalcForm hands to each extension's OnCommand. They lie in 0x8A00
// to 0x8EFF, apart from the forms' control ids (below 0x8000) and the class
// layer's commands (ID_EDIT_*, from 0xE100), and fit in the 16 bits of a
// command (a result's submenu in the form's menu uses the bits above them).
#pragma once

#include "platform/afxwin.h"

// CValuesExtension (valuesextension.h).
inline constexpr UINT ID_VALUES_USE_SUGGESTION = 0x8A01;    // an input's "Use 2.5"
inline constexpr UINT ID_VALUES_COPY_ENGINEERING = 0x8A02;  // a result's "Copy as 1.508 mF"
inline constexpr UINT ID_VALUES_RESULT_STANDARD = 0x8A03;   // a result's "Standard values..."
inline constexpr UINT ID_VALUES_FORM_STANDARD = 0x8A04;     // the form's "Standard values..."

// CResponseExtension (responseextension.h): "Response...".
inline constexpr UINT ID_VIEW_RESPONSE = 0x8E18;

// CBuildExtension (buildextension.h): "Build with standard parts...".
inline constexpr UINT ID_VIEW_BUILD = 0x8E19;
