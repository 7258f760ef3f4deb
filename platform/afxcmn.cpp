/*
 * Compares tree labels, keeps a growing list of icons, and turns tree control calls into calls on
 * the dialog's live tree. The tree control holds no items itself: an operation looks up the
 * implementation through the parent dialog and control ID, then passes the request on. Before
 * that, sentinel handles such as TVI_ROOT and TVI_SORT are replaced by real handles or nullptr,
 * the form the implementation expects. Sorted insertion combines both halves, walking the live
 * siblings with the label comparison to find the one to insert after.
 */
#include "platform/afxcmn.h"

#include <algorithm>

namespace {

// A blank first, then every other character by its code with capital
// letters read as small ones.
int SortRank(char c) {
    // -1 is below every character code, so a blank also precedes control characters such as a tab
    // (9).
    if (c == ' ') {
        return -1;
    }
    // Where char is signed, a byte above 127 would otherwise be negative and could rank before the
    // blank.
    const auto code = static_cast<unsigned char>(c);
    return (code >= 'A' && code <= 'Z') ? code - 'A' + 'a' : code;
}

}  // namespace

int AfxCompareTreeLabels(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = SortRank(a[i]) - SortRank(b[i]);
        if (difference != 0) {
            return difference;
        }
    }
    // The sizes are unsigned, so subtracting them could wrap; the two comparisons give -1, 0 or 1.
    // Labels differing only in case, such as "L" and "l", compare equal here.
    return (a.size() > b.size()) - (a.size() < b.size());
}

// ---------------------------------------------------------------------------
// CImageList

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int) {
    ASSERT(!m_created);  // a list is created once
    ASSERT(cx > 0 && cy > 0);
    ASSERT((nFlags & ~(ILC_MASK | ILC_COLOR4)) == 0);
    m_created = true;
    m_cx = cx;
    m_cy = cy;
    // A negative hint would turn into a huge size in the cast, so it counts as 0.
    m_icons.reserve(static_cast<std::size_t>(std::max(nInitial, 0)));
    return TRUE;
}

int CImageList::Add(HICON hIcon) {
    ASSERT(m_created);
    if (hIcon == nullptr) {
        return -1;
    }
    m_icons.push_back(hIcon);
    return GetImageCount() - 1;
}

HICON CImageList::GetImageIcon(int nImage) const {
    return nImage >= 0 && nImage < GetImageCount() ? m_icons[static_cast<std::size_t>(nImage)]
                                                   : nullptr;
}

// ---------------------------------------------------------------------------
// CTreeCtrl

CTreeCtrlImpl& CTreeCtrl::Impl() const {
    // The tree of the dialog this object is bound to (DDX_Control).
    const CWnd* dialog = GetParent();
    // A missing dialog, a missing window or an item of another control type all end as a null
    // tree, caught by the one ASSERT below.
    const CWindowImpl* window = dialog ? dialog->GetSafeHwnd() : nullptr;
    auto* tree =
        window ? dynamic_cast<CTreeCtrlImpl*>(window->GetItemImpl(GetDlgCtrlID())) : nullptr;
    ASSERT(tree != nullptr);  // a tree control works on a live tree
    return *tree;
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* pInsertStruct) {
    ASSERT(pInsertStruct != nullptr);
    const TVITEM& item = pInsertStruct->item;
    ASSERT((item.mask &
            ~(TVIF_TEXT | TVIF_STATE | TVIF_CHILDREN | TVIF_IMAGE | TVIF_SELECTEDIMAGE)) == 0);
    CTreeCtrlImpl& tree = Impl();

    const CString text = (item.mask & TVIF_TEXT) ? CString(item.pszText) : CString();
    // Only bits selected by stateMask count: state 0x30 with stateMask 0x10 gives 0x10, bold but
    // not expanded.
    const UINT state = (item.mask & TVIF_STATE) ? (item.state & item.stateMask) : 0;
    ASSERT((state & ~(TVIS_BOLD | TVIS_EXPANDED)) == 0);
    const int children = (item.mask & TVIF_CHILDREN) ? (item.cChildren != 0 ? 1 : 0) : -1;

    HTREEITEM parent = pInsertStruct->hParent;
    if (parent == TVI_ROOT) {
        parent = nullptr;
    }
    HTREEITEM after = pInsertStruct->hInsertAfter;
    if (after == TVI_FIRST) {
        after = nullptr;
    } else if (after == TVI_LAST || after == TVI_SORT) {
        const bool sorted = after == TVI_SORT;
        after = nullptr;
        // With no siblings, or when the first already sorts after the text, after stays nullptr
        // and the item takes the first place.
        for (HTREEITEM sibling = tree.GetNextItem(parent, TVGN_CHILD); sibling != nullptr;
             sibling = tree.GetNextItem(sibling, TVGN_NEXT)) {
            // The walk stops at the first greater label, so it relies on siblings already being in
            // order. Inserting "B" among "A", "C" stops at "C" and leaves after on "A". An equal
            // label does not stop it, so duplicates keep their order of insertion.
            if (sorted && AfxCompareTreeLabels(tree.GetItemText(sibling).View(), text.View()) > 0) {
                break;
            }
            after = sibling;
        }
    } else {
        // The comparison works for top-level items only because TVI_ROOT was turned into nullptr
        // above.
        ASSERT(after != nullptr && tree.GetNextItem(after, TVGN_PARENT) == parent);  // a sibling
    }

    const HTREEITEM inserted = tree.InsertItem(parent, after, text, state, children);
    tree.SetItemImage(inserted, (item.mask & TVIF_IMAGE) ? item.iImage : 0,
                      (item.mask & TVIF_SELECTEDIMAGE) ? item.iSelectedImage : 0);
    return inserted;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    ASSERT(hItem != nullptr);
    Impl().SetItemImage(hItem, nImage, nSelectedImage);
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    ASSERT(hItem != nullptr);
    Impl().GetItemImage(hItem, nImage, nSelectedImage);
    return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    ASSERT(nImageListType == TVSIL_NORMAL);  // no state images
    // The live tree takes the images as they are at this call, so icons added to the list later
    // need another call. The pointer kept below serves only to return the previous list.
    Impl().SetImageList(pImageList);
    CImageList* previous = m_pImageList;
    m_pImageList = pImageList;
    return previous;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
    Impl().SelectItem(hItem);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
    ASSERT(nCode == TVE_COLLAPSE || nCode == TVE_EXPAND || nCode == TVE_TOGGLE);
    // Returns before Impl(), so a null item needs no live tree.
    if (hItem == nullptr) {
        return FALSE;
    }
    Impl().Expand(hItem, nCode);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    ASSERT(hItem != nullptr);
    return Impl().GetItemState(hItem, nStateMask);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    ASSERT(hItem != nullptr);
    return Impl().GetItemText(hItem);
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    ASSERT(nCode == TVGN_ROOT || nCode == TVGN_NEXT || nCode == TVGN_PREVIOUS ||
           nCode == TVGN_PARENT || nCode == TVGN_CHILD || nCode == TVGN_CARET);
    if (hItem == TVI_ROOT) {
        hItem = nullptr;
    }
    if (nCode == TVGN_ROOT) {
        return Impl().GetNextItem(nullptr, TVGN_CHILD);
    }
    // Without an item, only the child and caret relations have a meaning: the first top-level item
    // and the selection.
    if (hItem == nullptr && nCode != TVGN_CHILD && nCode != TVGN_CARET) {
        return nullptr;
    }
    return Impl().GetNextItem(hItem, nCode);
}

UINT CTreeCtrl::GetCount() const { return Impl().GetCount(); }
