#include "platform/qt/editcontrol.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {
// Dark orange: it stands out on the white of an edit, for a text that is not
// what it seems, without the red of an error.
constexpr QRgb kMarkerColour = 0xFFC45A00;
}  // namespace

CQtEdit::CQtEdit(QWidget* parent) : QLineEdit(parent) {}

void CQtEdit::setNote(const QString& note) {
    if (note == m_note) {
        return;
    }
    m_note = note;
    setToolTip(note);
    setAccessibleDescription(note);
    // The text keeps clear of the marker, also when it is long and scrolled.
    setTextMargins(note.isEmpty() ? 0 : markerSize() + 1, 0, 0, 0);
    update();
}

QRect CQtEdit::innerRect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

int CQtEdit::markerSize() const {
    // About two fifths of the height inside the frame: 6 pixels in an edit of
    // 12 dialog units.
    return std::max(4, (innerRect().height() * 2 + 4) / 5);
}

QRect CQtEdit::markerRect() const {
    if (!hasMarker()) {
        return QRect();
    }
    const QRect inner = innerRect();
    const int size = markerSize();
    return QRect(inner.topLeft(), QSize(size, size));
}

void CQtEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasMarker()) {
        return;
    }
    const QRectF corner = markerRect();
    QPainterPath triangle;
    triangle.moveTo(corner.topLeft());
    triangle.lineTo(corner.topRight());
    triangle.lineTo(corner.bottomLeft());
    triangle.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, QColor::fromRgba(kMarkerColour));
}
