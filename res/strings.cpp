// The string table.
#include "afxstr.h"
#include "resource.h"

namespace {

struct StringResource {
    unsigned id;
    const char* text;
};

constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, "&About Kalvex..."},
};

}  // namespace

const char* AfxFindStringResource(unsigned id) {
    for (const StringResource& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}
