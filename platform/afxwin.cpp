#include "afxwin.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

void AfxAssertFailed(const char* expression, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, expression);
    std::fflush(stderr);
    std::abort();
}

// ---------------------------------------------------------------------------
// CCmdTarget

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry) {
            if (entry->nMessage == message && entry->nCode == code && entry->nID == id) {
                return entry;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
    if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, nCode, nID)) {
        entry->pfn(this, 0, 0);
        return TRUE;
    }
    return FALSE;
}

// ---------------------------------------------------------------------------
// Window system

namespace {
CWindowSystem* g_windowSystem = nullptr;
CWinApp* g_app = nullptr;
CMessageBoxRoute* g_messageBoxRoute = nullptr;
}  // namespace

void AfxSetWindowSystem(CWindowSystem* system) { g_windowSystem = system; }
CWindowSystem* AfxGetWindowSystem() { return g_windowSystem; }

CControlImpl* CWindowImpl::GetItemImpl(int) const { return nullptr; }

void CWindowImpl::SetIcon(HICON, BOOL) {
    AfxAssertFailed("a window that shows an icon", __FILE__, __LINE__);
}

// ---------------------------------------------------------------------------
// CMenu

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CString& text) {
    ASSERT(nFlags == MF_STRING || nFlags == MF_SEPARATOR);  // no pop-ups, checks or bitmaps
    if (nFlags == MF_SEPARATOR) {
        m_items.push_back({MF_SEPARATOR, 0, CString()});
    } else {
        m_items.push_back({MF_STRING, nIDNewItem, text});
    }
    return TRUE;
}

UINT CMenu::GetMenuItemID(int nPos) const {
    ASSERT(nPos >= 0 && nPos < GetMenuItemCount());
    return static_cast<UINT>(m_items[static_cast<std::size_t>(nPos)].id);
}

// ---------------------------------------------------------------------------
// CWnd

void CWnd::GetDlgItemText(int nID, CString& text) const {
    ASSERT(m_hWnd != nullptr && m_hWnd->HasItem(nID));
    text = m_hWnd->GetItemText(nID);
}

void CWnd::SetDlgItemText(int nID, const CString& text) {
    ASSERT(m_hWnd != nullptr && m_hWnd->HasItem(nID));
    m_hWnd->SetItemText(nID, text);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        return OnCommand(wParam, lParam);
    }
    if (message == WM_NOTIFY) {
        return OnNotify(wParam, lParam, pResult);
    }
    if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0)) {
        *pResult = entry->pfn(this, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    ASSERT(header != nullptr);
    const AFX_MSGMAP_ENTRY* entry =
        FindMessageEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    if (entry == nullptr) {
        return FALSE;
    }
    *pResult = 0;
    entry->pfn(this, reinterpret_cast<WPARAM>(pResult), lParam);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? m_hWnd->DefWindowProc(message, wParam, lParam) : 0;
}

void CWnd::OnSysCommand(UINT nID, LPARAM lParam) { DefWindowProc(WM_SYSCOMMAND, nID, lParam); }

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    ASSERT(m_hWnd != nullptr);  // an icon needs a live window
    HICON& slot = bBigIcon ? m_hBigIcon : m_hSmallIcon;
    const HICON previous = slot;
    slot = hIcon;
    m_hWnd->SetIcon(hIcon, bBigIcon);
    return previous;
}

// ---------------------------------------------------------------------------
// Data exchange

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->GetDlgItemText(nIDC, value);
        return;
    }
    // As the class library's data exchange (AfxSetWindowText): a control
    // that already shows the text is left alone, so that an input the user
    // is editing keeps its caret and selection.
    CString shown;
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, shown);
    if (shown != value) {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value);
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control) {
    if (control.m_pParentWnd != nullptr) {
        // Already bound, by this dialog to this control.
        ASSERT(control.m_pParentWnd == pDX->m_pDlgWnd && control.m_nDlgCtrlID == nIDC);
        return;
    }
    auto* dialog = dynamic_cast<CDialog*>(pDX->m_pDlgWnd);
    ASSERT(dialog != nullptr);
    if (dialog->m_hWnd != nullptr) {
        ASSERT(dialog->m_hWnd->HasItem(nIDC));
    } else {
        ASSERT(dialog->StoredText(nIDC) != nullptr);
    }
    control.m_nDlgCtrlID = nIDC;
    control.m_pParentWnd = dialog;
    dialog->m_boundControls.push_back(&control);
}

// ---------------------------------------------------------------------------
// CDialog

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate) {
    m_pParentWnd = pParentWnd;
}

CDialog::~CDialog() {
    // A dialog object must not outlive nor die before its window.
    ASSERT(m_hWnd == nullptr);
}

const DLGTEMPLATEDATA& CDialog::GetTemplate() const {
    const DLGTEMPLATEDATA* data = AfxFindDialogTemplate(m_nIDTemplate);
    ASSERT(data != nullptr);
    return *data;
}

void CDialog::LoadStore() const {
    // One entry per id, for the first control of the template that has it.
    const auto items = GetTemplate().items;
    m_controls.reserve(items.size());
    for (const DLGITEM& item : items) {
        if (item.id != IDC_STATIC && FindStoredText(item.id) == nullptr) {
            m_controls.emplace_back(item.id, CString(item.text));
        }
    }
}

CString* CDialog::FindStoredText(int nID) const {
    // A dialog has a few dozen controls at most: a plain search is the
    // quickest, and the store is read and written for every field at every
    // data exchange.
    for (auto& [id, text] : m_controls) {
        if (id == nID) {
            return &text;
        }
    }
    return nullptr;
}

CString* CDialog::StoredText(int nID) const {
    if (!m_controlsLoaded) {
        LoadStore();
        m_controlsLoaded = true;
    }
    return FindStoredText(nID);
}

void CDialog::GetDlgItemText(int nID, CString& text) const {
    if (m_hWnd != nullptr) {
        CWnd::GetDlgItemText(nID, text);
        return;
    }
    const CString* stored = StoredText(nID);
    ASSERT(stored != nullptr);
    text = *stored;
}

void CDialog::SetDlgItemText(int nID, const CString& text) {
    if (m_hWnd != nullptr) {
        CWnd::SetDlgItemText(nID, text);
        return;
    }
    CString* stored = StoredText(nID);
    ASSERT(stored != nullptr);
    *stored = text;
}

INT_PTR CDialog::DoModal() {
    CWindowSystem* system = AfxGetWindowSystem();
    ASSERT(system != nullptr);  // a modal dialog needs a window system
    ASSERT(m_hWnd == nullptr);
    CWnd* owner = m_pParentWnd;
    if (owner == nullptr) {
        owner = AfxGetMainWnd();
    }
    if (owner == this) {
        owner = nullptr;
    }
    m_nModalResult = -1;
    return system->RunModalDialog(*this, owner);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    if (m_hWnd != nullptr) {
        m_hWnd->EndModalLoop(nResult);
    }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCmdMsg(UINT nID, UINT nCode) {
    if (CWnd::OnCmdMsg(nID, nCode)) {
        return TRUE;
    }
    // Commands the dialog does not handle go on to the application object.
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_INITDIALOG) {
        *pResult = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing a dialog is the same as cancelling it.
    if (message == WM_CLOSE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
        return 0;
    }
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        SendMessage(WM_CLOSE);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

CMenu* CDialog::GetSystemMenu(BOOL bRevert) {
    if (m_hWnd == nullptr || !(GetTemplate().style & WS_SYSMENU)) {
        return nullptr;
    }
    if (bRevert || m_pSystemMenu == nullptr) {
        m_pSystemMenu = std::make_unique<CMenu>();
        m_pSystemMenu->AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    }
    return bRevert ? nullptr : m_pSystemMenu.get();
}

void CDialog::AttachWindow(CWindowImpl* window) {
    ASSERT(m_hWnd == nullptr && window != nullptr);
    m_hWnd = window;
}

void CDialog::DetachWindow() {
    // Controls bound while the window existed belong to it and go with it.
    for (CWnd* control : m_boundControls) {
        control->m_pParentWnd = nullptr;
        control->m_nDlgCtrlID = 0;
        control->m_hWnd = nullptr;
    }
    m_boundControls.clear();
    m_pSystemMenu.reset();
    m_hBigIcon = nullptr;
    m_hSmallIcon = nullptr;
    m_hWnd = nullptr;
}

// ---------------------------------------------------------------------------
// CWinApp

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* pszAppName)
    : m_pszAppName(pszAppName ? CString(pszAppName) : AfxGetAppName()) {
    ASSERT(g_app == nullptr);  // one application object
    g_app = this;
}

CWinApp::~CWinApp() { g_app = nullptr; }

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::Run() { return ExitInstance(); }
int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::Enable3dControlsStatic() {
    m_b3dControls = true;
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    // One handle per resource for the whole run; the window layer finds the
    // drawing by the id.
    static std::map<UINT, HICON__> icons;
    return &icons.try_emplace(nIDResource, HICON__{nIDResource}).first->second;
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) {
        m_pMainWnd->SendMessage(WM_CLOSE);
    }
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

CString AfxGetAppName() {
    // The file that is running, not the name it was started under, so that
    // renaming the file renames the program.
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return CString("kalvex");
    }
    return CString(file.stem().string());
}

// ---------------------------------------------------------------------------
// Message boxes

CMessageBoxRoute::CMessageBoxRoute(Handler handler)
    : m_handler(std::move(handler)), m_pOuter(g_messageBoxRoute) {
    g_messageBoxRoute = this;
}

CMessageBoxRoute::~CMessageBoxRoute() {
    ASSERT(g_messageBoxRoute == this);  // routes nest like the stack frames that own them
    g_messageBoxRoute = m_pOuter;
}

int AfxMessageBox(const CString& text, UINT type, UINT) {
    const CWinApp* app = AfxGetApp();
    const CString caption = app ? app->m_pszAppName : AfxGetAppName();
    if (g_messageBoxRoute != nullptr) {
        return g_messageBoxRoute->m_handler(text, caption, type);
    }
    ASSERT(g_windowSystem != nullptr);  // a message box needs a route or a window system
    return g_windowSystem->MessageBox(text, caption, type);
}
