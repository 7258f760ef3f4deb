#include "platform/afxwin.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

// Must not return: callers such as CWindowSystem::TrackPopupMenu have a result type but no return
// statement after the call.
void AfxAssertFailed(const char* expression, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, expression);
    std::fflush(stderr);
    std::abort();
}

// ---------------------------------------------------------------------------
// CCmdTarget

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The entry with a null pfn ends the table, as FindMessageEntry stops there. Both objects are
    // static because callers keep pointers to them.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// Walks from the most derived map towards the base and returns the first match, so a derived
// class's entry hides a base entry for the same message, code and id. Within one table the earlier
// entry wins.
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
        // Command handlers get no parameters and their result is dropped; TRUE says just that a
        // handler was found, which ends the routing.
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
// The innermost route of the thread.
thread_local CMessageBoxRoute* g_messageBoxRoute = nullptr;
}  // namespace

void AfxSetWindowSystem(CWindowSystem* system) { g_windowSystem = system; }
CWindowSystem* AfxGetWindowSystem() { return g_windowSystem; }

// The defaults here are of two kinds: queries answer with nothing, while SetIcon and SetItemNote
// stop the program, so a window that can receive those two calls must override them.
CControlImpl* CWindowImpl::GetItemImpl(int) const { return nullptr; }

void CWindowImpl::SetIcon(HICON, BOOL) {
    AfxAssertFailed("a window that shows an icon", __FILE__, __LINE__);
}

LRESULT CWindowImpl::SendItemMessage(int, UINT, WPARAM, LPARAM) { return 0; }

void CWindowImpl::SetItemNote(int, const CString&) {
    AfxAssertFailed("a window that shows notes", __FILE__, __LINE__);
}

int CWindowImpl::GetFocusItemId() const { return 0; }

// Aborts instead of returning 0, which CMenu::TrackPopupMenu would take for a menu closed without
// a choice.
UINT CWindowSystem::TrackPopupMenu(const CMenu&, CPoint, CWnd*) {
    AfxAssertFailed("a window system that shows pop-up menus", __FILE__, __LINE__);
}

void CWindowSystem::SetClipboardText(const CString&) {
    AfxAssertFailed("a window system with a clipboard", __FILE__, __LINE__);
}

bool CWindowSystem::HasClipboardText() const { return false; }

BOOL IsClipboardFormatAvailable(UINT format) {
    ASSERT(format == CF_TEXT);  // the only format the program uses
    // Without a window system the answer is FALSE, so BuildContextMenu greys Paste instead of
    // failing.
    return g_windowSystem != nullptr && g_windowSystem->HasClipboardText();
}

// ---------------------------------------------------------------------------
// CMenu

BOOL CMenu::CreatePopupMenu() {
    m_items.clear();
    m_bSystemMenu = false;
    return TRUE;
}

CMenu::Item CMenu::MakeItem(UINT nFlags, UINT_PTR nIDNewItem, const CString& text) {
    // Strings, greyed or not, and separators; no checks or bitmaps (pop-ups
    // have an AppendMenu of their own).
    ASSERT(nFlags == MF_SEPARATOR || (nFlags & ~MF_GRAYED) == MF_STRING);
    if (nFlags == MF_SEPARATOR) {
        return {MF_SEPARATOR, 0, CString(), nullptr};
    }
    return {nFlags, nIDNewItem, text, nullptr};
}

int CMenu::FindItem(UINT nItem, UINT nFlags) const {
    if (nFlags & MF_BYPOSITION) {
        return nItem < m_items.size() ? static_cast<int>(nItem) : -1;
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].flags != MF_SEPARATOR && m_items[i].popup == nullptr &&
            m_items[i].id == nItem) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CString& text) {
    m_items.push_back(MakeItem(nFlags, nIDNewItem, text));
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, const CMenu& popup, const CString& text) {
    ASSERT((nFlags & ~MF_GRAYED) == MF_POPUP);  // a submenu, greyed or not
    m_items.push_back({nFlags, 0, text, std::make_shared<const CMenu>(popup)});
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CString& text) {
    const bool byPosition = (nFlags & MF_BYPOSITION) != 0;
    // MF_BYPOSITION tells how to read nPosition and is not part of the item; left in, it would
    // trip the assertion in MakeItem.
    const Item item = MakeItem(nFlags & ~MF_BYPOSITION, nIDNewItem, text);
    // The position just past the end is valid and appends. With 3 items, position 3 adds a fourth,
    // while position 4 finds nothing to insert before and returns FALSE.
    if (byPosition && nPosition == m_items.size()) {
        m_items.push_back(item);
        return TRUE;
    }
    const int before = FindItem(nPosition, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (before < 0) {
        return FALSE;
    }
    m_items.insert(m_items.begin() + before, item);
    return TRUE;
}

// Returns the item's former grey state, MF_GRAYED or 0, and (UINT)-1 for a separator or an item
// not found, so callers must test for -1 before reading the result as flags.
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    ASSERT((nEnable & ~(MF_GRAYED | MF_BYPOSITION)) == 0);
    const int index = FindItem(nIDEnableItem, nEnable & MF_BYPOSITION);
    if (index < 0 || m_items[static_cast<std::size_t>(index)].flags == MF_SEPARATOR) {
        return static_cast<UINT>(-1);
    }
    UINT& flags = m_items[static_cast<std::size_t>(index)].flags;
    const UINT previous = flags & MF_GRAYED;
    // Replaces the grey bit alone, so an nEnable without MF_GRAYED enables the item and its other
    // flags stay.
    flags = (flags & ~MF_GRAYED) | (nEnable & MF_GRAYED);
    return previous;
}

UINT CMenu::GetMenuItemID(int nPos) const {
    ASSERT(nPos >= 0 && nPos < GetMenuItemCount());
    const Item& item = m_items[static_cast<std::size_t>(nPos)];
    return item.popup != nullptr ? static_cast<UINT>(-1) : static_cast<UINT>(item.id);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) {
    ASSERT(pWnd != nullptr &&
           g_windowSystem != nullptr);  // a menu is shown by a window system, for a window
    // Returns the id of the chosen item, with 0 standing for no choice; an item with id 0
    // therefore could not be told from a cancelled menu.
    const UINT chosen = g_windowSystem->TrackPopupMenu(*this, CPoint(x, y), pWnd);
    // With TPM_RETURNCMD the id goes back to the caller and no message is sent, so the caller has
    // to act on it.
    if (nFlags & TPM_RETURNCMD) {
        return static_cast<BOOL>(chosen);
    }
    if (chosen == 0) {
        return FALSE;
    }
    // Window menu choices travel as WM_SYSCOMMAND, so that SC_CLOSE reaches the closing code in
    // CDialog::DefWindowProc instead of being looked up as a command. Other choices look like a
    // button click: the id goes in the low word, so it has to fit 16 bits.
    if (m_bSystemMenu) {
        pWnd->SendMessage(WM_SYSCOMMAND, chosen);
    } else {
        pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(chosen, BN_CLICKED));
    }
    return TRUE;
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

bool CWnd::DlgItemShows(int nID, const CString& text) const {
    CString shown;
    GetDlgItemText(nID, shown);
    return shown == text;
}

// A direct call, not a queue: the handler has finished when this returns, and it may have ended
// the dialog by then.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

// The result starts at 0 because handled commands do not set it; DefWindowProc supplies it when
// OnWndMsg returns FALSE.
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
    // Code and id are 0 here because just commands and notifications are told apart by them.
    if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0)) {
        *pResult = entry->pfn(this, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

// Undoes MAKEWPARAM: the low word is the command id and the high word the notification code, so
// MAKEWPARAM(IDCANCEL, BN_CLICKED) looks for the IDCANCEL entry with code BN_CLICKED.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) { return OnCmdMsg(LOWORD(wParam), HIWORD(wParam)); }

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    // lParam carries the address of an NMHDR, which the sender must keep alive until the call
    // returns.
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    ASSERT(header != nullptr);
    const AFX_MSGMAP_ENTRY* entry =
        FindMessageEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    if (entry == nullptr) {
        return FALSE;
    }
    *pResult = 0;
    // The handler receives the result pointer in the wParam slot and answers through it; what it
    // returns is ignored. The pointer's target was set to 0 first, so a handler that writes
    // nothing yields 0.
    entry->pfn(this, reinterpret_cast<WPARAM>(pResult), lParam);
    return TRUE;
}

// A live window does its own default processing. A control object without a window passes the
// message to its parent under its id, which is how the objects made by CDialog::GetDlgItem reach
// the real control.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd != nullptr) {
        return m_hWnd->DefWindowProc(message, wParam, lParam);
    }
    // A control of a dialog: its own processing is the live control's.
    if (m_nDlgCtrlID != 0 && m_pParentWnd != nullptr) {
        return m_pParentWnd->SendDlgItemMessage(m_nDlgCtrlID, message, wParam, lParam);
    }
    return 0;
}

namespace {

// The messages a control takes (CWindowImpl::SendItemMessage).
bool IsControlMessage(UINT message) {
    switch (message) {
    case WM_COPY:
    case EM_GETSEL:
    case EM_SETSEL:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_CANUNDO:
    case EM_REPLACESEL: return true;
    default: return false;
    }
}

}  // namespace

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
    ASSERT(IsControlMessage(message));  // any other is not supported, with a window or without
    return m_hWnd ? m_hWnd->SendItemMessage(nID, message, wParam, lParam) : 0;
}

// Without a window the note is dropped silently; with one, the id has to exist there.
void CWnd::SetDlgItemNote(int nID, const CString& note) {
    if (m_hWnd != nullptr) {
        ASSERT(m_hWnd->HasItem(nID));
        m_hWnd->SetItemNote(nID, note);
    }
}

void CWnd::OnSysCommand(UINT nID, LPARAM lParam) { DefWindowProc(WM_SYSCOMMAND, nID, lParam); }

void CWnd::OnContextMenu(CWnd* pWnd, CPoint point) {
    // Packs the parameters back into the message form; MAKELPARAM keeps 16 bits of each
    // coordinate.
    DefWindowProc(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd), MAKELPARAM(point.x, point.y));
}

// Keeps one handle per size so that the former one can be returned, as the caller may want to
// restore it. DetachWindow clears both.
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

void AfxExchangeText(CDataExchange* pDX, int nIDC, CString& value) {
    // UpdateData sets m_pWindowless just for a dialog that has no window and shares its texts;
    // then the member and the stored text can become one string instead of being copied back and
    // forth.
    if (CDialog* dialog = pDX->m_pWindowless) {
        dialog->ExchangeStoredText(nIDC, value, pDX->m_bSaveAndValidate != FALSE);
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->GetDlgItemText(nIDC, value);
        return;
    }
    // As the class library's data exchange (AfxSetWindowText): a control
    // that already shows the text is left alone, so that an input the user
    // is editing keeps its caret and selection.
    if (!pDX->m_pDlgWnd->DlgItemShows(nIDC, value)) {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value);
    }
}

// Attaches a control object to a dialog's control by id. The id must exist, in the live window or,
// failing that, in the store.
void AfxBindControl(CDataExchange* pDX, int nIDC, CWnd& control) {
    auto* dialog = dynamic_cast<CDialog*>(pDX->m_pDlgWnd);
    ASSERT(dialog != nullptr);
    if (dialog->m_hWnd != nullptr) {
        ASSERT(dialog->m_hWnd->HasItem(nIDC));
    } else {
        ASSERT(dialog->StoredText(nIDC) != nullptr);
    }
    control.m_nDlgCtrlID = nIDC;
    control.m_pParentWnd = dialog;
    // The list holds bare pointers and owns nothing. DetachWindow writes through each of them, so
    // a bound control must still exist at that point.
    dialog->m_boundControls.push_back(&control);
}

// ---------------------------------------------------------------------------
// CDialog

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_COMMAND(ID_EDIT_COPY_RESULTS, OnEditCopyResults)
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
        // Calls FindStoredText and not StoredText, which would start loading again because
        // m_controlsLoaded is not set yet. The index is still empty here, so this scans the
        // entries added so far and skips a repeated id.
        if (item.id != IDC_STATIC && FindStoredText(item.id) == nullptr) {
            m_controls.push_back({item.id, CString(item.text)});
        }
    }
    // The store is read and written for every field at every data exchange:
    // where the ids lie close together (as a template's do), a table from
    // id to entry finds each at once.
    constexpr int kMostIndexed = 4096;
    if (m_controls.empty()) return;
    const auto [lowest, highest] =
        std::minmax_element(m_controls.begin(), m_controls.end(),
                            [](const auto& a, const auto& b) { return a.id < b.id; });
    // Ids spread too widely get no table, so that two distant ids do not cost a huge one;
    // FindStoredText then scans the list.
    if (highest->id - lowest->id >= kMostIndexed) return;
    m_lowestControlId = lowest->id;
    // A slot holds the entry's position plus one, so that 0 can mean an id with no control. With a
    // lowest id of 1000, id 1003 at m_controls[2] has the value 3 in slot 3.
    m_controlIndex.assign(static_cast<std::size_t>(highest->id - lowest->id + 1), 0);
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        m_controlIndex[static_cast<std::size_t>(m_controls[i].id - m_lowestControlId)] =
            static_cast<int>(i + 1);
    }
}

// Returns the string that currently holds the control's text: the bound member if there is one,
// else the entry's own text. Writing through the pointer therefore changes the member itself. An
// unknown id gives nullptr.
CString* CDialog::FindStoredText(int nID) const {
    if (!m_controlIndex.empty()) {
        // The subtraction is unsigned on purpose: for id 999 and a lowest id of 1000 it wraps to a
        // huge value, so the one size test rejects ids below the range as well as above it.
        const auto slot =
            static_cast<std::size_t>(nID) - static_cast<std::size_t>(m_lowestControlId);
        if (slot >= m_controlIndex.size() || m_controlIndex[slot] == 0) return nullptr;
        StoredControl& control = m_controls[static_cast<std::size_t>(m_controlIndex[slot] - 1)];
        return control.member != nullptr ? control.member : &control.text;
    }
    for (StoredControl& control : m_controls) {
        if (control.id == nID) {
            return control.member != nullptr ? control.member : &control.text;
        }
    }
    return nullptr;
}

// Fills the store at first use and once, so pointers to entries are not upset by later growth.
// This is the call for other code; FindStoredText alone would miss everything before loading.
CString* CDialog::StoredText(int nID) const {
    if (!m_controlsLoaded) {
        LoadStore();
        m_controlsLoaded = true;
    }
    return FindStoredText(nID);
}

// The first exchange copies in the direction asked for and then binds the control to the member.
// From then on both are one string, and further exchanges stop at the address test. The member
// must stay in place as long as the dialog uses its store.
void CDialog::ExchangeStoredText(int nID, CString& member, bool save) {
    CString* stored = StoredText(nID);
    ASSERT(stored != nullptr);
    if (stored == &member) return;
    if (save) {
        member = *stored;
    } else {
        *stored = member;
    }
    StoredControl* control = nullptr;
    for (StoredControl& candidate : m_controls) {
        if (candidate.member == &member) return;  // bound to another control already
        // A control already bound to another member keeps that binding, and the text has just been
        // copied. If one member serves two controls, the first shares it and the second is copied
        // at each exchange.
        if (candidate.id == nID && candidate.member == nullptr && control == nullptr)
            control = &candidate;
    }
    if (control != nullptr) {
        control->member = &member;
        // The entry's own text is no longer read once member is set, so its contents can go.
        control->text.Empty();
    }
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

bool CDialog::DlgItemShows(int nID, const CString& text) const {
    if (m_hWnd != nullptr) {
        return CWnd::DlgItemShows(nID, text);
    }
    const CString* stored = StoredText(nID);
    ASSERT(stored != nullptr);
    return *stored == text;
}

INT_PTR CDialog::DoModal() {
    CWindowSystem* system = AfxGetWindowSystem();
    ASSERT(system != nullptr);  // a modal dialog needs a window system
    ASSERT(m_hWnd == nullptr);
    // Without a parent the application's main window is the owner. If this dialog is itself the
    // main window, it gets none, since it cannot own itself.
    CWnd* owner = m_pParentWnd;
    if (owner == nullptr) {
        owner = AfxGetMainWnd();
    }
    if (owner == this) {
        owner = nullptr;
    }
    // Clears the result of an earlier run, so a dialog object used again does not start with an
    // old answer.
    m_nModalResult = -1;
    return system->RunModalDialog(*this, owner);
}

// Moves the members into the controls. An override that needs the fields filled has to call this
// one before it reads them.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// Stores the result first, so it is there when the loop ends and also when no window exists.
void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    if (m_hWnd != nullptr) {
        m_hWnd->EndModalLoop(nResult);
    }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    // Has to be set before DoDataExchange, as AfxExchangeText picks its path by it. Without a
    // window and without sharing, the exchange still works, copying to and from the store through
    // GetDlgItemText and SetDlgItemText.
    if (m_hWnd == nullptr && m_bShareTexts) exchange.m_pWindowless = this;
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    // Saves before ending, while the controls can still be read. OnCancel leaves this out, so text
    // typed since the last exchange is not copied to the members.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// The dialog's own maps come first, so a command handled there does not reach the application's
// handler for the same id.
BOOL CDialog::OnCmdMsg(UINT nID, UINT nCode) {
    if (CWnd::OnCmdMsg(nID, nCode)) {
        return TRUE;
    }
    // Commands the dialog does not handle go on to the application object.
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Taken before the message maps, so OnInitDialog runs for this message whatever entries a map
    // has, and its return value becomes the message result.
    if (message == WM_INITDIALOG) {
        *pResult = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing a dialog is the same as cancelling it.
    if (message == WM_CLOSE) {
        // Sent as a command instead of calling OnCancel directly, so that a derived class's
        // IDCANCEL entry takes part in closing by the window menu too.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
        return 0;
    }
    // The system uses the low four bits of a WM_SYSCOMMAND parameter itself, so they are masked
    // off: SC_CLOSE + 2 still counts as SC_CLOSE.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        SendMessage(WM_CLOSE);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// Builds the menu on first request and keeps it, so changes a caller makes last. bRevert replaces
// it with a fresh one and returns nullptr; pointers from earlier calls are then dead, as they are
// after DetachWindow.
CMenu* CDialog::GetSystemMenu(BOOL bRevert) {
    if (m_hWnd == nullptr || !(GetTemplate().style & WS_SYSMENU)) {
        return nullptr;
    }
    if (bRevert || m_pSystemMenu == nullptr) {
        m_pSystemMenu = std::make_unique<CMenu>();
        m_pSystemMenu->m_bSystemMenu = true;
        m_pSystemMenu->AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    }
    return bRevert ? nullptr : m_pSystemMenu.get();
}

// Looks for a bound control first, then for an object made by an earlier call, and creates one if
// the id exists at all. Repeated calls thus return the same pointer, which the dialog owns and
// which is valid until DetachWindow. IDC_STATIC is refused because it does not identify one
// control.
CWnd* CDialog::GetDlgItem(int nID) const {
    if (nID == IDC_STATIC) {
        return nullptr;
    }
    for (CWnd* control : m_boundControls) {
        if (control->m_nDlgCtrlID == nID) {
            return control;
        }
    }
    for (const std::unique_ptr<CWnd>& control : m_itemWindows) {
        if (control->m_nDlgCtrlID == nID) {
            return control.get();
        }
    }
    if (m_hWnd != nullptr ? !m_hWnd->HasItem(nID) : StoredText(nID) == nullptr) {
        return nullptr;
    }
    // The new object gets no window of its own; its id and parent are what CWnd::DefWindowProc
    // needs to forward messages to the control.
    auto control = std::make_unique<CWnd>();
    control->m_nDlgCtrlID = nID;
    control->m_pParentWnd = const_cast<CDialog*>(this);
    m_itemWindows.push_back(std::move(control));
    return m_itemWindows.back().get();
}

namespace {

// As the store: the first control of the template with the id; nullptr for
// none.
const DLGITEM* FindTemplateItem(const DLGTEMPLATEDATA& dialog, int nID) {
    if (nID == IDC_STATIC) {
        return nullptr;
    }
    for (const DLGITEM& item : dialog.items) {
        if (item.id == nID) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

bool CDialog::IsResultItem(int nID) const {
    const DLGITEM* item = FindTemplateItem(GetTemplate(), nID);
    return item != nullptr && AfxIsProgramText(*item);
}

bool CDialog::IsEditItem(int nID) const {
    const DLGITEM* item = FindTemplateItem(GetTemplate(), nID);
    return item != nullptr && item->kind == DlgItemKind::EditText;
}

namespace {

// A result's commands in the dialog's menu: their own ids with the result's
// place (1 for the first) above the 16 bits every command id fits in.
constexpr unsigned kResultPlaceShift = 16;

// The result's menu as a submenu of the dialog's: without "Select All" (a
// selection made from there could not be seen), its commands marked with
// the result's place, separators only between entries.
CMenu ResultSubmenu(const CMenu& resultMenu, std::size_t place) {
    CMenu submenu;
    submenu.CreatePopupMenu();
    bool separate = false;
    for (const CMenu::Item& item : resultMenu.GetItems()) {
        if (item.flags == MF_SEPARATOR) {
            separate = submenu.GetMenuItemCount() > 0;
            continue;
        }
        if (item.popup != nullptr || item.id == ID_EDIT_SELECT_ALL) continue;
        ASSERT(item.id >> kResultPlaceShift == 0);  // every command id fits in 16 bits
        if (separate) submenu.AppendMenu(MF_SEPARATOR);
        separate = false;
        submenu.AppendMenu(item.flags, item.id | (place << kResultPlaceShift), item.text);
    }
    return submenu;
}

// The mnemonic letters ("&x", lower case) the menu's entries have.
std::string MnemonicsOf(const CMenu& menu) {
    std::string letters;
    for (const CMenu::Item& item : menu.GetItems()) {
        const std::string_view text = item.text.View();
        for (std::size_t at = text.find('&'); at != std::string_view::npos && at + 1 < text.size();
             at = text.find('&', at + 2)) {
            if (text[at + 1] != '&') {
                letters +=
                    static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
                break;
            }
        }
    }
    return letters;
}

// A label as a menu entry: its "&" doubled, and a mnemonic on its first
// letter or digit that no entry of `taken` has yet (added to it).
CString EntryWithMnemonic(std::string_view label, std::string& taken) {
    std::string entry;
    bool marked = false;
    for (char c : label) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!marked && std::isalnum(static_cast<unsigned char>(c)) &&
            taken.find(lower) == std::string::npos) {
            entry += '&';
            taken += lower;
            marked = true;
        }
        entry += c;
        if (c == '&') entry += '&';
    }
    return CString(std::move(entry));
}

}  // namespace

void CDialog::OnContextMenu(CWnd* pWnd, CPoint point) {
    const bool ofControl = pWnd != nullptr && pWnd != this && pWnd->GetParent() == this;
    const bool edit = ofControl && IsEditItem(pWnd->GetDlgCtrlID());
    const bool result = ofControl && IsResultItem(pWnd->GetDlgCtrlID());
    // Each result's menu first: building a menu names the control its
    // commands act on, and the menu shown is built last.
    std::vector<int> results;
    std::vector<CMenu> resultMenus;
    if (!result) {
        for (const DLGITEM& item : GetTemplate().items) {
            CWnd* control = AfxIsProgramText(item) ? GetDlgItem(item.id) : nullptr;
            if (control == nullptr ||
                std::find(results.begin(), results.end(), item.id) != results.end()) {
                continue;
            }
            CMenu resultMenu;
            resultMenu.CreatePopupMenu();
            BuildContextMenu(resultMenu, control);
            results.push_back(item.id);
            resultMenus.push_back(ResultSubmenu(resultMenu, results.size()));
        }
    }
    CMenu dialogMenu;
    dialogMenu.CreatePopupMenu();
    if (edit) {
        BuildContextMenu(dialogMenu, this);
    }
    CMenu menu;
    menu.CreatePopupMenu();
    BuildContextMenu(menu, pWnd);
    if (dialogMenu.GetMenuItemCount() > 0) {
        menu.AppendMenu(MF_SEPARATOR);
        for (const CMenu::Item& item : dialogMenu.GetItems()) {
            menu.AppendMenu(item.flags, item.id, item.text);
        }
    }
    if (!results.empty()) {
        std::string taken = MnemonicsOf(menu);
        if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
        for (std::size_t i = 0; i < results.size(); ++i) {
            CString text;
            GetDlgItemText(results[i], text);
            menu.AppendMenu(
                MF_POPUP | (text.IsEmpty() ? MF_GRAYED : MF_ENABLED), resultMenus[i],
                EntryWithMnemonic(AfxFieldName(AfxFieldLabel(GetTemplate(), results[i])), taken));
        }
    }
    if (menu.GetMenuItemCount() == 0) {
        // Nothing of its own: the window menu, which the window manager
        // would otherwise keep to itself.
        if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
            systemMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
        }
        return;
    }
    UINT chosen = static_cast<UINT>(menu.TrackPopupMenu(
        TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this));
    if (chosen == 0) {
        return;
    }
    if (const UINT place = chosen >> kResultPlaceShift; place != 0) {
        // A command of a result's submenu: for that result, as its own menu's.
        ASSERT(place <= results.size());
        CMenu resultMenu;
        resultMenu.CreatePopupMenu();
        BuildContextMenu(resultMenu, GetDlgItem(results[place - 1]));
        chosen &= (1u << kResultPlaceShift) - 1;
    }
    SendMessage(WM_COMMAND, MAKEWPARAM(chosen, BN_CLICKED));
}

void CDialog::BuildContextMenu(CMenu& menu, CWnd* pWnd) {
    m_nContextMenuItem = 0;
    const bool ofControl = pWnd != nullptr && pWnd != this && pWnd->GetParent() == this;
    if (ofControl && IsEditItem(pWnd->GetDlgCtrlID())) {
        // The editing commands of the class library's edit menu.
        const int id = pWnd->GetDlgCtrlID();
        m_nContextMenuItem = id;
        const LRESULT selection = pWnd->SendMessage(EM_GETSEL);
        const bool selected =
            LOWORD(static_cast<WPARAM>(selection)) != HIWORD(static_cast<WPARAM>(selection));
        const UINT withSelection = selected ? MF_ENABLED : MF_GRAYED;
        CString text;
        GetDlgItemText(id, text);
        menu.AppendMenu(MF_STRING | (pWnd->SendMessage(EM_CANUNDO) ? MF_ENABLED : MF_GRAYED),
                        ID_EDIT_UNDO, "&Undo\tCtrl+Z");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING | withSelection, ID_EDIT_CUT, "Cu&t\tCtrl+X");
        menu.AppendMenu(MF_STRING | withSelection, ID_EDIT_COPY, "&Copy\tCtrl+C");
        menu.AppendMenu(MF_STRING | (IsClipboardFormatAvailable(CF_TEXT) ? MF_ENABLED : MF_GRAYED),
                        ID_EDIT_PASTE, "&Paste\tCtrl+V");
        menu.AppendMenu(MF_STRING | withSelection, ID_EDIT_CLEAR, "&Delete\tDel");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING | (text.IsEmpty() ? MF_GRAYED : MF_ENABLED), ID_EDIT_SELECT_ALL,
                        "Select &All\tCtrl+A");
        return;
    }
    if (ofControl && IsResultItem(pWnd->GetDlgCtrlID())) {
        m_nContextMenuItem = pWnd->GetDlgCtrlID();
        CString text;
        GetDlgItemText(pWnd->GetDlgCtrlID(), text);
        menu.AppendMenu(MF_STRING | (text.IsEmpty() ? MF_GRAYED : MF_ENABLED), ID_EDIT_COPY,
                        "&Copy\tCtrl+C");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING | (text.IsEmpty() ? MF_GRAYED : MF_ENABLED), ID_EDIT_SELECT_ALL,
                        "Select &All\tCtrl+A");
        return;
    }
    bool hasResults = false;
    bool anyShown = false;
    for (const DLGITEM& item : GetTemplate().items) {
        if (AfxIsProgramText(item)) {
            hasResults = true;
            CString text;
            GetDlgItemText(item.id, text);
            anyShown = anyShown || !text.IsEmpty();
        }
    }
    if (hasResults) {
        menu.AppendMenu(MF_STRING | (anyShown ? MF_ENABLED : MF_GRAYED), ID_EDIT_COPY_RESULTS,
                        "Copy &results");
    }
}

// A right click need not move the focus, so the field the menu was built for goes before the
// focused one. 0 means no target.
int CDialog::EditCommandTarget() const {
    if (m_nContextMenuItem != 0) {
        return m_nContextMenuItem;
    }
    return m_hWnd != nullptr ? m_hWnd->GetFocusItemId() : 0;
}

void CDialog::OnEditUndo() { SendDlgItemMessage(EditCommandTarget(), EM_UNDO); }
void CDialog::OnEditCut() { SendDlgItemMessage(EditCommandTarget(), WM_CUT); }
void CDialog::OnEditCopy() {
    // A result with nothing selected copies its whole text.
    const int target = EditCommandTarget();
    if (target != 0 && IsResultItem(target)) {
        const LRESULT selection = SendDlgItemMessage(target, EM_GETSEL);
        if (LOWORD(static_cast<WPARAM>(selection)) == HIWORD(static_cast<WPARAM>(selection))) {
            CString text;
            GetDlgItemText(target, text);
            CWindowSystem* system = AfxGetWindowSystem();
            if (!text.IsEmpty() && system != nullptr) system->SetClipboardText(text);
            return;
        }
    }
    SendDlgItemMessage(target, WM_COPY);
}
void CDialog::OnEditPaste() { SendDlgItemMessage(EditCommandTarget(), WM_PASTE); }
void CDialog::OnEditClear() { SendDlgItemMessage(EditCommandTarget(), WM_CLEAR); }
void CDialog::OnEditSelectAll() { SendDlgItemMessage(EditCommandTarget(), EM_SETSEL, 0, -1); }

CString CDialog::GetResultsText() const {
    // Top to bottom, and left to right on one row; each id once.
    const DLGTEMPLATEDATA& dialog = GetTemplate();
    std::vector<const DLGITEM*> results;
    for (const DLGITEM& item : dialog.items) {
        const bool seen = std::any_of(results.begin(), results.end(),
                                      [&](const DLGITEM* result) { return result->id == item.id; });
        if (AfxIsProgramText(item) && !seen) {
            results.push_back(&item);
        }
    }
    std::stable_sort(results.begin(), results.end(), [](const DLGITEM* a, const DLGITEM* b) {
        return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    std::string lines;
    for (const DLGITEM* result : results) {
        CString text;
        GetDlgItemText(result->id, text);
        lines += AfxFieldName(AfxFieldLabel(dialog, result->id));
        lines += '\t';
        lines += text.Str();
        lines += '\n';
    }
    return CString(std::move(lines));
}

void CDialog::OnEditCopyResults() {
    CWindowSystem* system = AfxGetWindowSystem();
    ASSERT(system != nullptr);  // a clipboard needs a window system
    system->SetClipboardText(GetResultsText());
}

void CDialog::AttachWindow(CWindowImpl* window) {
    ASSERT(m_hWnd == nullptr && window != nullptr);
    m_hWnd = window;
}

// Undoes AttachWindow and must run before the dialog is destroyed, as the destructor asserts that
// m_hWnd is null. Afterwards field texts are read from the store again.
void CDialog::DetachWindow() {
    // Controls bound while the window existed belong to it and go with it.
    for (CWnd* control : m_boundControls) {
        control->m_pParentWnd = nullptr;
        control->m_nDlgCtrlID = 0;
        control->m_hWnd = nullptr;
    }
    // Cleared after the loop, which needs the pointers. Clearing m_itemWindows destroys the
    // objects GetDlgItem handed out.
    m_boundControls.clear();
    m_itemWindows.clear();
    m_nContextMenuItem = 0;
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
// The default application has no loop of its own and goes straight to ExitInstance; a program that
// has to stay running overrides this or does its work in InitInstance.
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
    // try_emplace keeps an existing entry, so the same id gives the same handle again. Map entries
    // do not move when others are added, which keeps the returned addresses valid.
    return &icons.try_emplace(nIDResource, HICON__{nIDResource}).first->second;
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) {
        // Asks the main window to close instead of stopping at once; a dialog turns this into
        // IDCANCEL and so ends through its usual path.
        m_pMainWnd->SendMessage(WM_CLOSE);
    }
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

CString AfxGetAppName() {
    // The file that is running, not the name it was started under, so that
    // renaming the file renames the program. A browser runs no program file
    // (the web edition is the module kalvex.wasm), so there the name is the
    // program's own, as when the file cannot be read.
#ifndef __EMSCRIPTEN__
    std::error_code error;
    // The overload with an error code does not throw, so a failure leads to the fixed name below.
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // stem() drops the directory and the last extension: "/opt/tool.bin" gives "tool", but
        // "tool-1.2" gives "tool-1".
        return CString(file.stem().string());
    }
#endif
    return CString("kalvex");
}

// ---------------------------------------------------------------------------
// Message boxes

CMessageBoxRoute::CMessageBoxRoute(Handler handler)
    : m_handler(std::move(handler)), m_pOuter(g_messageBoxRoute) {
    // The newest route takes over and remembers the one before it, which its destructor puts back.
    g_messageBoxRoute = this;
}

CMessageBoxRoute::~CMessageBoxRoute() {
    ASSERT(g_messageBoxRoute == this);  // routes nest like the stack frames that own them
    g_messageBoxRoute = m_pOuter;
}

// A route, if there is one, answers in place of a real box, and its handler's return value counts
// as the user's choice. No window system is needed then.
int AfxMessageBox(const CString& text, UINT type, UINT) {
    const CWinApp* app = AfxGetApp();
    const CString caption = app ? app->m_pszAppName : AfxGetAppName();
    if (g_messageBoxRoute != nullptr) {
        return g_messageBoxRoute->m_handler(text, caption, type);
    }
    ASSERT(g_windowSystem != nullptr);  // a message box needs a route or a window system
    return g_windowSystem->MessageBox(text, caption, type);
}
