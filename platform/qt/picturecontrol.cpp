#include "picturecontrol.h"

#include "accessible.h"

#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>
#include <QtGlobal>

namespace {

// The <title> of an SVG file's root element: what the picture shows.
QString PictureTitle(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("svg")) {
        return {};
    }
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("title")) {
            return reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        }
        reader.skipCurrentElement();
    }
    return {};
}

}  // namespace

CQtPictureControl::CQtPictureControl(int imageId, QWidget* parent)
    : QWidget(parent), m_imageId(imageId) {
    setFocusPolicy(Qt::NoFocus);
    const QString path = resourcePath(imageId);
    if (!QFile::exists(path) || !m_renderer.load(path)) {
        qWarning("kalvex: picture %d is missing; its frame stays empty", imageId);
    }
    setAccessibleName(QStringLiteral("Picture %1").arg(imageId));
    setAccessibleDescription(PictureTitle(path));
    AfxRefreshAccessible(this);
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
