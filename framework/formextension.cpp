/*
 * Holds the one list of installed extensions, as pointers it does not own, and the do-nothing
 * defaults for hooks an extension leaves out.
 */
#include "framework/formextension.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CFormExtension*>& Extensions() {
    static std::vector<CFormExtension*> extensions;
    return extensions;
}

}  // namespace

void CFormExtension::BuildContextMenu(CCalcForm&, CMenu&, CWnd*) {}
BOOL CFormExtension::OnCommand(CCalcForm&, UINT) { return FALSE; }
void CFormExtension::OnCalculated(CCalcForm&) {}
void CFormExtension::OnInputChanged(CCalcForm&, int) {}

void AddFormExtension(CFormExtension* extension) {
    ASSERT(extension != nullptr);
    ASSERT(std::find(Extensions().begin(), Extensions().end(), extension) == Extensions().end());
    Extensions().push_back(extension);
}

void RemoveFormExtension(CFormExtension* extension) { std::erase(Extensions(), extension); }

// The span views the list itself, so do not add or remove extensions while looping over it.
std::span<CFormExtension* const> FormExtensions() { return Extensions(); }
