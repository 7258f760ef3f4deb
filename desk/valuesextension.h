// What the desktop shows beside every form of how its texts read (values/):
//
// - An input whose text is not wholly a number gets a note (a marker in its
//   frame, a tooltip, an accessible description) saying what the form reads,
//   renewed as the user types; where the text plainly means a number, the
//   input's menu offers "Use 2.5", which puts that number in place of the
//   text as an edit the user can undo.
// - Every result's note is its value in engineering notation ("1.508 mF"),
//   and its menu offers "Copy as 1.508 mF" beside Copy.
// - A result that is the value of a part (an inductance, a capacitance, a
//   resistance) offers "Standard values..." in its menu, and the form in its
//   own: the standard-values window over the form (standardvalueswindow.h).
//
// The program installs one at start (AddFormExtension). It changes nothing
// a form reads, computes or shows in its fields.
#pragma once

#include "desk/commandids.h"  // ID_VALUES_*
#include "framework/formextension.h"

class CValuesExtension final : public CFormExtension {
public:
    void BuildContextMenu(CCalcForm& form, CMenu& menu, CWnd* pWnd) override;
    BOOL OnCommand(CCalcForm& form, UINT nID) override;
    void OnCalculated(CCalcForm& form) override;
    void OnInputChanged(CCalcForm& form, int nID) override;

private:
    // The input and the result the last menus were built for, 0 for none:
    // one menu is open at a time, whichever form it is of.
    int m_menuInput = 0;
    int m_menuResult = 0;
};
