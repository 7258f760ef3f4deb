// Additions beside the forms: entries in their context menus and windows of
// their own, such as a table of standard values or a response curve. The
// program installs them once at start; every form offers what is installed,
// and no form knows of them. An extension never changes what a form reads,
// computes or shows.
//
// A window that an extension opens over a form belongs to the form's window
// and goes away with it.
#pragma once

#include "platform/afxwin.h"

#include <span>

class CCalcForm;

class CFormExtension {
public:
    virtual ~CFormExtension() = default;

    // Appends to the context menu of `form` for pWnd: the form itself, one
    // of its results (form.IsResultItem(pWnd->GetDlgCtrlID())) or one of its
    // inputs (form.IsEditItem). An input's menu is its editing commands,
    // then the form's own menu, built again for the form: add to an input
    // only what is the input's. Command ids are the extension's own; keep
    // them apart from other extensions'.
    virtual void BuildContextMenu(CCalcForm& form, CMenu& menu, CWnd* pWnd);
    // Runs command nID of an entry it appended; FALSE when it is not its own.
    virtual BOOL OnCommand(CCalcForm& form, UINT nID);
    // After every Calculate of `form`, once its results are in its controls.
    virtual void OnCalculated(CCalcForm& form);
    // After the text of input nID of a form's window changed (EN_CHANGE), by
    // the user or by the program; a form without a window sends none.
    virtual void OnInputChanged(CCalcForm& form, int nID);
};

// Installs an extension for every form from now on, after those installed
// before; the program keeps it alive for as long as forms may run.
void AddFormExtension(CFormExtension* extension);
// Takes it out again (a test does; the program never needs to).
void RemoveFormExtension(CFormExtension* extension);
// The extensions installed, in order.
std::span<CFormExtension* const> FormExtensions();
