// The response window of a filter or band form: the curve of the circuit
// the form designed, as a chart (responsechart.h), the values at the
// chart's cursor, and export of the chart as a PNG picture or an SVG
// drawing and of its points as CSV.
//
// Under the chart the circuit can be made what will be soldered: built with
// standard parts (a series per kind), with the parts' tolerances (the band
// of the corners, and of N Monte Carlo circuits), with losses (Q of the
// inductors, tan δ of the capacitors) and with a source and a load of
// their own (empty: the form's). The chart then draws that circuit's curve
// beside the ideal one, the band shaded under it and each mark's spread in
// its label; the response module computes all of it (real_response.h), as
// for kalvex-calc response, and the CSV saved is what kalvex-calc response
// writes with the same options. An option is taken when Enter is pressed
// or the field is left.
//
// It belongs to the form's window: it works while the form is modal, stays
// above it and goes away with it. Escape or "Close" closes it, and the
// form is the active window again. An export writes only the file the user
// chose; the line under the buttons says what was written, or why not.
#pragma once

#include "response/real_response.h"
#include "response/response.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CResponseChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The window's options as the person set them, kept for the form while it
// lives (formstate.h) so that the window opens again with them.
struct ResponseOptionsTexts {
    bool built = false;
    PartSeries series;
    QString resistorTolerance;  // per cent; empty: none
    QString inductorTolerance;
    QString capacitorTolerance;
    QString monteCarlo;  // N; empty: corners alone
    QString inductorQ;   // empty: no loss
    QString capacitorLossTangent;
    QString source;  // ohms; empty: the form's
    QString load;
};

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
    // Shows the curves of the form's last Calculate, its field texts
    // `texts`, with the window's options.
    void setCalculation(std::vector<std::pair<int, CString>> texts);
    // The ideal curve of the last Calculate (the chart's curve where no
    // option changes the circuit).
    const FrequencyResponse& idealResponse() const { return m_ideal; }

    ResponseOptionsTexts optionsTexts() const;
    void setOptionsTexts(const ResponseOptionsTexts& texts);
    // The options as the response module takes them; nothing, and the
    // problem in `problem`, for a text that is no such option.
    std::optional<RealResponseOptions> options(QString* problem = nullptr) const;
    // Called when the person changes an option.
    void setOptionsListener(std::function<void()> listener) {
        m_optionsListener = std::move(listener);
    }
    // Draws the curves again with the options as the fields show them. What
    // takes long (standard parts, tolerances) is computed on a thread of its
    // own; the chart shows it once it is done.
    void refresh();
    // True while the curve of the options is being computed.
    bool isComputing() const { return m_computing; }

    // The options' controls, for the tests and kalvex-look.
    QCheckBox& builtBox() const { return *m_built; }
    QComboBox& seriesBox(ElementKind kind) const;
    QLineEdit& toleranceEdit(ElementKind kind) const;
    QLineEdit& monteCarloEdit() const { return *m_monteCarlo; }
    QLineEdit& inductorQEdit() const { return *m_inductorQ; }
    QLineEdit& lossTangentEdit() const { return *m_lossTangent; }
    QLineEdit& sourceEdit() const { return *m_source; }
    QLineEdit& loadEdit() const { return *m_load; }
    // "Terminate in R" of forms 167 and 178: hidden for the others.
    QPushButton& outputResistanceButton() const { return *m_useOutputResistance; }
    // What the options do, or what is wrong with them.
    QLabel& optionsStatus() const { return *m_optionsStatus; }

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
    QLayout* createOptions();
    void optionChanged();
    void showCurves(const std::optional<RealResponseOptions>& chosen, RealResponse real,
                    QString status = {});
    void useOutputResistance();

    unsigned m_formNumber;
    std::optional<std::vector<std::pair<int, CString>>> m_texts;
    FrequencyResponse m_ideal;
    std::uint64_t m_generation = 0;  // of the curve last asked for
    bool m_computing = false;
    std::function<void()> m_optionsListener;
    QCheckBox* m_built;
    QComboBox* m_inductorSeries;
    QComboBox* m_capacitorSeries;
    QComboBox* m_resistorSeries;
    QLineEdit* m_resistorTolerance;
    QLineEdit* m_inductorTolerance;
    QLineEdit* m_capacitorTolerance;
    QLineEdit* m_monteCarlo;
    QLineEdit* m_inductorQ;
    QLineEdit* m_lossTangent;
    QLineEdit* m_source;
    QLineEdit* m_load;
    QPushButton* m_useOutputResistance;
    QLabel* m_optionsStatus;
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
