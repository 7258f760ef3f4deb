// The class-library layer: the part that needs no window system.
//
// A dialog object exists without a window: construct it, set its CString
// members, run its data exchange and its commands. With no window its
// controls are a plain id -> text store filled from its template, so the
// command-line tool and the tests run every form through the very same
// DoDataExchange and handlers as the windows do. Only DoModal needs a window
// system, which the Qt half of this layer installs (afxqt.h).
//
// What the layer does not support fails loudly through ASSERT, in every
// build type.
#pragma once

#include "platform/afxstr.h"
#include "platform/resources/afxdlgtemplate.h"
#include "platform/resources/afxres.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

using BOOL = int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
// An icon handle names an icon resource; the window layer draws it. Icons
// are shared resources: loading one twice gives the same handle, and none is
// ever destroyed.
struct HICON__ {
    unsigned resourceId;
};
using HICON = HICON__*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

#define afx_msg

[[noreturn]] void AfxAssertFailed(const char* expression, const char* file, int line);
#define ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : AfxAssertFailed(#condition, __FILE__, __LINE__))

// Window messages and notification codes the program uses.
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;  // deletes the selection of an edit
inline constexpr UINT WM_UNDO = 0x0304;
inline constexpr UINT EM_GETSEL = 0x00B0;  // answers MAKELRESULT(start, end) of the selection
inline constexpr UINT EM_SETSEL = 0x00B1;  // wParam start, lParam end; 0, -1 selects all
// wParam TRUE: the replacement can be undone; lParam the new text, a
// NUL-terminated UTF-8 string (const char*).
inline constexpr UINT EM_REPLACESEL = 0x00C2;
inline constexpr UINT EM_CANUNDO = 0x00C6;  // answers TRUE when there is something to undo
inline constexpr UINT EM_UNDO = 0x00C7;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_FIRST = 0xF000;  // system commands start here; below are the program's
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT EN_CHANGE = 0x0300;  // an edit's text changed, by the user or the program
inline constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);

// Menu items.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_POPUP = 0x0010;

// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// Clipboard formats.
inline constexpr UINT CF_TEXT = 1;

// Message box types.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;

constexpr UINT LOWORD(WPARAM value) { return static_cast<UINT>(value & 0xFFFF); }
constexpr UINT HIWORD(WPARAM value) { return static_cast<UINT>((value >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(UINT low, UINT high) {
    return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>(
        static_cast<std::uint32_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
constexpr LRESULT MAKELRESULT(int low, int high) { return MAKELPARAM(low, high); }
// The signed coordinates packed into a message's lParam.
constexpr int GET_X_LPARAM(LPARAM value) { return static_cast<std::int16_t>(value & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM value) {
    return static_cast<std::int16_t>((value >> 16) & 0xFFFF);
}

struct CPoint {
    int x = 0;
    int y = 0;
    constexpr CPoint() = default;
    constexpr CPoint(int initX, int initY) : x(initX), y(initY) {}
    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
};

class CWnd;
class CDialog;
class CWinApp;

struct NMHDR {
    CWnd* hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// ---------------------------------------------------------------------------
// Message maps: static tables that bind a message, and for commands and
// notifications a control id, to a member handler. Lookup walks from the
// most derived class to its bases.

class CCmdTarget;

// A handler as the table holds it: a function that calls the member.
using AFX_PMSG = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;    // command or notification code
    UINT nID;      // control or command id; 0 for window messages
    AFX_PMSG pfn;  // nullptr ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

template <class Member>
struct AfxMemberClass;
template <class Class, class Result, class... Args>
struct AfxMemberClass<Result (Class::*)(Args...)> {
    using type = Class;
};

// Calls the member handler F with the message's parameters, by its signature:
// void (), void (NMHDR*, LRESULT*), void (UINT, LPARAM) or void (CWnd*, CPoint).
template <auto F>
LRESULT AfxInvokeHandler(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    using Class = typename AfxMemberClass<decltype(F)>::type;
    auto* object = static_cast<Class*>(target);
    if constexpr (std::is_same_v<decltype(F), void (Class::*)()>) {
        (object->*F)();
        return 0;
    } else if constexpr (std::is_same_v<decltype(F), void (Class::*)(NMHDR*, LRESULT*)>) {
        auto* result = reinterpret_cast<LRESULT*>(wParam);
        (object->*F)(reinterpret_cast<NMHDR*>(lParam), result);
        return *result;
    } else if constexpr (std::is_same_v<decltype(F), void (Class::*)(CWnd*, CPoint)>) {
        (object->*F)(reinterpret_cast<CWnd*>(wParam),
                     CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    } else {
        static_assert(std::is_same_v<decltype(F), void (Class::*)(UINT, LPARAM)>,
                      "unsupported message handler signature");
        (object->*F)(static_cast<UINT>(wParam), lParam);
        return 0;
    }
}

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
        using ThisClass = theClass;                                                   \
        using TheBaseClass = baseClass;                                               \
        static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                                 \
    { 0, 0, 0, nullptr }                                                                  \
    }                                                                                     \
    ;                                                                                     \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
    return &messageMap;                                                                   \
    }

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), &AfxInvokeHandler<&ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_COMMAND(id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) \
    {WM_COMMAND, EN_CHANGE, static_cast<UINT>(id), &AfxInvokeHandler<&ThisClass::memberFxn>},
#define ON_NOTIFY(code, id, memberFxn)                          \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), \
     &AfxInvokeHandler<&ThisClass::memberFxn>},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, &AfxInvokeHandler<&ThisClass::OnSysCommand>},
#define ON_WM_CONTEXTMENU() {WM_CONTEXTMENU, 0, 0, &AfxInvokeHandler<&ThisClass::OnContextMenu>},

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler of a command (a button click or a menu command);
    // FALSE when nobody handles it.
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
};

// ---------------------------------------------------------------------------
// The seam to a window system. A live window implements CWindowImpl; the
// window system runs modal dialogs and message boxes.

// The live part of a control class such as CTreeCtrl; each control class
// defines its own interface derived from this one.
class CControlImpl {
public:
    virtual ~CControlImpl() = default;
};

class CWindowImpl {
public:
    virtual ~CWindowImpl() = default;
    // The text of a child control, by id.
    virtual bool HasItem(int id) const = 0;
    virtual CString GetItemText(int id) const = 0;
    virtual void SetItemText(int id, const CString& text) = 0;
    // Ends the modal loop running this window.
    virtual void EndModalLoop(int result) = 0;
    // Default processing of a message nobody handled.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The live control with operations of its own beyond its text (a tree),
    // by id; nullptr when the control has none.
    virtual CControlImpl* GetItemImpl(int id) const;
    // The icon of the window's title bar and task bar entry; the big one
    // and the small one.
    virtual void SetIcon(HICON icon, BOOL bigIcon);
    // A message to child control `id`: WM_COPY, EM_GETSEL and EM_SETSEL for
    // an edit or a text the program writes; WM_CUT, WM_PASTE, WM_CLEAR,
    // WM_UNDO, EM_UNDO, EM_CANUNDO and EM_REPLACESEL for an edit; 0 for one
    // of these sent to a control that does not take it. Any other message
    // fails an assertion before it gets here (CWnd::SendDlgItemMessage).
    virtual LRESULT SendItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam);
    // The note of child control `id` (CWnd::SetDlgItemNote); empty removes it.
    virtual void SetItemNote(int id, const CString& note);
    // The id of the child control that has the keyboard focus; 0 for none.
    virtual int GetFocusItemId() const;
};

class CWindowSystem {
public:
    virtual ~CWindowSystem() = default;
    // Creates the dialog's window from its template, runs OnInitDialog and a
    // modal loop with the owner disabled; returns the EndDialog result.
    virtual INT_PTR RunModalDialog(CDialog& dialog, CWnd* owner) = 0;
    // A modal message box owned by the active window.
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
    // Shows a pop-up menu at a screen position over the window of `owner`
    // and waits; returns the chosen item's id, 0 when none was chosen.
    virtual UINT TrackPopupMenu(const class CMenu& menu, CPoint screenPoint, CWnd* owner);
    // Puts a text (UTF-8) on the clipboard.
    virtual void SetClipboardText(const CString& text);
    // Whether the clipboard holds a text; false for a system without one.
    virtual bool HasClipboardText() const;
};

void AfxSetWindowSystem(CWindowSystem* system);
CWindowSystem* AfxGetWindowSystem();

// ---------------------------------------------------------------------------
// A menu as the program builds it: items in order, each a command with its
// text or a separator. The window layer shows it.
//
// A pop-up menu is built and shown in one go, as the class library's:
//   CMenu menu;
//   menu.CreatePopupMenu();
//   menu.AppendMenu(MF_STRING, ID_SOMETHING, "&Something");
//   menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
// and the chosen item reaches the window as WM_COMMAND with its id (a
// message-map ON_COMMAND entry), or as WM_SYSCOMMAND for a system menu.

class CMenu {
public:
    struct Item {
        UINT flags;  // MF_STRING or MF_POPUP, optionally MF_GRAYED; or MF_SEPARATOR
        UINT_PTR id;
        CString text;  // with its "&" mnemonic and an optional tab and shortcut
        std::shared_ptr<const CMenu> popup;  // the submenu of an MF_POPUP item
    };

    // Makes this an empty pop-up menu.
    BOOL CreatePopupMenu();
    // Adds an item at the end: MF_STRING (MF_GRAYED for a greyed one) or
    // MF_SEPARATOR.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const CString& text = CString());
    // Adds a submenu at the end (MF_POPUP, optionally MF_GRAYED): a copy of
    // `popup`, shown under `text`. A choice in it is a choice in this menu.
    BOOL AppendMenu(UINT nFlags, const CMenu& popup, const CString& text);
    // Adds an item before the one at position nPosition (MF_BYPOSITION; the
    // item count appends) or before the item with id nPosition
    // (MF_BYCOMMAND); FALSE when there is no such item.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0,
                    const CString& text = CString());
    // Greys (MF_GRAYED) or enables (MF_ENABLED) the item with the id
    // (MF_BYCOMMAND) or at the position (MF_BYPOSITION); returns its
    // previous state, or -1 (as UINT) when there is no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    // The command id of the item at a position; 0 for a separator, -1 (as
    // UINT) for a submenu.
    UINT GetMenuItemID(int nPos) const;
    const std::vector<Item>& GetItems() const { return m_items; }
    // Whether this is a window's system menu (its choices are system commands).
    bool IsSystemMenu() const { return m_bSystemMenu; }

    // Shows the menu at screen position x, y and waits for a choice, which
    // is sent to pWnd (WM_COMMAND, or WM_SYSCOMMAND for a system menu) once
    // the menu is gone. With TPM_RETURNCMD nothing is sent and the chosen
    // id is returned; otherwise TRUE. 0 when nothing was chosen. Needs a
    // window system.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

private:
    static Item MakeItem(UINT nFlags, UINT_PTR nIDNewItem, const CString& text);
    int FindItem(UINT nItem, UINT nFlags) const;

    std::vector<Item> m_items;
    bool m_bSystemMenu = false;
    friend class CDialog;
};

// ---------------------------------------------------------------------------

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override = default;

    // The live window, or nullptr when the object has none.
    CWindowImpl* m_hWnd = nullptr;
    CWindowImpl* GetSafeHwnd() const { return m_hWnd; }

    int GetDlgCtrlID() const { return m_nDlgCtrlID; }
    CWnd* GetParent() const { return m_pParentWnd; }

    // Texts of child controls: of the live window, or of the store of a
    // dialog that has no window.
    virtual void GetDlgItemText(int nID, CString& text) const;
    virtual void SetDlgItemText(int nID, const CString& text);
    // Whether child control nID shows `text` (what DDX_Text asks before it
    // loads a text), without a copy where the text is at hand.
    virtual bool DlgItemShows(int nID, const CString& text) const;

    // Message dispatch: the message map first, then default processing.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Sets the big or the small icon of the live window; returns the one it
    // had before (nullptr at first).
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);

    // A message to child control nID of the live window, one of those
    // CWindowImpl::SendItemMessage lists (any other fails an assertion);
    // 0 without a window.
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The layer's own: a short note on child control nID, which tells the
    // user something about its text. An edit shows a small marker inside
    // its frame while it has a note, a text the program writes none; on
    // both the note is the tooltip and the accessible description. An empty
    // note takes it away. Without a live window there is nothing to show it
    // on, and it is dropped.
    void SetDlgItemNote(int nID, const CString& note);

protected:
    // Default processing: closing by SC_CLOSE and the like.
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    // WM_CONTEXTMENU: the user asks for the context menu of pWnd (this
    // window or one of its controls) at screen position point. Default
    // processing does nothing.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    int m_nDlgCtrlID = 0;
    CWnd* m_pParentWnd = nullptr;
    HICON m_hBigIcon = nullptr;
    HICON m_hSmallIcon = nullptr;

    friend void DDX_Control(class CDataExchange* pDX, int nIDC, CWnd& control);
    friend void AfxBindControl(class CDataExchange* pDX, int nIDC, CWnd& control);
    friend class CDialog;
};

class CButton : public CWnd {};

// ---------------------------------------------------------------------------
// Dialog data exchange.

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;  // TRUE: control -> member; FALSE: member -> control
    CWnd* m_pDlgWnd;
    CDialog* m_pWindowless = nullptr;  // the dialog, without window and sharing its texts
};

// Moves a text between a member and the control nIDC. Loading leaves a
// control that already shows the member's text untouched (its caret and
// selection stay).
inline void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Binds a member object to the control nIDC (once; later calls do nothing).
inline void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);
// What the two do but in their most common cases, which they answer inline.
void AfxExchangeText(CDataExchange* pDX, int nIDC, CString& value);
void AfxBindControl(CDataExchange* pDX, int nIDC, CWnd& control);

// ---------------------------------------------------------------------------

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog modally through the window system and returns the
    // value passed to EndDialog (IDOK, IDCANCEL, ...).
    virtual INT_PTR DoModal();
    // Loads every member into its control; TRUE: focus to the first tab stop.
    virtual BOOL OnInitDialog();
    void EndDialog(int nResult);
    // TRUE: controls -> members; FALSE: members -> controls.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    const DLGTEMPLATEDATA& GetTemplate() const;
    int GetModalResult() const { return m_nModalResult; }

    void GetDlgItemText(int nID, CString& text) const override;
    void SetDlgItemText(int nID, const CString& text) override;
    bool DlgItemShows(int nID, const CString& text) const override;
    // Without a window: where control nID's text is kept (the member the data
    // exchange bound to it, once there was an exchange), or nullptr when the
    // template has no such control. Writing it is typing into the control.
    CString* GetStoredText(int nID) { return StoredText(nID); }
    // Without a window, from the next data exchange on: each control's text
    // is kept in the member the exchange binds to it instead of being copied
    // to and from it, so that control and member always hold the same. For
    // a caller that only types into the controls, sends commands and reads
    // the controls, which sees what copying would show; not for one that
    // sets a member and reads its control before an exchange.
    void ShareTextsWithMembers() { m_bShareTexts = true; }

    // The system menu of the live window: nullptr without a live window or
    // when the template gives it none. It starts with "&Close" (SC_CLOSE);
    // the program may append items, whose choice reaches it as
    // WM_SYSCOMMAND. bRevert TRUE restores that start and returns nullptr.
    CMenu* GetSystemMenu(BOOL bRevert);

    // The control nID as a window object: the member bound to it by
    // DDX_Control, or one the dialog keeps for it while its window lives;
    // nullptr when the template has no such control.
    CWnd* GetDlgItem(int nID) const;
    // Whether control nID is a text the program writes (a static text with
    // an id: a result).
    bool IsResultItem(int nID) const;
    // Whether control nID is an edit (an input).
    bool IsEditItem(int nID) const;
    // What "Copy results" puts on the clipboard (OnEditCopyResults).
    CString GetResultsText() const;

    // For the window layer: the live window appears and goes away.
    void AttachWindow(CWindowImpl* window);
    void DetachWindow();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    // The dialog's context menu: right click on its free area, a label, a
    // group box, a picture, a result or an edit, or Shift+F10 or the Menu
    // key wherever the focus is. pWnd is the result or edit pointed at (or
    // focused) or the dialog itself. The default builds the menu with
    // BuildContextMenu and shows it; for an edit, a separator and the
    // dialog's own entries (BuildContextMenu for the dialog) follow the
    // edit's, so that the keyboard reaches them from an edit too. Wherever
    // the dialog's entries are shown (all but a result's menu), a separator
    // and one submenu per result follow, named by the result's label and
    // holding that result's menu without "Select All": results are no tab
    // stops, and so the keyboard reaches their commands. When the menu is
    // empty, a dialog with a system menu shows its system menu instead.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // Fills the context menu for pWnd. For a result: "&Copy" (greyed while
    // it is empty; the selection, or the whole text without one), a
    // separator and "Select &All"; for an edit, its
    // editing commands: "&Undo" (greyed with nothing to undo), a separator,
    // "Cu&t", "&Copy" and "&Delete" (greyed without a selection), "&Paste"
    // (greyed without a text on the clipboard), a separator and "Select
    // &All" (greyed while it is empty); for the dialog: "Copy &results" when
    // it has results (greyed while they are all empty). A derived dialog
    // adds its own entries by overriding this, calling the base first and
    // appending or inserting items; their commands reach its message map as
    // WM_COMMAND (ON_COMMAND).
    virtual void BuildContextMenu(CMenu& menu, CWnd* pWnd);
    // The edit commands act on the result or edit the last context menu was
    // built for, else on the focused control: ID_EDIT_UNDO (EM_UNDO),
    // ID_EDIT_CUT (WM_CUT), ID_EDIT_COPY (WM_COPY), ID_EDIT_PASTE (WM_PASTE),
    // ID_EDIT_CLEAR (WM_CLEAR) and ID_EDIT_SELECT_ALL (EM_SETSEL 0, -1).
    afx_msg void OnEditUndo();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditClear();
    afx_msg void OnEditSelectAll();
    // ID_EDIT_COPY_RESULTS: every result on the clipboard, top to bottom,
    // one line "name<TAB>text" each, where the name is the label on the
    // result's row without its closing " :".
    afx_msg void OnEditCopyResults();

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT nID, UINT nCode) override;
    // WM_INITDIALOG runs OnInitDialog and answers its result, as the window
    // layer sends it once the controls exist.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    DECLARE_MESSAGE_MAP()

private:
    struct StoredControl {
        int id;
        CString text;
        CString* member = nullptr;  // the member bound to it, which holds its text then
    };
    // The controls while there is no window (m_controls, id and text), made
    // from the template on first use, and where each id's entry is.
    void LoadStore() const;
    CString* FindStoredText(int nID) const;
    // The stored text of control nID, or nullptr when there is no such control.
    CString* StoredText(int nID) const;
    // DDX_Text without a window, sharing texts: the first exchange binds the
    // member to the control (a member bound to a second control is exchanged
    // by copying).
    void ExchangeStoredText(int nID, CString& member, bool save);
    // The member bound to control nID, or nullptr: DDX_Text's first question.
    CString* BoundMember(int nID) const {
        const auto slot =
            static_cast<std::size_t>(nID) - static_cast<std::size_t>(m_lowestControlId);
        if (slot >= m_controlIndex.size() || m_controlIndex[slot] == 0) return nullptr;
        return m_controls[static_cast<std::size_t>(m_controlIndex[slot] - 1)].member;
    }

    UINT m_nIDTemplate;
    int m_nModalResult = -1;
    mutable std::vector<StoredControl> m_controls;
    mutable std::vector<int> m_controlIndex;  // by id - m_lowestControlId: entry + 1, 0 for none
    mutable int m_lowestControlId = 0;
    mutable bool m_controlsLoaded = false;
    bool m_bShareTexts = false;
    std::vector<CWnd*> m_boundControls;
    mutable std::vector<std::unique_ptr<CWnd>> m_itemWindows;  // GetDlgItem's for unbound controls
    // The command's control: the result or edit of the last context menu,
    // else the focused control; 0 for none.
    int EditCommandTarget() const;

    int m_nContextMenuItem = 0;  // the result or edit of the last context menu, 0 for none
    std::unique_ptr<CMenu> m_pSystemMenu;

    friend void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
    friend void AfxExchangeText(CDataExchange* pDX, int nIDC, CString& value);
    friend void AfxBindControl(CDataExchange* pDX, int nIDC, CWnd& control);
};

inline void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    // A member the dialog shares its control's text with has nothing to move.
    if (pDX->m_pWindowless != nullptr && pDX->m_pWindowless->BoundMember(nIDC) == &value) return;
    AfxExchangeText(pDX, nIDC, value);
}

inline void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control) {
    if (control.m_pParentWnd == nullptr) AfxBindControl(pDX, nIDC, control);
    // Bound by this dialog to this control.
    ASSERT(control.m_pParentWnd == pDX->m_pDlgWnd && control.m_nDlgCtrlID == nIDC);
}

// ---------------------------------------------------------------------------

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* pszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();

    // Asks for the classic three-dimensional control look.
    BOOL Enable3dControlsStatic();
    // The icon resource nIDResource.
    HICON LoadIcon(UINT nIDResource) const;
    bool Uses3dControls() const { return m_b3dControls; }

    CString m_pszAppName;
    CWnd* m_pMainWnd = nullptr;

protected:
    afx_msg void OnAppExit();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    bool m_b3dControls = false;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The program file's name without its extension.
CString AfxGetAppName();

// ---------------------------------------------------------------------------
// Message boxes.

// While a route lives, AfxMessageBox on its thread goes to its handler
// instead of the window system (the innermost route wins): the command-line
// tool prints the text, a test records it. Each thread has routes of its
// own, so forms run without a window on several threads at once each hear
// only their own message boxes.
class CMessageBoxRoute {
public:
    using Handler = std::function<int(const CString& text, const CString& caption, UINT type)>;
    explicit CMessageBoxRoute(Handler handler);
    ~CMessageBoxRoute();
    CMessageBoxRoute(const CMessageBoxRoute&) = delete;
    CMessageBoxRoute& operator=(const CMessageBoxRoute&) = delete;

private:
    Handler m_handler;
    CMessageBoxRoute* m_pOuter;
    friend int AfxMessageBox(const CString& text, UINT type, UINT helpContext);
};

// A modal message box captioned with the application's name; returns the
// id of the button that closed it.
int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpContext = 0);

// ---------------------------------------------------------------------------
// The clipboard.

// Whether the clipboard holds data of a format; only CF_TEXT is known.
// FALSE without a window system.
BOOL IsClipboardFormatAvailable(UINT format);
