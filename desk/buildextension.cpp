/*
 * Connects the build window to a form's context menu and to its Calculate. OnCalculated stores the
 * form's field texts in a CBuildTexts child of the form's window, and the presence of that child
 * is what enables the menu entry and lets OnCommand open a window. OnCommand gives a new window
 * the stored texts once, while later calculations reach an open window through OnCalculated.
 */
#include "desk/buildextension.h"

#include "desk/buildwindow.h"
#include "desk/commandids.h"
#include "desk/formstate.h"
#include "desk/responseextension.h"
#include "framework/calcform.h"
#include "platform/qt/afxqt.h"
#include "response/response.h"

#include <QObject>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

// The field texts of a form's last Calculate, kept with the form's window.
class CBuildTexts final : public QObject {
public:
    // As a child of the form's window this object is deleted with it by Qt, so nothing here frees
    // it.
    explicit CBuildTexts(QWidget* form) : QObject(form) {}
    std::vector<std::pair<int, CString>> texts;
};

CBuildTexts* BuildTextsOf(const CDialog& form) { return FormChild<CBuildTexts>(form); }

}  // namespace

CBuildWindow* BuildWindowOf(const CDialog& form) {
    // A closing window stays a child until Qt deletes it; skipping it makes OnCommand open a new
    // window instead of raising one about to vanish.
    return FormChild<CBuildWindow>(form,
                                   [](const CBuildWindow& window) { return !window.isClosing(); });
}

void CBuildExtension::BuildContextMenu(CCalcForm& form, CMenu& menu, CWnd* pWnd) {
    if (!ComputesParts(form.GetTemplateId())) return;
    if (pWnd != nullptr && pWnd != &form && form.IsEditItem(pWnd->GetDlgCtrlID())) return;
    const bool calculated = BuildTextsOf(form) != nullptr;
    // Beside "Response..." where the menu ends with it, else after a
    // separator.
    const int count = menu.GetMenuItemCount();
    if (count > 0 && menu.GetMenuItemID(count - 1) != ID_VIEW_RESPONSE) {
        menu.AppendMenu(MF_SEPARATOR);
    }
    menu.AppendMenu(MF_STRING | (calculated ? MF_ENABLED : MF_GRAYED), ID_VIEW_BUILD,
                    "&Build with standard parts...");
}

BOOL CBuildExtension::OnCommand(CCalcForm& form, UINT nID) {
    if (nID != ID_VIEW_BUILD || !ComputesParts(form.GetTemplateId())) return FALSE;
    QWidget* formWindow = AfxQtWidgetOf(&form);
    const CBuildTexts* texts = BuildTextsOf(form);
    // The command belongs to this extension, so it counts as handled even when there is no window
    // or no calculation to show.
    if (formWindow == nullptr || texts == nullptr) return TRUE;
    CBuildWindow* window = BuildWindowOf(form);
    if (window == nullptr) {
        window = new CBuildWindow(formWindow, QString::fromUtf8(form.GetTemplate().caption),
                                  form.GetTemplateId());
        window->setTexts(texts->texts);
    }
    window->present();
    return TRUE;
}

void CBuildExtension::OnCalculated(CCalcForm& form) {
    if (!ComputesParts(form.GetTemplateId())) return;
    QWidget* formWindow = AfxQtWidgetOf(&form);
    if (formWindow == nullptr) return;
    CBuildTexts* texts = BuildTextsOf(form);
    if (texts == nullptr) texts = new CBuildTexts(formWindow);
    texts->texts = ReadFieldTexts(form);
    if (CBuildWindow* window = BuildWindowOf(form)) window->setTexts(texts->texts);
}
