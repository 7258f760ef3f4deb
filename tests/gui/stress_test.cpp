// The forms through their real windows (offscreen), as a user drives them:
// every form opened and closed again and again without the heap growing, a
// megabyte of text pasted into every input, and Calculate pressed with every
// input empty. A warning box that a calculation shows is read and closed.
//
// Each window is watched for before the action that opens it (a timer polls
// for the new modal window and acts inside its own modal loop); a window
// that does not appear, or that a failed check leaves open, is closed, so a
// failure never hangs the run.
#include "afxqt.h"
#include "dialogwindow.h"
#include "registry.h"
#include "resource.h"
#include "runner.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KALVEX_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KALVEX_HEAP_FROM_ASAN 1
#endif
#endif
#ifdef KALVEX_HEAP_FROM_ASAN
// The sanitizer's allocator keeps its own books (declared here: not every
// compiler ships the header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The offscreen platform says this about every window it shows.
void DropOffscreenNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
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

// Reads and closes (OK) every warning box that appears while it lives.
class WarningBoxCloser {
public:
    WarningBoxCloser() {
        m_poll.setInterval(2);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { closeBox(); });
        m_poll.start();
    }
    // The texts of the boxes closed since the last call.
    std::vector<std::string> take() { return std::exchange(m_texts, {}); }

private:
    void closeBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        m_texts.push_back(box->text().toStdString());
        if (box->icon() != QMessageBox::Information) ADD_FAILURE() << "a box that is no information box";
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok == nullptr) {
            ADD_FAILURE() << "a box without OK";
            box->done(QMessageBox::Ok);
            return;
        }
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    QTimer m_poll;
    std::vector<std::string> m_texts;
};

// What one press of Calculate showed: every output's text, top to bottom,
// and the warnings.
struct Shown {
    std::vector<std::string> outputs;
    std::vector<std::string> warnings;
    friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "outputs {";
    for (const std::string& text : shown.outputs) *out << " \"" << text << '"';
    *out << " } warnings {";
    for (const std::string& text : shown.warnings) *out << " \"" << text << '"';
    *out << " }";
}

// A form's open window, driven through its widgets.
class FormWindow {
public:
    FormWindow(CQtDialogWindow& window, const FormFields& fields, WarningBoxCloser& boxes)
        : m_window(window), m_fields(fields), m_boxes(boxes) {}

    QLineEdit* input(std::size_t index) const {
        return qobject_cast<QLineEdit*>(m_window.control(m_fields.inputs[index].controlId));
    }
    QLabel* output(std::size_t index) const {
        return qobject_cast<QLabel*>(m_window.control(m_fields.outputs[index].controlId));
    }
    QPushButton* button(int id) const { return qobject_cast<QPushButton*>(m_window.control(id)); }

    // Selects the input's text and types over it, key by key.
    void type(std::size_t index, const QString& text) {
        QLineEdit* edit = input(index);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
    }

    // Replaces the input's text with what the clipboard holds.
    void paste(std::size_t index) {
        QLineEdit* edit = input(index);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    Shown calculate() {
        m_boxes.take();
        QTest::mouseClick(button(IDC_CALCULATE), Qt::LeftButton);
        Shown shown;
        for (std::size_t i = 0; i < m_fields.outputs.size(); ++i) {
            shown.outputs.push_back(output(i)->text().toStdString());
        }
        shown.warnings = m_boxes.take();
        return shown;
    }

    void close() { QTest::mouseClick(button(IDCANCEL), Qt::LeftButton); }

    // Whether every input and output exists as the widget it should be.
    bool complete() const {
        for (std::size_t i = 0; i < m_fields.inputs.size(); ++i) {
            if (input(i) == nullptr) return false;
        }
        for (std::size_t i = 0; i < m_fields.outputs.size(); ++i) {
            if (output(i) == nullptr) return false;
        }
        return button(IDC_CALCULATE) != nullptr && button(IDCANCEL) != nullptr;
    }

private:
    CQtDialogWindow& m_window;
    const FormFields& m_fields;
    WarningBoxCloser& m_boxes;
};

// Opens a fresh form through DoModal, runs `inside` in its window and closes
// it with "Close" afterwards; returns what DoModal returned.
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

// The same calculation without a window, in the window's terms.
Shown Windowless(const FormInfo& info, const std::vector<std::pair<int, CString>>& inputs) {
    const WindowlessResult result = CalculateWithoutWindow(info, SplitFields(info), inputs);
    Shown shown;
    for (const CString& text : result.outputs) shown.outputs.push_back(text.Str());
    for (const CString& text : result.warnings) shown.warnings.push_back(text.Str());
    return shown;
}

// The same text in every input.
std::vector<std::pair<int, CString>> EveryInput(const FormInfo& info, const std::string& text) {
    std::vector<std::pair<int, CString>> inputs;
    for (const FormField& field : SplitFields(info).inputs) inputs.emplace_back(field.controlId, text);
    return inputs;
}

// Bytes in use on the heap (the sanitizer's allocator when it replaces
// malloc).
std::size_t HeapInUse() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef KALVEX_HEAP_FROM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// ---------------------------------------------------------------------------

// A text typed into every input, and what the form shows for it.
struct Typed {
    QString text;
    Shown expected;
};

// One visit of a form: a calculation per typed text, each checked against
// the windowless run of the same texts.
void VisitWithCalculations(const FormInfo& info, const std::vector<Typed>& typed) {
    const INT_PTR result = RunFormWindow(info, [&](FormWindow& window) {
        const std::size_t inputs = SplitFields(info).inputs.size();
        for (const Typed& row : typed) {
            for (std::size_t i = 0; i < inputs; ++i) window.type(i, row.text);
            EXPECT_EQ(window.calculate(), row.expected)
                << "form " << info.number << ", typed \"" << row.text.toStdString() << '"';
        }
    });
    EXPECT_EQ(result, IDCANCEL) << "form " << info.number;
}

TEST(FormWindowStress, OpeningAndClosingEveryFormManyTimesLeavesTheHeapAsItWas) {
    struct Visit {
        const FormInfo* info;
        std::vector<Typed> typed;
    };
    std::vector<Visit> visits;
    for (const FormInfo& info : AllForms()) {
        Visit visit{&info, {}};
        for (const char* text : {"3", "0.25e1 x", ""}) {
            visit.typed.push_back({QString::fromUtf8(text), Windowless(info, EveryInput(info, text))});
        }
        visits.push_back(std::move(visit));
    }
    auto visitEveryForm = [&](int timesInARow) {
        for (const Visit& visit : visits) {
            for (int i = 0; i < timesInARow; ++i) VisitWithCalculations(*visit.info, visit.typed);
        }
    };

    // Fonts, styles and pictures fill Qt's caches during the first rounds.
    for (int round = 0; round < 5; ++round) visitEveryForm(1);
    // Equal stretches of openings. A leak per opening or per calculation
    // grows the heap in every stretch; a cache that fills up in a few steps
    // (which timing on a loaded machine can delay past the warm-up) grows it
    // in some stretches only.
    constexpr int kTimesInARow = 3;
    constexpr int kStretches = 3;
    std::size_t smallestGrowth = SIZE_MAX;
    std::size_t before = HeapInUse();
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        visitEveryForm(kTimesInARow);
        const std::size_t after = HeapInUse();
        const std::size_t openings = visits.size() * kTimesInARow;
        std::printf("heap in use before %zu openings and %zu calculations: %zu bytes, after: %zu bytes\n",
                    openings, openings * 3, before, after);
        smallestGrowth = std::min(smallestGrowth, after > before ? after - before : 0);
        before = after;
    }
    // A form window is well over 10 KB of widgets, and every heap block at
    // least 16 bytes: a leak of anything per opening or per calculation adds
    // up to more than this in each stretch, while a stretch without a leak
    // stays within a few kilobytes.
    constexpr std::size_t kSlack = 16 * 1024;
    EXPECT_LE(smallestGrowth, kSlack);
}

// A megabyte in every input of one form of each family.
class MegabyteInput : public testing::TestWithParam<unsigned> {};

TEST_P(MegabyteInput, IsCalculatedAndKeptAsPasted) {
    // A number with a million digits, then a unit and text that is not ASCII:
    // it reads as 1.5, and the input keeps it character for character.
    const std::string tail = "1 \xC2\xB5H \xE2\x80\x94 \xC3\xA4\xC3\xB6";
    const std::string huge = "1.5" + std::string((1u << 20) - 3 - tail.size(), '0') + tail;
    ASSERT_EQ(huge.size(), 1u << 20);
    const QString pasted = QString::fromStdString(huge);
    QGuiApplication::clipboard()->setText(pasted);
    ASSERT_TRUE(QGuiApplication::clipboard()->text() == pasted);

    const FormInfo* info = FindForm(GetParam());
    ASSERT_NE(info, nullptr);
    const Shown expected = Windowless(*info, EveryInput(*info, "1.5"));
    ASSERT_EQ(Windowless(*info, EveryInput(*info, huge)), expected);
    const std::size_t inputs = SplitFields(*info).inputs.size();
    RunFormWindow(*info, [&](FormWindow& window) {
        for (std::size_t i = 0; i < inputs; ++i) window.paste(i);
        EXPECT_EQ(window.calculate(), expected);
        for (std::size_t i = 0; i < inputs; ++i) {
            EXPECT_TRUE(window.input(i)->text() == pasted) << "input " << i << " changed";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(OneFormOfEachFamily, MegabyteInput,
                         testing::Values(142u, 153u, 156u, 157u, 164u, 167u, 179u, 184u, 190u, 194u),
                         [](const testing::TestParamInfo<unsigned>& form) {
                             return "Form" + std::to_string(form.param);
                         });

// Awkward texts pasted into XL of form 145, with R = 1: every press of
// Calculate reads the very text pasted (a byte order mark makes it read as
// 0) and gives the same results, and the input keeps the text unchanged.
TEST(FormWindowStress, AwkwardPastedTextsAreReadAndKeptExactly) {
    using namespace std::string_literals;
    struct Row {
        const char* name;
        std::u16string pasted;
        std::string utf8;
    };
    const Row rows[] = {
        {"a byte order mark before the number", u"\uFEFF5", "\xEF\xBB\xBF" "5"},
        {"several byte order marks", u"\uFEFF\uFEFF5\uFEFF", "\xEF\xBB\xBF\xEF\xBB\xBF" "5\xEF\xBB\xBF"},
        {"the number, then a byte order mark", u"5\uFEFF", "5\xEF\xBB\xBF"},
        {"a NUL byte", u"5\u0000" "1"s, "5\0" "1"s},
        {"right-to-left marks", u"\u200F" "5\u200F", "\xE2\x80\x8F" "5\xE2\x80\x8F"},
        {"a no-break space", u"5\u00A0" "000", "5\xC2\xA0" "000"},
        {"a combining mark on the last digit", u"5\u0301", "5\xCC\x81"},
    };
    const FormInfo& info = *FindForm(145);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString pasted(reinterpret_cast<const QChar*>(row.pasted.data()),
                             static_cast<qsizetype>(row.pasted.size()));
        QGuiApplication::clipboard()->setText(pasted);
        ASSERT_TRUE(QGuiApplication::clipboard()->text() == pasted);
        const Shown expected = Windowless(info, {{IDC_XL, row.utf8}, {IDC_RESISTANCE, "1"}});
        RunFormWindow(info, [&](FormWindow& window) {
            window.paste(0);
            window.type(1, QStringLiteral("1"));
            for (int press = 1; press <= 3; ++press) {
                EXPECT_EQ(window.calculate(), expected) << "press " << press;
                EXPECT_TRUE(window.input(0)->text() == pasted) << "press " << press;
            }
        });
    }
    // As the number code reads it: a mark before the digits is no number.
    EXPECT_EQ(Windowless(info, {{IDC_XL, "\xEF\xBB\xBF" "5"}, {IDC_RESISTANCE, "1"}}).outputs,
              std::vector<std::string>{"0."});
}

TEST(FormWindowStress, EveryFormCalculatesWithEveryInputEmptyAsWithoutAWindow) {
    for (const FormInfo& info : AllForms()) {
        const Shown expected = Windowless(info, {});
        RunFormWindow(info, [&](FormWindow& window) {
            EXPECT_EQ(window.calculate(), expected) << "form " << info.number;
            EXPECT_EQ(window.calculate(), expected) << "form " << info.number << ", second press";
            for (std::size_t i = 0; i < SplitFields(info).inputs.size(); ++i) {
                EXPECT_TRUE(window.input(i)->text().isEmpty()) << "form " << info.number;
            }
        });
    }
}

// Every input empty reads as 0 everywhere; the texts follow from each
// family's formulas worked through with zeros (0 / 0 is the NaN of an
// invalid operation, x / 0 an infinity with the sign of x, sqrt(0) and
// 0 * x are 0).
struct EmptyCase {
    const char* name;
    unsigned form;
    std::vector<std::string> outputs;  // top to bottom
    std::vector<std::string> warnings = {};
};

const char kRatioWarning[] =
    "Calculation will only be reliable if\n ratio of distance : diameter > 2.5\n Current ratio=-1.#IND";
const char kLengthWarning[] =
    "Calculation will only be reliable if\n Length > Diameter1 and Diameter2\n"
    " Currently Length <= Diameter1 and/or Diameter2";
const char kCenterWarning[] =
    "Lower borderfrequency must be < centerfrequency\n"
    " currently lower borderfrequency > or = centerfrequency.";
const char kUpperWarning[] =
    "Lower borderfrequency must be < Upper borderfrequency\n"
    " currently lower borderfrequency > or = upper borderfrequency.";

TEST(FormWindowStress, EmptyInputsGiveWhatTheFormulasGiveForZeros) {
    const EmptyCase cases[] = {
        {"coil: pi^2 D^2 N^2 / l * (D / l) is 0/0", 142, {"-1.#IND"}},
        {"reactance: L f 2pi is 0", 144, {"0."}},
        {"straight wire: ln(0 / 0)", 146, {"-1.#IND"}},
        {"capacitive reactance: 1e12 / 0", 150, {"1.#INF"}},
        {"wire capacitance: h >= d holds for zeros, so no warning", 152, {"-1.#IND"}},
        {"parallel line: ratio 0/0 warns with its own text", 153, {"-1.#IND"}, {kRatioWarning}},
        {"coax: l > d fails", 154, {"-1.#IND"}, {kLengthWarning}},
        {"resistance: 0 / 0", 155, {"-1.#IND"}},
        {"maximal current: sqrt(0) * 0", 156, {"0."}},
        {"L-C highpass from L and C: 1 / 0 and sqrt(0 / 0)", 157, {"1.#INF", "-1.#IND"}},
        {"L-C highpass from L and f: inf / 0 and sqrt(0 / inf)", 158, {"1.#INF", "0."}},
        {"L-C highpass from C and f", 159, {"1.#INF", "1.#INF"}},
        {"L-C highpass from Z and f: L is 0 / 0, C is 1 / 0", 160, {"-1.#IND", "1.#INF"}},
        {"R-C highpass: 1 / 0", 161, {"1.#INF"}},
        {"L-R highpass: 0 / 0", 164, {"-1.#IND"}},
        {"L-R highpass from L and f: 0", 165, {"0."}},
        {"L-C lowpass twin of 157", 168, {"1.#INF", "-1.#IND"}},
        {"R-L lowpass: 0", 177, {"0."}},
        {"highpass doublefilter: elements 0 / 0, Z is 0", 167, {"-1.#IND", "-1.#IND", "-1.#IND", "0."}},
        {"lowpass doublefilter", 178, {"-1.#IND", "-1.#IND", "-1.#IND", "0."}},
        {"L-C bandfilter from fc: fu is 0 / 0", 179,
         {"-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND"}, {kCenterWarning}},
        {"L-C bandfilter from L2: Z, B, fc 0 and C1 1 / 0", 181,
         {"0.", "0.", "0.", "-1.#IND", "1.#INF", "-1.#IND"}, {kUpperWarning}},
        {"L-C bandfilter from C1: Z and L2 from 1 / 0", 182,
         {"1.#INF", "0.", "0.", "-1.#IND", "1.#INF", "-1.#IND"}, {kUpperWarning}},
        {"R-C bandfilter: 1 / (sqrt(0) * 2pi)", 184, {"1.#INF"}},
        {"R-C bandfilter: (1 / 0 * k)^2 / 0", 185, {"1.#INF"}},
        {"L-C bandpass from fc", 189,
         {"-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND", "-1.#IND"}, {kCenterWarning}},
        {"L-C bandpass from L1: C2 from 1 / 0", 190,
         {"0.", "0.", "0.", "-1.#IND", "-1.#IND", "1.#INF"}, {kUpperWarning}},
        {"L-C bandpass from C2: Z and L1 from 1 / 0", 193,
         {"1.#INF", "0.", "0.", "1.#INF", "-1.#IND", "-1.#IND"}, {kUpperWarning}},
        {"R-C bandpass", 194, {"1.#INF"}},
        {"R-C bandpass from fc", 198, {"1.#INF"}},
    };
    for (const EmptyCase& row : cases) {
        SCOPED_TRACE(row.name);
        const FormInfo* info = FindForm(row.form);
        ASSERT_NE(info, nullptr);
        const Shown expected{row.outputs, row.warnings};
        RunFormWindow(*info, [&](FormWindow& window) { EXPECT_EQ(window.calculate(), expected); });
    }
}

}  // namespace
