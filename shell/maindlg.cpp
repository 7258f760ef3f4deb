/*
 * Runs the main window, a tree of the catalogue's topics from which calculation forms open as
 * modal dialogs. OnInitDialog prepares the system menu, icons and image list, then has
 * BuildTopicTree fill the tree. That stores each item's handle in m_topicItems at the index of its
 * topic, and FindTopic and GetTopicItem use the shared index to translate either way. Double click
 * and button both lead to ActivateSelection, which opens the form of a leaf.
 */
#include "shell/maindlg.h"

#include "forms/registry.h"
#include "shell/aboutdlg.h"

namespace {

// Tree images, in the order they are added to the image list.
constexpr int kCategoryImage = 0;
constexpr int kGroupImage = 1;
constexpr int kLeafImage = 2;

int ImageOf(TopicKind kind) {
    switch (kind) {
    case TopicKind::Category: return kCategoryImage;
    case TopicKind::Group: return kGroupImage;
    case TopicKind::Leaf: break;
    }
    return kLeafImage;
}

}  // namespace

// Returns only once the form is closed; the form object lives just for this call.
void RunCalculationForm(unsigned formNumber) {
    const FormInfo* info = FindForm(formNumber);
    ASSERT(info != nullptr);  // the registry holds the form of every leaf of the catalogue
    const std::unique_ptr<CCalcForm> form = info->create();
    form->DoModal();  // the result does not matter
}

BEGIN_MESSAGE_MAP(CMainDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_NOTIFY(NM_DBLCLK, IDC_TOPICS, OnDblclkTopics)
    ON_BN_CLICKED(IDC_GOTO_SELECTION, OnGotoSelection)
    ON_BN_CLICKED(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CMainDlg::CMainDlg(CWnd* pParent) : CDialog(IDD_KALVEX_DIALOG, pParent) {
    ASSERT(AfxGetApp() != nullptr);  // icons come from the application
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

void CMainDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOPICS, m_treeTopics);
}

BOOL CMainDlg::OnInitDialog() {
    // Must come first: the base class runs DoDataExchange, which attaches m_treeTopics to its
    // control, and the calls on the tree below need that.
    CDialog::OnInitDialog();

    // "&About Kalvex..." at the end of the system menu. Its id must be a
    // program command, below the system's own.
    static_assert((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX && IDM_ABOUTBOX < SC_FIRST);
    // FALSE asks for the window's own copy of the system menu, which may be changed.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        // Without the text, neither the separator nor the entry is added.
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_imageList.Create(16, 16, ILC_COLOR4, 3, 3);
    // The order of these three calls gives the images their indexes, so it must match
    // kCategoryImage, kGroupImage and kLeafImage.
    m_imageList.Add(AfxGetApp()->LoadIcon(IDI_CATEGORY));
    m_imageList.Add(AfxGetApp()->LoadIcon(IDI_GROUP));
    m_imageList.Add(AfxGetApp()->LoadIcon(IDI_LEAF));
    m_treeTopics.SetImageList(&m_imageList, TVSIL_NORMAL);

    BuildTopicTree();
    return TRUE;  // the focus goes to the tree
}

void CMainDlg::BuildTopicTree() {
    // Parents come before their children in the catalogue, so every
    // parent's item exists when its children are inserted.
    const std::span<const Topic> catalogue = TopicCatalogue();
    // One slot per topic, null until its item is inserted; the assertion below relies on that to
    // catch a child that comes before its parent.
    m_topicItems.assign(catalogue.size(), nullptr);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const Topic& topic = catalogue[i];
        const bool branch = topic.kind != TopicKind::Leaf;

        TVINSERTSTRUCT insert{};
        insert.hParent = TVI_ROOT;
        if (topic.parent != nullptr) {
            // The parent's distance from the start of the catalogue is its index, and so also the
            // slot of its tree item.
            insert.hParent =
                m_topicItems[static_cast<std::size_t>(topic.parent - catalogue.data())];
            ASSERT(insert.hParent != nullptr);
        }
        // Sorts the item among its siblings by label, so display order differs from catalogue
        // order while m_topicItems keeps the latter.
        insert.hInsertAfter = TVI_SORT;
        insert.item.mask = TVIF_TEXT | TVIF_STATE | TVIF_CHILDREN;
        insert.item.pszText = topic.label;
        insert.item.state = branch ? TVIS_BOLD : 0;
        insert.item.stateMask = TVIS_BOLD;
        // Marks branches as having children before any are inserted.
        insert.item.cChildren = branch ? 1 : 0;
        m_topicItems[i] = m_treeTopics.InsertItem(&insert);

        const int image = ImageOf(topic.kind);
        m_treeTopics.SetItemImage(m_topicItems[i], image, image);
    }
}

const Topic* CMainDlg::FindTopic(HTREEITEM hItem) const {
    // A null handle must not reach the search, where it would match an empty slot.
    if (hItem == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < m_topicItems.size(); ++i) {
        if (m_topicItems[i] == hItem) {
            return &TopicCatalogue()[i];
        }
    }
    return nullptr;
}

// Finds the topic by address, so a copy of an entry gives nullptr, as does any topic while
// m_topicItems is empty.
HTREEITEM CMainDlg::GetTopicItem(const Topic& topic) const {
    const std::span<const Topic> catalogue = TopicCatalogue();
    for (std::size_t i = 0; i < m_topicItems.size() && i < catalogue.size(); ++i) {
        if (&catalogue[i] == &topic) {
            return m_topicItems[i];
        }
    }
    return nullptr;
}

void CMainDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The system uses the low four bits of nID itself, so they are masked off: IDM_ABOUTBOX + 3
    // still opens the About box.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CMainDlg::OnDblclkTopics(NMHDR*, LRESULT* pResult) {
    ActivateSelection(Activation::DoubleClick);
    *pResult = 0;  // the tree still expands or collapses the item itself
}

void CMainDlg::OnGotoSelection() { ActivateSelection(Activation::Button); }

void CMainDlg::OnAppAbout() {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
}

void CMainDlg::ActivateSelection(Activation how) {
    m_hActivatedItem = m_treeTopics.GetSelectedItem();
    const Topic* topic = FindTopic(m_hActivatedItem);
    if (topic == nullptr) {
        return;
    }
    if (topic->kind == TopicKind::Leaf) {
        RunCalculationForm(topic->form);
    } else if (how == Activation::Button) {
        // Only for the button: on a double click the tree toggles the branch itself, and a second
        // toggle here would undo that.
        m_treeTopics.Expand(m_hActivatedItem, TVE_TOGGLE);
    }
}
