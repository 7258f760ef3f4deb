/*
 * Keeps, in plain vectors, the state of windows that a page draws, so that the class layer's calls
 * are answered at once from memory. Dialog and message box requests queue up in the window system
 * until a Take call empties them. A window fills its texts and its tree from the dialog template
 * once, in its constructor; later calls only look up or change what is there. Tree items refer to
 * each other by index into one vector, and the handles given out are those indexes in disguise.
 * Nothing removes an item, so a handle stays good as long as its tree.
 */
#include "platform/web/webwindow.h"

#include <algorithm>
#include <cstdint>

// ---------------------------------------------------------------------------
// CWebWindowSystem

CWebWindowSystem::CWebWindowSystem() { AfxSetWindowSystem(this); }

CWebWindowSystem::~CWebWindowSystem() {
    // Clears the registration only while it is still this object's, so a window system registered
    // later stays in place.
    if (AfxGetWindowSystem() == this) {
        AfxSetWindowSystem(nullptr);
    }
}

INT_PTR CWebWindowSystem::RunModalDialog(CDialog& dialog, CWnd*) {
    // Only the template id is kept, so the request doesn't depend on the dialog object after this
    // call.
    m_dialogRequests.push_back(dialog.GetTemplateId());
    return -1;  // not known here: the page runs the dialog later; no caller looks at it
}

int CWebWindowSystem::MessageBox(const CString& text, const CString& caption, UINT type) {
    // Only the information box of the program; other kinds fail loudly.
    ASSERT((type & ~MB_ICONINFORMATION) == MB_OK);
    m_messages.push_back({text, caption, type});
    return IDOK;
}

std::vector<unsigned> CWebWindowSystem::TakeDialogRequests() {
    // The exchange leaves an empty list behind, so each request is handed out once. Messages are
    // queued separately, so the order between a dialog and a message is not kept.
    return std::exchange(m_dialogRequests, {});
}

std::vector<CWebWindowSystem::Message> CWebWindowSystem::TakeMessages() {
    return std::exchange(m_messages, {});
}

// ---------------------------------------------------------------------------
// CWebTree

HTREEITEM CWebTree::HandleOf(int index) {
    // The added 1 keeps index 0 apart from the null handle: index 0 becomes handle 1.
    return reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(index) + 1);
}

int CWebTree::IndexOf(HTREEITEM hItem) const {
    // The range is checked at pointer width, before the cast to int could cut a large value down
    // to a valid index. With three items, handle 3 gives 2, while handle 4 and null give -1.
    const std::intptr_t index = reinterpret_cast<std::intptr_t>(hItem) - 1;
    return index >= 0 && index < static_cast<std::intptr_t>(m_items.size())
               ? static_cast<int>(index)
               : -1;
}

CWebTree::Item& CWebTree::At(HTREEITEM hItem) {
    const int index = IndexOf(hItem);
    ASSERT(index >= 0);  // a handle of this tree
    // The reference holds only until the next InsertItem, which may move the items.
    return m_items[static_cast<std::size_t>(index)];
}

const CWebTree::Item& CWebTree::At(HTREEITEM hItem) const {
    const int index = IndexOf(hItem);
    ASSERT(index >= 0);
    return m_items[static_cast<std::size_t>(index)];
}

const std::vector<int>& CWebTree::Siblings(int parent) const {
    return parent < 0 ? m_topLevel : m_items[static_cast<std::size_t>(parent)].children;
}

HTREEITEM CWebTree::InsertItem(HTREEITEM hParent, HTREEITEM hAfter, const CString& text, UINT state,
                               int children) {
    const int parent = hParent ? IndexOf(hParent) : -1;
    ASSERT(hParent == nullptr || parent >= 0);
    const int index = static_cast<int>(m_items.size());
    // The item is added before the sibling list is referenced: growing m_items can move the items,
    // and with them the children vector of the parent.
    m_items.push_back({parent, {}, text, state, children});
    std::vector<int>& siblings =
        parent < 0 ? m_topLevel : m_items[static_cast<std::size_t>(parent)].children;
    // A null hAfter puts the item first. Otherwise it goes right behind hAfter: item 7 after 3 in
    // {3, 5} gives {3, 7, 5}.
    auto place = siblings.begin();
    if (hAfter != nullptr) {
        const int after = IndexOf(hAfter);
        place = std::find(siblings.begin(), siblings.end(), after);
        ASSERT(place != siblings.end());  // a sibling
        ++place;
    }
    siblings.insert(place, index);
    return HandleOf(index);
}

HTREEITEM CWebTree::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    // The caret and child queries come before At(hItem), since both accept a null item; for a
    // child, null means the first top-level item.
    if (nCode == TVGN_CARET) {
        return m_caret < 0 ? nullptr : HandleOf(m_caret);
    }
    if (nCode == TVGN_CHILD) {
        const std::vector<int>& children = hItem ? At(hItem).children : m_topLevel;
        return children.empty() ? nullptr : HandleOf(children.front());
    }
    const int index = IndexOf(hItem);
    const Item& item = At(hItem);
    if (nCode == TVGN_PARENT) {
        return item.parent < 0 ? nullptr : HandleOf(item.parent);
    }
    ASSERT(nCode == TVGN_NEXT || nCode == TVGN_PREVIOUS);
    const std::vector<int>& siblings = Siblings(item.parent);
    // The search always succeeds, because InsertItem enters every item in its parent's list or in
    // the top level.
    const auto place = std::find(siblings.begin(), siblings.end(), index);
    if (nCode == TVGN_NEXT) {
        return place + 1 == siblings.end() ? nullptr : HandleOf(*(place + 1));
    }
    return place == siblings.begin() ? nullptr : HandleOf(*(place - 1));
}

CString CWebTree::GetItemText(HTREEITEM hItem) const { return At(hItem).text; }

UINT CWebTree::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    UINT state = At(hItem).state;
    // Selection is derived from m_caret and not stored in the item, so moving the caret leaves no
    // old flag to clear.
    if (IndexOf(hItem) == m_caret) {
        state |= TVIS_SELECTED;
    }
    return state & nStateMask;
}

void CWebTree::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    Item& item = At(hItem);
    item.image = nImage;
    item.selectedImage = nSelectedImage;
}

void CWebTree::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    const Item& item = At(hItem);
    nImage = item.image;
    nSelectedImage = item.selectedImage;
}

// The list is not copied or owned; it must outlive its use by ImageIcon.
void CWebTree::SetImageList(const CImageList* pImageList) { m_imageList = pImageList; }

bool CWebTree::HasButton(int index) const {
    const Item& item = m_items[static_cast<std::size_t>(index)];
    return item.button == 1 || (item.button == -1 && !item.children.empty());
}

void CWebTree::Expand(HTREEITEM hItem, UINT nCode) {
    // An item without children has nothing to show or hide, as in the tree
    // view, whatever its button says.
    Item& item = At(hItem);
    if (item.children.empty()) {
        return;
    }
    // Any code other than expand or toggle collapses the item; toggle opens it only if it is
    // closed now.
    const bool expand =
        nCode == TVE_EXPAND || (nCode == TVE_TOGGLE && !(item.state & TVIS_EXPANDED));
    item.state = expand ? (item.state | TVIS_EXPANDED) : (item.state & ~TVIS_EXPANDED);
}

void CWebTree::SelectItem(HTREEITEM hItem) {
    m_caret = hItem ? IndexOf(hItem) : -1;
    ASSERT(hItem == nullptr || m_caret >= 0);
    // The selected item is shown: its parents open, as in the tree view.
    for (int parent = m_caret < 0 ? -1 : m_items[static_cast<std::size_t>(m_caret)].parent;
         parent >= 0; parent = m_items[static_cast<std::size_t>(parent)].parent) {
        m_items[static_cast<std::size_t>(parent)].state |= TVIS_EXPANDED;
    }
}

UINT CWebTree::GetCount() const { return static_cast<UINT>(m_items.size()); }

int CWebTree::ImageIcon(int image) const {
    const HICON icon = m_imageList ? m_imageList->GetImageIcon(image) : nullptr;
    return icon ? static_cast<int>(icon->resourceId) : -1;
}

// ---------------------------------------------------------------------------
// CWebWindow

CWebWindow::CWebWindow(const DLGTEMPLATEDATA& dialogTemplate) {
    for (const DLGITEM& item : dialogTemplate.items) {
        // The first control with an id wins; a later one with the same id is skipped whole, even a
        // tree.
        if (item.id == IDC_STATIC || FindText(item.id) != nullptr) {
            continue;
        }
        m_texts.emplace_back(item.id, CString(item.text));
        if (item.kind == DlgItemKind::TreeView) {
            ASSERT(m_tree == nullptr);  // one tree per dialog
            m_tree = std::make_unique<CWebTree>();
            m_treeId = item.id;
        }
    }
}

CString* CWebWindow::FindText(int id) {
    for (auto& [controlId, text] : m_texts) {
        if (controlId == id) {
            return &text;
        }
    }
    return nullptr;
}

const CString* CWebWindow::FindText(int id) const {
    return const_cast<CWebWindow*>(this)->FindText(id);
}

bool CWebWindow::HasItem(int id) const { return FindText(id) != nullptr; }

CString CWebWindow::GetItemText(int id) const {
    const CString* text = FindText(id);
    ASSERT(text != nullptr);
    return *text;
}

void CWebWindow::SetItemText(int id, const CString& text) {
    CString* stored = FindText(id);
    ASSERT(stored != nullptr);
    *stored = text;
}

void CWebWindow::EndModalLoop(int) {
    // The dialog keeps its result (CDialog::GetModalResult); the page closes
    // the window when it sees it.
}

LRESULT CWebWindow::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

CControlImpl* CWebWindow::GetItemImpl(int id) const {
    // Without a tree m_treeId stays 0, and asking for id 0 still gives nullptr, as m_tree is
    // empty.
    return id == m_treeId ? m_tree.get() : nullptr;
}

void CWebWindow::SetIcon(HICON icon, BOOL bigIcon) {
    (bigIcon ? m_bigIcon : m_smallIcon) = icon ? static_cast<int>(icon->resourceId) : -1;
}
