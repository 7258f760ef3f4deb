// Form 179 in its window, beside a bare Qt dialog with the same controls, in
// the same process on the offscreen platform:
//
//   BM_OpenForm          "GO TO SELECTION" in Kalvex's main window, with the
//                        leaf of form 179 selected, until the form and the
//                        main window are painted and nothing is left to do
//   BM_OpenBareDialog    the yardstick: a button of a plain Qt main window
//                        opens a plain QDialog modally, with form 179's
//                        controls as plain Qt widgets (QGroupBox, QLabel,
//                        QLineEdit, QPushButton, a QLabel with a pixmap of
//                        each picture, drawn once per process) at the same
//                        places, until it is painted
//   BM_Calculate         a click on "Calculate" in form 179, with new inputs
//                        typed before (not timed), until the last repaint
//   BM_CalculateBareDialog  the yardstick: its "Calculate" reads the three
//                        edits with std::from_chars, runs the same formula
//                        and writes the six results with QString::number(
//                        value, 'g', 15), until the last repaint
//
// "Until painted" is until the window has been painted and the event loop
// has nothing left to deliver: the time of the end of the last paint,
// expose or update request. On the offscreen platform (the default) Qt
// paints into memory when asked, so the figures hold the program's and
// Qt's work and no X server's; with QT_QPA_PLATFORM=xcb they include the
// round trips to the X server. Each timed opening is followed by closing
// the window and letting the owner repaint (not timed).
#include "forms/bands/lc_bands.h"
#include "platform/afxcmn.h"
#include "platform/qt/afxqt.h"
#include "shell/maindlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned kForm = 179;

// The application, with a look at every event it delivers: when the last
// paint ended, which windows were painted, how many events went out.
class BenchApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        QWidget* paintedWindow = nullptr;
        if (type == QEvent::Paint) {
            if (auto* widget = qobject_cast<QWidget*>(receiver)) paintedWindow = widget->window();
        }
        const bool result = QApplication::notify(receiver, event);
        ++m_delivered;
        if (type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::Expose) {
            m_lastPaint = Clock::now();
            if (paintedWindow != nullptr) m_paintedWindows.insert(paintedWindow);
        }
        return result;
    }

    // Forgets the paints so far.
    void startWatching() {
        m_lastPaint = Clock::time_point{};
        m_paintedWindows.clear();
    }
    Clock::time_point lastPaint() const { return m_lastPaint; }
    bool painted(const QWidget* window) const { return m_paintedWindows.count(window) != 0; }

    // Delivers events until `window` is painted (on a platform that paints
    // only when its server says so, that takes a round trip), for at most
    // a second.
    void waitUntilPainted(const QWidget* window) {
        const Clock::time_point until = Clock::now() + std::chrono::seconds(1);
        settle();
        while (!painted(window) && Clock::now() < until) {
            QEventLoop wait;
            QTimer::singleShot(1, &wait, &QEventLoop::quit);
            wait.exec();
            settle();
        }
    }

    // Delivers events until a whole pass delivers none.
    void settle() {
        for (;;) {
            const long long before = m_delivered;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (m_delivered == before) return;
        }
    }

private:
    long long m_delivered = 0;
    Clock::time_point m_lastPaint{};
    std::set<const QWidget*> m_paintedWindows;
};

BenchApplication& App() { return *static_cast<BenchApplication*>(qApp); }

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// Runs `action` once a modal window other than `owner` is up, from inside
// its modal loop.
void WhenModalOver(QWidget* owner, std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [owner, action = std::move(action)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == owner) {
            WhenModalOver(owner, std::move(action));
            return;
        }
        action(modal);
    });
}

// Rows of inputs for form 179 that never warn: a centre frequency, a lower
// border frequency below it, an impedance.
std::vector<std::vector<QString>> InputRows() {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::vector<QString>> rows(256);
    for (auto& row : rows) {
        const double fc = 1000 * std::pow(10.0, unit(random) * 4);
        char text[3][32];
        std::snprintf(text[0], sizeof text[0], "%.6g", fc);
        std::snprintf(text[1], sizeof text[1], "%.6g", fc * (0.1 + unit(random) * 0.85));
        std::snprintf(text[2], sizeof text[2], "%.4g", 10 + unit(random) * 590);
        row = {QString::fromLatin1(text[0]), QString::fromLatin1(text[1]),
               QString::fromLatin1(text[2])};
    }
    return rows;
}

// ---------------------------------------------------------------------------
// The yardstick: plain Qt widgets at the places of a template's controls.

// A picture as a pixmap of the control's size, drawn once per process.
QPixmap Picture(int imageId, QSize size) {
    static std::map<std::pair<int, std::pair<int, int>>, QPixmap> drawn;
    QPixmap& pixmap = drawn[{imageId, {size.width(), size.height()}}];
    if (pixmap.isNull()) {
        QSvgRenderer renderer(QStringLiteral(":/kalvex/pictures/%1.svg").arg(imageId));
        pixmap = QPixmap(size);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QSizeF picture = renderer.viewBoxF().size();
        picture.scale(QSizeF(size), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), picture);
        target.moveCenter(QRectF(QPointF(0, 0), QSizeF(size)).center());
        renderer.render(&painter, target);
    }
    return pixmap;
}

// Dialog units as a dialog of this font measures them (the layer's own
// figures, which a plain Qt program would compute the same way): a quarter
// of the average letter width across, an eighth of a line of text down.
struct BareUnits {
    explicit BareUnits(const QFont& font) {
        const int advance = QFontMetrics(font).horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        QTextLayout layout(QStringLiteral("Ag"), font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        width = (advance / 26 + 1) / 2;
        height = static_cast<int>(std::ceil(line.height()));
    }
    static int Scale(int value, int numerator, int denominator) {  // rounded half away from zero
        const long long product = static_cast<long long>(value) * numerator;
        const long long magnitude = (std::llabs(product) * 2 + denominator) / (denominator * 2);
        return static_cast<int>(product < 0 ? -magnitude : magnitude);
    }
    int x(int units) const { return Scale(units, width, 4); }
    int y(int units) const { return Scale(units, height, 8); }
    QRect rect(const DLGITEM& item) const { return {x(item.x), y(item.y), x(item.cx), y(item.cy)}; }

    int width;
    int height;
};

class BareDialog final : public QDialog {
public:
    BareDialog(const DLGTEMPLATEDATA& dialogTemplate, QWidget* owner) : QDialog(owner) {
        setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        const BareUnits units(font());
        setFixedSize(units.x(dialogTemplate.cx), units.y(dialogTemplate.cy));
        for (const DLGITEM& item : dialogTemplate.items) {
            QWidget* widget = create(item);
            widget->setGeometry(units.rect(item));
            if (item.id != IDC_STATIC) m_controls[item.id] = widget;
        }
    }

    QWidget* control(int id) const { return m_controls.at(id); }
    void onClick(int id, std::function<void()> action) {
        connect(static_cast<QPushButton*>(control(id)), &QPushButton::clicked, this,
                std::move(action));
    }

private:
    QWidget* create(const DLGITEM& item) {
        const QString text = QString::fromUtf8(item.text);
        switch (item.kind) {
        case DlgItemKind::PushButton:
        case DlgItemKind::DefPushButton: {
            auto* button = new QPushButton(text, this);
            button->setDefault(item.kind == DlgItemKind::DefPushButton);
            return button;
        }
        case DlgItemKind::GroupBox: {
            auto* group = new QGroupBox(text, this);
            group->setAlignment(Qt::AlignHCenter);
            return group;
        }
        case DlgItemKind::LeftText:
        case DlgItemKind::RightText:
        case DlgItemKind::CenterText: {
            auto* label = new QLabel(text, this);
            label->setAlignment(
                (item.kind == DlgItemKind::RightText ? Qt::AlignRight : Qt::AlignLeft) |
                Qt::AlignVCenter);
            return label;
        }
        case DlgItemKind::EditText: {
            auto* edit = new QLineEdit(this);
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return edit;
        }
        case DlgItemKind::Bitmap: {
            auto* picture = new QLabel(this);
            const QRect place = BareUnits(font()).rect(item);
            picture->setPixmap(Picture(item.image, place.size()));
            return picture;
        }
        case DlgItemKind::Icon: return new QLabel(this);
        case DlgItemKind::TreeView: {
            auto* tree = new QTreeWidget(this);
            tree->setHeaderHidden(true);
            for (const char* label : {"Bandfilters", "Bandpasses", "Capacitors", "Coils",
                                      "Highpasses", "Lowpasses", "Resistors"}) {
                auto* category = new QTreeWidgetItem(tree, QStringList(QString::fromLatin1(label)));
                new QTreeWidgetItem(category, QStringList(QStringLiteral("Calculations")));
            }
            return tree;
        }
        }
        return new QWidget(this);
    }

    std::map<int, QWidget*> m_controls;
};

// Form 179's "Calculate", the plain way.
void CalculateBare(const BareDialog& form) {
    auto read = [&form](int id) {
        const QByteArray text = static_cast<QLineEdit*>(form.control(id))->text().toUtf8();
        double value = 0;
        std::from_chars(text.constData(), text.constData() + text.size(), value);
        return value;
    };
    const LcBandSection s =
        LcBandFromCenter(read(IDC_CENTER_FREQUENCY), read(IDC_LOWER_BORDER), read(IDC_RESISTANCE));
    const std::pair<int, double> results[] = {{IDC_UPPER_BORDER, s.fu}, {IDC_BANDWIDTH, s.B},
                                              {IDC_INDUCTANCE1, s.Lp},  {IDC_INDUCTANCE2, s.Ls},
                                              {IDC_CAPACITANCE1, s.Cp}, {IDC_CAPACITANCE2, s.Cs}};
    for (const auto& [id, value] : results) {
        static_cast<QLabel*>(form.control(id))->setText(QString::number(value, 'g', 15));
    }
}

// In form 179's open window, found by control id: types a row of inputs
// into the three edits (not timed), then times a click on "Calculate" until
// the last repaint; a new row each iteration.
void TimeCalculations(benchmark::State& state, const std::function<QWidget*(int)>& control) {
    const std::vector<std::vector<QString>> rows = InputRows();
    App().settle();
    const int edits[] = {IDC_CENTER_FREQUENCY, IDC_LOWER_BORDER, IDC_RESISTANCE};
    auto* calculate = static_cast<QPushButton*>(control(IDC_CALCULATE));
    std::size_t i = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k) static_cast<QLineEdit*>(control(edits[k]))->setText(rows[i][k]);
        App().settle();
        App().startWatching();
        const Clock::time_point start = Clock::now();
        calculate->click();
        const Clock::time_point clicked = Clock::now();
        App().settle();
        state.SetIterationTime(Seconds(std::max(clicked, App().lastPaint()) - start));
        if (++i == rows.size()) i = 0;
    }
}

// ---------------------------------------------------------------------------
// Kalvex's windows.

// Control `id` of the running dialog whose window `window` is.
QWidget* ControlOf(QWidget* window, int id) {
    return AfxQtControlOf(AfxDialogOfQtWidget(window), id);
}

// Runs `body` inside the modal loop of Kalvex's main window, with the leaf
// of form 179 selected.
void InKalvexMainWindow(benchmark::State& state, const std::function<void(QWidget&)>& body) {
    CMainDlg mainWindow;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QWidget* window = AfxQtWidgetOf(&mainWindow);
        auto* tree = static_cast<CTreeCtrl*>(mainWindow.GetDlgItem(IDC_TOPICS));
        for (const Topic& topic : TopicCatalogue()) {
            if (topic.kind == TopicKind::Leaf && topic.form == kForm) {
                const HTREEITEM item = mainWindow.GetTopicItem(topic);
                for (HTREEITEM parent = tree->GetParentItem(item); parent != nullptr;
                     parent = tree->GetParentItem(parent)) {
                    tree->Expand(parent, TVE_EXPAND);
                }
                tree->SelectItem(item);
            }
        }
        App().settle();
        body(*window);
        ran = true;
        mainWindow.EndDialog(IDCANCEL);
    });
    mainWindow.DoModal();
    if (!ran) state.SkipWithError("the main window did not open");
}

void BM_OpenForm(benchmark::State& state) {
    InKalvexMainWindow(state, [&state](QWidget& mainWindow) {
        auto* go = static_cast<QPushButton*>(ControlOf(&mainWindow, IDC_GOTO_SELECTION));
        for (auto _ : state) {
            Clock::time_point end{};
            bool painted = false;
            WhenModalOver(&mainWindow, [&](QWidget* form) {
                App().waitUntilPainted(form);
                end = App().lastPaint();
                painted = App().painted(form);
                static_cast<QPushButton*>(ControlOf(form, IDCANCEL))->click();
            });
            App().startWatching();
            const Clock::time_point start = Clock::now();
            go->click();  // returns once the form is closed again
            App().settle();
            if (!painted) {
                state.SkipWithError("the form was not painted");
                return;
            }
            state.SetIterationTime(Seconds(end - start));
        }
    });
}

void BM_Calculate(benchmark::State& state) {
    InKalvexMainWindow(state, [&](QWidget& mainWindow) {
        WhenModalOver(&mainWindow, [&](QWidget* modal) {
            TimeCalculations(state, [modal](int id) { return ControlOf(modal, id); });
            static_cast<QPushButton*>(ControlOf(modal, IDCANCEL))->click();
        });
        static_cast<QPushButton*>(ControlOf(&mainWindow, IDC_GOTO_SELECTION))->click();
    });
}

// ---------------------------------------------------------------------------
// The yardstick's windows.

void InBareMainWindow(const std::function<void(BareDialog&)>& body) {
    BareDialog mainWindow(*AfxFindDialogTemplate(IDD_KALVEX_DIALOG), nullptr);
    QTimer::singleShot(0, [&] {
        App().settle();
        body(mainWindow);
        mainWindow.reject();
    });
    mainWindow.exec();
}

void RunBareForm(QWidget* owner, const std::function<void(BareDialog&)>& prepare) {
    BareDialog form(*AfxFindDialogTemplate(kForm), owner);
    form.onClick(IDCANCEL, [&form] { form.reject(); });
    form.onClick(IDC_CALCULATE, [&form] { CalculateBare(form); });
    prepare(form);
    form.exec();
}

void BM_OpenBareDialog(benchmark::State& state) {
    InBareMainWindow([&state](BareDialog& mainWindow) {
        Clock::time_point end{};
        bool painted = false;
        mainWindow.onClick(IDC_GOTO_SELECTION, [&] {
            RunBareForm(&mainWindow, [&](BareDialog& form) {
                WhenModalOver(&mainWindow, [&](QWidget* modal) {
                    App().waitUntilPainted(modal);
                    end = App().lastPaint();
                    painted = App().painted(modal);
                    form.reject();
                });
            });
        });
        auto* go = static_cast<QPushButton*>(mainWindow.control(IDC_GOTO_SELECTION));
        for (auto _ : state) {
            painted = false;
            App().startWatching();
            const Clock::time_point start = Clock::now();
            go->click();
            App().settle();
            if (!painted) {
                state.SkipWithError("the dialog was not painted");
                return;
            }
            state.SetIterationTime(Seconds(end - start));
        }
    });
}

void BM_CalculateBareDialog(benchmark::State& state) {
    InBareMainWindow([&](BareDialog& mainWindow) {
        RunBareForm(&mainWindow, [&](BareDialog& form) {
            WhenModalOver(&mainWindow, [&](QWidget*) {
                TimeCalculations(state, [&form](int id) { return form.control(id); });
                form.reject();
            });
        });
    });
}

}  // namespace

BENCHMARK(BM_OpenForm)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBareDialog)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calculate)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateBareDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    BenchApplication application(argc, argv);
    CWinApp app("kalvex");
    app.Enable3dControlsStatic();
    CQtWindowSystem windowSystem;
    // The program's look for both from the start: Kalvex's window system
    // would set it at its first window only.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
