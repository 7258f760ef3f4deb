// The response chart: the magnitude (dB) and phase (degrees) of a filter's
// curve over a log frequency axis in Hz, with the −3 dB points, the peak or
// notch and the form's own frequencies marked and labelled, and a cursor
// whose values the chart reports.
//
// It draws what the response module computed (response.h) and nothing
// else: the points of the curve, its marks, the frequency axis's ticks
// (axis.h), and for the cursor EvaluateResponse at the cursor's frequency.
// Without a curve it says why there is none.
//
// CResponseLayout says where everything goes at one size and font;
// DrawResponseChart draws by it, on the screen, into a picture or into an
// SVG drawing alike.
#pragma once

#include "response/response.h"
#include "response/tolerance.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;
class QPainter;

// The size the window opens the chart at, in device-independent pixels.
inline constexpr int kResponseChartWidth = 720;
inline constexpr int kResponseChartHeight = 420;

// A value axis: from `low` to `high` with a grid line every `step`.
struct ChartScale {
    double low = 0;
    double high = 1;
    double step = 1;
};

// What the chart draws with its curve: the ideal curve of the form where
// the curve is of another circuit (built with standard parts, with losses
// or other terminations), the band its tolerances give, shaded under the
// curve, and the spread of each mark, which its label shows. All of it as
// the response module computed it (real_response.h).
struct ResponseOverlay {
    std::optional<FrequencyResponse> ideal;
    ToleranceBand band;                   // empty: no band
    std::vector<MarkSpread> markSpreads;  // in the order of AllMarks(curve); empty: none
    QString curveName;                    // the legend's name of the curve, "Built"
};

// A labelled mark as the chart shows it: a line at its frequency through
// both plots, and above them its label of two lines, its name and its
// frequency, joined to the line by a leader.
struct ChartMark {
    MarkKind kind;
    const ResponseMark* mark;
    QString name;       // "Centerfrequency", "−3 dB", "peak"
    QString frequency;  // "1 kHz"
    QString spread;     // over the tolerances: "0.98 kHz to 1.02 kHz"; empty without
    double x;           // of the frequency
    QRectF labelBox;    // where its label goes, above the plots
    QString text() const {
        return name + QStringLiteral(": ") + frequency +
               (spread.isEmpty() ? QString() : QStringLiteral(" (") + spread + QLatin1Char(')'));
    }
};

// A frequency tick with the place of its grid line and, where there is
// room for it, its label.
struct ChartTick {
    double x;
    bool major;
    QString label;  // empty where the label is left out for lack of room
};

class CResponseLayout {
public:
    CResponseLayout(const FrequencyResponse& response, const QRectF& area, const QFont& font,
                    const ResponseOverlay* overlay = nullptr);

    const FrequencyResponse& response() const { return m_response; }
    // What is drawn with the curve; nullptr for the curve alone.
    const ResponseOverlay* overlay() const { return m_overlay; }
    // The legend's line under the title, where there is an overlay: the
    // curve, the ideal curve and the bands, each with its swatch.
    struct LegendItem {
        enum Kind { Curve, Ideal, CornerBand, MonteCarloBand } kind;
        QString text;
        QRectF swatch;
        QRectF textBox;
    };
    const std::vector<LegendItem>& legend() const { return m_legend; }
    const QRectF& area() const { return m_area; }
    const QFont& font() const { return m_font; }
    // The line above the chart: "L-C bandpass, source and load of 75 Ω".
    const QString& title() const { return m_title; }
    // "No curve to draw: ..." without a curve; empty with one.
    const QString& noCurveText() const { return m_noCurveText; }

    // The two plots, one above the other over the same frequencies; empty
    // without a curve.
    const QRectF& magnitudePlot() const { return m_magnitudePlot; }
    const QRectF& phasePlot() const { return m_phasePlot; }
    const ChartScale& magnitudeScale() const { return m_magnitudeScale; }
    const ChartScale& phaseScale() const { return m_phaseScale; }
    const std::vector<ChartTick>& ticks() const { return m_ticks; }
    // Every mark, left to right, each label clear of the others in rows
    // above the plots; their leaders run from the labels down to
    // leaderBottom(), where the marks' lines begin.
    const std::vector<ChartMark>& marks() const { return m_marks; }
    double leaderTop() const { return m_leaderTop; }
    double leaderBottom() const { return m_magnitudePlot.top(); }
    double lineHeight() const { return m_lineHeight; }

    double xOf(double frequency) const;
    // The frequency at x, kept within the curve's range.
    double frequencyAt(double x) const;
    double yOfDb(double db) const;
    double yOfDegrees(double degrees) const;

private:
    double margin() const;
    void placeScales(double magnitudeHeight, double phaseHeight);
    void placeValueAxis(const class QFontMetricsF& metrics);
    void placeTicks(const class QFontMetricsF& metrics);
    void placePlots(double top);
    // Places the labels in rows from `top` down; returns where they end.
    double placeMarks(const class QFontMetricsF& metrics, double top);
    void collectMarks(const class QFontMetricsF& metrics);
    double labelGap() const;
    double labelsLeft() const;
    double labelsRight() const;
    std::size_t labelRows() const;
    // Row `row` of `rows`, its labels' tops at `top`.
    void placeLabelRow(std::size_t row, std::size_t rows, double top);

    void placeLegend(const class QFontMetricsF& metrics, double top);

    const FrequencyResponse& m_response;
    const ResponseOverlay* m_overlay;
    std::vector<LegendItem> m_legend;
    QRectF m_area;
    QFont m_font;
    QString m_title;
    QString m_noCurveText;
    QRectF m_magnitudePlot;
    QRectF m_phasePlot;
    ChartScale m_magnitudeScale;
    ChartScale m_phaseScale;
    std::vector<ChartTick> m_ticks;
    std::vector<ChartMark> m_marks;
    double m_lineHeight = 0;
    double m_leaderTop = 0;
    double m_left = 0;  // the plots' left and right edges
    double m_right = 0;
};

// Draws the chart of `layout` with `painter`, the cursor at `cursor` when
// given. The painter's font and pen are left as they were.
void DrawResponseChart(QPainter& painter, const CResponseLayout& layout,
                       std::optional<double> cursor = std::nullopt);

// The chart as a picture `size` device-independent pixels large, drawn at
// `devicePixelRatio` device pixels per pixel (the picture is size times
// that), without a cursor.
QImage ResponseChartImage(const FrequencyResponse& response, const QFont& font, QSize size,
                          qreal devicePixelRatio = 1, const ResponseOverlay* overlay = nullptr);
// The chart as an SVG drawing of `size`, written to `device`; false when
// it could not be written.
bool WriteResponseChartSvg(const FrequencyResponse& response, const QFont& font, QSize size,
                           const QString& title, QIODevice* device,
                           const ResponseOverlay* overlay = nullptr);

// The values at one frequency as the readout shows them:
// "1.592 kHz: −3.01 dB, −45.00°, group delay 70.42 µs".
QString ReadoutText(const ResponsePoint& point);

// The chart as a control: the mouse pointer and the keyboard move its
// cursor along the curve.
//   Left, Right          a hundredth of the range
//   Shift+Left, Right    one point of the curve
//   Ctrl+Left, Right     the mark before or after the cursor
//   Home, End            the ends of the range
class CResponseChart final : public QWidget {
public:
    explicit CResponseChart(QWidget* parent = nullptr);

    // Shows another curve; the cursor stays at its frequency when that is
    // still within the curve's range.
    void setResponse(FrequencyResponse response);
    const FrequencyResponse& response() const { return m_response; }
    // Shows the curve with what goes with it (the ideal curve, the band,
    // the marks' spread); an empty overlay shows the curve alone.
    void setResponse(FrequencyResponse response, ResponseOverlay overlay);
    const ResponseOverlay& overlay() const { return m_overlay; }

    std::optional<double> cursorFrequency() const { return m_cursor; }
    // The response at the cursor; nothing without a cursor or a curve.
    std::optional<ResponsePoint> cursorPoint() const;
    void setCursorFrequency(std::optional<double> frequency);
    // Called whenever the cursor moves or the curve changes.
    void setCursorListener(std::function<void()> listener) { m_listener = std::move(listener); }

    // The layout at the chart's present size.
    const CResponseLayout& layout() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(class QPaintEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;
    void changeEvent(class QEvent* event) override;
    void mouseMoveEvent(class QMouseEvent* event) override;
    void mousePressEvent(class QMouseEvent* event) override;
    void keyPressEvent(class QKeyEvent* event) override;
    void focusInEvent(class QFocusEvent* event) override;
    void focusOutEvent(class QFocusEvent* event) override;

private:
    void moveCursorTo(std::optional<double> frequency);
    // Puts the cursor somewhere when it is nowhere.
    void placeCursor();
    // The cursor moved by `points` of the curve, from where it is.
    void stepCursor(int points);
    // To the next mark above the cursor, or below it.
    void jumpToMark(bool upwards);
    bool pointsAtPlots(const QPointF& position) const;
    void updateAccessibleDescription();

    FrequencyResponse m_response;
    ResponseOverlay m_overlay;
    mutable std::optional<CResponseLayout> m_layout;
    std::optional<double> m_cursor;
    std::function<void()> m_listener;
};
