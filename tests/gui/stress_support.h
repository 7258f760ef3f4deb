// Support for the stress tests of the form windows (offscreen), as a user
// drives them: the application and the window layer for the whole run, a
// form opened through DoModal and driven through its widgets, and the same
// calculation without a window to compare with. A warning box that a
// calculation shows is read and closed.
//
// Each window is watched for before the action that opens it (a timer polls
// for the new modal window and acts inside its own modal loop); a window
// that does not appear, or that a failed check leaves open, is closed, so a
// failure never hangs the run.
#pragma once

#include "forms/registry.h"
#include "forms/runner.h"
#include "platform/qt/dialogwindow.h"
#include "res/resource.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Reads and closes (OK) every warning box that appears while it lives.
class WarningBoxCloser {
public:
    WarningBoxCloser();
    // The texts of the boxes closed since the last call.
    std::vector<std::string> take() { return std::exchange(m_texts, {}); }

private:
    void closeBox();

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

void PrintTo(const Shown& shown, std::ostream* out);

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
INT_PTR RunFormWindow(const FormInfo& info, const std::function<void(FormWindow&)>& inside);

// The same calculation without a window, in the window's terms.
Shown Windowless(const FormInfo& info, const std::vector<std::pair<int, CString>>& inputs);

// The same text in every input.
std::vector<std::pair<int, CString>> EveryInput(const FormInfo& info, const std::string& text);
