// "Build with standard parts..." in the context menus of the filter and
// band forms that compute a part: the build window of the form
// (buildwindow.h), which follows each new Calculate of the form while both
// are open. Greyed until the form has been calculated.
#pragma once

#include "framework/formextension.h"

class CBuildWindow;

class CBuildExtension final : public CFormExtension {
public:
    void BuildContextMenu(CCalcForm& form, CMenu& menu, CWnd* pWnd) override;
    BOOL OnCommand(CCalcForm& form, UINT nID) override;
    void OnCalculated(CCalcForm& form) override;
};

// The build window open over `form`, or nullptr.
CBuildWindow* BuildWindowOf(const CDialog& form);
