// The string table.
#include "platform/resources/afxres.h"
#include "res/resource.h"

namespace {

// clang-format off
constexpr STRINGRESOURCE kStrings[] = {
    {IDS_ABOUTBOX, "&About Kalvex..."},
};
// clang-format on

}  // namespace

const char* AfxFindStringResource(UINT id) { return AfxFindStringIn(kStrings, id); }
