// A tree control: TREEVIEW of a template, the live tree of a CTreeCtrl.
//
// What it reproduces of the class library's tree view:
// - one column of labels shown in full: the tree scrolls sideways instead of
//   cutting a long label short;
// - dotted lines, expand buttons and lines at the root (the three-dimensional
//   look draws them); labels are not editable and nothing is dragged;
// - an item's image from the tree's image list, one for the normal and one
//   for the selected state, drawn as the image list holds it;
// - a double-click first selects the item under the pointer, then sends
//   NM_DBLCLK to the dialog; when the dialog answers 0 the tree toggles that
//   item's expansion itself. A double-click on an expand button only works
//   the button;
// - Enter is left to the dialog (its default button);
// - nothing is selected until the user or the program selects an item, and
//   the selection is not highlighted while the tree lacks the focus;
// - the selected item is the caret item (TVGN_CARET), the one the arrow
//   keys move from: once there is one, there always is. A click on blank
//   space only gives the tree the focus; a press on an item selects it and
//   moving the mouse with the button down selects nothing else; Ctrl and
//   Space never take the selection away;
// - End with nothing selected selects the last item shown.
#pragma once

#include "platform/afxcmn.h"

#include <QIcon>
#include <QTreeWidget>

#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

class CQtTreeCtrl final : public QTreeWidget, public CTreeCtrlImpl {
public:
    // Notifications go to `notifyWindow` as WM_NOTIFY from control item.id.
    CQtTreeCtrl(const DLGITEM& item, CWnd& notifyWindow, QWidget* parent);
    ~CQtTreeCtrl() override;

    // CTreeCtrlImpl
    HTREEITEM InsertItem(HTREEITEM hParent, HTREEITEM hAfter, const CString& text, UINT state,
                         int children) override;
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const override;
    CString GetItemText(HTREEITEM hItem) const override;
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const override;
    void SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) override;
    void GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const override;
    void SetImageList(const CImageList* pImageList) override;
    void Expand(HTREEITEM hItem, UINT nCode) override;
    void SelectItem(HTREEITEM hItem) override;
    UINT GetCount() const override;

    // Between handles and the Qt items; an unknown handle fails (ASSERT).
    QTreeWidgetItem* itemOf(HTREEITEM hItem) const;
    static HTREEITEM handleOf(QTreeWidgetItem* item);
    // Whether a label is drawn bold.
    static bool isBold(const QTreeWidgetItem* item);
    // Whether a point of the viewport lies on the expand button of an item.
    bool isOnExpandButton(const QTreeWidgetItem* item, const QPoint& viewportPoint) const;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LRESULT notify(UINT code);
    void keepSelectionOnCaret();
    void updateIcon(QTreeWidgetItem* item);
    void fitColumn();

    CWnd& m_notifyWindow;
    int m_id;
    std::vector<QIcon> m_images;
    std::map<std::pair<int, int>, QIcon> m_itemIcons;  // by normal and selected image, -1 for none
    bool m_columnFitPending = false;
    std::unordered_set<QTreeWidgetItem*> m_items;
};
