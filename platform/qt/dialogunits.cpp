#include "dialogunits.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QTextLayout>

#include <cmath>

#include <cstdlib>

namespace {

// value * numerator / denominator, rounded half away from zero (MulDiv).
int MultiplyDivideRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long magnitude = (std::llabs(product) * 2 + denominator) / (denominator * 2);
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

}  // namespace

CDialogBaseUnits AfxDialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int advance =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The height of a line as Qt lays text out in this font.
    QTextLayout layout(QStringLiteral("Ag"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int lineHeight = static_cast<int>(std::ceil(line.height()));
    return {(advance / 26 + 1) / 2, lineHeight};
}

int AfxDialogUnitsToPixelsX(int units, CDialogBaseUnits base) {
    return MultiplyDivideRounded(units, base.width, 4);
}

int AfxDialogUnitsToPixelsY(int units, CDialogBaseUnits base) {
    return MultiplyDivideRounded(units, base.height, 8);
}

QRect AfxMapDialogRect(int x, int y, int cx, int cy, CDialogBaseUnits base) {
    return {AfxDialogUnitsToPixelsX(x, base), AfxDialogUnitsToPixelsY(y, base),
            AfxDialogUnitsToPixelsX(cx, base), AfxDialogUnitsToPixelsY(cy, base)};
}
