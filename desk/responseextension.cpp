#include "desk/responseextension.h"

#include "desk/formstate.h"
#include "desk/responsewindow.h"
#include "framework/calcform.h"
#include "platform/qt/afxqt.h"
#include "response/response.h"

#include <QObject>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

// The field texts of a form's last Calculate, kept with the form's window
// for as long as it lives (formstate.h).
class CCalculatedTexts final : public QObject {
public:
    explicit CCalculatedTexts(QWidget* form) : QObject(form) {}
    std::vector<std::pair<int, CString>> texts;
};

CCalculatedTexts* CalculatedTextsOf(const CDialog& form) {
    return FormChild<CCalculatedTexts>(form);
}

// The response window's options for the form, kept when the window closes
// so that it opens again with them.
class CResponseOptions final : public QObject {
public:
    explicit CResponseOptions(QWidget* form) : QObject(form) {}
    ResponseOptionsTexts texts;
};

// Shows the form's last Calculate in `window`, or that there is none.
void ShowCalculation(const CDialog& form, CResponseWindow& window) {
    if (const CCalculatedTexts* calculated = CalculatedTextsOf(form)) {
        window.setCalculation(calculated->texts);
    } else {
        window.setResponse(FormResponse(form));  // no Calculate yet: says so
    }
}

}  // namespace

CResponseWindow* ResponseWindowOf(const CDialog& form) {
    // A window closed a moment ago may still be there, about to go.
    return FormChild<CResponseWindow>(
        form, [](const CResponseWindow& window) { return !window.isClosing(); });
}

void CResponseExtension::BuildContextMenu(CCalcForm& form, CMenu& menu, CWnd* pWnd) {
    if (!HasFrequencyResponse(form.GetTemplateId())) return;
    // An input's menu gets the form's own after its editing commands.
    if (pWnd != nullptr && pWnd != &form && form.IsEditItem(pWnd->GetDlgCtrlID())) return;
    const bool calculated = CalculatedTextsOf(form) != nullptr;
    if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | (calculated ? MF_ENABLED : MF_GRAYED), ID_VIEW_RESPONSE,
                    "Respo&nse...");
}

BOOL CResponseExtension::OnCommand(CCalcForm& form, UINT nID) {
    if (nID != ID_VIEW_RESPONSE || !HasFrequencyResponse(form.GetTemplateId())) return FALSE;
    QWidget* formWindow = AfxQtWidgetOf(&form);
    if (formWindow == nullptr) return TRUE;  // nothing to show it over
    CResponseWindow* window = ResponseWindowOf(form);
    if (window == nullptr) {
        window = new CResponseWindow(formWindow, QString::fromUtf8(form.GetTemplate().caption),
                                     form.GetTemplateId());
        CResponseOptions* kept = FormChild<CResponseOptions>(form);
        if (kept == nullptr) kept = new CResponseOptions(formWindow);
        window->setOptionsTexts(kept->texts);  // drawn once the curve comes
        window->setOptionsListener([window, kept] { kept->texts = window->optionsTexts(); });
        ShowCalculation(form, *window);
    }
    window->present();
    return TRUE;
}

void CResponseExtension::OnCalculated(CCalcForm& form) {
    if (!HasFrequencyResponse(form.GetTemplateId())) return;
    QWidget* formWindow = AfxQtWidgetOf(&form);
    if (formWindow == nullptr) return;
    CCalculatedTexts* calculated = CalculatedTextsOf(form);
    if (calculated == nullptr) calculated = new CCalculatedTexts(formWindow);
    calculated->texts = ReadFieldTexts(form);
    if (CResponseWindow* window = ResponseWindowOf(form)) window->setCalculation(calculated->texts);
}
