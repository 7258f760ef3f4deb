/*
 * Shows the response curve of one form in a window of its own, with a readout at the chart's
 * cursor and exports to PNG, SVG and CSV. The chart holds the curve: setResponse moves a new one
 * into it, and the readout and the exports read it back from there. Cursor moves return through
 * the listener set in the constructor. An export runs from its button through exportAs, which asks
 * for a path, to save, which builds the file in memory before WriteWhole puts it on disk. Errors
 * travel back as text, empty meaning success.
 */
#include "desk/responsewindow.h"

#include "desk/responsechart.h"
#include "response/curve_csv.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <string>

namespace {

struct FormatInfo {
    const char* button;   // with its mnemonic
    const char* caption;  // of the file dialog
    const char* filter;
    // Without the dot; it ends the suggested name and is also the dialog's default suffix, so it
    // has to agree with the filter.
    const char* suffix;
};

const FormatInfo& InfoOf(CResponseWindow::Format format) {
    static const FormatInfo png{"Export &PNG...", "Export the chart as a PNG picture",
                                "PNG pictures (*.png)", "png"};
    static const FormatInfo svg{"Export &SVG...", "Export the chart as an SVG drawing",
                                "SVG drawings (*.svg)", "svg"};
    static const FormatInfo csv{"Export &CSV...", "Export the points of the curve as CSV",
                                "CSV tables (*.csv)", "csv"};
    switch (format) {
    case CResponseWindow::Format::Png: return png;
    case CResponseWindow::Format::Svg: return svg;
    case CResponseWindow::Format::Csv: return csv;
    }
    // Reached only by a value that is none of the enumerators. With no default label above, a
    // compiler can warn when a new format lacks its case.
    return png;
}

// Writes all of `bytes` to `path` or nothing at all: the error, empty when
// it was written.
QString WriteWhole(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces the target in commit(), so an existing
    // file keeps its contents when anything fails before that.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // Copied before the cancel, so that the reason reported is that of the write.
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

// Where the file dialog starts: the folder of the last export of this run.
QString& LastFolder() {
    // Set to the home folder on the first call, then shared by every response window; exportAs
    // assigns through the returned reference.
    static QString folder = QDir::homePath();
    return folder;
}

}  // namespace

CResponseWindow::CResponseWindow(QWidget* form, const QString& formTitle, unsigned formNumber)
    : QWidget(form, Qt::Window), m_formNumber(formNumber) {
    // Closing deletes the window, so it must be created with new. The form, as its parent, also
    // deletes it if it goes first.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Response - ") + formTitle);
    setAccessibleName(QStringLiteral("Response curve"));
    setAccessibleDescription(QStringLiteral("The response curve of ") + formTitle);

    m_chart = new CResponseChart(this);
    m_readout = new QLabel(this);
    m_readout->setAccessibleName(QStringLiteral("Value at the cursor"));
    m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status = new QLabel(this);
    m_status->setAccessibleName(QStringLiteral("Export status"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setWordWrap(true);

    auto button = [this](const QString& text) {
        auto* push = new QPushButton(text, this);
        push->setAutoDefault(true);  // Enter presses the focused button
        return push;
    };
    m_exportPng = button(QString::fromUtf8(InfoOf(Format::Png).button));
    m_exportSvg = button(QString::fromUtf8(InfoOf(Format::Svg).button));
    m_exportCsv = button(QString::fromUtf8(InfoOf(Format::Csv).button));
    m_close = button(QStringLiteral("Close"));
    connect(m_exportPng, &QPushButton::clicked, this, [this] { exportAs(Format::Png); });
    connect(m_exportSvg, &QPushButton::clicked, this, [this] { exportAs(Format::Svg); });
    connect(m_exportCsv, &QPushButton::clicked, this, [this] { exportAs(Format::Csv); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_exportPng);
    buttons->addWidget(m_exportSvg);
    buttons->addWidget(m_exportCsv);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_readout);
    layout->addLayout(buttons);
    layout->addWidget(m_status);

    m_chart->setCursorListener([this] { updateReadout(); });
    updateReadout();
}

void CResponseWindow::setResponse(FrequencyResponse response) {
    // Read before the move below, which may leave `response` without its contents.
    const bool hasCurve = response.hasCurve;
    m_chart->setResponse(std::move(response));
    m_exportPng->setEnabled(hasCurve);
    m_exportSvg->setEnabled(hasCurve);
    m_exportCsv->setEnabled(hasCurve);
    // The last export message spoke of the previous curve.
    m_status->clear();
    updateReadout();
}

const FrequencyResponse& CResponseWindow::response() const { return m_chart->response(); }

QPushButton& CResponseWindow::exportButton(Format format) const {
    switch (format) {
    case Format::Png: return *m_exportPng;
    case Format::Svg: return *m_exportSvg;
    case Format::Csv: return *m_exportCsv;
    }
    return *m_exportPng;
}

void CResponseWindow::updateReadout() {
    const FrequencyResponse& curve = m_chart->response();
    // Tested first because cursorPoint() gives nothing both without a curve and without a cursor,
    // and only the second case calls for the hint.
    if (!curve.hasCurve) {
        m_readout->clear();  // the chart says why
    } else if (const std::optional<ResponsePoint> point = m_chart->cursorPoint()) {
        m_readout->setText(ReadoutText(*point));
    } else {
        m_readout->setText(
            QStringLiteral("Point at the curve, or use the arrow keys, to read its values."));
    }
}

void CResponseWindow::present() {
    // Only the first call chooses a place; later ones leave the window where the user has moved
    // it.
    if (!m_placed) {
        placeBesideForm();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    // The arrow keys then move the cursor at once, without a click on the chart.
    m_chart->setFocus(Qt::ActiveWindowFocusReason);
}

void CResponseWindow::placeBesideForm() {
    QWidget* form = parentWidget();
    const QSize wanted = sizeHint().expandedTo(minimumSizeHint());
    if (form == nullptr) {
        resize(wanted);
        return;
    }
    // The frame this window will get, judged by the form's.
    const QRect formFrame = form->frameGeometry();
    const QRect formClient = form->geometry();
    const QMargins frame(formClient.left() - formFrame.left(), formClient.top() - formFrame.top(),
                         formFrame.right() - formClient.right(),
                         formFrame.bottom() - formClient.bottom());
    const QRect area = form->screen()->availableGeometry();
    // The minimum size is applied last and wins, so on a very small screen the window can be
    // larger than the work area.
    const QSize client =
        wanted.boundedTo(area.size().shrunkBy(frame)).expandedTo(minimumSizeHint());
    const QSize frameSize = client.grownBy(frame);
    // Beside the form, right or left, top edges level; else over it, moved
    // down and right by a little; always on the work area.
    const int gap = fontMetrics().height() / 2;
    // right() is the last pixel inside, hence the 1. With a form frame from x = 100 to 499, a gap
    // of 8 and a frame 756 wide, this one spans 508 to 1263. If the work area ends at 1023, the
    // left side is tried, from -664 to 91; that fails too, so the window goes over the form at x =
    // 132.
    QRect placed(QPoint(formFrame.right() + 1 + gap, formFrame.top()), frameSize);
    if (placed.right() > area.right()) {
        placed.moveRight(formFrame.left() - 1 - gap);
        if (placed.left() < area.left()) {
            placed.moveTopLeft(formFrame.topLeft() + QPoint(4 * gap, 4 * gap));
        }
    }
    // Left and top are corrected last, so a window too large for the work area still shows its top
    // left corner.
    if (placed.right() > area.right()) placed.moveRight(area.right());
    if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
    if (placed.left() < area.left()) placed.moveLeft(area.left());
    if (placed.top() < area.top()) placed.moveTop(area.top());
    // setGeometry takes the area inside the frame, while `placed` includes the frame.
    setGeometry(placed.marginsRemoved(frame));
}

QString CResponseWindow::save(Format format, const QString& path) const {
    const FrequencyResponse& curve = m_chart->response();
    if (!curve.hasCurve) return QStringLiteral("there is no curve");
    QByteArray bytes;
    if (format == Format::Csv) {
        bytes = QByteArray::fromStdString(ResponseCsv(curve));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        bool drawn = false;
        if (format == Format::Png) {
            // Uses the chart's present size and font, so the picture follows the window. At 720 by
            // 460 and a ratio of 2 it has 1440 by 920 pixels.
            drawn = ResponseChartImage(curve, m_chart->font(), m_chart->size(),
                                       m_chart->devicePixelRatioF())
                        .save(&buffer, "PNG");
        } else {
            drawn = WriteResponseChartSvg(curve, m_chart->font(), m_chart->size(), windowTitle(),
                                          &buffer);
        }
        if (!drawn) return QStringLiteral("the chart could not be drawn");
    }
    // The target is touched only once the bytes are complete; a failed drawing has returned above.
    return WriteWhole(path, bytes);
}

void CResponseWindow::exportAs(Format format) {
    const FormatInfo& info = InfoOf(format);
    const QString name =
        QStringLiteral("response-%1.%2").arg(m_formNumber).arg(QLatin1String(info.suffix));
    QFileDialog dialog(this, QString::fromUtf8(info.caption), QDir(LastFolder()).filePath(name),
                       QString::fromUtf8(info.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QLatin1String(info.suffix));
    // Cancelling leaves the status line and the remembered folder as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    // Remembered before saving, so the next dialog starts here even if the write fails.
    LastFolder() = QFileInfo(path).absolutePath();
    const QString error = save(format, path);
    const QString shown = QDir::toNativeSeparators(path);
    m_status->setText(error.isEmpty() ? QStringLiteral("Saved ") + shown
                                      : QStringLiteral("Not saved: cannot write ") + shown +
                                            QStringLiteral(": ") + error);
}

void CResponseWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Deletion on close is deferred, so the object remains a child of the form for a while. The
    // flag lets ResponseWindowOf pass over it, and a new command then opens a fresh window.
    m_closing = true;
    // The form is where the user was before.
    if (QWidget* form = parentWidget(); form != nullptr && form->isVisible()) {
        form->activateWindow();
    }
}
