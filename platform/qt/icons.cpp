#include "platform/qt/icons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// An icon drawn from its pixel drawings where one has the size asked for,
// and from the scalable drawing at every other size.
// The scalable drawing is read only when a size without a pixel drawing is
// asked for; copies of an icon share it.
class CScalableDrawing {
public:
    explicit CScalableDrawing(QString path) : m_path(std::move(path)) {}

    void render(QPainter* painter, const QRectF& bounds) {
        if (!m_renderer) {
            m_renderer = std::make_unique<QSvgRenderer>(m_path);
        }
        m_renderer->render(painter, bounds);
    }

private:
    QString m_path;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

// A pixel drawing of the resources. Their format is known: naming it keeps
// the image reader from loading every image format plugin to ask it.
QPixmap LoadPixelDrawing(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

class CResourceIconEngine final : public QIconEngine {
public:
    CResourceIconEngine(const QString& scalable, std::vector<QPixmap> drawings)
        : m_scalable(std::make_shared<CScalableDrawing>(scalable)),
          m_drawings(std::move(drawings)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap pixmap;
        for (const QPixmap& drawing : m_drawings) {
            if (drawing.size() == size) {
                pixmap = drawing;
            }
        }
        if (pixmap.isNull()) {
            pixmap = QPixmap(size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            m_scalable->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            // As every other icon in these states: the style's greyed or
            // tinted version.
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const QPixmap& drawing : m_drawings) {
            sizes.append(drawing.size());
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new CResourceIconEngine(*this); }
    QString key() const override { return QStringLiteral("kalvex-resource"); }

private:
    std::shared_ptr<CScalableDrawing> m_scalable;
    std::vector<QPixmap> m_drawings;
};

}  // namespace

QIcon AfxLoadQtIcon(unsigned iconId) {
    const QString scalable = QStringLiteral(":/kalvex/icons/%1.svg").arg(iconId);
    if (!QFile::exists(scalable)) {
        static std::set<unsigned> reported;
        if (reported.insert(iconId).second) {
            qWarning("kalvex: icon %u is missing", iconId);
        }
        return QIcon();
    }
    std::vector<QPixmap> drawings;
    for (const int size : {16, 32, 48}) {
        const QPixmap drawing =
            LoadPixelDrawing(QStringLiteral(":/kalvex/icons/%1-%2.png").arg(iconId).arg(size));
        if (!drawing.isNull()) {
            drawings.push_back(drawing);
        }
    }
    return QIcon(new CResourceIconEngine(scalable, std::move(drawings)));
}

QIcon AfxQtIcon(HICON icon) { return icon ? AfxLoadQtIcon(icon->resourceId) : QIcon(); }
