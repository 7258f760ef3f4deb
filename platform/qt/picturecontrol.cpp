#include "picturecontrol.h"

#include <QFile>
#include <QPainter>
#include <QtGlobal>

CQtPictureControl::CQtPictureControl(int imageId, QWidget* parent)
    : QWidget(parent), m_imageId(imageId) {
    setFocusPolicy(Qt::NoFocus);
    const QString path = resourcePath(imageId);
    if (!QFile::exists(path) || !m_renderer.load(path)) {
        qWarning("kalvex: picture %d is missing; its frame stays empty", imageId);
    }
}

QString CQtPictureControl::resourcePath(int imageId) {
    return QStringLiteral(":/kalvex/pictures/%1.svg").arg(imageId);
}

QRectF CQtPictureControl::pictureRect() const {
    if (!m_renderer.isValid()) {
        return {};
    }
    QSizeF size = m_renderer.viewBoxF().size();
    if (size.isEmpty()) {
        size = m_renderer.defaultSize();
    }
    if (size.isEmpty()) {
        return QRectF(rect());
    }
    size.scale(QSizeF(rect().size()), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(QRectF(rect()).center());
    return target;
}

void CQtPictureControl::paintEvent(QPaintEvent*) {
    if (!m_renderer.isValid()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_renderer.render(&painter, pictureRect());
}
