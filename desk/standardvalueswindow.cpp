/*
 * Shows the standard values around one chosen form result in a modeless dialog owned by the form's
 * window. open finds or builds the window, picks a result and places it; a change in the chooser,
 * or a direct call, runs refresh, which rereads the form's text and lets fillTable rebuild the
 * rows. The rows carry their copy texts as item data, and the copy and menu code reads those
 * instead of the form. Placement is worked out on plain rectangles in StandardValuesFrame, apart
 * from any widget.
 */
#include "desk/standardvalueswindow.h"

#include "desk/formstate.h"
#include "desk/formtexts.h"
#include "platform/qt/afxqt.h"
#include "platform/qt/qtstring.h"
#include "values/readout.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each standard value in the result's unit, in engineering notation, and its
// deviation.
enum Column {
    // Below and Above each head a run of three columns, and fillTable relies on that when it sets
    // a whole run in bold. Series also holds the row's copy texts, whichever cell was clicked.
    Series,
    Below,
    BelowEngineering,
    BelowDeviation,
    Above,
    AboveEngineering,
    AboveDeviation,
    ColumnCount
};

// What the items keep beside their shown texts.
constexpr int kLineRole = Qt::UserRole;       // the line as it is copied
constexpr int kBelowRole = Qt::UserRole + 1;  // the standard values as the
constexpr int kAboveRole = Qt::UserRole + 2;  // program writes numbers

// The unit as the label writes it, in parentheses: "(F)", "(Ohms)".
QString UnitInParentheses(std::string_view label) {
    // Searching from the end takes the last pair, so a label with earlier parentheses still gives
    // its unit. For "C (pF)" open is 2 and close is 5, so four characters are taken: "(pF)". A
    // missing or reversed pair gives an empty string.
    const std::size_t open = label.rfind('(');
    const std::size_t close = label.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return {};
    return AfxQtString(std::string(label.substr(open, close - open + 1)));
}

QString Percent(const std::string& deviation) {
    return AfxQtString(deviation) + QStringLiteral(" %");
}

}  // namespace

CStandardValuesWindow* CStandardValuesWindow::of(const CDialog& form) {
    return FormChild<CStandardValuesWindow>(form);
}

CStandardValuesWindow* CStandardValuesWindow::open(CDialog& form, int resultId) {
    QWidget* formWindow = AfxQtWidgetOf(&form);
    if (formWindow == nullptr) return nullptr;
    CStandardValuesWindow* window = of(form);
    const bool opening = window == nullptr;
    // The constructor collects the form's parts, so whether there are any is known only after
    // building. A window without parts is deleted before it was ever shown.
    if (opening) {
        window = new CStandardValuesWindow(form, formWindow);
        if (window->m_results.empty()) {
            delete window;
            return nullptr;
        }
    }
    if (resultId != 0) {
        // An open window asked for no particular result keeps the one it shows; only a new one
        // searches. If no result has standard values the loop changes nothing, and the chooser
        // stays on its first entry.
        window->showResult(resultId);
    } else if (opening) {
        // The first part that has standard values now, else the first part.
        for (int id : window->m_results) {
            if (ReadResult(FieldLabelOf(form, id), FieldTextOf(form, id).View())
                    .hasStandardValues) {
                window->showResult(id);
                break;
            }
        }
    }
    // Placed after the result is chosen, so that the size measured is that of the filled table,
    // and only on opening, so that a window the user has moved stays where it is.
    if (opening) {
        window->placeBesideForm(formWindow);
        window->show();
    }
    window->raise();
    window->activateWindow();
    window->m_table->setFocus(Qt::OtherFocusReason);
    return window;
}

CStandardValuesWindow::CStandardValuesWindow(CDialog& form, QWidget* formWindow)
    : QDialog(formWindow), m_form(form) {
    // Closing destroys the object, so a pointer from open or of must not be kept past that; the
    // next open builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Standard values"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    m_chooser = new QComboBox(this);
    for (const DLGITEM& item : form.GetTemplate().items) {
        // An id that occurs twice in the template is listed once, because showResult finds an
        // entry by its id and would reach only the first.
        if (!AfxIsProgramText(item) ||
            std::find(m_results.begin(), m_results.end(), item.id) != m_results.end()) {
            continue;
        }
        const std::string_view label = FieldLabelOf(form, item.id);
        if (PartQuantityOfLabel(label) == PartQuantity::None) continue;
        m_results.push_back(item.id);
        // The control id travels as the entry's data; result reads it back from there and
        // showResult searches for it.
        m_chooser->addItem(AfxQtString(AfxFieldName(label)), item.id);
    }
    auto* chooserLabel = new QLabel(QStringLiteral("&Result:"), this);
    chooserLabel->setBuddy(m_chooser);

    m_value = new QLabel(this);
    m_value->setTextFormat(Qt::PlainText);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_table = new QTreeWidget(this);
    m_table->setColumnCount(ColumnCount);
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    m_table->setAllColumnsShowFocus(true);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->header()->setSectionsMovable(false);
    m_table->header()->setStretchLastSection(false);
    // Both need the filter: key presses arrive at the table, which has the focus, while a right
    // click arrives at its viewport.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);

    m_note = new QLabel(QStringLiteral("The nearer of the two values is in bold."), this);

    m_close = new QPushButton(QStringLiteral("Close"), this);
    // Without this, Enter in the dialog would press Close.
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(m_chooser, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_note, 1);
    buttonRow->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooserRow);
    layout->addWidget(m_value);
    layout->addWidget(m_table);
    layout->addLayout(buttonRow);

    // Connected only now, because the first addItem already changes the current index and would
    // have run refresh before the labels and the table existed. The call below does the first fill
    // instead.
    connect(m_chooser, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    refresh();
}

// An empty chooser has no data, which reads as 0, the id that open takes for "no particular
// result".
int CStandardValuesWindow::result() const { return m_chooser->currentData().toInt(); }

// An unknown id is ignored. Choosing the entry that is already current emits no signal, so the
// table is not read again; call refresh for that.
void CStandardValuesWindow::showResult(int resultId) {
    const int index = m_chooser->findData(resultId);
    if (index >= 0) m_chooser->setCurrentIndex(index);
}

void CStandardValuesWindow::refresh() {
    const int id = result();
    const std::string_view label = FieldLabelOf(m_form, id);
    const CString text = FieldTextOf(m_form, id);
    const ResultReadout readout = ReadResult(label, text.View());
    // Empty text is tested first, so that a form not yet calculated gets its own message and not
    // the one about an unsuitable value.
    if (text.IsEmpty()) {
        m_value->setText(QStringLiteral("No result yet: press Calculate in the form."));
    } else if (!readout.hasStandardValues) {
        m_value->setText(QStringLiteral("Not a finite positive value: no standard values."));
    } else {
        m_value->setText(AfxQtString(text) + QStringLiteral(" = ") +
                         AfxQtString(readout.engineering));
    }
    const QString unit = UnitInParentheses(label);
    // The headings are set on every refresh, since the unit changes with the chosen result.
    m_table->setHeaderLabels({QStringLiteral("Series"), QStringLiteral("Below ") + unit,
                              QStringLiteral("Engineering"), QStringLiteral("Deviation"),
                              QStringLiteral("Above ") + unit, QStringLiteral("Engineering"),
                              QStringLiteral("Deviation")});
    for (int column : {BelowDeviation, AboveDeviation}) {
        m_table->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_table->setAccessibleName(QStringLiteral("Standard values of ") +
                               AfxQtString(AfxFieldName(label)));
    fillTable();
}

void CStandardValuesWindow::fillTable() {
    // The row is remembered by index, because clear deletes the items and a pointer would dangle.
    const int current =
        m_table->currentItem() ? m_table->indexOfTopLevelItem(m_table->currentItem()) : 0;
    m_table->clear();
    const std::vector<StandardValueLine> lines =
        StandardValueLines(FieldLabelOf(m_form, result()), FieldTextOf(m_form, result()).View());
    for (const StandardValueLine& line : lines) {
        auto* row = new QTreeWidgetItem(m_table);
        row->setText(Series, AfxQtString(ESeriesName(line.series)));
        row->setText(Below, AfxQtString(line.below.text));
        row->setText(BelowEngineering, AfxQtString(line.below.engineering));
        row->setText(BelowDeviation, Percent(line.below.deviation));
        row->setText(Above, AfxQtString(line.above.text));
        row->setText(AboveEngineering, AfxQtString(line.above.engineering));
        row->setText(AboveDeviation, Percent(line.above.deviation));
        for (int column : {BelowDeviation, AboveDeviation}) {
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        QFont nearer = m_table->font();
        nearer.setBold(true);
        // Bold covers columns 4 to 6 when the value above is nearer, and 1 to 3 otherwise.
        const int nearest = line.nearestIsAbove ? Above : Below;  // and the two beside it
        for (int column = nearest; column <= nearest + 2; ++column) row->setFont(column, nearer);
        row->setData(Series, kLineRole, AfxQtString(line.text));
        row->setData(Series, kBelowRole, AfxQtString(line.below.text));
        // For a value that is itself a member of the series this stays empty, and showTableMenu
        // then offers one value instead of two.
        row->setData(Series, kAboveRole,
                     AfxQtString(line.isMember ? std::string() : line.above.text));
    }
    // Nothing in bold to speak of in an empty table; the row keeps its height.
    m_note->setText(lines.empty() ? QString()
                                  : QStringLiteral("The nearer of the two values is in bold."));
    // Widths are measured after the fonts are set, since bold text needs more room.
    for (int column = 0; column < ColumnCount; ++column) m_table->resizeColumnToContents(column);
    // The guard also keeps std::clamp valid, whose upper bound would be -1 for an empty table. A
    // remembered row 5 becomes row 0 if only one line is left.
    if (m_table->topLevelItemCount() > 0) {
        // The keyboard's place, without a selection yet: Ctrl+C copies it.
        QTreeWidgetItem* item =
            m_table->topLevelItem(std::clamp(current, 0, m_table->topLevelItemCount() - 1));
        m_table->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
    // Room for all six series and the widest values, without scrolling.
    const int rows = static_cast<int>(kAllESeries.size());
    // An empty table has no row to measure and the hint is -1, so the font's height stands in and
    // the window keeps its size.
    const int rowHeight = std::max(m_table->sizeHintForRow(0), m_table->fontMetrics().height() + 4);
    int width = 2 * m_table->frameWidth();
    for (int column = 0; column < ColumnCount; ++column) width += m_table->columnWidth(column);
    m_table->setMinimumWidth(width);
    // With a header of 24, rows of 20 and a frame of 1, six series give 24 + 120 + 2 = 146 pixels.
    // The scroll bars are off, so a row beyond this height would be out of sight.
    m_table->setFixedHeight(m_table->header()->sizeHint().height() + rows * rowHeight +
                            2 * m_table->frameWidth());
}

QStringList CStandardValuesWindow::lines() const {
    QStringList texts;
    for (int i = 0; i < m_table->topLevelItemCount(); ++i) {
        texts.append(m_table->topLevelItem(i)->data(Series, kLineRole).toString());
    }
    return texts;
}

QString CStandardValuesWindow::valueText() const { return m_value->text(); }

QString CStandardValuesWindow::noteText() const { return m_note->text(); }

void CStandardValuesWindow::copySelectedLines() {
    QStringList texts;
    // Walking the rows copies the lines in table order, whatever order they were selected in.
    for (int i = 0; i < m_table->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_table->topLevelItem(i);
        if (row->isSelected()) texts.append(row->data(Series, kLineRole).toString());
    }
    if (texts.isEmpty() && m_table->currentItem() != nullptr) {
        texts.append(m_table->currentItem()->data(Series, kLineRole).toString());
    }
    // With no line to copy, the clipboard keeps what it had.
    if (!texts.isEmpty()) QGuiApplication::clipboard()->setText(texts.join(QLatin1Char('\n')));
}

void CStandardValuesWindow::showTableMenu(const QPoint& globalPosition) {
    QTreeWidgetItem* row = m_table->currentItem();
    QMenu menu(this);
    // The part after the tab is only shown as a hint; the key itself is handled in eventFilter.
    QAction* copy = menu.addAction(QStringLiteral("&Copy\tCtrl+C"));
    copy->setEnabled(row != nullptr);
    QList<QAction*> values;
    if (row != nullptr) {
        menu.addSeparator();
        for (int role : {kBelowRole, kAboveRole}) {
            const QString value = row->data(Series, role).toString();
            if (value.isEmpty()) continue;
            QAction* action = menu.addAction(QStringLiteral("Copy ") + value);
            action->setData(value);
            values.append(action);
        }
    }
    menu.addSeparator();
    QAction* selectAll = menu.addAction(QStringLiteral("Select &All\tCtrl+A"));
    selectAll->setEnabled(m_table->topLevelItemCount() > 0);
    // exec returns once the menu is closed, with null if nothing was chosen, which matches none of
    // the branches. The actions belong to the local menu, so their data must be read before this
    // method returns.
    QAction* chosen = menu.exec(globalPosition);
    if (chosen == copy) {
        copySelectedLines();
    } else if (chosen == selectAll) {
        m_table->selectAll();
    } else if (chosen != nullptr && values.contains(chosen)) {
        QGuiApplication::clipboard()->setText(chosen->data().toString());
    }
}

bool CStandardValuesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() == QContextMenuEvent::Mouse) {
            // The global position is mapped to the viewport because the event may come from the
            // table, whose origin differs by the header and frame.
            if (QTreeWidgetItem* row =
                    m_table->itemAt(m_table->viewport()->mapFromGlobal(request->globalPos()))) {
                // The clicked row becomes current, since the menu takes its single values from
                // there, but a selection that includes it survives. A row outside the selection
                // replaces it, so that Copy acts on what was clicked.
                m_table->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
                if (!row->isSelected()) m_table->setCurrentItem(row);
            }
            showTableMenu(request->globalPos());
        } else {
            // A keyboard request has no useful pointer position: the menu opens under the current
            // row, or at the viewport's corner if there is none.
            QRect at =
                m_table->currentItem() ? m_table->visualItemRect(m_table->currentItem()) : QRect();
            showTableMenu(
                m_table->viewport()->mapToGlobal(at.isValid() ? at.bottomLeft() : QPoint(0, 0)));
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == m_table) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Taken before the view's own Copy, which would put only the current cell's text on the
        // clipboard.
        if (key->matches(QKeySequence::Copy)) {
            copySelectedLines();
            return true;
        }
        // Runs the keyboard branch above through a made-up event; its positions are not read
        // there.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            return eventFilter(watched, &request);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CStandardValuesWindow::placeBesideForm(QWidget* formWindow) {
    // Settles the size first, as the placement below is computed from it.
    adjustSize();
    const std::optional<QMargins> expected = AfxExpectedFrameMargins(*this);
    // Without word from the window manager, a frame like the form's.
    const QRect formClient = formWindow->geometry();
    const QRect formFrame = formWindow->frameGeometry();
    // The form's margins are the distances between its client area and its frame: a client area
    // starting at 108 in a frame starting at 100 gives a left margin of 8.
    const QMargins frame = expected.value_or(
        QMargins(formClient.left() - formFrame.left(), formClient.top() - formFrame.top(),
                 formFrame.right() - formClient.right(), formFrame.bottom() - formClient.bottom()));
    // The form's INPUT group on the screen, which the window never covers.
    QRect input;
    // Without such a group the rectangle stays null, and StandardValuesFrame then skips its
    // overlap test.
    for (const QGroupBox* group : formWindow->findChildren<QGroupBox*>()) {
        if (group->title() == QLatin1String("INPUT")) {
            input = QRect(group->mapToGlobal(QPoint(0, 0)), group->size());
        }
    }
    const QRect placed = StandardValuesFrame(size().grownBy(frame), formFrame, input,
                                             formWindow->screen()->availableGeometry());
    // setGeometry takes the client area, so the margins come off again; move takes the frame's
    // corner and needs no margins.
    if (expected) {
        setGeometry(placed.marginsRemoved(*expected));
    } else {
        move(placed.topLeft());  // the frame's corner
    }
}

// Tries the places in turn and returns the first that fits. QRect's right and bottom are the last
// pixels inside, hence the steps of 1 when one rectangle is set against another.
QRect StandardValuesFrame(const QSize& frameSize, const QRect& formFrame, const QRect& input,
                          const QRect& screen) {
    QRect placed(QPoint(0, 0), frameSize);
    const auto onScreen = [&screen](QRect rect) {
        // Right and bottom are corrected before left and top, so a window larger than the screen
        // keeps its top left corner, and with it the title bar, in view.
        rect.moveRight(std::min(rect.right(), screen.right()));
        rect.moveBottom(std::min(rect.bottom(), screen.bottom()));
        rect.moveLeft(std::max(rect.left(), screen.left()));
        rect.moveTop(std::max(rect.top(), screen.top()));
        return rect;
    };
    // Beside the form, level with its top, on the side with more room.
    const int roomRight = screen.right() - formFrame.right();
    // On a screen 0 to 1919 with the form at 600 to 1199, there are 720 pixels on the right and
    // 600 on the left; a frame 400 wide goes right, to 1200 to 1599.
    const int roomLeft = formFrame.left() - screen.left();
    if (std::max(roomRight, roomLeft) >= frameSize.width()) {
        placed.moveTop(formFrame.top());
        if (roomRight >= roomLeft) {
            placed.moveLeft(formFrame.right() + 1);
        } else {
            placed.moveRight(formFrame.left() - 1);
        }
        // The width is known to fit here, so this only shifts the window up or down when the
        // form's top is too near an edge of the screen.
        return onScreen(placed);
    }
    // Below or above it, level with its left edge, on the side with more room.
    const int roomBelow = screen.bottom() - formFrame.bottom();
    const int roomAbove = formFrame.top() - screen.top();
    if (std::max(roomBelow, roomAbove) >= frameSize.height()) {
        placed.moveLeft(formFrame.left());
        if (roomBelow >= roomAbove) {
            placed.moveTop(formFrame.bottom() + 1);
        } else {
            placed.moveBottom(formFrame.top() - 1);
        }
        return onScreen(placed);
    }
    // Over the form's right part, its OVERVIEW group, right of the INPUT
    // group; where it is too wide for that, below the INPUT group.
    placed.moveTop(formFrame.top());
    placed.moveRight(formFrame.right());
    placed = onScreen(placed);
    if (input.isValid() && placed.intersects(input)) {
        QRect right = placed;
        // With INPUT ending at 500, a frame 400 wide would take 501 to 900. It may stick out past
        // the form, but not past the screen.
        right.moveLeft(input.right() + 1);
        if (right.right() <= screen.right()) return right;
        QRect below = placed;
        below.moveTop(input.bottom() + 1);
        if (below.bottom() <= screen.bottom()) return below;
    }
    return placed;
}
