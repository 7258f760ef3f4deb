#include "platform/qt/statictext.h"

#include "platform/qt/accessible.h"
#include "platform/qt/qtstring.h"
#include "platform/resources/afxdlgtemplate.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinimumStretch = 85;  // percent of the normal width

// Whether a text is no wider than `width` on one line. A text of ASCII
// characters is as wide as their advances together, but for kerning, which
// never widens it by a tenth: well below, that sum says so without laying
// the line out.
bool FitsOnOneLine(const QFont& font, const QString& text, int width) {
    const QFontMetricsF metrics(font);
    qreal advances = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            advances = width;  // no quick answer
            break;
        }
        advances += metrics.horizontalAdvance(c);
    }
    if (advances * 10 <= width * 9) {
        return true;
    }
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

}  // namespace

QString AfxStripMnemonicPrefix(const QString& text) {
    return AfxQtString(AfxStripMnemonicPrefix(AfxCString(text).View()));
}

CQtStaticText::CQtStaticText(Qt::Alignment horizontal, bool singleLine, QWidget* parent)
    : QLabel(parent), m_singleLine(singleLine) {
    setTextFormat(Qt::PlainText);
    setWordWrap(!singleLine);
    setAlignment(horizontal | (singleLine ? Qt::AlignVCenter : Qt::AlignTop));
    setFocusPolicy(Qt::NoFocus);
    AfxRefreshAccessible(this);
}

void CQtStaticText::setControlText(const QString& text) {
    m_text = text;
    setText(AfxStripMnemonicPrefix(text));
    fitText();
    if (isSelectable()) {
        // A result changed: a screen reader may announce its new value.
        QAccessibleValueChangeEvent event(this, this->text());
        QAccessible::updateAccessibility(&event);
    }
}

bool CQtStaticText::isCondensed() const {
    return font().stretch() != QFont::AnyStretch && font().stretch() < QFont::Unstretched;
}

void CQtStaticText::setSelectable() {
    m_selectable = true;
    setCursor(Qt::IBeamCursor);
}

bool CQtStaticText::startInteraction() {
    if (!m_selectable || m_interacting) return false;
    m_interacting = true;
    // This takes the focus by a click from now on (Qt gives a label that
    // takes the focus its text control at once, so not before).
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    setSelection(0, 0);  // and the control holds the text now, before any paint
    return true;
}

void CQtStaticText::selectText(int start, int length) {
    if (length == 0 && !m_interacting) return;  // nothing selected yet
    startInteraction();
    setSelection(start, length);
}

void CQtStaticText::focusInEvent(QFocusEvent* event) {
    // A click gives the focus before the press arrives: the press then
    // places the caret and starts a selection as in any selectable text.
    startInteraction();
    QLabel::focusInEvent(event);
}

// The focus can come without a focus event (set while the window is not
// active): the text control then learns of it here.
void CQtStaticText::keyPressEvent(QKeyEvent* event) {
    if (startInteraction() && hasFocus()) {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QLabel::focusInEvent(&focusIn);
    }
    QLabel::keyPressEvent(event);
}

void CQtStaticText::mousePressEvent(QMouseEvent* event) {
    // The first click: the focus, as a click gives it from then on.
    if (startInteraction()) setFocus(Qt::MouseFocusReason);
    QLabel::mousePressEvent(event);
}

void CQtStaticText::contextMenuEvent(QContextMenuEvent* event) {
    // The dialog shows the menu, for this text if it is a result.
    event->ignore();
}

void CQtStaticText::paintEvent(QPaintEvent* event) {
    if (m_selectable && !m_interacting && m_singleLine && isEnabled()) {
        // The line where Qt's text control puts it once the text is used:
        // its top on the whole pixel at or above centring it.
        const QRect room = contentsRect();
        const qreal height = QFontMetricsF(font()).height();
        const int top =
            static_cast<int>(std::floor(std::max((room.height() - height) / 2, qreal(0))));
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(room.adjusted(0, top, 0, 0),
                         int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop, text());
    } else {
        QLabel::paintEvent(event);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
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
    // Not yet in its place: the resize that puts it there fits it.
    if (!testAttribute(Qt::WA_Resized)) {
        return;
    }
    // Start from the font the dialog gives and condense only as far as needed:
    // a single line until it is no wider than its rectangle, a wrapped text
    // until its lines take no more height than the rectangle has.
    QFont fitted = parentWidget() ? parentWidget()->font() : font();
    const QRect available = contentsRect();
    const QString shown = text();
    // The same text in the same rectangle and font as last time fits as then.
    if (shown == m_fittedText && available.size() == m_fittedSize && fitted == m_fittedFont) {
        return;
    }
    m_fittedText = shown;
    m_fittedSize = available.size();
    m_fittedFont = fitted;
    auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        if (m_singleLine) {
            return FitsOnOneLine(candidate, shown, available.width());
        }
        const QRect needed =
            metrics.boundingRect(available, int(alignment()) | Qt::TextWordWrap, shown);
        return needed.height() <= available.height();
    };
    if (!fits(fitted) && m_singleLine) {
        // A line's width shrinks in proportion to the stretch: start at the
        // widest stretch that can fit, then narrow step by step.
        const int width = QFontMetrics(fitted).horizontalAdvance(shown);
        const int guess = static_cast<int>((100LL * available.width() + width - 1) / width);
        fitted.setStretch(std::clamp(guess, kMinimumStretch, QFont::Unstretched - 1));
    }
    int stretch = fitted.stretch() == QFont::AnyStretch ? QFont::Unstretched : fitted.stretch();
    while (stretch > kMinimumStretch && !fits(fitted)) {
        stretch -= 1;
        fitted.setStretch(stretch);
    }
    if (fitted != font()) {
        setFont(fitted);
    }
}
