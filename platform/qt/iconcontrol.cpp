/*
 * Loads its icon once, in the constructor, and each paint draws it over the whole of a widget with
 * a fixed size.
 */
#include "platform/qt/iconcontrol.h"

#include "platform/qt/icons.h"

#include <QPainter>

CQtIconControl::CQtIconControl(int iconId, QWidget* parent)
    : QWidget(parent), m_iconId(iconId), m_icon(AfxLoadQtIcon(static_cast<unsigned>(iconId))) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kIconSize, kIconSize);  // the template's size does not count
}

void CQtIconControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_icon.paint(&painter, rect());
}
