// A small dialog for the layer's tests, on the template of form 145: two
// edits (1021, 1024), one result text (1025), "Calculate" (1022, the
// default button) and "Close" (IDCANCEL), in that tab order. "Calculate"
// joins the two texts into the result; every command is counted.
#pragma once

#include "afxwin.h"

#include <functional>

inline constexpr UINT kProbeTemplate = 145;
inline constexpr int kProbeFirst = 1021;
inline constexpr int kProbeSecond = 1024;
inline constexpr int kProbeResult = 1025;
inline constexpr int kProbeCalculate = 1022;

class CProbeDialog : public CDialog {
public:
    explicit CProbeDialog(CWnd* parent = nullptr, UINT templateId = kProbeTemplate) : CDialog(templateId, parent) {}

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
