// The string table.
#include "afxres.h"
#include "resource.h"

namespace {

constexpr STRINGRESOURCE kStrings[] = {
    {IDS_ABOUTBOX, "&About Kalvex..."},
};

}  // namespace

const char* AfxFindStringResource(UINT id) { return AfxFindStringIn(kStrings, id); }
