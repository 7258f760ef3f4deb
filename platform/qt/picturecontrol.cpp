#include "platform/qt/picturecontrol.h"

#include "platform/qt/accessible.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <map>
#include <memory>
#include <tuple>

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

// A picture resource, read once: its vector data (not valid when missing or
// unreadable) and its title.
struct Picture {
    QSvgRenderer renderer;
    QString title;
};

Picture& PictureOf(int imageId) {
    static std::map<int, std::unique_ptr<Picture>> pictures;
    std::unique_ptr<Picture>& picture = pictures[imageId];
    if (!picture) {
        picture = std::make_unique<Picture>();
        const QString path = CQtPictureControl::resourcePath(imageId);
        if (!QFile::exists(path) || !picture->renderer.load(path)) {
            qWarning("kalvex: picture %d is missing; its frame stays empty", imageId);
        }
        picture->title = PictureTitle(path);
    }
    return *picture;
}

// Where a picture goes in a rectangle of the given size: as large as it
// fits with its aspect ratio, centred.
QRectF PlaceIn(const QSvgRenderer& renderer, const QSizeF& area) {
    QSizeF size = renderer.viewBoxF().size();
    if (size.isEmpty()) {
        size = renderer.defaultSize();
    }
    if (size.isEmpty()) {
        return QRectF(QPointF(0, 0), area);
    }
    size.scale(area, Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(QRectF(QPointF(0, 0), area).center());
    return target;
}

// The drawing of a picture for a control, at its size and device pixel
// ratio and on the background it is drawn on: the whole control, opaque,
// so that a paint copies it pixel for pixel.
const QImage& DrawingOf(int imageId, QSvgRenderer& renderer, const QWidget& control,
                        QRgb background) {
    const QSize size = control.size();
    const qreal ratio = control.devicePixelRatioF();
    static std::map<std::tuple<int, int, int, qreal, QRgb>, QImage> drawings;
    QImage& drawing = drawings[{imageId, size.width(), size.height(), ratio, background}];
    if (drawing.isNull()) {
        drawing = QImage(size * ratio, QImage::Format_RGB32);
        drawing.setDevicePixelRatio(ratio);
        drawing.fill(QColor::fromRgba(background));
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, PlaceIn(renderer, QSizeF(size)));
    }
    return drawing;
}

}  // namespace

CQtPictureControl::CQtPictureControl(int imageId, QWidget* parent)
    : QWidget(parent), m_imageId(imageId), m_renderer(&PictureOf(imageId).renderer) {
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Picture %1").arg(imageId));
    setAccessibleDescription(PictureOf(imageId).title);
    AfxRefreshAccessible(this);
}

bool CQtPictureControl::hasPicture() const { return m_renderer->isValid(); }

QString CQtPictureControl::resourcePath(int imageId) {
    return QStringLiteral(":/kalvex/pictures/%1.svg").arg(imageId);
}

QRectF CQtPictureControl::pictureRect() const {
    if (!m_renderer->isValid()) {
        return {};
    }
    return PlaceIn(*m_renderer, QSizeF(size()));
}

void CQtPictureControl::paintEvent(QPaintEvent*) {
    if (!m_renderer->isValid() || size().isEmpty()) {
        return;
    }
    // The dialog's plain background shows beneath a picture control.
    const QRgb background = palette().color(QPalette::Window).rgba();
    QPainter painter(this);
    painter.drawImage(0, 0, DrawingOf(m_imageId, *m_renderer, *this, background));
}
