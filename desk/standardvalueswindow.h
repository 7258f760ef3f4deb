// The standard values of a form's results: a small window over the form
// that lists, for one result that is the value of a part, the nearest
// members of E6 to E192 below and above it, each in the result's unit as
// the program writes numbers and in engineering notation, with their
// deviations (StandardValueLines of values/readout.h), the nearer of each
// pair in bold.
//
// One window per form, a child of the form's window: it works while the
// form runs modally and goes away with it. It shows one result at a time;
// "Result:" picks among the form's parts, and every Calculate of the form
// shows the new values (refresh). A line is copied as the core writes it
// ("E24: 4.7 nF (-2.08 %), 5.1 nF (+6.25 %)") with Ctrl+C or its context
// menu, which also copies either standard value as the program writes
// numbers ("4.7e-009"), ready to be typed into a form. Escape or "Close"
// closes it.
#pragma once

#include "platform/afxwin.h"

#include <QDialog>
#include <QRect>
#include <QStringList>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class CStandardValuesWindow final : public QDialog {
public:
    // Shows result `resultId` of `form` in the window over it, opening one
    // beside the form if none is open; 0 keeps the result an open window
    // shows, or takes the first that has standard values now. The window
    // gets the focus. nullptr when the form has no window, or no result that
    // is the value of a part.
    static CStandardValuesWindow* open(CDialog& form, int resultId);
    // The window open over `form`, or nullptr.
    static CStandardValuesWindow* of(const CDialog& form);

    // Reads the form's results again (after a Calculate).
    void refresh();

    // The result shown (its control id).
    int result() const;
    void showResult(int resultId);
    // The lines as they are copied, E6 first; empty while the result has no
    // standard values.
    QStringList lines() const;
    // What the window says above the table: the result's text and its
    // engineering notation, or why there are no standard values.
    QString valueText() const;
    // The note under the table: which value is in bold, or nothing while the
    // table is empty.
    QString noteText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CStandardValuesWindow(CDialog& form, QWidget* formWindow);

    void fillTable();
    void copySelectedLines();
    void showTableMenu(const QPoint& globalPosition);
    void placeBesideForm(QWidget* formWindow);

    CDialog& m_form;
    std::vector<int> m_results;  // control ids of the parts, in template order
    QComboBox* m_chooser;
    QLabel* m_value;
    QTreeWidget* m_table;
    QLabel* m_note;  // says which value is in bold, under a table with lines
    QPushButton* m_close;
};

// Where the standard-values window goes, its frame of `frameSize`, for a
// form whose frame is `formFrame` with its INPUT group at `input`, all on
// a screen whose work area is `screen`: beside the form on the side with
// more room; where neither side holds it whole, below or above the form;
// where that fails too, over the form's right part (its OVERVIEW group),
// never over the INPUT group. Always whole on the screen where it fits.
QRect StandardValuesFrame(const QSize& frameSize, const QRect& formFrame, const QRect& input,
                          const QRect& screen);
