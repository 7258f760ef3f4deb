#include "registry.h"

std::span<const FormInfo> FilterForms() { return {}; }
