#include "dialogs.h"
#include "resource.h"

std::span<const DLGTEMPLATEDATA> FilterTemplates() { return {}; }
