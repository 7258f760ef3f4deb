#include "registry.h"

std::span<const FormInfo> CapacitorForms() { return {}; }
