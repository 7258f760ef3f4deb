/*
 * Runs the window that shows a form's response curve, takes the options for it and exports it as
 * PNG, SVG or CSV. Texts of a calculation arrive in setCalculation, and refresh turns them, with
 * the option fields, into curves: directly where the options leave the nominal curve as it is,
 * else on a thread whose result is queued back to the window's thread. showCurves then hands curve
 * and overlay to the chart and sets the status texts and export buttons. m_generation ties a
 * result to the request it was made for, and m_computing keeps save from writing a chart that is
 * out of date. A curve given whole through setResponse drops the texts, after which the options
 * have nothing to act on.
 */
#include "desk/responsewindow.h"

#include "desk/responsechart.h"
#include "numbers/numbers.h"
#include "response/curve_csv.h"
#include "values/engineering.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

// The entries stand in the order of kAllESeries, with nothing before them, so that an entry's
// index is also the index of its series. IndexOf and SeriesOf rely on that; sorting the box or
// adding an entry such as "none" would shift both.
QComboBox* SeriesBox(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    for (ESeries series : kAllESeries) {
        const std::string_view text = ESeriesName(series);
        box->addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    box->setAccessibleName(name);
    return box;
}

int IndexOf(ESeries series) {
    for (std::size_t i = 0; i < kAllESeries.size(); ++i) {
        if (kAllESeries[i] == series) return static_cast<int>(i);
    }
    // A series that is not in the table selects the first entry instead of leaving the box without
    // a selection.
    return 0;
}

// The inverse of IndexOf. A box without a selection has the index -1, which the clamp turns into
// 0, so the table is not read before its start.
ESeries SeriesOf(const QComboBox& box) {
    return kAllESeries[static_cast<std::size_t>(std::clamp(box.currentIndex(), 0, 5))];
}

QLineEdit* OptionEdit(QWidget* parent, const QString& name, const QString& placeholder,
                      int characters) {
    auto* edit = new QLineEdit(parent);
    edit->setAccessibleName(name);
    edit->setPlaceholderText(placeholder);
    // The width is that of `characters` zeros plus one line height, which leaves room for the
    // frame and the cursor. With zeros 8 pixels wide and a line height of 16, a field for 4
    // characters is 4 * 8 + 16 = 48 pixels wide.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters +
                        edit->fontMetrics().height());
    return edit;
}

// A number as an option's field holds it: blanks around it, and a
// trailing % where `percent`; nothing for another text.
std::optional<double> NumberIn(QString text, bool percent) {
    text = text.trimmed();
    // Trimmed a second time because a blank may stand before the sign: " 5 % " becomes "5 %", then
    // "5 ", then "5". Without `percent` the sign stays in the text and the conversion fails.
    if (percent && text.endsWith(QLatin1Char('%'))) text = text.chopped(1).trimmed();
    bool ok = false;
    // Read in the C locale, so the decimal sign is a point whatever the user's system uses. The
    // conversion also takes words such as "inf" and "nan" as numbers, which is why the value must
    // be finite as well.
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

constexpr Unit kOhms{"Ω", 0};

QString OhmsText(double value) { return QString::fromStdString(EngineeringText(value, kOhms)); }

// The computations running on threads of their own. The program waits for
// them as it ends, before the tables they read are gone.
std::atomic<int> g_computations{0};

// Runs as an exit handler. The threads are detached, so there is nothing left to join, and the
// count is polled every 5 ms until the last one has ended.
void WaitForComputations() {
    while (g_computations.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void StartComputation() {
    // The static's initializer registers the handler once, at the first computation. Exit handlers
    // and the destructors of static objects run in reverse order, so statics that were complete by
    // then are destroyed after the wait.
    static const bool waits = [] { return std::atexit(WaitForComputations) == 0; }();
    (void)waits;
    // Counted on the thread that starts the computation, before the new thread exists. Counted
    // inside the new thread, a program ending in between would see 0 and not wait for it.
    ++g_computations;
}

// Must be called once for each StartComputation; a path that leaves it out would make the program
// wait forever as it ends.
void EndComputation() { --g_computations; }

QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

struct FormatInfo {
    const char* button;   // with its mnemonic
    const char* caption;  // of the file dialog
    const char* filter;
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
    return png;
}

// Writes all of `bytes` to `path` or nothing at all: the error, empty when
// it was written.
QString WriteWhole(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and puts it in place of `path` on commit. Leaving early
    // without a commit keeps a file that was already there as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // A short write and the -1 of a failed one both differ from the size. The error text is taken
    // before cancelWriting, so that it tells of the write itself.
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

// Where the file dialog starts: the folder of the last export of this run.
QString& LastFolder() {
    // One folder for the whole program, shared by the response windows of different forms. It
    // starts at the home folder and is not stored when the program ends.
    static QString folder = QDir::homePath();
    return folder;
}

}  // namespace

// The form is the parent and Qt::Window makes this a top-level window nonetheless: it has a frame
// of its own, but is destroyed with the form.
CResponseWindow::CResponseWindow(QWidget* form, const QString& formTitle, unsigned formNumber)
    : QWidget(form, Qt::Window), m_formNumber(formNumber) {
    // Closing destroys the window, not merely hides it, so what should outlast it must be kept
    // elsewhere. The options are passed out through optionsTexts and the options listener for that
    // reason.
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
    // createOptions also creates m_optionsStatus and the option widgets, so it has to come before
    // the next line adds that label and before the tab order below names them.
    layout->addLayout(createOptions());
    layout->addWidget(m_optionsStatus);
    layout->addLayout(buttons);
    layout->addWidget(m_status);

    // The chart, its options top to bottom, then the buttons.
    QWidget* order[] = {m_chart,
                        m_built,
                        m_inductorSeries,
                        m_capacitorSeries,
                        m_resistorSeries,
                        m_resistorTolerance,
                        m_inductorTolerance,
                        m_capacitorTolerance,
                        m_monteCarlo,
                        m_inductorQ,
                        m_lossTangent,
                        m_source,
                        m_load,
                        m_useOutputResistance,
                        m_exportPng,
                        m_exportSvg,
                        m_exportCsv,
                        m_close};
    // setTabOrder links two widgets at a time, so the array is chained pair by pair: 18 widgets
    // take 17 calls. A new option has to be put into the array at its place, or the Tab key will
    // reach it out of turn.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // Set after m_readout exists, since the listener writes to that label. The call after it fills
    // in the text for a chart that has no curve yet.
    m_chart->setCursorListener([this] { updateReadout(); });
    updateReadout();
}

QLayout* CResponseWindow::createOptions() {
    const bool computesParts = ComputesParts(m_formNumber);
    m_built = new QCheckBox(QStringLiteral("&Built with standard parts:"), this);
    // Where the form computes no part, the box stays disabled, and both options and
    // setOptionsTexts check for that, so a stored "built" has no effect on such a form.
    m_built->setEnabled(computesParts);
    m_built->setToolTip(
        computesParts
            ? QStringLiteral("Every part the form computed becomes one of the two standard values "
                             "below it or the two above it, chosen together so that the built "
                             "circuit reaches the form's frequencies with the least largest error "
                             "(kalvex-calc(1), build).")
            : QStringLiteral("The form computes no part."));
    m_inductorSeries = SeriesBox(this, QStringLiteral("Series of the inductors"));
    m_capacitorSeries = SeriesBox(this, QStringLiteral("Series of the capacitors"));
    m_resistorSeries = SeriesBox(this, QStringLiteral("Series of the resistors"));
    // The boxes start at the defaults of PartSeries itself, so that the window agrees with code
    // that leaves the series unset.
    const PartSeries defaults;
    m_inductorSeries->setCurrentIndex(IndexOf(defaults.inductor));
    m_capacitorSeries->setCurrentIndex(IndexOf(defaults.capacitor));
    m_resistorSeries->setCurrentIndex(IndexOf(defaults.resistor));
    m_resistorTolerance =
        OptionEdit(this, QStringLiteral("Tolerance of the resistors (%)"), QStringLiteral("0"), 4);
    m_inductorTolerance =
        OptionEdit(this, QStringLiteral("Tolerance of the inductors (%)"), QStringLiteral("0"), 4);
    m_capacitorTolerance =
        OptionEdit(this, QStringLiteral("Tolerance of the capacitors (%)"), QStringLiteral("0"), 4);
    m_monteCarlo =
        OptionEdit(this, QStringLiteral("Monte Carlo circuits"), QStringLiteral("none"), 7);
    m_inductorQ =
        OptionEdit(this, QStringLiteral("Q of the inductors"), QStringLiteral("ideal"), 5);
    m_lossTangent =
        OptionEdit(this, QStringLiteral("tan δ of the capacitors"), QStringLiteral("ideal"), 5);
    m_source =
        OptionEdit(this, QStringLiteral("Source resistance (Ω)"), QStringLiteral("form's"), 6);
    m_load = OptionEdit(this, QStringLiteral("Load resistance (Ω)"), QStringLiteral("form's"), 6);
    m_useOutputResistance = new QPushButton(QStringLiteral("Terminate in &R"), this);
    m_useOutputResistance->setAutoDefault(true);
    m_useOutputResistance->setToolTip(
        QStringLiteral("The form's circuit is terminated in the Z it computed; this sets the "
                       "source and the load to the Resistance at output the form was given."));
    // The same two form numbers are tested in showCurves, which enables the button and words the
    // terminations. A further form of this sort has to be added in both places.
    m_useOutputResistance->setVisible(m_formNumber == 167 || m_formNumber == 178);
    m_optionsStatus = new QLabel(this);
    m_optionsStatus->setAccessibleName(QStringLiteral("Options"));
    m_optionsStatus->setWordWrap(true);
    m_optionsStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto label = [this](const QString& text, QWidget* buddy) {
        auto* shown = new QLabel(text, this);
        shown->setBuddy(buddy);
        return shown;
    };
    // A row of options, left to right, and room after them.
    auto row = [](std::initializer_list<QWidget*> widgets, int gapAfter) {
        auto* line = new QHBoxLayout;
        // `i` counts labels and fields alike, from 1, so a gapAfter of 0 matches nothing and gives
        // no gap. In the tolerance row, three labels and three fields make 6, which puts the gap
        // before the Monte Carlo label; in the row of terminations, 4 puts it before the button.
        int i = 0;
        for (QWidget* widget : widgets) {
            line->addWidget(widget);
            // A wider gap between groups: after the gap-th widget.
            if (++i == gapAfter) line->addSpacing(widget->fontMetrics().height());
        }
        line->addStretch(1);
        return line;
    };
    auto* rows = new QVBoxLayout;
    rows->addLayout(row({m_built, label(QStringLiteral("L"), m_inductorSeries), m_inductorSeries,
                         label(QStringLiteral("C"), m_capacitorSeries), m_capacitorSeries,
                         label(QStringLiteral("R"), m_resistorSeries), m_resistorSeries},
                        0));
    rows->addLayout(
        row({label(QStringLiteral("&Tolerance (%):  R"), m_resistorTolerance), m_resistorTolerance,
             label(QStringLiteral("L"), m_inductorTolerance), m_inductorTolerance,
             label(QStringLiteral("C"), m_capacitorTolerance), m_capacitorTolerance,
             label(QStringLiteral("Monte Carlo &N"), m_monteCarlo), m_monteCarlo},
            6));
    rows->addLayout(row({label(QStringLiteral("Losses:  &Q of L"), m_inductorQ), m_inductorQ,
                         label(QStringLiteral("t&an δ of C"), m_lossTangent), m_lossTangent},
                        0));
    rows->addLayout(row({label(QStringLiteral("Terminations:  So&urce (Ω)"), m_source), m_source,
                         label(QStringLiteral("Loa&d (Ω)"), m_load), m_load, m_useOutputResistance},
                        4));
    auto* grid = rows;

    auto changed = [this] { optionChanged(); };
    connect(m_built, &QCheckBox::toggled, this, changed);
    for (QComboBox* box : {m_inductorSeries, m_capacitorSeries, m_resistorSeries}) {
        // Matches the check box, which starts unchecked. The handler of toggled below keeps the
        // boxes in step from then on; setOptionsTexts blocks that signal and has to do it itself.
        box->setEnabled(false);
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    }
    connect(m_built, &QCheckBox::toggled, this, [this](bool on) {
        for (QComboBox* box : {m_inductorSeries, m_capacitorSeries, m_resistorSeries})
            box->setEnabled(on);
    });
    for (QLineEdit* edit : {m_resistorTolerance, m_inductorTolerance, m_capacitorTolerance,
                            m_monteCarlo, m_inductorQ, m_lossTangent, m_source, m_load}) {
        // Taken once it is complete: on Enter, or as the focus leaves it.
        connect(edit, &QLineEdit::editingFinished, this, changed);
    }
    connect(m_useOutputResistance, &QPushButton::clicked, this, [this] { useOutputResistance(); });
    return grid;
}

// The return after the switch serves a value outside the enumeration, so that the function returns
// a valid reference in that case too.
QComboBox& CResponseWindow::seriesBox(ElementKind kind) const {
    switch (kind) {
    case ElementKind::Inductor: return *m_inductorSeries;
    case ElementKind::Capacitor: return *m_capacitorSeries;
    case ElementKind::Resistor: return *m_resistorSeries;
    }
    return *m_resistorSeries;
}

QLineEdit& CResponseWindow::toleranceEdit(ElementKind kind) const {
    switch (kind) {
    case ElementKind::Inductor: return *m_inductorTolerance;
    case ElementKind::Capacitor: return *m_capacitorTolerance;
    case ElementKind::Resistor: return *m_resistorTolerance;
    }
    return *m_resistorTolerance;
}

// The fields are taken as typed, without a check, so that a text that is not valid comes back just
// as the user left it. Checking is the task of options.
ResponseOptionsTexts CResponseWindow::optionsTexts() const {
    ResponseOptionsTexts texts;
    texts.built = m_built->isChecked();
    texts.series = {SeriesOf(*m_inductorSeries), SeriesOf(*m_capacitorSeries),
                    SeriesOf(*m_resistorSeries)};
    texts.resistorTolerance = m_resistorTolerance->text();
    texts.inductorTolerance = m_inductorTolerance->text();
    texts.capacitorTolerance = m_capacitorTolerance->text();
    texts.monteCarlo = m_monteCarlo->text();
    texts.inductorQ = m_inductorQ->text();
    texts.capacitorLossTangent = m_lossTangent->text();
    texts.source = m_source->text();
    texts.load = m_load->text();
    return texts;
}

void CResponseWindow::setOptionsTexts(const ResponseOptionsTexts& texts) {
    // The signals of the box and of the series boxes are held back while the fields are filled.
    // Otherwise each change would start a refresh with a mixture of old and new options, and the
    // options listener would be given that mixture.
    const QSignalBlocker blockBuilt(m_built);
    m_built->setChecked(texts.built && m_built->isEnabled());
    for (QComboBox* box : {m_inductorSeries, m_capacitorSeries, m_resistorSeries}) {
        const QSignalBlocker block(box);
        box->setEnabled(m_built->isChecked());
    }
    {
        const QSignalBlocker a(m_inductorSeries), b(m_capacitorSeries), c(m_resistorSeries);
        m_inductorSeries->setCurrentIndex(IndexOf(texts.series.inductor));
        m_capacitorSeries->setCurrentIndex(IndexOf(texts.series.capacitor));
        m_resistorSeries->setCurrentIndex(IndexOf(texts.series.resistor));
    }
    // setText does not emit editingFinished, so the line edits need no blocker. One refresh at the
    // end covers the whole set, and it does nothing as long as no calculation was given.
    m_resistorTolerance->setText(texts.resistorTolerance);
    m_inductorTolerance->setText(texts.inductorTolerance);
    m_capacitorTolerance->setText(texts.capacitorTolerance);
    m_monteCarlo->setText(texts.monteCarlo);
    m_inductorQ->setText(texts.inductorQ);
    m_lossTangent->setText(texts.capacitorLossTangent);
    m_source->setText(texts.source);
    m_load->setText(texts.load);
    refresh();
}

// Reads the fields in a fixed order and stops at the first that is not valid, whose message goes
// to `problem` when that is given. An empty result means invalid input, not the absence of
// options: blank fields give a valid set that changes nothing.
std::optional<RealResponseOptions> CResponseWindow::options(QString* problem) const {
    auto fail = [problem](const QString& text) -> std::optional<RealResponseOptions> {
        if (problem != nullptr) *problem = text;
        return std::nullopt;
    };
    RealResponseOptions options;
    options.built = m_built->isChecked() && m_built->isEnabled();
    options.series = {SeriesOf(*m_inductorSeries), SeriesOf(*m_capacitorSeries),
                      SeriesOf(*m_resistorSeries)};
    Tolerances tolerances;
    // Records whether at least one tolerance was typed in. Without one, options.tolerances stays
    // unset, which is how refresh and showCurves tell that there is no band to compute.
    bool toleranced = false;
    const std::pair<QLineEdit*, double*> tolerance[] = {
        {m_resistorTolerance, &tolerances.resistor},
        {m_inductorTolerance, &tolerances.inductor},
        {m_capacitorTolerance, &tolerances.capacitor}};
    for (const auto& [edit, value] : tolerance) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty()) continue;
        const std::optional<double> percent = NumberIn(text, true);
        // At 100 % a corner would have a part of 0.
        if (!percent || !(*percent > 0) || !(*percent < 100)) {
            return fail(edit->accessibleName() +
                        QStringLiteral(": a per cent above 0 and below 100, not ") + Quoted(text));
        }
        *value = *percent / 100;
        // The field holds per cent and the options a fraction: "5" or "5 %" is stored as 0.05. "0"
        // is refused, as a part without a tolerance is given by a blank field.
        toleranced = true;
    }
    if (toleranced) options.tolerances = tolerances;
    if (const QString text = m_monteCarlo->text().trimmed(); !text.isEmpty()) {
        bool ok = false;
        const int count = QLocale::c().toInt(text, &ok);
        if (!ok || count < 1 || count > kMaxMonteCarlo) {
            return fail(QStringLiteral("Monte Carlo circuits: a whole number from 1 to %1, not ")
                            .arg(kMaxMonteCarlo) +
                        Quoted(text));
        }
        // The circuits are drawn within the tolerances, so a count alone is an error and is
        // reported, not silently ignored.
        if (!toleranced) {
            return fail(QStringLiteral("Monte Carlo circuits need a tolerance"));
        }
        options.monteCarlo = count;
    }
    // One row for each field whose number goes straight into options.real. `zero` sets the lower
    // limit and picks the message to match: "0" is accepted for the source and refused for the
    // load. A blank field leaves its value unset, which stands for the ideal part or the form's
    // own termination.
    struct Positive {
        QLineEdit* edit;
        bool zero;  // 0 allowed
        std::optional<double>* value;
    };
    const Positive positives[] = {{m_inductorQ, false, &options.real.inductorQ},
                                  {m_lossTangent, true, &options.real.capacitorLossTangent},
                                  {m_source, true, &options.real.source},
                                  {m_load, false, &options.real.load}};
    for (const Positive& positive : positives) {
        const QString text = positive.edit->text().trimmed();
        if (text.isEmpty()) continue;
        const std::optional<double> value = NumberIn(text, false);
        if (!value || (positive.zero ? *value < 0 : !(*value > 0))) {
            return fail(positive.edit->accessibleName() +
                        (positive.zero ? QStringLiteral(": a number of 0 or above, not ")
                                       : QStringLiteral(": a number above 0, not ")) +
                        Quoted(text));
        }
        *positive.value = *value;
    }
    return options;
}

// The refresh comes first and may only have started a thread when it returns, so the listener can
// count on the new texts of the fields, not on the new curve.
void CResponseWindow::optionChanged() {
    refresh();
    if (m_optionsListener) m_optionsListener();
}

// Sets both fields and then calls optionChanged once, since setText does not trigger the fields'
// own handler. The curve is thus computed for both values together, not first for a new source
// with the old load.
void CResponseWindow::useOutputResistance() {
    if (!m_texts) return;
    const std::optional<double> resistance = GivenOutputResistance(m_formNumber, *m_texts);
    if (!resistance) return;
    const QString text = QString::fromStdString(ExactNumber(*resistance));
    m_source->setText(text);
    m_load->setText(text);
    optionChanged();
}

void CResponseWindow::setCalculation(std::vector<std::pair<int, CString>> texts) {
    m_texts = std::move(texts);
    refresh();
}

namespace {

// The legend's name of the chart's curve: what makes it differ from the
// ideal one.
QString CurveName(const RealResponseOptions& options, const FilterCircuit& circuit) {
    // Each part of the name stands for one change to the circuit. With E12 inductors, E24
    // capacitors and a Q of 100 it reads "Built (L E12, C E24), Q 100".
    QStringList parts;
    if (options.built) {
        // Indexed by the value of ElementKind, which must stay within 0 to 2. A kind that does not
        // occur in the circuit's arms is left out of the name, whatever its series box shows.
        bool has[3] = {false, false, false};
        for (const CircuitArm& arm : circuit.arms) {
            for (const CircuitElement& element : arm.elements)
                has[static_cast<int>(element.kind)] = true;
        }
        QStringList series;
        const std::pair<ElementKind, const char*> kinds[] = {{ElementKind::Inductor, "L"},
                                                             {ElementKind::Capacitor, "C"},
                                                             {ElementKind::Resistor, "R"}};
        for (const auto& [kind, letter] : kinds) {
            if (!has[static_cast<int>(kind)]) continue;
            const std::string_view name = ESeriesName(options.series.Of(kind));
            series += QString::fromLatin1(letter) + QLatin1Char(' ') +
                      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        }
        parts += QStringLiteral("Built (") + series.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (options.real.inductorQ) {
        parts +=
            QStringLiteral("Q ") + QString::fromStdString(ExactNumber(*options.real.inductorQ));
    }
    if (options.real.capacitorLossTangent) {
        parts += QStringLiteral("tan δ ") +
                 QString::fromStdString(ExactNumber(*options.real.capacitorLossTangent));
    }
    // Terminations are named only when nothing else is: a source resistance alone gives
    // "Terminated", together with a Q of 100 the name is just "Q 100".
    if (parts.isEmpty())
        return options.real.source || options.real.load ? QStringLiteral("Terminated")
                                                        : QStringLiteral("Nominal");
    return parts.join(QStringLiteral(", "));
}

}  // namespace

void CResponseWindow::refresh() {
    if (!m_texts) return;  // a curve given whole: nothing to change
    ++m_generation;        // a computation still running is of no more use
    // The form's own curve is computed here on every refresh. It decides whether there is a curve
    // at all, gives the frequency range for the thread, and becomes the ideal curve of the
    // overlay.
    m_ideal = FormResponse(m_formNumber, *m_texts);
    QString problem;
    const std::optional<RealResponseOptions> chosen = options(&problem);
    // Options that alter the circuit or add tolerances need the slow path. Without a valid set of
    // options, or where the form has no curve, the code goes on to the plain curve below.
    // showCurves repeats the test on the options, so the two must be changed together.
    if (chosen && m_ideal.hasCurve && (chosen->ChangesCircuit() || chosen->tolerances)) {
        // Standard parts and a Monte Carlo sample take seconds: computed
        // away from the window, which stays as it was until they are done.
        m_computing = true;
        // The chart keeps the previous curve meanwhile. Its export is switched off, because a file
        // written now would not match the options shown; showCurves switches it on again.
        m_optionsStatus->setText(QStringLiteral("Computing the curve with these options..."));
        for (Format format : {Format::Png, Format::Svg, Format::Csv})
            exportButton(format).setEnabled(false);
        // The pointer is cleared when the window is destroyed, so a result that comes after the
        // window has gone is dropped.
        const QPointer<CResponseWindow> window(this);
        const std::uint64_t generation = m_generation;
        StartComputation();
        // What the computation needs is captured by value, so the thread reads no member of the
        // window, which may change or be destroyed in the meantime.
        std::thread([window, generation, form = m_formNumber, texts = *m_texts, options = *chosen,
                     range = m_ideal.range] {
            // Held by a shared pointer so that the queued function can be copied without copying
            // the curves and the band.
            auto real =
                std::make_shared<RealResponse>(ComputeRealResponse(form, texts, options, range));
            // Back on the window's thread, where the window is known to live.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [window, generation, options, real] {
                    // Tested on the window's thread, where the window cannot go between the test
                    // and the call. If one change makes the generation 5 and the next makes it 6,
                    // the result of the first finds 5 against 6 and is dropped, even when it
                    // arrives last.
                    if (window && window->m_generation == generation)
                        window->showCurves(options, std::move(*real));
                },
                Qt::QueuedConnection);
            // Follows the queuing of the result, so that the program's end also waits for that
            // step.
            EndComputation();
        }).detach();
        return;
    }
    // No thread is needed here: the form's own curve is wrapped as a result, so that showCurves
    // handles this case too. With invalid options the curve is still shown, and the status says
    // which field was refused.
    RealResponse ideal;
    ideal.response = m_ideal;
    if (!chosen) {
        showCurves(std::nullopt, std::move(ideal), QStringLiteral("Not drawn: ") + problem);
    } else {
        showCurves(*chosen, std::move(ideal));
    }
}

// The last step of each refresh, on the window's thread. `chosen` is empty when the options were
// invalid; `status` then carries the reason, while in the other cases the text is made here.
void CResponseWindow::showCurves(const std::optional<RealResponseOptions>& chosen,
                                 RealResponse real, QString status) {
    m_computing = false;
    // Starts from the form's own curve and replaces it only when the changed circuit has one. If
    // that circuit has no curve, the form's stays in the chart without an overlay, and the status
    // gives the reason.
    FrequencyResponse shown = m_ideal;
    ResponseOverlay overlay;
    const bool changed = chosen && (chosen->ChangesCircuit() || chosen->tolerances);
    if (changed && !real.response.hasCurve) {
        status = QStringLiteral("Not drawn: the form's circuit ") +
                 QString::fromStdString(real.response.noCurveReason);
    } else if (changed) {
        // With tolerances alone the curve is the nominal one, so a second, ideal curve would lie
        // exactly on it. It is left out and the legend says "Nominal".
        if (chosen->ChangesCircuit()) {
            overlay.ideal = m_ideal;
            overlay.curveName = CurveName(*chosen, m_ideal.circuit);
        } else {
            overlay.curveName = QStringLiteral("Nominal");
        }
        overlay.band = std::move(real.band);
        overlay.markSpreads = std::move(real.markSpreads);
        shown = std::move(real.response);
        if (chosen->tolerances) {
            // Taken after `shown` was replaced, so the corners are those of the circuit in the
            // chart, with its standard parts, not those of the form's ideal one. The circuits are
            // made again here just to be counted.
            const std::size_t corners = CornerCircuits(shown.circuit, *chosen->tolerances).size();
            status = QStringLiteral(
                         "The band spans the lowest to the highest level of the %1 "
                         "corners of the tolerances")
                         .arg(corners);
            if (chosen->monteCarlo > 0) {
                status += QStringLiteral(" and of %1 circuits drawn within them (seed %2)")
                              .arg(chosen->monteCarlo)
                              .arg(chosen->seed);
            }
            status += QStringLiteral(
                "; the marks' labels give their spread. The corners alone "
                "do not bound a resonant circuit.");
        }
    }
    // These forms can be terminated in another resistance than the one they were given, so the
    // status names the source and load in force next to that R. A termination that is not set
    // counts as the circuit's port impedance. This sentence goes before the text about the band.
    if (m_texts && (m_formNumber == 167 || m_formNumber == 178)) {
        const std::optional<double> resistance = GivenOutputResistance(m_formNumber, *m_texts);
        if (resistance && shown.hasCurve) {
            const FilterCircuit& circuit = shown.circuit;
            const QString terminations =
                QStringLiteral("Terminated in a source of ") +
                OhmsText(circuit.sourceResistance.value_or(circuit.portImpedance)) +
                QStringLiteral(" and a load of ") +
                OhmsText(circuit.loadResistance.value_or(circuit.portImpedance)) +
                QStringLiteral("; the form was given R = ") + OhmsText(*resistance) +
                QStringLiteral(".");
            status = status.isEmpty() ? terminations : terminations + QLatin1Char(' ') + status;
        }
        // Without an R among the calculated texts the button would do nothing, as
        // useOutputResistance returns early, so it is disabled.
        m_useOutputResistance->setEnabled(resistance.has_value());
    }
    m_optionsStatus->setText(status);
    // Read before `shown` is moved into the chart, after which its contents can no longer be
    // relied on.
    const bool hasCurve = shown.hasCurve;
    m_chart->setResponse(std::move(shown), std::move(overlay));
    m_exportPng->setEnabled(hasCurve);
    m_exportSvg->setEnabled(hasCurve);
    m_exportCsv->setEnabled(hasCurve);
    // A "Saved" message belongs to the curve that was exported, so it goes as soon as another is
    // shown.
    m_status->clear();
    updateReadout();
}

// Shows a curve as it is, without a calculation behind it. Dropping the texts makes later
// refreshes return at once, and the new generation discards a computation still under way, which
// would otherwise replace this curve when it ends.
void CResponseWindow::setResponse(FrequencyResponse response) {
    m_texts.reset();
    ++m_generation;
    m_computing = false;
    m_ideal = response;
    const bool hasCurve = response.hasCurve;
    m_chart->setResponse(std::move(response));
    m_exportPng->setEnabled(hasCurve);
    m_exportSvg->setEnabled(hasCurve);
    m_exportCsv->setEnabled(hasCurve);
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
    if (!curve.hasCurve) {
        m_readout->clear();  // the chart says why
    } else if (const std::optional<ResponsePoint> point = m_chart->cursorPoint()) {
        m_readout->setText(ReadoutText(*point));
    } else {
        m_readout->setText(
            QStringLiteral("Point at the curve, or use the arrow keys, to read its values."));
    }
}

// The window is placed the first time only. Calling it up again brings it to the front where the
// user has left it, and the chart gets the focus so that the arrow keys move the cursor straight
// away.
void CResponseWindow::present() {
    if (!m_placed) {
        placeBesideForm();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    m_chart->setFocus(Qt::ActiveWindowFocusReason);
}

void CResponseWindow::placeBesideForm() {
    QWidget* form = parentWidget();
    // The preferred size, but not below the minimum. Without a parent there is no form to stand
    // beside, so the size is set and the position is left to the system.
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
    // Limited to the work area less the frame, then raised to the minimum size again. On a very
    // small screen the minimum wins and the window may be larger than the work area.
    const QSize client =
        wanted.boundedTo(area.size().shrunkBy(frame)).expandedTo(minimumSizeHint());
    const QSize frameSize = client.grownBy(frame);
    // Beside the form, right or left, top edges level; else over it, moved
    // down and right by a little; always on the work area.
    const int gap = fontMetrics().height() / 2;
    // QRect::right() is the last pixel inside, hence the + 1 here and the - 1 below. With a gap of
    // 8 and the form's frame ending at pixel 799, the window starts at 808 and pixels 800 to 807
    // stay free.
    QRect placed(QPoint(formFrame.right() + 1 + gap, formFrame.top()), frameSize);
    if (placed.right() > area.right()) {
        placed.moveRight(formFrame.left() - 1 - gap);
        if (placed.left() < area.left()) {
            // Neither side has room, so the window covers the form but leaves its top left corner
            // in view: with a gap of 8 it is moved by 32 pixels each way.
            placed.moveTopLeft(formFrame.topLeft() + QPoint(4 * gap, 4 * gap));
        }
    }
    // Right and bottom are corrected first, left and top last, so a window too large for the work
    // area keeps its title bar and left edge visible and runs over at the other side.
    if (placed.right() > area.right()) placed.moveRight(area.right());
    if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
    if (placed.left() < area.left()) placed.moveLeft(area.left());
    if (placed.top() < area.top()) placed.moveTop(area.top());
    // setGeometry takes the area inside the frame, while `placed` was reckoned with the frame, so
    // the margins come off again.
    setGeometry(placed.marginsRemoved(frame));
}

// Returns the reason why nothing was saved, or an empty text on success. The file is made in
// memory first, so a chart that cannot be drawn does not touch the file at `path`.
QString CResponseWindow::save(Format format, const QString& path) const {
    const FrequencyResponse& curve = m_chart->response();
    if (!curve.hasCurve) return QStringLiteral("there is no curve");
    // Needed besides the disabled buttons, because save can also be called without them.
    if (m_computing) return QStringLiteral("the curve is still being computed");
    QByteArray bytes;
    const ResponseOverlay& overlay = m_chart->overlay();
    if (format == Format::Csv) {
        // As kalvex-calc response writes it with the same options.
        bytes = QByteArray::fromStdString(overlay.band.cornerMin.empty()
                                              ? ResponseCsv(curve)
                                              : ToleranceCurveCsv(curve, overlay.band));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        bool drawn = false;
        // The picture has the chart's present size and the resolution of its screen: a chart of
        // 720 by 420 at a ratio of 2 gives 1440 by 840 pixels.
        if (format == Format::Png) {
            drawn = ResponseChartImage(curve, m_chart->font(), m_chart->size(),
                                       m_chart->devicePixelRatioF(), &overlay)
                        .save(&buffer, "PNG");
        } else {
            drawn = WriteResponseChartSvg(curve, m_chart->font(), m_chart->size(), windowTitle(),
                                          &buffer, &overlay);
        }
        if (!drawn) return QStringLiteral("the chart could not be drawn");
    }
    return WriteWhole(path, bytes);
}

void CResponseWindow::exportAs(Format format) {
    const FormatInfo& info = InfoOf(format);
    // The suggested name carries the form's number, such as "response-167.png", so exports of
    // different forms do not propose the same file.
    const QString name =
        QStringLiteral("response-%1.%2").arg(m_formNumber).arg(QLatin1String(info.suffix));
    QFileDialog dialog(this, QString::fromUtf8(info.caption), QDir(LastFolder()).filePath(name),
                       QString::fromUtf8(info.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QLatin1String(info.suffix));
    // Cancelling leaves the folder, the status and the files as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    // Remembered before the save is tried, so after a failed one the dialog opens in the chosen
    // folder again.
    LastFolder() = QFileInfo(path).absolutePath();
    const QString error = save(format, path);
    const QString shown = QDir::toNativeSeparators(path);
    m_status->setText(error.isEmpty() ? QStringLiteral("Saved ") + shown
                                      : QStringLiteral("Not saved: cannot write ") + shown +
                                            QStringLiteral(": ") + error);
}

void CResponseWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // With WA_DeleteOnClose the window is deleted a little after this event. The flag lets
    // ResponseWindowOf pass over it until then, so that a new request opens a fresh window instead
    // of calling up one about to go.
    m_closing = true;
    // The form is where the user was before.
    if (QWidget* form = parentWidget(); form != nullptr && form->isVisible()) {
        form->activateWindow();
    }
}
