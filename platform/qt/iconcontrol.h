// A static icon control: ICON of a template.
//
// Like the class library's icon control it shows the icon at the system's
// large icon size, 32 x 32 pixels, and takes that size itself whatever
// size the template gives; the template places only its top left corner.
#pragma once

#include <QIcon>
#include <QWidget>

class CQtIconControl final : public QWidget {
public:
    static constexpr int kIconSize = 32;

    CQtIconControl(int iconId, QWidget* parent);

    int iconId() const { return m_iconId; }
    const QIcon& icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_iconId;
    QIcon m_icon;
};
