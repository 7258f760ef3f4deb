#include "tests/gui/stress_support.h"

#include "platform/qt/afxqt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace {

// The offscreen platform says this about every window it shows.
void DropOffscreenNotice(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    qt_message_output(type, context, message);
}

// The application and the window layer, for the whole run.
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qInstallMessageHandler(DropOffscreenNotice);
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        std::setlocale(LC_ALL, "C");  // QApplication takes the user's locale; the tests pin "C"
        // The program's look, as its application asks for it. (Qt's default
        // style draws a group box's frame by scaling a pixmap, which Qt
        // hands to threads of its own; each thread it starts, at moments
        // that depend on timing, stays with some 20 KB of heap.)
        m_program.Enable3dControlsStatic();
        m_windows = std::make_unique<CQtWindowSystem>();
    }
    void TearDown() override {
        m_windows.reset();
        m_app.reset();
    }

private:
    int m_argc = 1;
    char m_name[12] = "stress_test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
    CWinApp m_program{"stress_test"};
    std::unique_ptr<CQtWindowSystem> m_windows;
};

[[maybe_unused]] testing::Environment* const kQtEnvironment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

// How long a window may take to appear before the watcher gives up.
constexpr qint64 kPatienceMs = 30000;

// Closes every modal window, innermost first.
void CloseEveryModalWindow() {
    for (int i = 0; i < 8; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
        QCoreApplication::processEvents();
    }
}

// Arms a watcher for the modal window that `trigger` opens, then runs
// `trigger`. Inside that window's own modal loop the watcher runs `inside`,
// which is expected to close it.
void WithModalWindow(const std::function<void()>& trigger,
                     const std::function<void(QWidget&)>& inside) {
    QWidget* const before = QApplication::activeModalWidget();
    bool appeared = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before && modal->isVisible()) {
            poll.stop();
            appeared = true;
            QPointer<QWidget> window(modal);
            inside(*modal);
            if (window && window->isVisible()) {
                ADD_FAILURE() << "the window stayed open";
                CloseEveryModalWindow();
            }
        } else if (clock.elapsed() > kPatienceMs) {
            poll.stop();
            ADD_FAILURE() << "no window appeared";
            CloseEveryModalWindow();
        }
    });
    poll.start();
    trigger();
    poll.stop();
    EXPECT_TRUE(appeared);
}

}  // namespace

WarningBoxCloser::WarningBoxCloser() {
    m_poll.setInterval(2);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { closeBox(); });
    m_poll.start();
}

void WarningBoxCloser::closeBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    m_texts.push_back(box->text().toStdString());
    if (box->icon() != QMessageBox::Information)
        ADD_FAILURE() << "a box that is no information box";
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr) {
        ADD_FAILURE() << "a box without OK";
        box->done(QMessageBox::Ok);
        return;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
}

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "outputs {";
    for (const std::string& text : shown.outputs) *out << " \"" << text << '"';
    *out << " } warnings {";
    for (const std::string& text : shown.warnings) *out << " \"" << text << '"';
    *out << " }";
}

INT_PTR RunFormWindow(const FormInfo& info, const std::function<void(FormWindow&)>& inside) {
    const FormFields fields = SplitFields(info);
    std::unique_ptr<CCalcForm> form = info.create();
    WarningBoxCloser boxes;
    INT_PTR result = -1;
    WithModalWindow([&] { result = form->DoModal(); },
                    [&](QWidget& modal) {
                        auto* window = dynamic_cast<CQtDialogWindow*>(&modal);
                        if (window == nullptr) {
                            ADD_FAILURE() << "form " << info.number << " opened no form window";
                            return;
                        }
                        FormWindow formWindow(*window, fields, boxes);
                        if (!formWindow.complete()) {
                            ADD_FAILURE() << "form " << info.number << " lacks a control";
                            return;
                        }
                        inside(formWindow);
                        formWindow.close();
                    });
    return result;
}

Shown Windowless(const FormInfo& info, const std::vector<std::pair<int, CString>>& inputs) {
    const WindowlessResult result = CalculateWithoutWindow(info, SplitFields(info), inputs);
    Shown shown;
    for (const CString& text : result.outputs) shown.outputs.push_back(text.Str());
    for (const CString& text : result.warnings) shown.warnings.push_back(text.Str());
    return shown;
}

std::vector<std::pair<int, CString>> EveryInput(const FormInfo& info, const std::string& text) {
    std::vector<std::pair<int, CString>> inputs;
    for (const FormField& field : SplitFields(info).inputs)
        inputs.emplace_back(field.controlId, text);
    return inputs;
}
