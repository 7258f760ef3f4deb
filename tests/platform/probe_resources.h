// The resources of the layer's tests, in place of a program's: a few dialog
// templates and a string table (probe_resources.cpp defines the lookups).
//
// kProbeTemplate: two edits (kProbeFirst, kProbeSecond), a result text
// (kProbeResult), "Calculate" (kProbeCalculate, the default button) and
// "Close" (IDCANCEL), in that tab order, with labels and group boxes around
// them; no system menu. kProbeButtonsFirstTemplate: the same controls with
// "Calculate" and "Close" first. kProbeLargeTemplate: the first again on a
// larger frame. kProbeSystemMenuTemplate: the first with a system menu.
// kProbeResultsTemplate: three results listed out of their top-to-bottom
// order (kProbeUpper, kProbeLower labelled a little higher than it sits,
// kProbeUnlabelled without a label). kProbeButtonsOnlyTemplate: "Calculate"
// and "Close" alone.
#pragma once

#include "platform/resources/afxres.h"

inline constexpr UINT kProbeTemplate = 1;
inline constexpr UINT kProbeButtonsFirstTemplate = 2;
inline constexpr UINT kProbeLargeTemplate = 3;
inline constexpr UINT kProbeSystemMenuTemplate = 4;
inline constexpr UINT kProbeResultsTemplate = 5;
inline constexpr UINT kProbeButtonsOnlyTemplate = 6;

inline constexpr int kProbeFirst = 1001;
inline constexpr int kProbeSecond = 1002;
inline constexpr int kProbeResult = 1003;
inline constexpr int kProbeCalculate = 1004;
inline constexpr int kProbeUpper = 1005;
inline constexpr int kProbeLower = 1006;
inline constexpr int kProbeUnlabelled = 1007;

inline constexpr UINT kProbeString = 1;
inline constexpr const char* kProbeStringText = "&About Probe...";
