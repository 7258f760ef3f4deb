#include "registry.h"

std::span<const FormInfo> BandForms() { return {}; }
