// Dialog units and the pixels they stand for.
//
// A dialog template measures in dialog units, which scale with the dialog's
// font. The base units are the figures Windows derives from a font:
//   width  = (advance of "A...Za...z" / 26 + 1) / 2   (integer division)
//   height = the font's cell height, the height of one line of text
// Windows' cell height is also the step from one line of text to the next,
// and the templates' multi-line texts are sized for that. Qt draws a line in
// ceil(ascent + descent) pixels (13 for Liberation Sans at 8 points), one more
// than the rounded QFontMetrics::height() (12), so the height is taken from a
// laid-out line of text, not from QFontMetrics::height().
// Each coordinate converts on its own, rounding half away from zero:
//   x pixels = round(x units * width / 4),  y pixels = round(y units * height / 8).
// Example: base units 6 x 13 map x 95 to 143 pixels (142.5 rounds up) and
// y 12 to 20 pixels (19.5 rounds up); base units 6 x 12 map y 13 to 20 pixels.
#pragma once

#include <QRect>

class QFont;

struct CDialogBaseUnits {
    int width;   // pixels per 4 horizontal dialog units
    int height;  // pixels per 8 vertical dialog units
};

// The base units of a font as Windows computes them.
CDialogBaseUnits AfxDialogBaseUnits(const QFont& font);

int AfxDialogUnitsToPixelsX(int units, CDialogBaseUnits base);
int AfxDialogUnitsToPixelsY(int units, CDialogBaseUnits base);

// A control's rectangle: position and size each converted on its own, as
// a dialog converts its template's controls.
QRect AfxMapDialogRect(int x, int y, int cx, int cy, CDialogBaseUnits base);
