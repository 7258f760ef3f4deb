// Dialog templates as data.
//
// A template is what a resource script says about a dialog: its style, title,
// font, size and controls in template order, all in dialog units. The window
// layer creates the controls in that order, which is also the tab order.
// The helpers below read like the statements of a resource script.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

using DWORD = std::uint32_t;

// Dialog styles.
inline constexpr DWORD WS_POPUP = 1u << 0;
inline constexpr DWORD WS_CAPTION = 1u << 1;
inline constexpr DWORD WS_SYSMENU = 1u << 2;
inline constexpr DWORD WS_MINIMIZEBOX = 1u << 3;
inline constexpr DWORD DS_MODALFRAME = 1u << 4;
inline constexpr DWORD DS_CENTER = 1u << 5;  // centred on the screen
inline constexpr DWORD DS_3DLOOK = 1u << 6;
inline constexpr DWORD WS_EX_APPWINDOW = 1u << 7;  // shown in the task bar

// Control styles.
inline constexpr DWORD WS_TABSTOP = 1u << 8;
inline constexpr DWORD WS_GROUP = 1u << 9;
inline constexpr DWORD WS_BORDER = 1u << 10;
inline constexpr DWORD ES_RIGHT = 1u << 11;        // edit: right-aligned text
inline constexpr DWORD ES_AUTOHSCROLL = 1u << 12;  // edit: scrolls horizontally
inline constexpr DWORD SS_CENTERIMAGE = 1u << 13;  // static text: vertically centred
inline constexpr DWORD BS_CENTER = 1u << 14;       // group box: centred caption
inline constexpr DWORD TVS_HASBUTTONS = 1u << 15;
inline constexpr DWORD TVS_HASLINES = 1u << 16;
inline constexpr DWORD TVS_LINESATROOT = 1u << 17;
inline constexpr DWORD TVS_DISABLEDRAGDROP = 1u << 18;

inline constexpr int IDC_STATIC = -1;
inline constexpr int IDOK = 1;      // the default command of a dialog
inline constexpr int IDCANCEL = 2;  // closes a dialog with the cancel result

enum class DlgItemKind {
    PushButton,
    DefPushButton,
    GroupBox,
    LeftText,    // LTEXT
    RightText,   // RTEXT
    CenterText,  // CTEXT
    EditText,    // EDITTEXT
    Bitmap,      // static picture control showing a bitmap resource
    Icon,        // static picture control showing an icon resource
    TreeView,
};

struct DLGITEM {
    DlgItemKind kind;
    const char* text;  // caption; empty for edits, pictures and trees
    int id;            // IDC_STATIC when the program never addresses it
    int x, y, cx, cy;  // dialog units
    DWORD style;
    int image = 0;  // bitmap or icon resource id
};

struct DLGTEMPLATEDATA {
    unsigned id;
    DWORD style;
    int x, y, cx, cy;  // dialog units
    const char* caption;
    const char* fontFace;
    int pointSize;
    std::span<const DLGITEM> items;
};

// The program's dialog templates, found by id; nullptr for an unknown id.
// The class layer calls it; the program's resources define it (a test of
// the layer defines its own).
const DLGTEMPLATEDATA* AfxFindDialogTemplate(unsigned id);

// The template with this id among `templates`; nullptr when none has it.
constexpr const DLGTEMPLATEDATA* AfxFindTemplateIn(std::span<const DLGTEMPLATEDATA> templates,
                                                   unsigned id) {
    for (const DLGTEMPLATEDATA& data : templates) {
        if (data.id == id) {
            return &data;
        }
    }
    return nullptr;
}

// A static text: LTEXT, RTEXT or CTEXT.
constexpr bool AfxIsStaticText(const DLGITEM& item) {
    return item.kind == DlgItemKind::LeftText || item.kind == DlgItemKind::RightText ||
           item.kind == DlgItemKind::CenterText;
}

// A static text with an id: one the program writes, such as a result.
constexpr bool AfxIsProgramText(const DLGITEM& item) {
    return AfxIsStaticText(item) && item.id != IDC_STATIC;
}

// The label of a field (an edit or a text the program writes): the static
// text without an id that ends left of the field and shares the most of the
// field's height, that is the text on the field's row; of two that share as
// much, the one that ends nearer the field. nullptr when no text qualifies.
// Every window layer names a field after it (kalvex_platform defines it).
//   form 142, edit 1017 at (110, 22) 40 x 12  ->  "Diameter of winding (cm) :"
//     at (12, 22) 94 x 12
const DLGITEM* AfxFindFieldLabel(const DLGTEMPLATEDATA& dialog, const DLGITEM& field);

// The label of field `controlId` (the template's first control with that
// id) as the template writes it, by that rule; empty for IDC_STATIC, an id
// the template lacks and a field without a label. Whatever names a field
// reads its label here; AfxFieldName makes the name of it.
//   form 142, 1017  ->  "Diameter of winding (cm) :"
std::string_view AfxFieldLabel(const DLGTEMPLATEDATA& dialog, int controlId);

// What a static text shows of its caption: "&x" shows "x" (the mnemonic),
// "&&" shows "&", a final "&" shows nothing.
//   "&Go" -> "Go"    "R && D" -> "R & D"    "Diameter (cm) :" -> "Diameter (cm) :"
std::string AfxStripMnemonicPrefix(std::string_view text);

// The name of a field after its label: the label as shown, without the
// blanks and the colon that close it ("Copy results" names results so).
//   "Diameter of winding (cm) :" -> "Diameter of winding (cm)"    "Q :" -> "Q"
std::string AfxFieldName(std::string_view label);

// Resource-script statements. Defaults follow the resource compiler: buttons
// and edits are tab stops, edits have a border, statics are neither.
constexpr DLGITEM PUSHBUTTON(const char* text, int id, int x, int y, int cx, int cy,
                             DWORD style = 0) {
    return {DlgItemKind::PushButton, text, id, x, y, cx, cy, style | WS_TABSTOP};
}
constexpr DLGITEM DEFPUSHBUTTON(const char* text, int id, int x, int y, int cx, int cy,
                                DWORD style = 0) {
    return {DlgItemKind::DefPushButton, text, id, x, y, cx, cy, style | WS_TABSTOP};
}
constexpr DLGITEM GROUPBOX(const char* text, int id, int x, int y, int cx, int cy,
                           DWORD style = 0) {
    return {DlgItemKind::GroupBox, text, id, x, y, cx, cy, style};
}
constexpr DLGITEM LTEXT(const char* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {DlgItemKind::LeftText, text, id, x, y, cx, cy, style};
}
constexpr DLGITEM RTEXT(const char* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {DlgItemKind::RightText, text, id, x, y, cx, cy, style};
}
constexpr DLGITEM CTEXT(const char* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {DlgItemKind::CenterText, text, id, x, y, cx, cy, style};
}
constexpr DLGITEM EDITTEXT(int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {DlgItemKind::EditText, "", id, x, y, cx, cy, style | WS_TABSTOP | WS_BORDER};
}
constexpr DLGITEM BITMAP(int image, int id, int x, int y, int cx, int cy) {
    return {DlgItemKind::Bitmap, "", id, x, y, cx, cy, 0, image};
}
constexpr DLGITEM ICON(int image, int id, int x, int y, int cx, int cy) {
    return {DlgItemKind::Icon, "", id, x, y, cx, cy, 0, image};
}
constexpr DLGITEM TREEVIEW(int id, int x, int y, int cx, int cy, DWORD style) {
    return {DlgItemKind::TreeView, "", id, x, y, cx, cy, style | WS_TABSTOP | WS_BORDER};
}

// The style of every calculation form and of the About box: a modal frame
// with a title bar and no system menu.
inline constexpr DWORD FORM_DIALOG_STYLE = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_3DLOOK;
