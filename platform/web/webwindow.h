// The web half of the class layer, beside the Qt half (platform/qt), linked
// into the web edition's module: the page draws the windows and reports
// what the user does; this side is what the class layer sees of them.
//
// - CWebWindowSystem: a modal dialog cannot wait inside the module for the
//   page, so RunModalDialog notes which template the program asked to run
//   and returns at once; the page then opens that dialog as a new object of
//   its class (see kalvex_web.cpp). Message boxes are noted likewise, with
//   the caption the class library gives them, and answered with OK, as the
//   program never looks at their result.
// - CWebWindow: the live window of a dialog that needs one (the main
//   window, for its tree, its window menu and its icon): the texts of its
//   controls and its tree. Dialogs without a tree (the forms, the About
//   box) run without a window, on the class layer's own control store, as
//   kalvex-calc runs them.
// - CWebTree: a tree control's items as the tree view would hold them.
#pragma once

#include "platform/afxcmn.h"
#include "platform/afxwin.h"

#include <memory>
#include <utility>
#include <vector>

class CWebWindowSystem final : public CWindowSystem {
public:
    struct Message {
        CString text;
        CString caption;
        UINT type;
    };

    CWebWindowSystem();
    ~CWebWindowSystem() override;
    CWebWindowSystem(const CWebWindowSystem&) = delete;
    CWebWindowSystem& operator=(const CWebWindowSystem&) = delete;

    INT_PTR RunModalDialog(CDialog& dialog, CWnd* owner) override;
    int MessageBox(const CString& text, const CString& caption, UINT type) override;

    // What the program asked for since the last call, in order.
    std::vector<unsigned> TakeDialogRequests();
    std::vector<Message> TakeMessages();

private:
    std::vector<unsigned> m_dialogRequests;  // template ids
    std::vector<Message> m_messages;
};

class CWebTree final : public CTreeCtrlImpl {
public:
    struct Item {
        int parent;                 // index, -1 at the top level
        std::vector<int> children;  // indexes in display order
        CString text;
        UINT state;  // TVIS_BOLD, TVIS_EXPANDED
        int button;  // as TVITEM::cChildren; -1: a button exactly when it has children
        int image = 0;
        int selectedImage = 0;
    };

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

    // Items by index, in the order they were inserted; the page names them so.
    const std::vector<Item>& Items() const { return m_items; }
    const std::vector<int>& TopLevel() const { return m_topLevel; }
    bool HasButton(int index) const;
    // -1: nothing selected.
    int Caret() const { return m_caret; }
    // The icon resource of an image of the image list, or -1 for none.
    int ImageIcon(int image) const;

    static HTREEITEM HandleOf(int index);
    // -1 for a handle that is none of this tree's.
    int IndexOf(HTREEITEM hItem) const;

private:
    Item& At(HTREEITEM hItem);
    const Item& At(HTREEITEM hItem) const;
    const std::vector<int>& Siblings(int parent) const;

    std::vector<Item> m_items;
    std::vector<int> m_topLevel;
    int m_caret = -1;
    const CImageList* m_imageList = nullptr;
};

class CWebWindow final : public CWindowImpl {
public:
    explicit CWebWindow(const DLGTEMPLATEDATA& dialogTemplate);

    bool HasItem(int id) const override;
    CString GetItemText(int id) const override;
    void SetItemText(int id, const CString& text) override;
    void EndModalLoop(int result) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CControlImpl* GetItemImpl(int id) const override;
    void SetIcon(HICON icon, BOOL bigIcon) override;

    // The tree of the template, or nullptr; its control id.
    CWebTree* Tree() const { return m_tree.get(); }
    int TreeId() const { return m_treeId; }
    // The icon resources of the title bar; -1 for none.
    int BigIcon() const { return m_bigIcon; }
    int SmallIcon() const { return m_smallIcon; }

private:
    CString* FindText(int id);
    const CString* FindText(int id) const;

    std::vector<std::pair<int, CString>> m_texts;  // one per id, as the template gives them
    std::unique_ptr<CWebTree> m_tree;
    int m_treeId = 0;
    int m_bigIcon = -1;
    int m_smallIcon = -1;
};
