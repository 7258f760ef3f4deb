// "Build with standard parts": a filter or band form's circuit with a
// standard value for every part the form computed, chosen together
// (response/build.h), beside the form. The series per kind of part, the
// parts (ideal, built, deviation), the targets (wanted, achieved, error),
// the rule that chose them, and "Copy as text", which copies the table
// kalvex-calc build writes.
//
// It belongs to the form's window like the response window: it stays above
// it, goes away with it and follows each Calculate (buildextension.h).
#pragma once

#include "response/build.h"

#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class CBuildWindow final : public QWidget {
public:
    CBuildWindow(QWidget* form, const QString& formTitle, unsigned formNumber);

    // The field texts of the form's last Calculate: builds again.
    void setTexts(std::vector<std::pair<int, CString>> texts);
    const BuiltCircuit& built() const { return m_built; }
    PartSeries series() const;
    void setSeries(const PartSeries& series);

    // Shows the window beside its form the first time, or brings it to the
    // front.
    void present();
    // The table as text, as "Copy as text" puts it on the clipboard.
    QString text() const;

    QTableWidget& parts() const { return *m_parts; }
    QTableWidget& targets() const { return *m_targets; }
    QLabel& status() const { return *m_status; }
    QComboBox& seriesBox(ElementKind kind) const;
    QPushButton& copyButton() const { return *m_copy; }
    bool isClosing() const { return m_closing; }

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void rebuild();

    unsigned m_formNumber;
    std::vector<std::pair<int, CString>> m_texts;
    BuiltCircuit m_built;
    QComboBox* m_inductors;
    QComboBox* m_capacitors;
    QComboBox* m_resistors;
    QTableWidget* m_parts;
    QTableWidget* m_targets;
    QLabel* m_status;
    QPushButton* m_copy;
    QPushButton* m_close;
    bool m_placed = false;
    bool m_closing = false;
};
