// The web edition's module: what the page asks of the program.
//
// A plain C API. Texts go in as UTF-8 bytes with their lengths and come out
// as UTF-8, so whatever is typed comes back byte for byte. Every function
// answers with a JSON text in one buffer, valid until the next call;
// kalvex_answer_size() gives its length in bytes. A request the program
// cannot meet (an unknown form or dialog, a malformed list of texts)
// answers {"error": "..."} and changes nothing.
//
// Typed texts are passed as one block of records, each a control id
// (32-bit signed) and a byte length (32-bit unsigned), both little-endian,
// followed by that many bytes of text.
//
//   kalvex_constants()       the class library's codes that the page sends and reads:
//                            {"IDOK":1,"IDCANCEL":2,"MB_ICONINFORMATION":64,...}
//   kalvex_catalogue()       the topic catalogue in display order:
//                            [{"kind":"category","label":"B A N D F I L T E R
//                            S","form":0,"level":0},...]
//   kalvex_forms()           every form: [{"form":142,"caption":"Inductance of coils",
//                            "inputs":[{"id":1017,"name":"D"},...],"outputs":[...]},...]
//   kalvex_template(id)      a dialog template: caption, font, size, style and its
//                            controls in template order, each with its kind, id,
//                            rectangle (dialog units), styles, text, picture and,
//                            for a field, the index of its label
//   kalvex_calculate(form, texts, size)
//                            kalvex-calc's calculation: a fresh form, the texts
//                            typed, "Calculate" pressed:
//                            {"outputs":["1.#INF",...],"warnings":["..."]}
//
// Dialogs the page shows. kalvex_open(id) makes the dialog object of a
// template (102 the main window, 100 the About box, a form its number)
// and runs its OnInitDialog; the other calls act on an open dialog as the
// user does in its window. Each answers the dialog's state:
//   {"dialog":1,"ended":false,"result":-1,"focus":true,
//    "texts":[[1017,""],...],              every control with an id, as the dialog left it
//    "messages":[{"text":...,"caption":"kalvex","type":64}],
//                                          message boxes shown meanwhile, in order
//    "run":[179],                          dialogs the program asked to run modally
//    "lresult":0,                          a notification's answer
//    "icons":[128,128],"menu":[...],"tree":{...},   for a window with those
//    "popup":{"system":false,"items":[{"separator":false,"id":57634,
//             "text":"&Copy\tCtrl+C","grayed":true},...]},
//                                          a context menu the program showed; a
//                                          result's submenu in a dialog's menu has
//                                          "control" (the result's id) and
//                                          "submenu":[...], whose commands carry
//                                          the result's place above their low 16
//                                          bits, for kalvex_command
//    "edits":[{"id":1017,"edit":"copy","start":0,"end":-1}],
//                                          editing the program asked of a control
//                                          (undo, cut, copy, paste, clear, select)
//    "clipboard":"..."}                    a text the program put on the clipboard
//   kalvex_command(dialog, id, texts, size)   the texts typed into the controls,
//                                             then button or command `id` (one of a
//                                             result's submenu acts on that result)
//   kalvex_sys_command(dialog, id)            a window menu command
//   kalvex_context_menu(dialog, control, texts, size, start, end, canUndo, clipboard)
//                                             the texts typed, then the context menu
//                                             of control `control` (0: the dialog),
//                                             its selection being start..end, whether
//                                             it can undo, and whether the clipboard
//                                             may hold a text
//   kalvex_tree_select(dialog, item)          the tree's selection (-1: none)
//   kalvex_tree_expand(dialog, item, code)    TVE_EXPAND, TVE_COLLAPSE, TVE_TOGGLE
//   kalvex_tree_double_click(dialog)          a double-click on the selection
//   kalvex_release(dialog)                    the page has closed it
#include "web/module/json.h"

#include "forms/registry.h"
#include "forms/runner.h"
#include "platform/web/webwindow.h"
#include "res/resource.h"
#include "shell/aboutdlg.h"
#include "shell/calcapp.h"
#include "shell/catalogue.h"
#include "shell/maindlg.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The page's window system: the web window system's modal dialogs and
// message boxes, and what only the page can do, kept for it: the context
// menu the program shows (its choice comes back as a command) and the
// clipboard's text.

class CPageWindowSystem final : public CWindowSystem {
public:
    CPageWindowSystem() { AfxSetWindowSystem(this); }
    ~CPageWindowSystem() override {
        if (AfxGetWindowSystem() == this) AfxSetWindowSystem(nullptr);
    }
    CPageWindowSystem(const CPageWindowSystem&) = delete;
    CPageWindowSystem& operator=(const CPageWindowSystem&) = delete;

    INT_PTR RunModalDialog(CDialog& dialog, CWnd* owner) override {
        return m_web.RunModalDialog(dialog, owner);
    }
    int MessageBox(const CString& text, const CString& caption, UINT type) override {
        return m_web.MessageBox(text, caption, type);
    }
    // Noted for the page, which shows it; nothing is chosen now.
    UINT TrackPopupMenu(const CMenu& menu, CPoint, CWnd*) override {
        m_menu = menu.GetItems();
        m_menuIsSystem = menu.IsSystemMenu();
        m_menuShown = true;
        return 0;
    }
    void SetClipboardText(const CString& text) override { m_clipboard = text; }
    bool HasClipboardText() const override { return m_pageHasClipboard; }

    CWebWindowSystem& Web() { return m_web; }
    // Whether the page may read a text from the clipboard (the browser
    // asks the user): the page says so with each context menu.
    void SetPageHasClipboard(bool has) { m_pageHasClipboard = has; }

    struct ShownMenu {
        std::vector<CMenu::Item> items;
        bool system;
    };
    std::optional<ShownMenu> TakeMenu() {
        if (!std::exchange(m_menuShown, false)) return std::nullopt;
        return ShownMenu{std::exchange(m_menu, {}), m_menuIsSystem};
    }
    std::optional<CString> TakeClipboard() { return std::exchange(m_clipboard, std::nullopt); }

private:
    CWebWindowSystem m_web;
    std::vector<CMenu::Item> m_menu;
    bool m_menuIsSystem = false;
    bool m_menuShown = false;
    std::optional<CString> m_clipboard;
    bool m_pageHasClipboard = false;
};

// What the page does to an edit or a result for the program.
struct EditRequest {
    int id;
    const char* edit;  // "undo", "cut", "copy", "paste", "clear", "select"
    long long start = 0;
    long long end = 0;
};

// The window of a dialog on the page: the web window's texts, tree and
// icons, and what the page says of its controls when it asks for a context
// menu (the focus, a control's selection and undo), so that the menu's
// entries are greyed as the program greys them. The editing the program
// asks of a control is noted for the page, which does it.
class CPageWindow final : public CWindowImpl {
public:
    explicit CPageWindow(const DLGTEMPLATEDATA& dialogTemplate) : m_window(dialogTemplate) {}

    bool HasItem(int id) const override { return m_window.HasItem(id); }
    CString GetItemText(int id) const override { return m_window.GetItemText(id); }
    void SetItemText(int id, const CString& text) override { m_window.SetItemText(id, text); }
    void EndModalLoop(int result) override { m_window.EndModalLoop(result); }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return m_window.DefWindowProc(message, wParam, lParam);
    }
    CControlImpl* GetItemImpl(int id) const override { return m_window.GetItemImpl(id); }
    void SetIcon(HICON icon, BOOL bigIcon) override { m_window.SetIcon(icon, bigIcon); }
    int GetFocusItemId() const override { return m_focus; }

    LRESULT SendItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) override {
        const bool known = id == m_focus;
        switch (message) {
        case EM_GETSEL: return known ? MAKELRESULT(m_start, m_end) : 0;
        case EM_CANUNDO: return known && m_canUndo ? TRUE : FALSE;
        case WM_UNDO:
        case EM_UNDO: m_edits.push_back({id, "undo"}); return TRUE;
        case WM_CUT: m_edits.push_back({id, "cut"}); return 0;
        case WM_COPY: m_edits.push_back({id, "copy"}); return 0;
        case WM_PASTE: m_edits.push_back({id, "paste"}); return 0;
        case WM_CLEAR: m_edits.push_back({id, "clear"}); return 0;
        case EM_SETSEL:
            m_edits.push_back(
                {id, "select", static_cast<long long>(wParam), static_cast<long long>(lParam)});
            return 0;
        default: return 0;
        }
    }

    CWebWindow& Web() { return m_window; }
    const CWebWindow& Web() const { return m_window; }
    // The control the page's request is about, which has the focus, its
    // selection and whether it can undo.
    void SetFocusState(int id, int start, int end, bool canUndo) {
        m_focus = id;
        m_start = start;
        m_end = end;
        m_canUndo = canUndo;
    }
    std::vector<EditRequest> TakeEdits() { return std::exchange(m_edits, {}); }

private:
    CWebWindow m_window;
    int m_focus = 0;
    int m_start = 0;
    int m_end = 0;
    bool m_canUndo = false;
    std::vector<EditRequest> m_edits;
};

// The application object, as in the program: its name, taken from the
// program file (there is none in a browser: "kalvex"), captions the
// message boxes.
CCalcApp theApp;
CPageWindowSystem theWindowSystem;

std::string g_answer;

const char* Answer(const CJsonWriter& json) {
    g_answer = json.Text();
    return g_answer.c_str();
}

const char* Error(std::string_view what) {
    CJsonWriter json;
    json.BeginObject();
    json.String("error", what);
    json.EndObject();
    return Answer(json);
}

// ---------------------------------------------------------------------------
// Texts from the page

using TypedTexts = std::vector<std::pair<int, CString>>;

std::uint32_t ReadWord(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// nullopt for a block that does not hold whole records.
std::optional<TypedTexts> ReadTexts(const unsigned char* bytes, std::size_t size) {
    TypedTexts texts;
    std::size_t at = 0;
    while (at < size) {
        if (size - at < 8) return std::nullopt;
        const auto id = static_cast<std::int32_t>(ReadWord(bytes + at));
        const std::uint32_t length = ReadWord(bytes + at + 4);
        at += 8;
        if (length > size - at) return std::nullopt;
        texts.emplace_back(id,
                           CString(std::string(reinterpret_cast<const char*>(bytes + at), length)));
        at += length;
    }
    return texts;
}

// ---------------------------------------------------------------------------
// The class library's codes the page uses, by their names

struct NamedConstant {
    const char* name;
    long long value;
};

// clang-format off
constexpr NamedConstant kConstants[] = {
    {"IDC_STATIC", IDC_STATIC},
    {"IDOK", IDOK},
    {"IDCANCEL", IDCANCEL},
    {"IDC_CALCULATE", IDC_CALCULATE},
    {"ID_EDIT_COPY", ID_EDIT_COPY},
    {"ID_EDIT_COPY_RESULTS", ID_EDIT_COPY_RESULTS},
    {"ID_EDIT_SELECT_ALL", ID_EDIT_SELECT_ALL},
    {"ID_EDIT_UNDO", ID_EDIT_UNDO},
    {"SC_CLOSE", SC_CLOSE},
    {"MB_ICONINFORMATION", MB_ICONINFORMATION},
    {"TVE_COLLAPSE", TVE_COLLAPSE},
    {"TVE_EXPAND", TVE_EXPAND},
    {"TVE_TOGGLE", TVE_TOGGLE},
};
// clang-format on

// ---------------------------------------------------------------------------
// Templates

struct KindName {
    DlgItemKind kind;
    const char* name;  // the resource-script statement
};

// clang-format off
constexpr KindName kKindNames[] = {
    {DlgItemKind::PushButton, "PUSHBUTTON"}, {DlgItemKind::DefPushButton, "DEFPUSHBUTTON"},
    {DlgItemKind::GroupBox, "GROUPBOX"},     {DlgItemKind::LeftText, "LTEXT"},
    {DlgItemKind::RightText, "RTEXT"},       {DlgItemKind::CenterText, "CTEXT"},
    {DlgItemKind::EditText, "EDITTEXT"},     {DlgItemKind::Bitmap, "BITMAP"},
    {DlgItemKind::Icon, "ICON"},             {DlgItemKind::TreeView, "TREEVIEW"},
};
// clang-format on

const char* NameOf(DlgItemKind kind) {
    for (const KindName& entry : kKindNames) {
        if (entry.kind == kind) return entry.name;
    }
    AfxAssertFailed("a control kind with a name", __FILE__, __LINE__);
}

struct StyleName {
    DWORD bit;
    const char* name;
};

// clang-format off
constexpr StyleName kStyleNames[] = {
    {WS_POPUP, "WS_POPUP"},
    {WS_CAPTION, "WS_CAPTION"},
    {WS_SYSMENU, "WS_SYSMENU"},
    {WS_MINIMIZEBOX, "WS_MINIMIZEBOX"},
    {DS_MODALFRAME, "DS_MODALFRAME"},
    {DS_CENTER, "DS_CENTER"},
    {DS_3DLOOK, "DS_3DLOOK"},
    {WS_EX_APPWINDOW, "WS_EX_APPWINDOW"},
    {WS_TABSTOP, "WS_TABSTOP"},
    {WS_GROUP, "WS_GROUP"},
    {WS_BORDER, "WS_BORDER"},
    {ES_RIGHT, "ES_RIGHT"},
    {ES_AUTOHSCROLL, "ES_AUTOHSCROLL"},
    {SS_CENTERIMAGE, "SS_CENTERIMAGE"},
    {BS_CENTER, "BS_CENTER"},
    {TVS_HASBUTTONS, "TVS_HASBUTTONS"},
    {TVS_HASLINES, "TVS_HASLINES"},
    {TVS_LINESATROOT, "TVS_LINESATROOT"},
    {TVS_DISABLEDRAGDROP, "TVS_DISABLEDRAGDROP"},
};
// clang-format on

void WriteStyle(CJsonWriter& json, DWORD style) {
    json.BeginArray();
    for (const StyleName& entry : kStyleNames) {
        if (style & entry.bit) json.String(entry.name);
    }
    json.EndArray();
}

void WriteRectangle(CJsonWriter& json, int x, int y, int cx, int cy) {
    json.Number("x", x);
    json.Number("y", y);
    json.Number("cx", cx);
    json.Number("cy", cy);
}

void WriteFields(CJsonWriter& json, const std::vector<FormField>& fields) {
    json.BeginArray();
    for (const FormField& field : fields) {
        json.BeginObject();
        json.Number("id", field.controlId);
        json.String("name", field.name);
        json.EndObject();
    }
    json.EndArray();
}

void WriteTemplate(CJsonWriter& json, const DLGTEMPLATEDATA& data) {
    json.BeginObject();
    json.Number("id", data.id);
    json.String("caption", data.caption);
    json.String("font", data.fontFace);
    json.Number("pointSize", data.pointSize);
    WriteRectangle(json, data.x, data.y, data.cx, data.cy);
    json.Key("style");
    WriteStyle(json, data.style);
    json.Key("items");
    json.BeginArray();
    for (const DLGITEM& item : data.items) {
        json.BeginObject();
        json.String("kind", NameOf(item.kind));
        json.Number("id", item.id);
        json.String("text", item.text);
        WriteRectangle(json, item.x, item.y, item.cx, item.cy);
        json.Key("style");
        WriteStyle(json, item.style);
        json.Number("image", item.image);
        // A field's label, by its place in the template; -1 for none.
        const DLGITEM* label = item.kind == DlgItemKind::EditText || AfxIsProgramText(item)
                                   ? AfxFindFieldLabel(data, item)
                                   : nullptr;
        json.Number("label", label ? label - data.items.data() : -1);
        json.EndObject();
    }
    json.EndArray();
    if (const FormInfo* form = FindForm(data.id)) {
        const FormFields fields = SplitFields(*form);
        json.Key("inputs");
        WriteFields(json, fields.inputs);
        json.Key("outputs");
        WriteFields(json, fields.outputs);
    }
    json.EndObject();
}

void WriteCatalogue(CJsonWriter& json, const Topic* parent, int level) {
    for (const Topic* topic : TopicChildren(parent)) {
        json.BeginObject();
        json.String("kind", topic->kind == TopicKind::Category ? "category"
                            : topic->kind == TopicKind::Group  ? "group"
                                                               : "leaf");
        json.String("label", topic->label);
        json.Number("form", topic->form);
        json.Number("level", level);
        json.EndObject();
        WriteCatalogue(json, topic, level + 1);
    }
}

// ---------------------------------------------------------------------------
// Open dialogs

struct OpenDialog {
    std::unique_ptr<CDialog> dialog;
    std::unique_ptr<CPageWindow> window;
    BOOL focus = TRUE;  // what OnInitDialog answered
    LRESULT lresult = 0;
};

std::map<int, OpenDialog> g_dialogs;
int g_lastHandle = 0;

// The dialog object of a template, as the program makes it; nullptr for an
// id that is no dialog of the program.
std::unique_ptr<CDialog> MakeDialog(unsigned id) {
    if (id == IDD_KALVEX_DIALOG) return std::make_unique<CMainDlg>();
    if (id == IDD_ABOUTBOX) return std::make_unique<CAboutDlg>();
    if (const FormInfo* form = FindForm(id)) return form->create();
    return nullptr;
}

// In a dialog's menu, the commands of a result's submenu carry the
// result's place among the dialog's results (1 for the first) above the 16
// bits of their own id (CDialog::OnContextMenu).
constexpr unsigned kResultPlaceShift = 16;

// The dialog's results in template order, each id once: the places a
// result's commands in the dialog's menu carry.
std::vector<int> ResultIds(CDialog& dialog) {
    std::vector<int> ids;
    for (const DLGITEM& item : dialog.GetTemplate().items) {
        if (AfxIsProgramText(item) && dialog.GetDlgItem(item.id) != nullptr &&
            std::find(ids.begin(), ids.end(), item.id) == ids.end()) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

// The result a submenu of the dialog's menu is for, by the place its
// commands carry; 0 for none.
int ResultOfSubmenu(const CMenu& submenu, const std::vector<int>& results) {
    for (const CMenu::Item& item : submenu.GetItems()) {
        if (item.flags == MF_SEPARATOR || item.popup != nullptr) continue;
        const std::size_t place = item.id >> kResultPlaceShift;
        return place >= 1 && place <= results.size() ? results[place - 1] : 0;
    }
    return 0;
}

// A menu's items; a submenu's with its own items and the result it is for.
void WriteMenuItems(CJsonWriter& json, const std::vector<CMenu::Item>& items,
                    const std::vector<int>& results = {}) {
    json.BeginArray();
    for (const CMenu::Item& item : items) {
        json.BeginObject();
        json.Bool("separator", item.flags == MF_SEPARATOR);
        json.Number("id", item.popup != nullptr ? 0 : static_cast<long long>(item.id));
        json.String("text", item.text.View());
        json.Bool("grayed", (item.flags & MF_GRAYED) != 0);
        if (item.popup != nullptr) {
            json.Number("control", ResultOfSubmenu(*item.popup, results));
            json.Key("submenu");
            WriteMenuItems(json, item.popup->GetItems(), results);
        }
        json.EndObject();
    }
    json.EndArray();
}

void WriteTree(CJsonWriter& json, const CWebTree& tree, const CMainDlg* mainDlg,
               const std::vector<int>& items, int level) {
    for (const int index : items) {
        const CWebTree::Item& item = tree.Items()[static_cast<std::size_t>(index)];
        json.BeginObject();
        json.Number("item", index);
        json.Number("level", level);
        json.String("text", item.text.View());
        json.Bool("bold", (item.state & TVIS_BOLD) != 0);
        json.Bool("expanded", (item.state & TVIS_EXPANDED) != 0);
        json.Bool("button", tree.HasButton(index));
        json.Number("image", tree.ImageIcon(item.image));
        json.Number("selectedImage", tree.ImageIcon(item.selectedImage));
        if (mainDlg != nullptr) {
            // What the entry is, for whoever checks the tree against the catalogue.
            if (const Topic* topic = mainDlg->FindTopic(CWebTree::HandleOf(index))) {
                json.Number("form", topic->form);
            }
        }
        json.Key("children");
        json.BeginArray();
        WriteTree(json, tree, mainDlg, item.children, level + 1);
        json.EndArray();
        json.EndObject();
    }
}

const char* DialogState(int handle) {
    OpenDialog& open = g_dialogs.at(handle);
    CDialog& dialog = *open.dialog;
    const DLGTEMPLATEDATA& data = dialog.GetTemplate();
    CJsonWriter json;
    json.BeginObject();
    json.Number("dialog", handle);
    json.Number("template", data.id);
    json.Bool("ended", dialog.GetModalResult() != -1);
    json.Number("result", dialog.GetModalResult());
    json.Bool("focus", open.focus != FALSE);
    json.Number("lresult", open.lresult);

    json.Key("texts");
    json.BeginArray();
    std::vector<int> written;
    for (const DLGITEM& item : data.items) {
        if (item.id == IDC_STATIC ||
            std::find(written.begin(), written.end(), item.id) != written.end())
            continue;
        written.push_back(item.id);
        CString text;
        dialog.GetDlgItemText(item.id, text);
        json.BeginArray();
        json.Number(item.id);
        json.String(text.View());
        json.EndArray();
    }
    json.EndArray();

    json.Key("messages");
    json.BeginArray();
    for (const CWebWindowSystem::Message& message : theWindowSystem.Web().TakeMessages()) {
        json.BeginObject();
        json.String("text", message.text.View());
        json.String("caption", message.caption.View());
        json.Number("type", message.type);
        json.EndObject();
    }
    json.EndArray();
    json.Key("run");
    json.BeginArray();
    for (const unsigned id : theWindowSystem.Web().TakeDialogRequests()) json.Number(id);
    json.EndArray();

    if (const CWebWindow* window = &open.window->Web()) {
        json.Key("icons");
        json.BeginArray();
        json.Number(window->BigIcon());
        json.Number(window->SmallIcon());
        json.EndArray();
        if (const CMenu* menu = dialog.GetSystemMenu(FALSE)) {
            json.Key("menu");
            WriteMenuItems(json, menu->GetItems());
        }
        if (const CWebTree* tree = window->Tree()) {
            json.Key("tree");
            json.BeginObject();
            json.Number("id", window->TreeId());
            json.Number("caret", tree->Caret());
            json.Key("items");
            json.BeginArray();
            WriteTree(json, *tree, dynamic_cast<const CMainDlg*>(&dialog), tree->TopLevel(), 0);
            json.EndArray();
            json.EndObject();
        }
    }

    if (const std::optional<CPageWindowSystem::ShownMenu> popup = theWindowSystem.TakeMenu()) {
        json.Key("popup");
        json.BeginObject();
        json.Bool("system", popup->system);
        json.Key("items");
        WriteMenuItems(json, popup->items, ResultIds(dialog));
        json.EndObject();
    }
    json.Key("edits");
    json.BeginArray();
    for (const EditRequest& edit : open.window->TakeEdits()) {
        json.BeginObject();
        json.Number("id", edit.id);
        json.String("edit", edit.edit);
        json.Number("start", edit.start);
        json.Number("end", edit.end);
        json.EndObject();
    }
    json.EndArray();
    if (const std::optional<CString> clipboard = theWindowSystem.TakeClipboard()) {
        json.String("clipboard", clipboard->View());
    }
    json.EndObject();
    return Answer(json);
}

// The texts typed into the dialog's edits; the answer to give instead when
// the block is malformed or names a control that is no edit, nullptr when
// they are in.
const char* TypeTexts(OpenDialog& open, const unsigned char* bytes, std::size_t size) {
    const std::optional<TypedTexts> texts = ReadTexts(bytes, size);
    if (!texts) return Error("malformed texts");
    const DLGTEMPLATEDATA& data = open.dialog->GetTemplate();
    for (const auto& [controlId, text] : *texts) {
        bool edit = false;
        for (const DLGITEM& item : data.items)
            edit = edit || (item.id == controlId && item.kind == DlgItemKind::EditText);
        if (!edit)
            return Error("dialog " + std::to_string(data.id) + " has no edit " +
                         std::to_string(controlId));
    }
    for (const auto& [controlId, text] : *texts) open.dialog->SetDlgItemText(controlId, text);
    return nullptr;
}

OpenDialog* FindOpen(int handle) {
    const auto found = g_dialogs.find(handle);
    return found == g_dialogs.end() ? nullptr : &found->second;
}

// The open dialog's tree and the index of one of its items (-1 allowed
// when `allowNone`); nullptr when either is not there.
CWebTree* FindTree(int handle, int item, bool allowNone) {
    OpenDialog* open = FindOpen(handle);
    CWebTree* tree = open != nullptr ? open->window->Web().Tree() : nullptr;
    if (tree == nullptr) return nullptr;
    const bool valid =
        (allowNone && item == -1) || (item >= 0 && static_cast<UINT>(item) < tree->GetCount());
    return valid ? tree : nullptr;
}

}  // namespace

// For the additions' calls (kalvex_additions.cpp): the same answer buffer
// and the same reading of typed texts.
const char* KalvexAnswer(const CJsonWriter& json) { return Answer(json); }
const char* KalvexError(std::string_view what) { return Error(what); }
std::optional<std::vector<std::pair<int, CString>>> KalvexReadTexts(const unsigned char* bytes,
                                                                    std::size_t size) {
    return ReadTexts(bytes, size);
}

extern "C" {

EMSCRIPTEN_KEEPALIVE std::size_t kalvex_answer_size() { return g_answer.size(); }

EMSCRIPTEN_KEEPALIVE const char* kalvex_constants() {
    CJsonWriter json;
    json.BeginObject();
    for (const NamedConstant& constant : kConstants) json.Number(constant.name, constant.value);
    json.EndObject();
    return Answer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_catalogue() {
    CJsonWriter json;
    json.BeginArray();
    WriteCatalogue(json, nullptr, 0);
    json.EndArray();
    return Answer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_forms() {
    CJsonWriter json;
    json.BeginArray();
    for (const FormInfo& form : AllForms()) {
        const FormFields fields = SplitFields(form);
        json.BeginObject();
        json.Number("form", form.number);
        json.String("caption", AfxFindDialogTemplate(form.number)->caption);
        json.Key("inputs");
        WriteFields(json, fields.inputs);
        json.Key("outputs");
        WriteFields(json, fields.outputs);
        json.EndObject();
    }
    json.EndArray();
    return Answer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_template(unsigned id) {
    const DLGTEMPLATEDATA* data = AfxFindDialogTemplate(id);
    if (data == nullptr) return Error("no dialog template " + std::to_string(id));
    CJsonWriter json;
    WriteTemplate(json, *data);
    return Answer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_calculate(unsigned number, const unsigned char* bytes,
                                                  std::size_t size) {
    const FormInfo* form = FindForm(number);
    if (form == nullptr) return Error("no form " + std::to_string(number));
    const std::optional<TypedTexts> texts = ReadTexts(bytes, size);
    if (!texts) return Error("malformed texts");
    const FormFields fields = SplitFields(*form);
    for (std::size_t i = 0; i < texts->size(); ++i) {
        const int id = (*texts)[i].first;
        bool input = false;
        for (const FormField& field : fields.inputs) input = input || field.controlId == id;
        if (!input)
            return Error("form " + std::to_string(number) + " has no input " + std::to_string(id));
        for (std::size_t j = 0; j < i; ++j) {
            if ((*texts)[j].first == id)
                return Error("input " + std::to_string(id) + " given twice");
        }
    }
    const WindowlessResult result = CalculateWithoutWindow(*form, fields, *texts);
    CJsonWriter json;
    json.BeginObject();
    json.Key("outputs");
    json.BeginArray();
    for (const CString& text : result.outputs) json.String(text.View());
    json.EndArray();
    json.Key("warnings");
    json.BeginArray();
    for (const CString& text : result.warnings) json.String(text.View());
    json.EndArray();
    json.EndObject();
    return Answer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_open(unsigned id) {
    std::unique_ptr<CDialog> dialog = MakeDialog(id);
    if (dialog == nullptr) return Error("no dialog " + std::to_string(id));
    const int handle = ++g_lastHandle;
    OpenDialog& open = g_dialogs[handle];
    open.dialog = std::move(dialog);
    const DLGTEMPLATEDATA& data = open.dialog->GetTemplate();
    open.window = std::make_unique<CPageWindow>(data);
    open.dialog->AttachWindow(open.window.get());
    if (id == IDD_KALVEX_DIALOG) {
        theApp.m_pMainWnd =
            open.dialog.get();  // the owner of the forms, and where "EXIT PROGRAM" goes
    }
    open.focus = static_cast<BOOL>(open.dialog->SendMessage(WM_INITDIALOG));
    return DialogState(handle);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_command(int handle, unsigned id, const unsigned char* bytes,
                                                std::size_t size) {
    OpenDialog* open = FindOpen(handle);
    if (open == nullptr) return Error("no open dialog " + std::to_string(handle));
    if (const char* refused = TypeTexts(*open, bytes, size)) return refused;
    open->lresult = 0;
    if (const unsigned place = id >> kResultPlaceShift; place != 0) {
        // A command of a result's submenu in the dialog's menu acts on that
        // result, as chosen from its own menu: the dialog builds that menu
        // (which is not shown) and gets the command.
        const std::vector<int> results = ResultIds(*open->dialog);
        if (place > results.size()) return Error("no command " + std::to_string(id));
        open->dialog->SendMessage(
            WM_CONTEXTMENU, reinterpret_cast<WPARAM>(open->dialog->GetDlgItem(results[place - 1])),
            0);
        theWindowSystem.TakeMenu();
        id &= (1u << kResultPlaceShift) - 1;
    }
    open->dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED));
    return DialogState(handle);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_sys_command(int handle, unsigned id) {
    OpenDialog* open = FindOpen(handle);
    if (open == nullptr) return Error("no open dialog " + std::to_string(handle));
    open->lresult = 0;
    open->dialog->SendMessage(WM_SYSCOMMAND, id);
    return DialogState(handle);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_context_menu(int handle, int control,
                                                     const unsigned char* bytes, std::size_t size,
                                                     int start, int end, int canUndo,
                                                     int clipboard) {
    OpenDialog* open = FindOpen(handle);
    if (open == nullptr) return Error("no open dialog " + std::to_string(handle));
    CWnd* target = control == 0 ? open->dialog.get() : open->dialog->GetDlgItem(control);
    if (target == nullptr) return Error("no control " + std::to_string(control));
    if (const char* refused = TypeTexts(*open, bytes, size)) return refused;
    open->window->SetFocusState(control, start, end, canUndo != 0);
    theWindowSystem.SetPageHasClipboard(clipboard != 0);
    open->lresult = 0;
    open->dialog->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target), 0);
    return DialogState(handle);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_tree_select(int handle, int item) {
    CWebTree* tree = FindTree(handle, item, true);
    if (tree == nullptr) return Error("no such tree item");
    tree->SelectItem(item < 0 ? nullptr : CWebTree::HandleOf(item));
    return DialogState(handle);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_tree_expand(int handle, int item, unsigned code) {
    CWebTree* tree = FindTree(handle, item, false);
    if (tree == nullptr) return Error("no such tree item");
    if (code != TVE_EXPAND && code != TVE_COLLAPSE && code != TVE_TOGGLE)
        return Error("no such expand code");
    tree->Expand(CWebTree::HandleOf(item), code);
    return DialogState(handle);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_tree_double_click(int handle) {
    OpenDialog* open = FindOpen(handle);
    if (open == nullptr || open->window->Web().Tree() == nullptr) return Error("no tree");
    const int id = open->window->Web().TreeId();
    // As the tree view sends it; hwndFrom stays empty, the program knows its
    // controls by their ids.
    NMHDR header{nullptr, static_cast<UINT_PTR>(id), NM_DBLCLK};
    open->lresult = open->dialog->SendMessage(WM_NOTIFY, static_cast<WPARAM>(id),
                                              reinterpret_cast<LPARAM>(&header));
    return DialogState(handle);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_release(int handle) {
    OpenDialog* open = FindOpen(handle);
    if (open == nullptr) return Error("no open dialog " + std::to_string(handle));
    if (theApp.m_pMainWnd == open->dialog.get()) theApp.m_pMainWnd = nullptr;
    open->dialog->DetachWindow();
    g_dialogs.erase(handle);
    CJsonWriter json;
    json.BeginObject();
    json.Number("released", handle);
    json.EndObject();
    return Answer(json);
}

}  // extern "C"
