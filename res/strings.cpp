// The string table.
#include "platform/resources/afxres.h"
#include "res/resource.h"

namespace {

constexpr STRINGRESOURCE kStrings[] = {
    {IDS_ABOUTBOX, "&About Kalvex..."},
};

}  // namespace

const char* AfxFindStringResource(UINT id) { return AfxFindStringIn(kStrings, id); }
