#include "registry.h"

std::span<const FormInfo> ResistorForms() { return {}; }
