#include "platform/qt/treectrl.h"

#include "platform/qt/icons.h"
#include "platform/qt/qtstring.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QStyledItemDelegate>

namespace {

constexpr int kImageRole = Qt::UserRole;
constexpr int kSelectedImageRole = Qt::UserRole + 1;

// Draws an item as the class library's tree does: the image as it is, and
// while the item is selected and the tree has the focus, the label alone on
// the highlight colour, framed by the focus rectangle.
class CTreeItemDelegate final : public QStyledItemDelegate {
public:
    explicit CTreeItemDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, plain, index);
        if (!(option.state & QStyle::State_Selected) || !m_tree->hasFocus()) {
            return;
        }

        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStyle* style = m_tree->style();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, m_tree);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 1;
        const QRect label(textRect.left(), textRect.top(),
                          QFontMetrics(item.font).horizontalAdvance(item.text) + 2 * margin,
                          textRect.height());
        const QColor highlight = item.palette.color(QPalette::Active, QPalette::Highlight);

        painter->save();
        painter->fillRect(label, highlight);
        painter->setFont(item.font);
        painter->setPen(item.palette.color(QPalette::Active, QPalette::HighlightedText));
        painter->drawText(label.adjusted(margin, 0, -margin, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(item);
            focus.rect = label;
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Selected;
            focus.backgroundColor = highlight;
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_tree);
        }
        painter->restore();
    }

private:
    const QTreeWidget* m_tree;
};

bool HasExpandButton(const QTreeWidgetItem* item) {
    return item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

}  // namespace

CQtTreeCtrl::CQtTreeCtrl(const DLGITEM& item, CWnd& notifyWindow, QWidget* parent)
    : QTreeWidget(parent), m_notifyWindow(notifyWindow), m_id(item.id) {
    // The three-dimensional look always draws lines and expand buttons.
    ASSERT((item.style & TVS_HASBUTTONS) && (item.style & TVS_HASLINES));
    setColumnCount(1);
    setHeaderHidden(true);
    // Labels in full: the column is as wide as the widest shown label, and
    // the tree scrolls sideways when that is wider than the tree.
    header()->setStretchLastSection(false);
    setTextElideMode(Qt::ElideNone);
    connect(this, &QTreeView::expanded, this, &CQtTreeCtrl::fitColumn);
    connect(this, &QTreeView::collapsed, this, &CQtTreeCtrl::fitColumn);
    setRootIsDecorated((item.style & TVS_LINESATROOT) != 0);
    setFrameStyle((item.style & WS_BORDER) ? (QFrame::StyledPanel | QFrame::Sunken)
                                           : QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false);  // done after the notification instead
    setUniformRowHeights(true);
    // No current item either: otherwise Qt makes the first item current
    // when the tree first gets the focus.
    setCurrentIndex(QModelIndex());
    setItemDelegate(new CTreeItemDelegate(this));
    connect(this, &QTreeWidget::currentItemChanged, this, &CQtTreeCtrl::keepSelectionOnCaret);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQtTreeCtrl::keepSelectionOnCaret);
}

CQtTreeCtrl::~CQtTreeCtrl() = default;

QTreeWidgetItem* CQtTreeCtrl::itemOf(HTREEITEM hItem) const {
    auto* item = reinterpret_cast<QTreeWidgetItem*>(hItem);
    ASSERT(item != nullptr && m_items.count(item) == 1);  // a handle of this tree
    return item;
}

HTREEITEM CQtTreeCtrl::handleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }

bool CQtTreeCtrl::isBold(const QTreeWidgetItem* item) { return item->font(0).bold(); }

HTREEITEM CQtTreeCtrl::InsertItem(HTREEITEM hParent, HTREEITEM hAfter, const CString& text,
                                  UINT state, int children) {
    QTreeWidgetItem* parent = hParent ? itemOf(hParent) : invisibleRootItem();
    const int index = hAfter ? parent->indexOfChild(itemOf(hAfter)) + 1 : 0;
    ASSERT(index >= 0);

    auto* item = new QTreeWidgetItem();
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setText(0, AfxQtString(text));
    if (state & TVIS_BOLD) {
        QFont bold;  // only the weight; the rest comes from the tree's font
        bold.setBold(true);
        item->setFont(0, bold);
    }
    item->setChildIndicatorPolicy(children == 1 ? QTreeWidgetItem::ShowIndicator
                                  : children == 0
                                      ? QTreeWidgetItem::DontShowIndicator
                                      : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    item->setData(0, kImageRole, 0);
    item->setData(0, kSelectedImageRole, 0);
    parent->insertChild(index, item);
    m_items.insert(item);
    updateIcon(item);
    if (state & TVIS_EXPANDED) {
        item->setExpanded(true);
    }
    fitColumn();
    return handleOf(item);
}

HTREEITEM CQtTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    if (nCode == TVGN_CARET) {
        QTreeWidgetItem* caret = currentItem();
        return caret != nullptr && m_items.count(caret) == 1 ? handleOf(caret) : nullptr;
    }
    if (nCode == TVGN_CHILD) {
        const QTreeWidgetItem* parent = hItem ? itemOf(hItem) : invisibleRootItem();
        return parent->childCount() > 0 ? handleOf(parent->child(0)) : nullptr;
    }
    QTreeWidgetItem* item = itemOf(hItem);
    if (nCode == TVGN_PARENT) {
        return item->parent() ? handleOf(item->parent()) : nullptr;
    }
    ASSERT(nCode == TVGN_NEXT || nCode == TVGN_PREVIOUS);
    const QTreeWidgetItem* parent = item->parent() ? item->parent() : invisibleRootItem();
    const int index = parent->indexOfChild(item) + (nCode == TVGN_NEXT ? 1 : -1);
    return index >= 0 && index < parent->childCount() ? handleOf(parent->child(index)) : nullptr;
}

CString CQtTreeCtrl::GetItemText(HTREEITEM hItem) const {
    return AfxCString(itemOf(hItem)->text(0));
}

UINT CQtTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    const QTreeWidgetItem* item = itemOf(hItem);
    UINT state = 0;
    if (item->isSelected()) {
        state |= TVIS_SELECTED;
    }
    if (item->isExpanded()) {
        state |= TVIS_EXPANDED;
    }
    if (isBold(item)) {
        state |= TVIS_BOLD;
    }
    return state & nStateMask;
}

void CQtTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    QTreeWidgetItem* item = itemOf(hItem);
    item->setData(0, kImageRole, nImage);
    item->setData(0, kSelectedImageRole, nSelectedImage);
    updateIcon(item);
    fitColumn();
}

void CQtTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    const QTreeWidgetItem* item = itemOf(hItem);
    nImage = item->data(0, kImageRole).toInt();
    nSelectedImage = item->data(0, kSelectedImageRole).toInt();
}

void CQtTreeCtrl::SetImageList(const CImageList* pImageList) {
    m_images.clear();
    m_itemIcons.clear();
    if (pImageList != nullptr) {
        setIconSize(QSize(pImageList->GetImageWidth(), pImageList->GetImageHeight()));
        for (int i = 0; i < pImageList->GetImageCount(); ++i) {
            m_images.push_back(AfxQtIcon(pImageList->GetImageIcon(i)));
        }
    }
    for (QTreeWidgetItem* item : m_items) {
        updateIcon(item);
    }
}

void CQtTreeCtrl::updateIcon(QTreeWidgetItem* item) {
    const int normal = item->data(0, kImageRole).toInt();
    const int selected = item->data(0, kSelectedImageRole).toInt();
    const auto valid = [this](int image) {
        return image >= 0 && image < static_cast<int>(m_images.size());
    };
    if (!valid(normal) && !valid(selected)) {
        item->setIcon(0, QIcon());
        return;
    }
    // Items with the same pair of images share one icon, drawn once.
    const std::pair<int, int> key(valid(normal) ? normal : -1, valid(selected) ? selected : -1);
    auto cached = m_itemIcons.find(key);
    if (cached == m_itemIcons.end()) {
        // Both states by hand: left to itself, Qt tints a selected image
        // with the highlight colour.
        QIcon icon;
        for (const qreal scale : {1.0, 2.0}) {
            if (key.first >= 0) {
                icon.addPixmap(
                    m_images[static_cast<std::size_t>(key.first)].pixmap(iconSize(), scale),
                    QIcon::Normal);
            }
            if (key.second >= 0) {
                icon.addPixmap(
                    m_images[static_cast<std::size_t>(key.second)].pixmap(iconSize(), scale),
                    QIcon::Selected);
            }
        }
        cached = m_itemIcons.emplace(key, icon).first;
    }
    item->setIcon(0, cached->second);
}

void CQtTreeCtrl::fitColumn() {
    // Measuring every shown label is dear: a hidden tree (one being filled
    // before its dialog appears) does it once, when it is shown.
    if (!isVisible()) {
        m_columnFitPending = true;
        return;
    }
    m_columnFitPending = false;
    // As wide as the widest label on show, and never narrower than the tree.
    resizeColumnToContents(0);
    if (columnWidth(0) < viewport()->width()) {
        setColumnWidth(0, viewport()->width());
    }
}

void CQtTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
    QTreeWidgetItem* item = itemOf(hItem);
    item->setExpanded(nCode == TVE_TOGGLE ? !item->isExpanded() : nCode == TVE_EXPAND);
}

void CQtTreeCtrl::SelectItem(HTREEITEM hItem) {
    if (hItem == nullptr) {
        setCurrentItem(nullptr);
        clearSelection();
        return;
    }
    // As the class library's tree: the new caret item is made visible.
    QTreeWidgetItem* item = itemOf(hItem);
    for (QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent()) {
        parent->setExpanded(true);
    }
    setCurrentItem(item);
    scrollToItem(item);
}

UINT CQtTreeCtrl::GetCount() const { return static_cast<UINT>(m_items.size()); }

bool CQtTreeCtrl::isOnExpandButton(const QTreeWidgetItem* item, const QPoint& viewportPoint) const {
    if (item == nullptr || !HasExpandButton(item)) {
        return false;
    }
    // The button sits in the indentation just left of the item's image.
    const QRect rect = visualItemRect(item);
    return viewportPoint.y() >= rect.top() && viewportPoint.y() <= rect.bottom() &&
           viewportPoint.x() < rect.left() && viewportPoint.x() >= rect.left() - indentation();
}

LRESULT CQtTreeCtrl::notify(UINT code) {
    // hwndFrom stays empty: the program knows its controls by their ids.
    NMHDR header{nullptr, static_cast<UINT_PTR>(m_id), code};
    return m_notifyWindow.SendMessage(WM_NOTIFY, static_cast<WPARAM>(m_id),
                                      reinterpret_cast<LPARAM>(&header));
}

void CQtTreeCtrl::keepSelectionOnCaret() {
    // The caret item and the selection are one: whatever took the selection
    // away from the caret item gives it back.
    const QModelIndex caret = currentIndex();
    if (caret.isValid() && !selectionModel()->isSelected(caret)) {
        selectionModel()->select(caret,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

QItemSelectionModel::SelectionFlags CQtTreeCtrl::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    // An item pressed or moved to becomes the only selected one; blank space,
    // a release, Ctrl or Space change nothing.
    if (!index.isValid() || (event != nullptr && event->type() == QEvent::MouseButtonRelease)) {
        return QItemSelectionModel::NoUpdate;
    }
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

QModelIndex CQtTreeCtrl::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // Qt starts every move from nothing at the first item; End goes to the
    // last one shown.
    if (!currentIndex().isValid() && cursorAction == MoveEnd && topLevelItemCount() > 0) {
        QTreeWidgetItem* last = topLevelItem(topLevelItemCount() - 1);
        while (last->isExpanded() && last->childCount() > 0) {
            last = last->child(last->childCount() - 1);
        }
        return indexFromItem(last);
    }
    return QTreeWidget::moveCursor(cursorAction, modifiers);
}

void CQtTreeCtrl::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (itemAt(point) == nullptr) {
        // Blank space: the focus, nothing else.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CQtTreeCtrl::mouseMoveEvent(QMouseEvent* event) {
    // Nothing is dragged and the selection does not follow the pointer.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void CQtTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    QTreeWidgetItem* item = itemAt(point);
    if (event->button() != Qt::LeftButton || isOnExpandButton(item, point)) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    if (item != nullptr) {
        setCurrentItem(item);
    }
    // The dialog hears of it first (it may run a whole modal form meanwhile);
    // an answer of 0 leaves the tree its own handling.
    if (notify(NM_DBLCLK) == 0 && item != nullptr && m_items.count(item) == 1 &&
        HasExpandButton(item)) {
        item->setExpanded(!item->isExpanded());
    }
}

void CQtTreeCtrl::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    viewport()->update();  // the selection shows again
}

void CQtTreeCtrl::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void CQtTreeCtrl::showEvent(QShowEvent* event) {
    QTreeWidget::showEvent(event);
    if (m_columnFitPending) {
        fitColumn();
    }
}

void CQtTreeCtrl::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    fitColumn();
}
