// A static picture control: BITMAP of a template.
//
// Shows the picture resource ":/kalvex/pictures/NNN.svg" (NNN = the image
// id), scaled into the control's rectangle with its aspect ratio kept and
// centred. It is drawn from the vector data for the control's size and
// device pixel ratio, so it is crisp at any ratio; the drawing is kept for
// the rest of the run, for every control of that picture, size and ratio,
// and a paint only copies it. A missing or unreadable picture leaves the
// rectangle empty (and says so once on the console).
// For assistive tools it is a graphic named "Picture NNN" and described by
// the <title> of its SVG file.
#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>

class QSvgRenderer;

class CQtPictureControl final : public QWidget {
public:
    CQtPictureControl(int imageId, QWidget* parent);

    int imageId() const { return m_imageId; }
    bool hasPicture() const;
    // Where the picture is drawn, in the control's coordinates.
    QRectF pictureRect() const;

    static QString resourcePath(int imageId);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_imageId;
    QSvgRenderer* m_renderer;  // the picture's, shared by every control showing it
};
