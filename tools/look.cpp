// kalvex-look: shows a calculation form the way the program builds it.
//
//   kalvex-look render FORM OUT.png [--scale F] [--frame] [--response [--minimum] [--export FILE]
//                                   [--set OPTION=TEXT...]]
//                                   [--inputs NAME=TEXT...] [--menu NAME] [--standard-values NAME]
//   kalvex-look render-all DIR [--scale F] [--frame]
//   kalvex-look open FORM [--scale F] [--inputs NAME=TEXT...]
//
// The form runs through CDialog::DoModal and the Qt window system, exactly
// as the main window runs it, with the additions the program installs beside
// every form; the picture is taken inside its modal loop. With inputs, they
// are typed into the fields and "Calculate" is pressed; when rendering,
// every warning box is saved next to the form as OUT-warning-N.png and then
// closed with OK. With --response the picture is of the form's response
// window, opened as "Response..." opens it (--minimum: at its minimum size;
// --export: also saved through its Export button to FILE, as the suffix
// .png, .svg or .csv says; --set: an option of the window set first, as
// typed into its field). --menu and --standard-values
// draw a field's context menu or the standard-values window of a result into
// the picture, where they open over the form.
#include "cli/usage_error.h"
#include "desk/responseextension.h"
#include "desk/responsewindow.h"
#include "desk/standardvalueswindow.h"
#include "desk/valuesextension.h"
#include "forms/registry.h"
#include "forms/runner.h"
#include "framework/formextension.h"
#include "platform/qt/afxqt.h"
#include "platform/qt/qtstring.h"
#include "res/resource.h"
#include "response/form_circuits.h"
#include "values/eseries.h"
#include "values/readout.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The help, with the forms' numbers as the registry has them.
std::string Usage() {
    const std::string forms = FormRangeText();
    const std::string responseForms = FormRangeText(HasFrequencyResponse);
    // clang-format off
    return
        "Usage: kalvex-look render FORM OUT.png [--scale F] [--frame] [--response] [--inputs "
        "NAME=TEXT...]\n"
        "                                       [--menu NAME] [--standard-values NAME]\n"
        "       kalvex-look render-all DIR [--scale F] [--frame]\n"
        "       kalvex-look open FORM [--scale F] [--inputs NAME=TEXT...]\n"
        "\n"
        "Builds calculation form FORM (" + forms + ") as the program does and\n"
        "  render      saves its window to OUT.png (no window system needed)\n"
        "  render-all  saves every form to DIR/NNN.png\n"
        "  open        shows it as a window to try by hand\n"
        "\n"
        "  --scale F          device pixel ratio F (QT_SCALE_FACTOR), e.g. 2 or 1.5\n"
        "  --frame            draw a title bar with the form's title above it\n"
        "  --response         render the response window of a filter or band form\n"
        "                     (" + responseForms + ") instead of the form, after the inputs\n"
        "  --minimum          with --response: the window at its minimum size\n"
        "  --export FILE      with --response: also export the chart to FILE, a\n"
        "                     .png, .svg or .csv as its Export buttons write them\n"
        "  --set OPTION=TEXT  with --response: set an option of the window first, as\n"
        "                     typed into it: built=1, series-l, series-c, series-r\n"
        "                     (E6 to E192), tolerance-r, tolerance-l, tolerance-c (%),\n"
        "                     monte-carlo, q-l, tan-c, source, load; repeatable\n"
        "  --inputs NAME=TEXT type TEXT into input NAME (its symbol or control id),\n"
        "                     then press Calculate; render saves each warning as\n"
        "                     OUT-warning-N.png and closes it\n"
        "  --menu NAME        also draw the context menu of field NAME (an input's or\n"
        "                     an output's symbol), or of the form for 'form'\n"
        "  --standard-values NAME\n"
        "                     also draw the standard-values window of output NAME\n"
        "  -h, --help         show this help\n";
    // clang-format on
}

struct Options {
    std::string command;
    std::vector<std::string> operands;
    std::string scale;
    bool frame = false;
    bool response = false;
    bool minimum = false;    // the response window at its minimum size
    std::string exportPath;  // the response window's export, or empty
    std::vector<std::pair<std::string, std::string>> windowOptions;  // --set
    std::vector<std::pair<std::string, std::string>> inputs;
    std::string menu;            // a field's symbol, or "form"
    std::string standardValues;  // an output's symbol
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    bool inInputs = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--scale") {
            if (i + 1 == argc) throw UsageError{"--scale needs a factor"};
            options.scale = argv[++i];
            char* end = nullptr;
            const double factor = std::strtod(options.scale.c_str(), &end);
            if (end == options.scale.c_str() || *end != '\0' || !(factor >= 0.25 && factor <= 8)) {
                throw UsageError{"--scale needs a factor from 0.25 to 8, not '" + options.scale +
                                 "'"};
            }
            inInputs = false;
        } else if (arg == "--frame") {
            options.frame = true;
            inInputs = false;
        } else if (arg == "--response") {
            options.response = true;
            inInputs = false;
        } else if (arg == "--minimum") {
            options.minimum = true;
            inInputs = false;
        } else if (arg == "--export") {
            if (i + 1 == argc) throw UsageError{"--export needs a file"};
            options.exportPath = argv[++i];
            inInputs = false;
        } else if (arg == "--set") {
            if (i + 1 == argc) throw UsageError{"--set needs OPTION=TEXT"};
            const std::string_view set = argv[++i];
            const std::size_t equals = set.find('=');
            if (equals == std::string_view::npos || equals == 0) {
                throw UsageError{"--set takes OPTION=TEXT, not '" + std::string(set) + "'"};
            }
            const std::string name(set.substr(0, equals));
            const std::string value(set.substr(equals + 1));
            static const char* const kNames[] = {
                "built",       "series-l",    "series-c", "series-r", "tolerance-r", "tolerance-l",
                "tolerance-c", "monte-carlo", "q-l",      "tan-c",    "source",      "load"};
            if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames)) {
                throw UsageError{"--set knows no option '" + name + "'"};
            }
            if (name.starts_with("series-") && !ESeriesNamed(value)) {
                throw UsageError{"--set " + name + " takes E6 to E192, not '" + value + "'"};
            }
            options.windowOptions.emplace_back(name, value);
            inInputs = false;
        } else if (arg == "--menu" || arg == "--standard-values") {
            if (i + 1 == argc) throw UsageError{std::string(arg) + " needs a field's name"};
            (arg == "--menu" ? options.menu : options.standardValues) = argv[++i];
            inInputs = false;
        } else if (arg == "--inputs") {
            inInputs = true;
        } else if (arg.starts_with("--inputs=")) {
            throw UsageError{"write --inputs NAME=TEXT..., with a blank after --inputs"};
        } else if (inInputs) {
            const std::size_t equals = arg.find('=');
            if (equals == std::string_view::npos || equals == 0) {
                throw UsageError{"an input is NAME=TEXT, not '" + std::string(arg) + "'"};
            }
            options.inputs.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
        } else if (arg.starts_with("-") && arg.size() > 1) {
            throw UsageError{"unknown option '" + std::string(arg) + "'"};
        } else if (options.command.empty()) {
            options.command = arg;
        } else {
            options.operands.emplace_back(arg);
        }
    }
    const std::size_t wanted = options.command == "render"       ? 2
                               : options.command == "render-all" ? 1
                               : options.command == "open"       ? 1
                                                                 : 0;
    if (wanted == 0) {
        throw UsageError{options.command.empty() ? "no command given"
                                                 : "unknown command '" + options.command + "'"};
    }
    if (options.operands.size() != wanted) {
        throw UsageError{"'" + options.command + "' takes " +
                         (wanted == 1 ? "one operand" : "two operands")};
    }
    if (options.command == "render-all" && !options.inputs.empty()) {
        throw UsageError{"render-all takes no inputs"};
    }
    if (options.response && options.command != "render") {
        throw UsageError{"--response goes with render"};
    }
    if ((options.minimum || !options.exportPath.empty() || !options.windowOptions.empty()) &&
        !options.response) {
        throw UsageError{"--minimum, --export and --set go with --response"};
    }
    if (options.command != "render" && (!options.menu.empty() || !options.standardValues.empty())) {
        throw UsageError{"only render draws a menu or the standard values"};
    }
    return options;
}

const FormInfo& ParseForm(const std::string& text) {
    const FormInfo* info = FindForm(std::string_view(text));
    if (info == nullptr) {
        throw UsageError{"unknown form '" + text + "' (the forms are " + FormRangeText() + ")"};
    }
    return *info;
}

// The control ids of the typed inputs, by symbol or by control id.
std::vector<std::pair<int, QString>> ResolveInputs(
    const FormInfo& form, const std::vector<std::pair<std::string, std::string>>& inputs) {
    const FormFields fields = SplitFields(form);
    std::vector<std::pair<int, QString>> resolved;
    for (const auto& [name, text] : inputs) {
        const FormField* found = nullptr;
        for (const FormField& field : fields.inputs) {
            if (name == field.name || name == std::to_string(field.controlId)) found = &field;
        }
        if (found == nullptr) {
            std::string known;
            for (const FormField& field : fields.inputs)
                known += std::string(known.empty() ? "" : ", ") + field.name;
            throw UsageError{"form " + std::to_string(form.number) + " has no input '" + name +
                             "' (its inputs: " + known + ")"};
        }
        for (const auto& given : resolved) {
            if (given.first == found->controlId) {
                throw UsageError{"input '" + std::string(found->name) + "' given twice"};
            }
        }
        resolved.emplace_back(found->controlId, AfxQtString(text));
    }
    return resolved;
}

// The control id of field `name` (its symbol or control id): an output, or
// with `inputs` also an input; 0 for "form" where that is allowed.
int ResolveField(const FormInfo& form, const std::string& name, bool inputs, bool formAllowed) {
    if (formAllowed && name == "form") return 0;
    const FormFields fields = SplitFields(form);
    std::string known;
    for (const std::vector<FormField>* list : {&fields.inputs, &fields.outputs}) {
        if (list == &fields.inputs && !inputs) continue;
        for (const FormField& field : *list) {
            if (name == field.name || name == std::to_string(field.controlId))
                return field.controlId;
            known += std::string(known.empty() ? "" : ", ") + field.name;
        }
    }
    throw UsageError{"form " + std::to_string(form.number) + " has no " +
                     (inputs ? "field" : "output") + " '" + name + "' (" +
                     (inputs ? "its fields: " : "its outputs: ") + known + ")"};
}

// Runs `action` inside the modal loop of each modal widget that `match`
// accepts, once per widget, for as long as it lives.
class ModalWatch {
public:
    ModalWatch(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> action)
        : m_match(std::move(match)), m_action(std::move(action)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_handled || !modal->isVisible() || !m_match(modal))
            return;
        m_handled = modal;
        m_action(modal);
    }

    std::function<bool(QWidget*)> m_match;
    std::function<void(QWidget*)> m_action;
    QTimer m_timer;
    QPointer<QWidget> m_handled;
};

QImage Picture(QWidget* window, bool frame) {
    const QPixmap client = window->grab();
    if (!frame || window->windowType() == Qt::Popup) return client.toImage();
    // A title bar as the program's style draws one, above the client area.
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.text = window->windowTitle();
    option.titleBarFlags = window->windowFlags();
    option.titleBarState = Qt::WindowActive;
    option.state |= QStyle::State_Active;
    option.subControls = QStyle::SC_TitleBarLabel;
    const int barHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
    const int width = window->width();
    option.rect = QRect(0, 0, width, barHeight);
    const qreal ratio = client.devicePixelRatio();
    QImage image(QSize(qRound(width * ratio), qRound((barHeight + window->height()) * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(window->palette().color(QPalette::Window));
    QPainter painter(&image);
    window->style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, window);
    painter.drawPixmap(QPoint(0, barHeight), client);
    return image;
}

// The windows as they lie on the screen, each drawn over the ones before it,
// in one picture just large enough for all of them. A title bar goes above
// its window's client area.
QImage Composite(const std::vector<QWidget*>& windows, bool frame) {
    std::vector<std::pair<QPoint, QImage>> pictures;
    QRect bounds;
    qreal ratio = 1;
    for (QWidget* window : windows) {
        QImage picture = Picture(window, frame);
        ratio = picture.devicePixelRatio();
        const QSize size = (QSizeF(picture.size()) / ratio).toSize();
        const QPoint corner =
            window->geometry().bottomLeft() + QPoint(0, 1) - QPoint(0, size.height());
        bounds |= QRect(corner, size);
        pictures.emplace_back(corner, std::move(picture));
    }
    QImage image((QSizeF(bounds.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const auto& [corner, picture] : pictures)
        painter.drawImage(corner - bounds.topLeft(), picture);
    return image;
}

// Polls for a pop-up menu and runs `action` on it once it shows.
class PopupWatch {
public:
    explicit PopupWatch(std::function<void(QWidget*)> action) : m_action(std::move(action)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr || !popup->isVisible()) return;
            m_timer.stop();
            m_action(popup);
        });
        m_timer.start();
    }
    PopupWatch(const PopupWatch&) = delete;
    PopupWatch& operator=(const PopupWatch&) = delete;

private:
    std::function<void(QWidget*)> m_action;
    QTimer m_timer;
};

// Lets the windows take their place and paint.
void Settle() {
    QElapsedTimer waiting;
    waiting.start();
    while (waiting.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Writes the picture as PNG; a file that cannot take all of it (a full
// disk, /dev/full) is an error, not a picture written.
bool Save(const QImage& image, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QFile file(path);
    const bool saved = image.save(&buffer, "PNG") &&
                       file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       file.write(png) == png.size() && file.flush();
    file.close();
    if (!saved || file.error() != QFileDevice::NoError) {
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("no PNG");
        std::fprintf(stderr, "kalvex-look: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(reason));
        return false;
    }
    std::printf("wrote %s (%d x %d px)\n", qPrintable(path), image.width(), image.height());
    return true;
}

QString WarningPath(const QString& out, int index) {
    QString stem = out;
    if (stem.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) stem.chop(4);
    return stem + QStringLiteral("-warning-%1.png").arg(index);
}

// Opens the form modally; inside its loop, types the inputs, presses
// "Calculate" when there are any, and then hands the window to `done`,
// which ends it (or leaves it open for the user).
INT_PTR RunForm(const FormInfo& form, const std::vector<std::pair<int, QString>>& inputs,
                const QString& out, bool frame, bool* ok,
                const std::function<void(CCalcForm&, QWidget&)>& done) {
    std::unique_ptr<CCalcForm> dialog = form.create();
    auto typeAndCalculate = [&](QWidget* modal) {
        QWidget& window = *modal;
        // As the user sees it: active, with the focus shown.
        QElapsedTimer waiting;
        waiting.start();
        while (!window.isActiveWindow() && waiting.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        for (const auto& [id, text] : inputs) {
            if (auto* edit = qobject_cast<QLineEdit*>(AfxQtControlOf(dialog.get(), id)))
                edit->setText(text);
        }
        auto* calculate = qobject_cast<QPushButton*>(AfxQtControlOf(dialog.get(), IDC_CALCULATE));
        if (!inputs.empty() && calculate != nullptr) {
            if (out.isEmpty()) {
                calculate->click();  // a warning stays for the user to close
            } else {
                // Each warning is saved and closed; the calculation goes on.
                int count = 0;
                const ModalWatch warnings(
                    [](QWidget* widget) { return qobject_cast<QMessageBox*>(widget) != nullptr; },
                    [&](QWidget* widget) {
                        auto* box = qobject_cast<QMessageBox*>(widget);
                        QString text = box->text();
                        std::printf("warning: %s\n",
                                    qPrintable(text.replace('\n', QStringLiteral("\\n"))));
                        *ok = Save(Picture(box, frame), WarningPath(out, ++count)) && *ok;
                        box->accept();
                    });
                calculate->click();
            }
        }
        done(*dialog, window);
    };
    const ModalWatch formWatch(
        [&](QWidget* widget) { return AfxDialogOfQtWidget(widget) == dialog.get(); },
        typeAndCalculate);
    return dialog->DoModal();
}

// Opens the form's response window as its "Response..." does and saves it
// once it is laid out and shown; at its minimum size where `minimum` says
// so, and exported through its own save to `exported` where that is given.
// Sets the response window's options as --set gives them.
void SetWindowOptions(CResponseWindow& window,
                      const std::vector<std::pair<std::string, std::string>>& set) {
    ResponseOptionsTexts texts = window.optionsTexts();
    for (const auto& [name, value] : set) {
        const QString text = QString::fromStdString(value);
        // Each name and series is known: the options were checked as read.
        const std::string& option = value;
        auto series = [&option]() { return ESeriesNamed(option).value_or(ESeries::E12); };
        if (name == "built")
            texts.built = value == "1";
        else if (name == "series-l")
            texts.series.inductor = series();
        else if (name == "series-c")
            texts.series.capacitor = series();
        else if (name == "series-r")
            texts.series.resistor = series();
        else if (name == "tolerance-r")
            texts.resistorTolerance = text;
        else if (name == "tolerance-l")
            texts.inductorTolerance = text;
        else if (name == "tolerance-c")
            texts.capacitorTolerance = text;
        else if (name == "monte-carlo")
            texts.monteCarlo = text;
        else if (name == "q-l")
            texts.inductorQ = text;
        else if (name == "tan-c")
            texts.capacitorLossTangent = text;
        else if (name == "source")
            texts.source = text;
        else if (name == "load")
            texts.load = text;
    }
    window.setOptionsTexts(texts);
}

bool SaveResponseWindow(CCalcForm& form, bool frame, bool minimum, const QString& exported,
                        const QString& out,
                        const std::vector<std::pair<std::string, std::string>>& set) {
    form.SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_RESPONSE, BN_CLICKED));
    CResponseWindow* window = ResponseWindowOf(form);
    if (window == nullptr) {
        std::fprintf(stderr, "kalvex-look: form %u has no response window\n", form.GetTemplateId());
        return false;
    }
    if (!set.empty()) SetWindowOptions(*window, set);
    QElapsedTimer waiting;
    waiting.start();
    while ((!window->isVisible() || !window->isActiveWindow()) && waiting.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The curve of the options, computed on a thread of its own.
    waiting.restart();
    while (window->isComputing() && waiting.elapsed() < 600000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (minimum) {
        window->resize(window->minimumSizeHint());
        Settle();
    }
    QCoreApplication::processEvents();
    if (!exported.isEmpty()) {
        const QString suffix = QFileInfo(exported).suffix().toLower();
        const CResponseWindow::Format format =
            suffix == QStringLiteral("svg")   ? CResponseWindow::Format::Svg
            : suffix == QStringLiteral("csv") ? CResponseWindow::Format::Csv
                                              : CResponseWindow::Format::Png;
        const QString error = window->save(format, exported);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "kalvex-look: cannot write %s: %s\n", qPrintable(exported),
                         qPrintable(error));
            return false;
        }
        std::printf("wrote %s\n", qPrintable(exported));
    }
    return Save(Picture(window, frame), out);
}

int Render(const Options& options) {
    const bool all = options.command == "render-all";
    std::vector<const FormInfo*> forms;
    if (all) {
        for (const FormInfo& form : AllForms()) forms.push_back(&form);
        if (!QDir().mkpath(QString::fromStdString(options.operands[0]))) {
            std::fprintf(stderr, "kalvex-look: cannot create %s\n", options.operands[0].c_str());
            return 1;
        }
    } else {
        forms.push_back(&ParseForm(options.operands[0]));
    }
    bool ok = true;
    for (const FormInfo* form : forms) {
        const auto inputs = ResolveInputs(*form, options.inputs);
        const QString out = all ? QDir(QString::fromStdString(options.operands[0]))
                                      .filePath(QStringLiteral("%1.png").arg(form->number))
                                : QString::fromStdString(options.operands[1]);
        const int standardValues = options.standardValues.empty()
                                       ? -1
                                       : ResolveField(*form, options.standardValues, false, false);
        if (standardValues > 0 &&
            PartQuantityOfLabel(FieldLabel(form->number, standardValues)) == PartQuantity::None) {
            throw UsageError{
                "output '" + options.standardValues + "' of form " + std::to_string(form->number) +
                " is no inductance, capacitance or resistance: it has no standard values"};
        }
        const int menu = options.menu.empty() ? -1 : ResolveField(*form, options.menu, true, true);
        RunForm(*form, inputs, out, options.frame, &ok, [&](CCalcForm& dialog, QWidget& window) {
            if (options.response) {
                ok = SaveResponseWindow(dialog, options.frame, options.minimum,
                                        QString::fromStdString(options.exportPath), out,
                                        options.windowOptions) &&
                     ok;
                dialog.EndDialog(IDCANCEL);
                return;
            }
            std::vector<QWidget*> windows{&window};
            if (standardValues > 0) {
                if (QWidget* values = CStandardValuesWindow::open(dialog, standardValues)) {
                    windows.push_back(values);
                }
                Settle();
            }
            if (menu >= 0) {
                QWidget* field = menu == 0 ? &window : AfxQtControlOf(&dialog, menu);
                // The menu opens where a right click in the field's middle
                // (or the form's free bottom right corner) opens it.
                const QPoint at = menu == 0 ? QPoint(window.width() - 4, window.height() - 4)
                                            : QPoint(field->width() / 2, field->height() / 2);
                field->setFocus(Qt::MouseFocusReason);
                const PopupWatch popup([&](QWidget* shown) {
                    Settle();
                    std::vector<QWidget*> withMenu = windows;
                    withMenu.push_back(shown);
                    ok = Save(Composite(withMenu, options.frame), out) && ok;
                    shown->close();
                });
                QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
                QApplication::sendEvent(field, &request);
            } else {
                ok = Save(Composite(windows, options.frame), out) && ok;
            }
            dialog.EndDialog(IDCANCEL);
        });
    }
    return ok ? 0 : 1;
}

int Open(const Options& options) {
    const FormInfo& form = ParseForm(options.operands[0]);
    const auto inputs = ResolveInputs(form, options.inputs);
    bool ok = true;
    const INT_PTR result =
        RunForm(form, inputs, QString(), false, &ok, [](CCalcForm&, QWidget&) {});
    std::printf("form %u ended with %lld\n", form.number, static_cast<long long>(result));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            if (arg == "-h" || arg == "--help") {
                std::fputs(Usage().c_str(), stdout);
                return 0;
            }
        }
        options = ParseOptions(argc, argv);
        if (options.command != "render-all") ParseForm(options.operands[0]);
        if (options.response && !HasFrequencyResponse(ParseForm(options.operands[0]).number)) {
            throw UsageError{"form " + options.operands[0] + " has no response window (forms " +
                             FormRangeText(HasFrequencyResponse) + " have one)"};
        }
    } catch (const UsageError& error) {
        std::fprintf(stderr, "kalvex-look: %s\n%s", error.message.c_str(), Usage().c_str());
        return 2;
    }

    // Both must be set before the application exists.
    if (options.command != "open" && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!options.scale.empty()) {
        qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(options.scale));
    }
    const std::unique_ptr<QApplication> application = AfxCreateApplication(argc, argv);
    CQtWindowSystem windowSystem;
    // The program's look: its application object asks for the 3-D controls.
    CWinApp program("kalvex");
    program.Enable3dControlsStatic();
    // The additions the program installs, in its order.
    CValuesExtension values;
    AddFormExtension(&values);
    CResponseExtension response;
    AddFormExtension(&response);
    int status = 0;
    try {
        status = options.command == "open" ? Open(options) : Render(options);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "kalvex-look: %s\n", error.message.c_str());
        return 2;
    }
    // What it said it wrote must have reached standard output.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "kalvex-look: cannot write to standard output\n");
        return 1;
    }
    return status;
}
