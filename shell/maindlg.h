// CMainDlg: the main window. The topic tree, "GO TO SELECTION" (the
// default button), "About" and "EXIT PROGRAM".
//
// Activating the selection, by a double-click in the tree or by
// "GO TO SELECTION", acts on the item selected at that moment: a leaf opens
// its form modally (a new form object every time, so its fields start
// empty); a category or a group is toggled by the button (a double-click
// leaves that to the tree itself); with nothing selected nothing happens.
#pragma once

#include "platform/afxcmn.h"
#include "res/resource.h"
#include "shell/catalogue.h"

#include <vector>

class CMainDlg : public CDialog {
public:
    explicit CMainDlg(CWnd* pParent = nullptr);

    enum { IDD = IDD_KALVEX_DIALOG };

    // The catalogue entry of a tree item; nullptr for no item or an item
    // that is none of the catalogue's.
    const Topic* FindTopic(HTREEITEM hItem) const;
    // The tree item of a catalogue entry; nullptr before the tree is built.
    HTREEITEM GetTopicItem(const Topic& topic) const;
    // The item that was selected when the last activation started.
    HTREEITEM GetActivatedItem() const { return m_hActivatedItem; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnDblclkTopics(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGotoSelection();
    afx_msg void OnAppAbout();

    DECLARE_MESSAGE_MAP()

private:
    enum class Activation { DoubleClick, Button };
    void ActivateSelection(Activation how);
    void BuildTopicTree();

    std::vector<HTREEITEM> m_topicItems;  // by place in TopicCatalogue()
    HTREEITEM m_hActivatedItem = nullptr;
    CImageList m_imageList;
    CTreeCtrl m_treeTopics;
    HICON m_hIcon;
};

// Runs calculation form `formNumber` modally, as a new form object, and
// returns when it is closed. The number must be a form's (ASSERT).
void RunCalculationForm(unsigned formNumber);
