#include "platform/qt/dialogunits.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QTextLayout>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// value * numerator / denominator, rounded half away from zero (MulDiv).
int MultiplyDivideRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long magnitude = (std::llabs(product) * 2 + denominator) / (denominator * 2);
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

}  // namespace

CDialogBaseUnits AfxDialogBaseUnits(const QFont& font) {
    // Every dialog of the program asks for the same few fonts: measured once.
    static std::vector<std::pair<QFont, CDialogBaseUnits>> measured;
    for (const auto& [known, units] : measured) {
        if (known == font) {
            return units;
        }
    }
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The height of a line as Qt lays text out in this font.
    QTextLayout layout(QStringLiteral("Ag"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int lineHeight = static_cast<int>(std::ceil(line.height()));
    const CDialogBaseUnits units{(advance / 26 + 1) / 2, lineHeight};
    measured.emplace_back(font, units);
    return units;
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
