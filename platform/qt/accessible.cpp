/*
 * Gives screen readers and other assistive tools a fitting view of the layer's static texts and
 * pictures. A factory registered with Qt wraps each of these two widget types in its own interface
 * class, which answers from the live widget whenever it is asked and so keeps no copy of its
 * state. An interface that Qt made earlier in another way can be dropped, so that the next query
 * goes through the factories again.
 */
#include "platform/qt/accessible.h"

#include "platform/qt/picturecontrol.h"
#include "platform/qt/statictext.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class CQtAccessibleStaticText final : public QAccessibleWidget {
public:
    explicit CQtAccessibleStaticText(CQtStaticText* text)
        : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const CQtStaticText*>(widget());
        switch (kind) {
        case QAccessible::Name:
            // An explicit accessible name wins: with text "12.5" and accessible name "Width", a
            // tool reads "Width" as the name, and "12.5" still arrives as the value if the text is
            // selectable.
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        case QAccessible::Value: return label->isSelectable() ? label->text() : QString();
        default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = static_cast<const CQtStaticText*>(widget())->isSelectable();
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        const auto* label = static_cast<const CQtStaticText*>(widget());
        // The base class's relations are kept; the buddy is added only when the caller's match
        // mask includes Label.
        if ((match & QAccessible::Label) && label->buddy() != nullptr) {
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(label->buddy())) {
                related.append({buddy, QAccessible::Label});
            }
        }
        return related;
    }
};

class CQtAccessiblePicture final : public QAccessibleWidget {
public:
    explicit CQtAccessiblePicture(CQtPictureControl* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

// Returning nullptr declines the object, and Qt then asks the next factory. Qt owns a returned
// interface.
QAccessibleInterface* LayerInterface(const QString&, QObject* object) {
    if (auto* text = dynamic_cast<CQtStaticText*>(object)) {
        return new CQtAccessibleStaticText(text);
    }
    if (auto* picture = dynamic_cast<CQtPictureControl*>(object)) {
        return new CQtAccessiblePicture(picture);
    }
    return nullptr;
}

bool IsLayerInterface(QAccessibleInterface* interface) {
    return dynamic_cast<CQtAccessibleStaticText*>(interface) != nullptr ||
           dynamic_cast<CQtAccessiblePicture*>(interface) != nullptr;
}

}  // namespace

void AfxInstallAccessibility() {
    // Factories installed later are asked first, so this one comes before
    // the widgets' own.
    static const bool installed = [] {
        QAccessible::installFactory(&LayerInterface);
        return true;
    }();
    (void)installed;
}

void AfxRefreshAccessible(QWidget* control) {
    // Without an active tool no interface exists yet (Qt makes them on demand).
    if (!QAccessible::isActive()) {
        return;
    }
    // Qt caches one interface per object, so a generic one would stay in use; deleting it by id
    // forces a new one on the next query. One of the layer's own is kept.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(control);
    if (existing != nullptr && !IsLayerInterface(existing)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}
