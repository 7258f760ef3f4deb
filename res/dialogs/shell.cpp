// Templates of the main window and the About box.
#include "platform/resources/afxres.h"
#include "res/dialogs/dialogs.h"
#include "res/resource.h"

namespace {

constexpr const char* kFont = "MS Sans Serif";

// 100 About box
// clang-format off
constexpr DLGITEM kAboutBox[] = {
    ICON(IDR_MAINFRAME, IDC_STATIC, 22, 14, 20, 20),
    DEFPUSHBUTTON("OK", IDOK, 92, 188, 32, 14, WS_GROUP),
    CTEXT("Kalvex Version 1.0", IDC_STATIC, 76, 6, 65, 8),
    CTEXT("The Kalvex developers", IDC_STATIC, 69, 20, 79, 8),
    CTEXT("Contact: see README", IDC_STATIC, 66, 34, 84, 8),
    GROUPBOX("LEGAL INFORMATION", IDC_STATIC, 2, 48, 214, 136, BS_CENTER),
    CTEXT("Copyright (c) 2026 The Kalvex developers. Kalvex is free software: it is "
          "distributed under the terms of the MIT License, whose full text comes with the "
          "program.",
          IDC_STATIC, 8, 62, 202, 35),
    CTEXT("Anyone may use, copy, modify, merge, publish, distribute, sublicense and sell "
          "copies of it, free of charge, provided that the copyright notice and this "
          "permission notice are kept in all copies or substantial portions.",
          IDC_STATIC, 8, 98, 202, 35),
    CTEXT("KALVEX IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED.",
          IDC_STATIC, 8, 134, 201, 26),
    CTEXT("The authors are not liable for any claim, damages or other liability arising "
          "from its use.",
          IDC_STATIC, 8, 162, 201, 18),
};
// clang-format on

// 102 Main window
// clang-format off
constexpr DLGITEM kMainWindow[] = {
    TREEVIEW(IDC_TOPICS, 18, 20, 280, 144,
             TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP),
    DEFPUSHBUTTON("GO TO SELECTION", IDC_GOTO_SELECTION, 8, 178, 120, 14),
    PUSHBUTTON("About", static_cast<int>(ID_APP_ABOUT), 132, 178, 50, 14),
    PUSHBUTTON("EXIT PROGRAM", static_cast<int>(ID_APP_EXIT), 188, 178, 120, 14),
    GROUPBOX("Select what you want to calculate", IDC_STATIC, 8, 6, 300, 166, BS_CENTER),
};
// clang-format on

// The main window has a system menu and a minimise box but no maximise box,
// is centred on the screen and has its own task bar entry.
constexpr DWORD kMainWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                   DS_MODALFRAME | DS_3DLOOK | DS_CENTER | WS_EX_APPWINDOW;

// clang-format off
constexpr DLGTEMPLATEDATA kTemplates[] = {
    {IDD_ABOUTBOX, FORM_DIALOG_STYLE, 0, 0, 217, 205, "About Kalvex", kFont, 8, kAboutBox},
    {IDD_KALVEX_DIALOG, kMainWindowStyle, 0, 0, 316, 197, "Kalvex - Electronic calculations",
     kFont, 8, kMainWindow},
};
// clang-format on

}  // namespace

std::span<const DLGTEMPLATEDATA> ShellTemplates() { return kTemplates; }
