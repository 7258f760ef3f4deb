// A small dialog for the layer's tests, on a probe template of their own
// (probe_resources.h): two edits, one result text, "Calculate" (the default
// button) and "Close". "Calculate" joins the two texts into the result;
// every command is counted.
#pragma once

#include "platform/afxwin.h"
#include "tests/platform/probe_resources.h"

#include <functional>

class CProbeDialog : public CDialog {
public:
    explicit CProbeDialog(CWnd* parent = nullptr, UINT templateId = kProbeTemplate)
        : CDialog(templateId, parent) {}

    CString m_first;
    CString m_second;
    CString m_result;
    int m_calculations = 0;
    int m_cancels = 0;
    // Runs instead of the joining, when set.
    std::function<void(CProbeDialog&)> m_onCalculate;
    // Runs at the end of OnInitDialog, when set.
    std::function<void(CProbeDialog&)> m_onInit;
    BOOL m_initResult = TRUE;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    afx_msg void OnCalculate();

    DECLARE_MESSAGE_MAP()
};

// A dialog that adds nothing to its template.
class CPlainDialog : public CDialog {
public:
    explicit CPlainDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
};
