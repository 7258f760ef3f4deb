/*
 * Builds the window and keeps its two tables in step with the field texts and the three series
 * boxes. New texts, a changed box and setSeries all end in rebuild(), which recomputes m_built,
 * refills the tables and the status, and lets the window grow where its content needs more height.
 * text() and the copy button read m_built, so they give the result of the last rebuild. present()
 * chooses a place on the first showing, and closeEvent marks the window as closing before Qt
 * deletes it.
 */
#include "desk/buildwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QComboBox* SeriesBox(QWidget* parent, ESeries chosen, const QString& name) {
    auto* box = new QComboBox(parent);
    for (ESeries series : kAllESeries) {
        const std::string_view text = ESeriesName(series);
        box->addItem(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        // The items stand in the order of kAllESeries, which lets SeriesOf use the box's index as
        // the index of the series. Sorting or filtering the items would break that.
        if (series == chosen) box->setCurrentIndex(box->count() - 1);
    }
    box->setAccessibleName(name);
    return box;
}

ESeries SeriesOf(const QComboBox& box) {
    // A box with nothing selected has the index -1, which the cast would turn into a huge number;
    // max makes it 0, the first series.
    return kAllESeries[static_cast<std::size_t>(std::max(box.currentIndex(), 0))];
}

QTableWidget* Table(QWidget* parent, const QStringList& headers, const QString& name) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Set after the mode for all sections, which would overwrite it: the names take the width they
    // need and the number columns share the rest.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->setAccessibleName(name);
    // Rows of one line each, as tall whatever the style makes of them later.
    table->ensurePolished();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

void SetRow(QTableWidget& table, int row, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
        if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one it replaces, so refilling a
        // row needs no clean-up here.
        table.setItem(row, static_cast<int>(c), item);
    }
}

// A table as tall as its rows, with room for its header however the style
// draws it.
void FitHeight(QTableWidget& table) {
    QHeaderView& header = *table.horizontalHeader();
    const int headerHeight = std::max(header.sizeHint().height(), header.height());
    // The hidden vertical header's length is the sum of the row heights, so a table without rows
    // shrinks to its header and frame.
    table.setFixedHeight(headerHeight + table.verticalHeader()->length() + 2 * table.frameWidth() +
                         4);
}

}  // namespace

CBuildWindow::CBuildWindow(QWidget* form, const QString& formTitle, unsigned formNumber)
    : QWidget(form, Qt::Window), m_formNumber(formNumber) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Build with standard parts - ") + formTitle);
    setAccessibleName(QStringLiteral("Build with standard parts"));

    const PartSeries defaults;
    m_inductors = SeriesBox(this, defaults.inductor, QStringLiteral("Series of the inductors"));
    m_capacitors = SeriesBox(this, defaults.capacitor, QStringLiteral("Series of the capacitors"));
    m_resistors = SeriesBox(this, defaults.resistor, QStringLiteral("Series of the resistors"));
    auto* seriesRow = new QHBoxLayout;
    for (auto [label, box] :
         {std::pair{"&Inductors:", m_inductors}, std::pair{"C&apacitors:", m_capacitors},
          std::pair{"&Resistors:", m_resistors}}) {
        auto* text = new QLabel(QString::fromUtf8(label), this);
        text->setBuddy(box);
        seriesRow->addWidget(text);
        seriesRow->addWidget(box);
        seriesRow->addSpacing(12);
        // Connected after SeriesBox has selected the default, so that selection does not call
        // rebuild() while the tables and the status label do not exist yet.
        connect(box, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    }
    seriesRow->addStretch();

    m_parts = Table(this, {"Part", "Ideal", "Built", "Deviation (%)"}, QStringLiteral("Parts"));
    m_targets =
        Table(this, {"Target", "Wanted", "Achieved", "Error (%)"}, QStringLiteral("Targets"));
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setAccessibleName(QStringLiteral("Status"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* rule = new QLabel(QString::fromUtf8(kBuildRule), this);
    rule->setWordWrap(true);
    rule->setAccessibleName(QStringLiteral("How the parts are chosen"));
    rule->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_copy = new QPushButton(QStringLiteral("C&opy as text"), this);
    m_close = new QPushButton(QStringLiteral("Close"), this);
    connect(m_copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(text()); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(seriesRow);
    auto* partsLabel = new QLabel(QStringLiteral("Parts"), this);
    layout->addWidget(partsLabel);
    layout->addWidget(m_parts);
    layout->addWidget(new QLabel(QStringLiteral("Targets"), this));
    layout->addWidget(m_targets);
    layout->addWidget(m_status);
    layout->addWidget(rule);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(560, 440);
}

QComboBox& CBuildWindow::seriesBox(ElementKind kind) const {
    switch (kind) {
    case ElementKind::Inductor: return *m_inductors;
    case ElementKind::Capacitor: return *m_capacitors;
    case ElementKind::Resistor: return *m_resistors;
    }
    return *m_resistors;
}

PartSeries CBuildWindow::series() const {
    return {SeriesOf(*m_inductors), SeriesOf(*m_capacitors), SeriesOf(*m_resistors)};
}

void CBuildWindow::setSeries(const PartSeries& series) {
    for (auto [box, chosen] :
         {std::pair{m_inductors, series.inductor}, std::pair{m_capacitors, series.capacitor},
          std::pair{m_resistors, series.resistor}}) {
        const std::string_view name = ESeriesName(chosen);
        box->setCurrentIndex(box->findText(QString::fromUtf8(name.data(), int(name.size()))));
    }
    // A box whose index changed has already rebuilt through its signal; this call covers the case
    // where the series were the selected ones already.
    rebuild();
}

void CBuildWindow::setTexts(std::vector<std::pair<int, CString>> texts) {
    m_texts = std::move(texts);
    rebuild();
}

void CBuildWindow::rebuild() {
    // Override cursors are kept on a stack, so this call needs exactly one restore after the
    // computation.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_built = BuildWithStandardParts(m_formNumber, m_texts, series());
    QApplication::restoreOverrideCursor();
    // An invalid result leaves both tables without rows and the copy button disabled, so nothing
    // of an earlier result stays on show.
    m_parts->setRowCount(m_built.valid ? static_cast<int>(m_built.parts.size()) : 0);
    m_targets->setRowCount(m_built.valid ? static_cast<int>(m_built.targets.size()) : 0);
    if (m_built.valid) {
        for (std::size_t i = 0; i < m_built.parts.size(); ++i) {
            const BuiltPart& part = m_built.parts[i];
            SetRow(*m_parts, static_cast<int>(i),
                   {part.name, part.idealText, part.builtText, part.deviation});
        }
        for (std::size_t i = 0; i < m_built.targets.size(); ++i) {
            const BuiltTarget& target = m_built.targets[i];
            SetRow(
                *m_targets, static_cast<int>(i),
                {target.name, target.wantedText,
                 target.achievedText.empty() ? "not reached" : target.achievedText, target.error});
        }
    }
    m_status->setText(QString::fromStdString(BuildStatusText(m_built)));
    m_copy->setEnabled(m_built.valid);
    FitHeight(*m_parts);
    FitHeight(*m_targets);
    // Tall enough for every row.
    if (QLayout* layout = this->layout()) layout->activate();
    // The layout is activated first so that the hint counts the table heights just fixed. The
    // window only grows here: a larger size given by the user stays.
    if (height() < minimumSizeHint().height()) resize(width(), minimumSizeHint().height());
}

QString CBuildWindow::text() const {
    return m_built.valid ? QString::fromStdString(BuiltCircuitCsv(m_built)) : QString();
}

void CBuildWindow::present() {
    // Polished now, the tables know their header's height.
    ensurePolished();
    FitHeight(*m_parts);
    FitHeight(*m_targets);
    if (QLayout* layout = this->layout()) layout->activate();
    if (height() < minimumSizeHint().height()) resize(width(), minimumSizeHint().height());
    // Later calls leave the position alone, so a window the user has moved stays where it was put.
    if (!m_placed) {
        m_placed = true;
        if (QWidget* form = parentWidget()) {
            // Beside the form, on its right where the screen has room.
            const QRect frame = form->frameGeometry();
            QPoint at(frame.right() + 8, frame.top());
            if (const QScreen* screen = form->screen()) {
                const QRect room = screen->availableGeometry();
                if (at.x() + width() > room.right()) {
                    // On the side with more room, as far out as it goes.
                    const int left = frame.left() - room.left();
                    const int right = room.right() - frame.right();
                    // Take a screen from 0 to 1919, a form from 1000 to 1600 and a window 560
                    // wide. Its right side would reach 1608 + 560 = 2168, past the screen; there
                    // is more room on the left (1000 against 319), so it goes to 1000 - 560 - 8 =
                    // 432.
                    at.setX(right >= left ? room.right() - width()
                                          : std::max(room.left(), frame.left() - width() - 8));
                }
                // The inner max keeps the upper bound from falling below the lower one, which
                // std::clamp does not allow, when the window is taller than the screen; its top
                // edge then stays visible.
                at.setY(
                    std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
            }
            move(at);
        }
    }
    show();
    raise();
    activateWindow();
}

void CBuildWindow::closeEvent(QCloseEvent* event) {
    // Set before the deletion, which Qt defers, so that BuildWindowOf passes over this window in
    // the meantime.
    m_closing = true;
    if (QWidget* form = parentWidget()) form->activateWindow();
    QWidget::closeEvent(event);
}
