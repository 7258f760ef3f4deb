// What a resource file includes besides the dialog templates: the command
// ids the class library defines, and the string table.
#pragma once

#include <span>

using UINT = unsigned;

// Command ids of the class library.
inline constexpr UINT ID_APP_ABOUT = 0xE140;
inline constexpr UINT ID_APP_EXIT = 0xE141;
inline constexpr UINT ID_HELP = 0xE146;
inline constexpr UINT ID_EDIT_CLEAR = 0xE120;
inline constexpr UINT ID_EDIT_COPY = 0xE122;
inline constexpr UINT ID_EDIT_CUT = 0xE123;
inline constexpr UINT ID_EDIT_PASTE = 0xE125;
inline constexpr UINT ID_EDIT_SELECT_ALL = 0xE12A;
inline constexpr UINT ID_EDIT_UNDO = 0xE12B;
// The layer's own, beside the class library's edit commands: copies every
// result of a dialog (CDialog::OnEditCopyResults).
inline constexpr UINT ID_EDIT_COPY_RESULTS = 0xE12F;

// One entry of a string table.
struct STRINGRESOURCE {
    UINT id;
    const char* text;
};

// The program's string resources, by id; nullptr for an unknown id. The
// class layer calls it (CString::LoadString); the program's resources define
// it (a test of the layer defines its own).
const char* AfxFindStringResource(UINT id);

// The text of the entry with this id in `table`; nullptr when none has it.
constexpr const char* AfxFindStringIn(std::span<const STRINGRESOURCE> table, UINT id) {
    for (const STRINGRESOURCE& entry : table) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}
