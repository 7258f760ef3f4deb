// A static picture control: BITMAP of a template.
//
// Shows the picture resource ":/kalvex/pictures/NNN.svg" (NNN = the image
// id), scaled into the control's rectangle with its aspect ratio kept and
// centred. It is drawn from the vector data on every paint, so it is crisp at
// any device pixel ratio. A missing or unreadable picture leaves the
// rectangle empty (and says so once on the console).
// For assistive tools it is a graphic named "Picture NNN" and described by
// the <title> of its SVG file.
#pragma once

#include <QSvgRenderer>
#include <QWidget>

class CQtPictureControl final : public QWidget {
public:
    CQtPictureControl(int imageId, QWidget* parent);

    int imageId() const { return m_imageId; }
    bool hasPicture() const { return m_renderer.isValid(); }
    // Where the picture is drawn, in the control's coordinates.
    QRectF pictureRect() const;

    static QString resourcePath(int imageId);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_imageId;
    QSvgRenderer m_renderer;
};
