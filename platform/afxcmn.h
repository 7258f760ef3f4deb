// Common controls: the tree control and the image list it draws from.
//
// A CTreeCtrl is bound to a dialog's tree with DDX_Control and then works
// on the live tree through CTreeCtrlImpl, which the window layer provides;
// a tree has no windowless store, so every operation needs the dialog's
// window (ASSERT). Item handles stay valid for as long as that window.
//
// Sorted insertion (TVI_SORT) is done here, the same for every window
// layer: an item goes after the last sibling whose label does not sort
// after its own (AfxCompareTreeLabels), so siblings inserted that way stay
// in order.
#pragma once

#include "platform/afxwin.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct TREEITEM__;
using HTREEITEM = TREEITEM__*;

// Where InsertItem puts an item: hParent TVI_ROOT for the top level;
// hInsertAfter TVI_FIRST, TVI_LAST, TVI_SORT or a sibling's handle.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline const HTREEITEM TVI_FIRST =
    reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD));

// TVITEM members that are set.
inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_IMAGE = 0x0002;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
inline constexpr UINT TVIF_CHILDREN = 0x0040;

// Item states.
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_BOLD = 0x0010;
inline constexpr UINT TVIS_EXPANDED = 0x0020;

// Expand codes.
inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND = 0x0002;
inline constexpr UINT TVE_TOGGLE = 0x0003;

// GetNextItem relations.
inline constexpr UINT TVGN_ROOT = 0x0000;
inline constexpr UINT TVGN_NEXT = 0x0001;
inline constexpr UINT TVGN_PREVIOUS = 0x0002;
inline constexpr UINT TVGN_PARENT = 0x0003;
inline constexpr UINT TVGN_CHILD = 0x0004;
inline constexpr UINT TVGN_CARET = 0x0009;

// Image lists of a tree.
inline constexpr int TVSIL_NORMAL = 0;

// Image list flags. The images are drawn as the icon resources hold them,
// whatever colour depth is asked for.
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR4 = 0x0004;

struct TVITEM {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    const char* pszText;
    int iImage;
    int iSelectedImage;
    int cChildren;  // 1: an expand button whether or not the item has children; 0: none
};

struct TVINSERTSTRUCT {
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    TVITEM item;
};

// The order of TVI_SORT: labels compared without regard to letter case,
// character by character, a blank before any letter or digit (otherwise by
// character code); a label sorts after its own beginning. Negative, zero or
// positive like strcmp.
//   "Inductance of a coax line" < "INPUT: XL,R - OUTPUT: Q"   (case is ignored)
//   "L - C Highpass doublefilter" < "L - C Highpasses"        (blank before "e")
int AfxCompareTreeLabels(std::string_view a, std::string_view b);

// ---------------------------------------------------------------------------

// A list of equally sized images, each made from an icon.
class CImageList {
public:
    // Images cx x cy pixels; nInitial and nGrow are capacity hints.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Adds an image; returns its index, or -1 for no icon.
    int Add(HICON hIcon);
    int GetImageCount() const { return static_cast<int>(m_icons.size()); }

    // For the window layer.
    int GetImageWidth() const { return m_cx; }
    int GetImageHeight() const { return m_cy; }
    HICON GetImageIcon(int nImage) const;

private:
    bool m_created = false;
    int m_cx = 0;
    int m_cy = 0;
    std::vector<HICON> m_icons;
};

// ---------------------------------------------------------------------------

// The live tree of a CTreeCtrl: what the window layer implements.
class CTreeCtrlImpl : public CControlImpl {
public:
    // hParent nullptr: the top level; hAfter nullptr: the first place. state
    // holds TVIS_BOLD and TVIS_EXPANDED only; children as TVITEM::cChildren,
    // or -1 for an expand button exactly when the item has children.
    virtual HTREEITEM InsertItem(HTREEITEM hParent, HTREEITEM hAfter, const CString& text,
                                 UINT state, int children) = 0;
    // The item in the given relation (TVGN_*), or nullptr. hItem nullptr
    // with TVGN_CHILD: the first top-level item.
    virtual HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const = 0;
    virtual CString GetItemText(HTREEITEM hItem) const = 0;
    virtual UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const = 0;
    virtual void SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) = 0;
    virtual void GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const = 0;
    // Takes the list's images as they are now; nullptr: no images.
    virtual void SetImageList(const CImageList* pImageList) = 0;
    virtual void Expand(HTREEITEM hItem, UINT nCode) = 0;
    // nullptr: no item is selected.
    virtual void SelectItem(HTREEITEM hItem) = 0;
    virtual UINT GetCount() const = 0;
};

class CTreeCtrl : public CWnd {
public:
    // Items with text (TVIF_TEXT), state (TVIF_STATE: TVIS_BOLD,
    // TVIS_EXPANDED), expand button (TVIF_CHILDREN) and images
    // (TVIF_IMAGE, TVIF_SELECTEDIMAGE; image 0 when not given).
    HTREEITEM InsertItem(const TVINSERTSTRUCT* pInsertStruct);

    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    // Only TVSIL_NORMAL; returns the list set before.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);

    // The caret item, or nullptr when nothing is selected.
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM hItem);
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    CString GetItemText(HTREEITEM hItem) const;

    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    UINT GetCount() const;

private:
    CTreeCtrlImpl& Impl() const;

    CImageList* m_pImageList = nullptr;
};
