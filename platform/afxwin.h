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

#include "afxdlgtemplate.h"
#include "afxstr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

using UINT = unsigned;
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
using HCURSOR = HICON;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

#define afx_msg

[[noreturn]] void AfxAssertFailed(const char* expression, const char* file, int line);
#define ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : AfxAssertFailed(#condition, __FILE__, __LINE__))

// Window messages and notification codes the program uses.
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_FIRST = 0xF000;  // system commands start here; below are the program's
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);

// Command ids.
inline constexpr UINT ID_APP_ABOUT = 0xE140;
inline constexpr UINT ID_APP_EXIT = 0xE141;
inline constexpr UINT ID_HELP = 0xE146;

// Menu items.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// Message box types.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;

constexpr UINT LOWORD(WPARAM value) { return static_cast<UINT>(value & 0xFFFF); }
constexpr UINT HIWORD(WPARAM value) { return static_cast<UINT>((value >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(UINT low, UINT high) {
    return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}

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
    UINT nCode;  // command or notification code
    UINT nID;    // control or command id; 0 for window messages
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
// void (), void (NMHDR*, LRESULT*), void (UINT, LPARAM) or HCURSOR ().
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
    } else if constexpr (std::is_same_v<decltype(F), void (Class::*)(UINT, LPARAM)>) {
        (object->*F)(static_cast<UINT>(wParam), lParam);
        return 0;
    } else {
        static_assert(std::is_same_v<decltype(F), HCURSOR (Class::*)()>,
                      "unsupported message handler signature");
        return reinterpret_cast<LRESULT>((object->*F)());
    }
}

#define DECLARE_MESSAGE_MAP()                       \
protected:                                          \
    static const AFX_MSGMAP* GetThisMessageMap();   \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                            \
        using ThisClass = theClass;                                              \
        using TheBaseClass = baseClass;                                          \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                        \
        {0, 0, 0, nullptr}};                                                     \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
        return &messageMap;                                                      \
    }

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), &AfxInvokeHandler<&ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_COMMAND(id, memberFxn)
#define ON_NOTIFY(code, id, memberFxn) \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), \
     &AfxInvokeHandler<&ThisClass::memberFxn>},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, &AfxInvokeHandler<&ThisClass::OnSysCommand>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, &AfxInvokeHandler<&ThisClass::OnPaint>},
#define ON_WM_QUERYDRAGICON() \
    {WM_QUERYDRAGICON, 0, 0, &AfxInvokeHandler<&ThisClass::OnQueryDragIcon>},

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
};

class CWindowSystem {
public:
    virtual ~CWindowSystem() = default;
    // Creates the dialog's window from its template, runs OnInitDialog and a
    // modal loop with the owner disabled; returns the EndDialog result.
    virtual INT_PTR RunModalDialog(CDialog& dialog, CWnd* owner) = 0;
    // A modal message box owned by the active window.
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
};

void AfxSetWindowSystem(CWindowSystem* system);
CWindowSystem* AfxGetWindowSystem();

// ---------------------------------------------------------------------------
// A menu as the program builds it: items in order, each a command with its
// text or a separator. The window layer shows it.

class CMenu {
public:
    struct Item {
        UINT flags;  // MF_STRING or MF_SEPARATOR
        UINT_PTR id;
        CString text;  // with its "&" mnemonic and an optional tab and shortcut
    };

    // Adds an item at the end; only MF_STRING and MF_SEPARATOR.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const CString& text = CString());
    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    // The command id of the item at a position; 0 for a separator.
    UINT GetMenuItemID(int nPos) const;
    const std::vector<Item>& GetItems() const { return m_items; }

private:
    std::vector<Item> m_items;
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

    // Message dispatch: the message map first, then default processing.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Sets the big or the small icon of the live window; returns the one it
    // had before (nullptr at first).
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);

protected:
    // Default processing: closing by SC_CLOSE and the like.
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);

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
};

// Moves a text between a member and the control nIDC. Loading leaves a
// control that already shows the member's text untouched (its caret and
// selection stay).
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Binds a member object to the control nIDC (once; later calls do nothing).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);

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

    // The system menu of the live window: nullptr without a live window or
    // when the template gives it none. It starts with "&Close" (SC_CLOSE);
    // the program may append items, whose choice reaches it as
    // WM_SYSCOMMAND. bRevert TRUE restores that start and returns nullptr.
    CMenu* GetSystemMenu(BOOL bRevert);

    // For the window layer: the live window appears and goes away.
    void AttachWindow(CWindowImpl* window);
    void DetachWindow();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT nID, UINT nCode) override;
    // WM_INITDIALOG runs OnInitDialog and answers its result, as the window
    // layer sends it once the controls exist.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    DECLARE_MESSAGE_MAP()

private:
    // The controls while there is no window (m_controls, id and text), made
    // from the template on first use.
    void LoadStore() const;
    CString* FindStoredText(int nID) const;
    // The stored text of control nID, or nullptr when there is no such control.
    CString* StoredText(int nID) const;

    UINT m_nIDTemplate;
    int m_nModalResult = -1;
    mutable std::vector<std::pair<int, CString>> m_controls;
    mutable bool m_controlsLoaded = false;
    std::vector<CWnd*> m_boundControls;
    std::unique_ptr<CMenu> m_pSystemMenu;

    friend void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);
};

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

// While a route lives, AfxMessageBox goes to its handler instead of the
// window system (the innermost route wins): the command-line tool prints the
// text, a test records it.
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
