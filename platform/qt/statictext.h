// A static text control: LTEXT, RTEXT or CTEXT of a template.
//
// Like the class library's static text it keeps its text as given and
// shows it with the mnemonic prefix resolved ("&&" shows "&", a single "&"
// is dropped). Texts are plain text, never markup. A text without
// SS_CENTERIMAGE sits at the top and wraps at word boundaries; with it, the
// text is one line centred vertically. A single line that is wider than its
// rectangle is condensed horizontally (down to 85 %) so that it shows whole
// instead of being cut off at its start or end; so is a wrapped text whose
// lines would run out of its rectangle at the bottom.
//
// A selectable text (a result) gets the focus from a click and shows the
// focus rectangle while it has it; the keyboard then selects and Ctrl+C
// copies. It is painted as plain text until it is first clicked, gets the
// focus or is given a selection: only then does it become a text the user
// interacts with (Qt's text control, with its caret and selection). Its context menu is the
// dialog's (a text leaves the request to its parent, the dialog window).
#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

class CQtStaticText final : public QLabel {
public:
    CQtStaticText(Qt::Alignment horizontal, bool singleLine, QWidget* parent);

    void setControlText(const QString& text);
    QString controlText() const { return m_text; }

    // Whether the shown line is condensed to fit its rectangle.
    bool isCondensed() const;

    // Makes the text one that can be selected and copied (a result).
    void setSelectable();
    bool isSelectable() const { return m_selectable; }
    // Selects `length` characters from `start` (0, 0: nothing).
    void selectText(int start, int length);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitText();
    // Turns the text control on; true when it was off.
    bool startInteraction();

    QString m_text;
    bool m_singleLine;
    bool m_selectable = false;
    bool m_interacting = false;  // whether the text control is on
    // What the last fitting was for: the text, the room and the dialog's font.
    QString m_fittedText;
    QSize m_fittedSize;
    QFont m_fittedFont;
};

// "&&" -> "&", "&x" -> "x": the text a static control shows.
QString AfxStripMnemonicPrefix(const QString& text);
