#include "dialogs.h"
#include "resource.h"

std::span<const DLGTEMPLATEDATA> BandTemplates() { return {}; }
