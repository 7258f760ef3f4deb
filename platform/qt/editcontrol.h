// An edit control: EDITTEXT of a template.
//
// A QLineEdit that can carry a note (CWnd::SetDlgItemNote): while it has
// one, a small triangle sits in the top left corner inside its frame, where
// a right-aligned text reaches last, and the text keeps clear of it (a left
// margin as wide as the marker); the note is the edit's tooltip and its
// accessible description. Without a note it is a plain QLineEdit.
#pragma once

#include <QLineEdit>
#include <QString>

class CQtEdit final : public QLineEdit {
public:
    explicit CQtEdit(QWidget* parent);

    void setNote(const QString& note);
    QString note() const { return m_note; }
    bool hasMarker() const { return !m_note.isEmpty(); }
    // Where the marker is drawn, in the edit's coordinates; empty without one.
    QRect markerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The rectangle inside the frame, where the text goes.
    QRect innerRect() const;
    int markerSize() const;

    QString m_note;
};
