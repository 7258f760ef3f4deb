// The response window of a filter or band form: the curve of the circuit
// the form designed, as a chart (responsechart.h), the values at the
// chart's cursor, and export of the chart as a PNG picture or an SVG
// drawing and of its points as CSV.
//
// It belongs to the form's window: it works while the form is modal, stays
// above it and goes away with it. Escape or "Close" closes it, and the
// form is the active window again. An export writes only the file the user
// chose; the line under the buttons says what was written, or why not.
#pragma once

#include "response/response.h"

#include <QString>
#include <QWidget>

class CResponseChart;
class QLabel;
class QPushButton;

class CResponseWindow final : public QWidget {
public:
    enum class Format { Png, Svg, Csv };

    // A window over the form's window `form`, for the form titled
    // `formTitle` with number `formNumber` (which names the files it
    // offers to write).
    CResponseWindow(QWidget* form, const QString& formTitle, unsigned formNumber);

    // Shows another curve (after a Calculate of the form).
    void setResponse(FrequencyResponse response);
    const FrequencyResponse& response() const;

    // Shows the window beside its form the first time, or brings it to the
    // front; the chart has the focus.
    void present();

    // Writes the chart (PNG at the size it has on the screen, in device
    // pixels; SVG at that size) or its points (CSV, the columns of
    // kalvex-calc response) to `path`. The error, empty when written.
    QString save(Format format, const QString& path) const;
    // Asks for a file with a file dialog and writes it there; the status
    // line tells how it went. Nothing happens when the dialog is cancelled.
    void exportAs(Format format);

    CResponseChart& chart() const { return *m_chart; }
    QLabel& readout() const { return *m_readout; }
    QLabel& status() const { return *m_status; }
    QPushButton& exportButton(Format format) const;
    // Closed, and about to go.
    bool isClosing() const { return m_closing; }

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void updateReadout();
    void placeBesideForm();

    unsigned m_formNumber;
    CResponseChart* m_chart;
    QLabel* m_readout;
    QLabel* m_status;
    QPushButton* m_exportPng;
    QPushButton* m_exportSvg;
    QPushButton* m_exportCsv;
    QPushButton* m_close;
    bool m_placed = false;
    bool m_closing = false;
};
