// The live window of a CDialog: a QDialog built from the dialog's template.
//
// Controls are created in template order, which is also their tab order;
// each addressable control (id other than IDC_STATIC) is found by its id.
// The static texts the program writes (results, the texts with an id) can be
// selected and copied once clicked, but Tab passes them by: the tab order is
// exactly the template's tab stops. Every edit and result takes the text of
// the label on its row as its accessible name.
//
// Context menus are the CDialog's (WM_CONTEXTMENU, CDialog::OnContextMenu):
// a right click on a result or an edit, or on the dialog where no control
// that takes the focus lies (its free area, a label, a group box, a
// picture), and Shift+F10 or the Menu key wherever the focus is. The message
// names the result or edit, or else the dialog, and the screen position:
// the pointer's, or for the keyboard just below the caret of the focused
// edit or tree, or below the focused control. The tree and the buttons have
// none of their own.
//
// An edit sends EN_CHANGE (WM_COMMAND) whenever its text changes, and shows
// a note with a marker (CQtEdit); a result shows its note as its tooltip
// and accessible description.
// Texts cross the widget boundary here and only here: CString holds UTF-8.
//
// Only EndModalLoop (from CDialog::EndDialog) ends the modal loop. Escape
// sends WM_COMMAND IDCANCEL and closing the window sends WM_CLOSE to the
// CDialog, which decides; a button click sends WM_COMMAND BN_CLICKED.
#pragma once

#include "platform/afxwin.h"
#include "platform/qt/dialogunits.h"

#include <QDialog>

#include <vector>

class CQtDialogWindow final : public QDialog, public CWindowImpl {
public:
    struct Control {
        const DLGITEM* item;
        QWidget* widget;
    };

    CQtDialogWindow(CDialog& dialog, QWidget* owner);
    ~CQtDialogWindow() override;

    // CWindowImpl
    bool HasItem(int id) const override;
    CString GetItemText(int id) const override;
    void SetItemText(int id, const CString& text) override;
    void EndModalLoop(int result) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CControlImpl* GetItemImpl(int id) const override;
    void SetIcon(HICON icon, BOOL bigIcon) override;
    LRESULT SendItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetItemNote(int id, const CString& note) override;
    int GetFocusItemId() const override;

    CDialog& dialog() const { return m_dialog; }
    const DLGTEMPLATEDATA& dialogTemplate() const { return m_template; }
    CDialogBaseUnits baseUnits() const { return m_baseUnits; }
    // Every control in template order.
    const std::vector<Control>& controls() const { return m_controls; }
    // The first control with an id, or nullptr.
    QWidget* control(int id) const;
    // The first WS_TABSTOP control of the template, or nullptr.
    QWidget* firstTabStop() const;

    bool hasEnded() const { return m_ended; }
    int endResult() const { return m_endResult; }

protected:
    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createControl(const DLGITEM& item);
    void labelFields();
    void onButtonClicked(int id);
    // The control entry a widget belongs to (the widget or one of its
    // parents), or nullptr.
    const Control* controlOf(const QWidget* widget) const;
    // Sends WM_CONTEXTMENU for `target` (a result's window or the dialog).
    void requestContextMenu(CWnd* target, const QPoint& globalPosition);
    void requestKeyboardContextMenu();

    CDialog& m_dialog;
    const DLGTEMPLATEDATA& m_template;
    CDialogBaseUnits m_baseUnits{};
    std::vector<Control> m_controls;
    bool m_ended = false;
    int m_endResult = -1;
    long long m_iconId = -1;  // resource id of the window's icon, -1 for none
};

// The live window of a CWnd, or nullptr when it has none (or none of ours).
CQtDialogWindow* AfxQtWindowOf(const CWnd* wnd);
