#include "statictext.h"

#include <QEvent>
#include <QFontMetrics>

namespace {
constexpr int kMinimumStretch = 85;  // percent of the normal width
}

QString AfxStripMnemonicPrefix(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            ++i;  // "&&" keeps the second "&"; "&x" keeps "x"; a final "&" goes
            if (i == text.size()) {
                break;
            }
        }
        shown += text[i];
    }
    return shown;
}

CQtStaticText::CQtStaticText(Qt::Alignment horizontal, bool singleLine, QWidget* parent)
    : QLabel(parent), m_singleLine(singleLine) {
    setTextFormat(Qt::PlainText);
    setWordWrap(!singleLine);
    setAlignment(horizontal | (singleLine ? Qt::AlignVCenter : Qt::AlignTop));
    setFocusPolicy(Qt::NoFocus);
}

void CQtStaticText::setControlText(const QString& text) {
    m_text = text;
    setText(AfxStripMnemonicPrefix(text));
    fitText();
}

bool CQtStaticText::isCondensed() const {
    return font().stretch() != QFont::AnyStretch && font().stretch() < QFont::Unstretched;
}

void CQtStaticText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitText();
}

void CQtStaticText::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        fitText();
    }
}

void CQtStaticText::fitText() {
    // Start from the font the dialog gives and condense only as far as needed.
    QFont fitted = parentWidget() ? parentWidget()->font() : font();
    if (m_singleLine) {
        const int available = contentsRect().width();
        int stretch = QFont::Unstretched;
        while (stretch > kMinimumStretch &&
               QFontMetrics(fitted).horizontalAdvance(text()) > available) {
            stretch -= 1;
            fitted.setStretch(stretch);
        }
    }
    if (fitted != font()) {
        setFont(fitted);
    }
}
