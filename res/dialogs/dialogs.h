// The dialog templates of each part of the program.
#pragma once

#include "platform/resources/afxdlgtemplate.h"

#include <span>

std::span<const DLGTEMPLATEDATA> ShellTemplates();      // main window, About box
std::span<const DLGTEMPLATEDATA> ComponentTemplates();  // coils, capacitors, resistors
std::span<const DLGTEMPLATEDATA> FilterTemplates();     // highpasses, lowpasses
std::span<const DLGTEMPLATEDATA> BandTemplates();       // bandfilters, bandpasses
