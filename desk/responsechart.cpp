/*
 * Lays out and draws a circuit's magnitude and phase over frequency, on the screen, as an image
 * and as SVG. CResponseLayout computes the positions in its constructor, from rough scales through
 * the axis, ticks, legend and mark labels to the final plots, and the drawing functions read them
 * from it. DrawChart serves all three outputs; for SVG it collects the labels in a list, which
 * WriteResponseChartSvg adds as text elements of its own. CResponseChart keeps one layout until
 * the response, the size or the font changes, and turns mouse and keys into a cursor frequency,
 * telling its listener of each change.
 */
#include "desk/responsechart.h"

#include "response/axis.h"
#include "values/engineering.h"

#include <QAccessible>
#include <QBuffer>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr Unit kSeconds{"s", 0};
constexpr Unit kOhms{"Ω", 0};
// Between two neighbouring points of a curve the phase moves by a few
// degrees; a jump of more than this is a wrap at ±180° or a zero of H
// passed, where the phase line breaks off.
constexpr double kPhaseJump = 90;

// The chart's colours: a white sheet whatever the desktop's colours, so
// that a picture or drawing of it looks the same everywhere.
const QColor kSheet(255, 255, 255);
const QColor kInk(0, 0, 0);
const QColor kFrame(96, 96, 96);
const QColor kMajorGrid(200, 200, 200);
const QColor kMinorGrid(230, 230, 230);
const QColor kMagnitudeCurve(31, 78, 158);
const QColor kPhaseCurve(0, 122, 60);
const QColor kFormMark(168, 84, 0);
const QColor kHalfPowerMark(192, 0, 26);
const QColor kExtremumMark(122, 45, 156);
const QColor kCaption(90, 90, 90);

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A number with a true minus sign, and no sign at all where it rounds to 0.
QString SignedText(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-'))) {
        // With two decimals -0.004 is formatted as "-0.00": nothing but zeros and the point follow
        // the sign, so the sign is dropped. "-0.01" keeps its sign, as U+2212.
        const bool zero = std::all_of(text.begin() + 1, text.end(), [](QChar c) {
            return c == QLatin1Char('0') || c == QLatin1Char('.');
        });
        text = zero ? text.mid(1) : QStringLiteral("\u2212") + text.mid(1);
    }
    return text;
}

QString EngineeringQText(double value, const Unit& unit) {
    QString text = FromUtf8(EngineeringText(value, unit));
    text.replace(QLatin1Char('-'), QStringLiteral("\u2212"));
    return text;
}

// A scale from below `low` to above `high` with at most `maxSteps` steps
// of one of `steps`, with room above the highest value. `limit` bounds it
// on both sides (the phase's ±180°).
ChartScale NiceScale(double low, double high, double maxSteps, std::initializer_list<double> steps,
                     double limit) {
    ChartScale scale;
    const double span = high - low;
    // The largest step is the fallback when even that one gives more than maxSteps steps. The list
    // has to be in rising order, as the loop takes the first step that fits.
    scale.step = *(steps.end() - 1);
    for (double step : steps) {
        // From -47 to 0 with at most 6 steps, 5 would give 9.4 steps and 10 gives 4.7, so the step
        // is 10. The scale then runs from -50 to 0, and the room added above, 0.06 × 50, lifts its
        // upper end to 3.
        if (span / step <= maxSteps) {
            scale.step = step;
            break;
        }
    }
    scale.low = std::floor(low / scale.step) * scale.step;
    scale.high = std::ceil(high / scale.step) * scale.step;
    // Room above the highest value, so that the curve does not run along
    // the plot's edge; the edge need not be a grid line.
    scale.high = std::max(scale.high, high + 0.06 * (high - scale.low));
    // The phase steps all divide 180, so a scale cut off at -180 still starts on a multiple of its
    // step, from which DrawGrid counts its lines. For the magnitude the limit is the largest
    // double and has no effect.
    scale.low = std::max(scale.low, -limit);
    scale.high = std::min(scale.high, limit);
    // The span has to stay above zero, as yOfDb, yOfDegrees and DrawGrid divide by it.
    if (!(scale.high > scale.low)) scale.high = scale.low + scale.step;
    return scale;
}

QColor MarkColour(MarkKind kind) {
    switch (kind) {
    case MarkKind::FormFrequency: return kFormMark;
    case MarkKind::HalfPower: return kHalfPowerMark;
    case MarkKind::Extremum: return kExtremumMark;
    }
    return kInk;
}

Qt::PenStyle MarkLine(MarkKind kind) {
    switch (kind) {
    case MarkKind::FormFrequency: return Qt::DashLine;
    case MarkKind::HalfPower: return Qt::DotLine;
    case MarkKind::Extremum: return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

// Marks, in the order the chart prefers them where they share a frequency.
int KindOrder(MarkKind kind) { return static_cast<int>(kind); }

// The line above the chart: the family, and what the circuit is connected
// to where it is known.
QString ChartTitle(const FrequencyResponse& response) {
    // With an empty title the constructor reserves no line for it and DrawChart leaves it out.
    if (response.family == nullptr || *response.family == '\0') return {};
    QString title = FromUtf8(response.family);
    if (!response.hasCurve) {
        // The circuit is not known well enough to say more.
    } else if (response.circuit.sourceResistance || response.circuit.loadResistance) {
        // Terminations set apart from the port impedance.
        const FilterCircuit& circuit = response.circuit;
        // A missing termination falls back to the port impedance. Without one (0) the source reads
        // as ideal and the load as infinite, that is unloaded: a source of 50 ohms with no load
        // and a port impedance of 0 gives "source of" 50 ohms and "unloaded".
        const double source = circuit.sourceResistance.value_or(circuit.portImpedance);
        const double load = circuit.loadResistance.value_or(
            circuit.portImpedance > 0 ? circuit.portImpedance
                                      : std::numeric_limits<double>::infinity());
        title += source > 0 ? QStringLiteral(", source of ") + EngineeringQText(source, kOhms)
                            : QStringLiteral(", ideal source");
        title += std::isfinite(load) ? QStringLiteral(", load of ") + EngineeringQText(load, kOhms)
                                     : QStringLiteral(", unloaded");
    } else if (response.circuit.portImpedance > 0) {
        title += QStringLiteral(", source and load of ") +
                 EngineeringQText(response.circuit.portImpedance, kOhms);
    } else {
        title += QStringLiteral(", unloaded");
    }
    return title;
}

// A mark's spread as its label shows it: the lowest to the highest
// frequency where the frequency moves (a −3 dB point, a peak or notch),
// else the lowest to the highest level (a form's frequency); over the
// Monte Carlo sample where there is one, else over the corners.
QString SpreadText(const MarkSpread& spread, bool monteCarlo) {
    const Spread& frequency = monteCarlo ? spread.monteCarloFrequency : spread.cornerFrequency;
    const Spread& level = monteCarlo ? spread.monteCarloLevel : spread.cornerLevel;
    // The two ends are compared as the label would write them, not as numbers. A frequency that
    // moves by less than the label can show thus counts as fixed, and the spread of the level is
    // shown instead of the same text twice.
    if (std::isfinite(frequency.min) && std::isfinite(frequency.max) &&
        EngineeringQText(frequency.min, kHertz) != EngineeringQText(frequency.max, kHertz)) {
        return EngineeringQText(frequency.min, kHertz) + QStringLiteral(" to ") +
               EngineeringQText(frequency.max, kHertz);
    }
    // NaN leaves the mark without a spread line. An infinite level passes and is written as −∞, as
    // at the bottom of a notch.
    if (std::isnan(level.min) || std::isnan(level.max)) return {};
    auto db = [](double value) {
        return std::isinf(value) ? QStringLiteral("\u2212\u221e") : SignedText(value, 2);
    };
    return db(level.min) + QStringLiteral(" to ") + db(level.max) + QStringLiteral(" dB");
}

}  // namespace

void CResponseLayout::placeLegend(const QFontMetricsF& metrics, double top) {
    m_legend.clear();
    if (m_overlay == nullptr) return;
    using Item = LegendItem;
    std::vector<std::pair<Item::Kind, QString>> items;
    // The curve gets an entry of its own beside an ideal curve or a corner band. With neither of
    // these and no Monte Carlo band the legend stays empty, and the constructor gives it no room.
    if (m_overlay->ideal || !m_overlay->band.cornerMin.empty()) {
        items.emplace_back(Item::Curve, m_overlay->curveName.isEmpty() ? QStringLiteral("Curve")
                                                                       : m_overlay->curveName);
    }
    if (m_overlay->ideal) items.emplace_back(Item::Ideal, QStringLiteral("Ideal"));
    if (!m_overlay->band.cornerMin.empty()) {
        items.emplace_back(Item::CornerBand, QStringLiteral("Corners"));
    }
    if (!m_overlay->band.monteCarlo.empty()) {
        items.emplace_back(Item::MonteCarloBand, QStringLiteral("Monte Carlo"));
    }
    const double swatch = m_lineHeight * 1.6;
    double x = m_area.left() + margin();
    for (const auto& [kind, text] : items) {
        Item item{kind, text, QRectF(x, top + m_lineHeight * 0.25, swatch, m_lineHeight * 0.5), {}};
        x += swatch + m_lineHeight * 0.3;
        const double width = metrics.horizontalAdvance(text) + 1;
        item.textBox = QRectF(x, top, width, m_lineHeight);
        x += width + m_lineHeight;
        m_legend.push_back(item);
    }
}

// ---------------------------------------------------------------------------

CResponseLayout::CResponseLayout(const FrequencyResponse& response, const QRectF& area,
                                 const QFont& font, const ResponseOverlay* overlay)
    : m_response(response), m_overlay(overlay), m_area(area), m_font(font) {
    const QFontMetricsF metrics(font);
    m_lineHeight = metrics.height();
    m_title = ChartTitle(response);
    if (!response.hasCurve || response.points.empty()) {
        // Without a curve just the title and this text are set. Scales, plots, ticks and marks
        // keep their initial state, which is why drawing and the test of the mouse position ask
        // for noCurveText() before they use the plots.
        m_noCurveText = QStringLiteral("No curve to draw: ") + FromUtf8(response.noCurveReason);
        return;
    }
    // The scales need the plots' heights, these depend on the rows of mark labels, and the rows on
    // the plots' sides, which the scales' own labels decide. A guess breaks the circle: the area
    // less seven lines, at least four, split 60 to 40 as in placePlots. An area 480 high with
    // lines of 16 gives 368, hence 220.8 and 147.2.
    const double roughHeight = std::max(area.height() - 7 * m_lineHeight, 4 * m_lineHeight);
    placeScales(roughHeight * 0.6, roughHeight * 0.4);
    // This sets m_left and m_right, which xOf needs, so it has to run before placeTicks and
    // placeMarks; both of them place things by frequency.
    placeValueAxis(metrics);
    placeTicks(metrics);
    double top = area.top() + margin();
    if (!m_title.isEmpty()) top += m_lineHeight * 1.5;
    if (m_overlay != nullptr) {
        placeLegend(metrics, top);
        if (!m_legend.empty()) top += m_lineHeight * 1.5;
    }
    top = placeMarks(metrics, top);
    placePlots(top);
    // Where the plots came out lower than the rough guess put their value
    // labels closer than a line and a fifth, fewer steps at their heights.
    auto crowded = [this](const ChartScale& scale, const QRectF& plot) {
        // The left side is the distance between two neighbouring value labels. A plot 60 high
        // whose scale spans 60 in steps of 10 gives 10, which is crowded for lines of 16, where
        // 19.2 is the least.
        return plot.height() * scale.step / (scale.high - scale.low) < 1.2 * m_lineHeight;
    };
    if (crowded(m_magnitudeScale, m_magnitudePlot) || crowded(m_phaseScale, m_phasePlot)) {
        // With 0.8 of the real height a step gets about two and a half lines of room instead of
        // two, unless the minimum of two steps in placeScales decides.
        placeScales(m_magnitudePlot.height() * 0.8, m_phasePlot.height() * 0.8);
    }
}

// Inner() repeats the factor 0.75 for the title, so both have to change together for the title to
// stay in line with the legend.
double CResponseLayout::margin() const { return m_lineHeight * 0.75; }

// The value scales, at most a step per two lines of each plot's height:
// first from the plots' heights as they will roughly be, as their labels
// decide how much room the left axis takes.
void CResponseLayout::placeScales(double magnitudeHeight, double phaseHeight) {
    // Starting both ends at the reference level gives the magnitude a range even when no point has
    // a finite level. Levels of −∞ are left out below, as they would make the span infinite.
    double dbHigh = m_response.referenceDb;
    double dbLow = m_response.referenceDb;
    double degreesHigh = -std::numeric_limits<double>::infinity();
    double degreesLow = std::numeric_limits<double>::infinity();
    for (const ResponsePoint& point : m_response.points) {
        if (std::isfinite(point.magnitudeDb)) {
            dbHigh = std::max(dbHigh, point.magnitudeDb);
            dbLow = std::min(dbLow, point.magnitudeDb);
        }
        if (point.phaseDegrees) {
            degreesHigh = std::max(degreesHigh, *point.phaseDegrees);
            degreesLow = std::min(degreesLow, *point.phaseDegrees);
        }
    }
    // The ideal curve and the band go on the same scale.
    auto include = [&dbHigh, &dbLow](double db) {
        if (!std::isfinite(db)) return;
        dbHigh = std::max(dbHigh, db);
        dbLow = std::min(dbLow, db);
    };
    if (m_overlay != nullptr) {
        if (m_overlay->ideal) {
            for (const ResponsePoint& point : m_overlay->ideal->points) {
                include(point.magnitudeDb);
                if (point.phaseDegrees) {
                    degreesHigh = std::max(degreesHigh, *point.phaseDegrees);
                    degreesLow = std::min(degreesLow, *point.phaseDegrees);
                }
            }
        }
        for (double db : m_overlay->band.cornerMin) include(db);
        for (double db : m_overlay->band.cornerMax) include(db);
        for (const Spread& spread : m_overlay->band.monteCarlo) {
            include(spread.min);
            include(spread.max);
        }
    }
    // A notch goes down without end: the chart shows 100 dB below the top.
    dbLow = std::max(dbLow, dbHigh - 100);
    // A nearly flat curve still gets a span of 10 dB: levels from -0.5 to 0 are shown on a range
    // from -10 to 0 before rounding to steps.
    dbLow = std::min(dbLow, dbHigh - 10);
    m_magnitudeScale = NiceScale(dbLow, dbHigh, std::max(2.0, magnitudeHeight / (2 * m_lineHeight)),
                                 {1, 2, 5, 10, 20, 50, 100}, std::numeric_limits<double>::max());
    // Without a single phase value the ends still hold their infinite start values, low above
    // high. Both become 0, and the next step widens them to -15 and 15.
    if (!(degreesHigh >= degreesLow)) degreesHigh = degreesLow = 0;
    // A narrow phase range is widened about its middle to 30 degrees: -2 to 8 has the middle 3 and
    // becomes -12 to 18.
    if (degreesHigh - degreesLow < 30) {
        const double middle = (degreesHigh + degreesLow) / 2;
        degreesLow = middle - 15;
        degreesHigh = middle + 15;
    }
    m_phaseScale =
        NiceScale(degreesLow, degreesHigh, std::max(2.0, phaseHeight / (2 * m_lineHeight)),
                  {5, 10, 15, 30, 45, 90, 180}, 180);
}

// The plots' left edge right of the widest value label and the axis
// titles, turned upright, left of the values; the right edge leaves half
// a frequency label of room.
void CResponseLayout::placeValueAxis(const QFontMetricsF& metrics) {
    double axisWidth = 0;
    // The small allowance keeps the topmost label from being missed when the repeated additions
    // end slightly above it. The texts measured here have to be those DrawGrid writes, without
    // decimals and with the same units, or the axis would get the wrong width.
    for (double db = m_magnitudeScale.low; db <= m_magnitudeScale.high + 1e-9;
         db += m_magnitudeScale.step) {
        axisWidth = std::max(axisWidth,
                             metrics.horizontalAdvance(SignedText(db, 0) + QStringLiteral(" dB")));
    }
    for (double degrees = m_phaseScale.low; degrees <= m_phaseScale.high + 1e-9;
         degrees += m_phaseScale.step) {
        axisWidth = std::max(
            axisWidth, metrics.horizontalAdvance(SignedText(degrees, 0) + QStringLiteral("°")));
    }
    // From the left: the margin, 1.3 lines for the upright axis title, the widest value label, and
    // the 0.4 of a line that DrawGrid leaves free between the labels and the plot.
    m_left = m_area.left() + margin() + m_lineHeight * 1.3 + axisWidth + m_lineHeight * 0.4;
    m_right = m_area.right() - margin() - metrics.horizontalAdvance(QStringLiteral("500 MHz")) / 2;
    // In a very narrow area the plots keep a width of four lines, even if they then reach past the
    // area, so that m_right stays greater than m_left.
    if (m_right - m_left < 4 * m_lineHeight) m_right = m_left + 4 * m_lineHeight;
}

// The magnitude plot above the phase plot, from `top` down to the
// frequency labels.
void CResponseLayout::placePlots(double top) {
    const double bottom = m_area.bottom() - margin() - m_lineHeight * 1.2;
    const double gap = m_lineHeight * 1.5;
    // Both plots share what remains after the gap. With top 100, bottom 460 and lines of 16 the
    // gap is 24 and plots is 336: the magnitude runs from 100 to 301.6 and the phase from 325.6 to
    // 460, which is 60 and 40 per cent.
    const double plots = std::max(bottom - top - gap, 4 * m_lineHeight);
    const double magnitudeHeight = plots * 0.6;
    m_magnitudePlot = QRectF(QPointF(m_left, top), QPointF(m_right, top + magnitudeHeight));
    m_phasePlot = QRectF(QPointF(m_left, m_magnitudePlot.bottom() + gap),
                         QPointF(m_right, top + gap + plots));
}

// Every tick has its grid line; the labels are all of them where they fit
// side by side, else the powers of ten alone, else every second, fifth,
// tenth, ... power of ten, so that they stay evenly spaced. A label that
// would stand past the chart's edge is left out at any level.
void CResponseLayout::placeTicks(const QFontMetricsF& metrics) {
    const std::vector<FrequencyTick> ticks =
        FrequencyTicks(m_response.range.from, m_response.range.to);
    const double gap = m_lineHeight * 0.6;
    std::vector<QRectF> boxes;
    for (const FrequencyTick& tick : ticks) {
        m_ticks.push_back({xOf(tick.frequency), tick.major, QString()});
        const double width = metrics.horizontalAdvance(FromUtf8(tick.label));
        // The box is half a gap wider than the label on each side, so two boxes that do not
        // intersect leave a full gap between their texts. Top and height are the same for all of
        // them, which leaves the horizontal position to decide.
        boxes.emplace_back(m_ticks.back().x - width / 2 - gap / 2, 0, width + gap, 1);
    }
    auto onChart = [this](const QRectF& box) {
        return box.left() >= m_left - m_lineHeight && box.right() <= m_area.right();
    };
    // Level 0: every tick; level n > 0: the powers of ten 10^k whose k is a
    // multiple of the nth of 1, 2, 5, 10, 20, 50, ...
    auto labelled = [&ticks](std::size_t i, int level) {
        if (level == 0) return true;
        if (!ticks[i].major) return false;
        // The integer division gives the decade and the remainder picks 1, 2 or 5: level 2 gives 1
        // × 2 = 2, level 4 gives 10 × 1 = 10 and level 5 gives 20. At level 2 the tick at 10 kHz
        // (k = 4) is labelled and the one at 100 kHz (k = 5) is not.
        const int every = static_cast<int>(std::pow(10.0, (level - 1) / 3)) *
                          std::array<int, 3>{1, 2, 5}[static_cast<std::size_t>((level - 1) % 3)];
        // log10 of a power of ten can come out slightly below the whole number, so the exponent is
        // rounded, not cut off.
        const long exponent = std::lround(std::log10(ticks[i].frequency));
        return exponent % every == 0;
    };
    // The levels go from dense to sparse, and the first whose labels keep clear of each other is
    // taken. One label or none counts as clear. The labels are written only then, so ticks that
    // were not chosen keep their empty text and still draw their grid line.
    for (int level = 0; level < 12; ++level) {
        std::vector<std::size_t> chosen;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            if (labelled(i, level) && onChart(boxes[i])) chosen.push_back(i);
        }
        bool clear = true;
        // Comparing neighbours is enough as long as the ticks come in the order of their
        // frequencies.
        for (std::size_t j = 1; j < chosen.size() && clear; ++j) {
            clear = !boxes[chosen[j - 1]].intersects(boxes[chosen[j]]);
        }
        if (!clear) continue;
        for (std::size_t i : chosen) m_ticks[i].label = FromUtf8(ticks[i].label);
        return;
    }
}

double CResponseLayout::placeMarks(const QFontMetricsF& metrics, double top) {
    collectMarks(metrics);
    if (m_marks.empty()) {
        m_leaderTop = top;
        return top;
    }
    const std::size_t rows = labelRows();
    bool spreads = false;
    for (const ChartMark& mark : m_marks) spreads = spreads || !mark.spread.isEmpty();
    // One height serves all rows, so a single mark with a spread line makes every row taller. The
    // 3.3 and 2.3 lines leave a little room between rows for label boxes of 3.1 and 2.1 lines.
    const double rowHeight = m_lineHeight * (spreads ? 3.3 : 2.3);
    for (std::size_t row = 0; row < rows; ++row) {
        // Row 0 goes to the bottom, nearest the plots, and the last row to the top: with three
        // rows their offsets are 2, 1 and 0 row heights.
        placeLabelRow(row, rows, top + static_cast<double>(rows - 1 - row) * rowHeight);
    }
    m_leaderTop = top + static_cast<double>(rows) * rowHeight;
    // The 1.2 lines below the labels are where the leaders slant from their labels to their marks;
    // the plots start underneath.
    return m_leaderTop + m_lineHeight * 1.2;
}

// Every mark with its label's size, left to right as their frequencies.
void CResponseLayout::collectMarks(const QFontMetricsF& metrics) {
    // The marks come in the order of AllMarks, as their spreads do.
    std::size_t index = 0;
    // index counts the marks in the order they are added, before the sort, and that pairs each
    // with its entry in markSpreads. It advances for a mark without a spread too. Adding the three
    // groups in another order would give marks the spreads of others.
    auto add = [this, &metrics, &index](MarkKind kind, const ResponseMark& mark) {
        ChartMark chartMark{kind,
                            &mark,
                            FromUtf8(mark.label),
                            EngineeringQText(mark.point.frequency, kHertz),
                            {},
                            xOf(mark.point.frequency),
                            QRectF()};
        if (m_overlay != nullptr && index < m_overlay->markSpreads.size()) {
            chartMark.spread =
                SpreadText(m_overlay->markSpreads[index], !m_overlay->band.monteCarlo.empty());
        }
        ++index;
        const double width = std::max({metrics.horizontalAdvance(chartMark.name),
                                       metrics.horizontalAdvance(chartMark.frequency),
                                       metrics.horizontalAdvance(chartMark.spread)}) +
                             m_lineHeight * 0.5;
        // Only the size matters here, for labelRows; placeLabelRow moves the box to its place
        // later.
        chartMark.labelBox =
            QRectF(0, 0, width, m_lineHeight * (chartMark.spread.isEmpty() ? 2.1 : 3.1));
        m_marks.push_back(std::move(chartMark));
    };
    for (const ResponseMark& mark : m_response.marks) add(MarkKind::FormFrequency, mark);
    for (const ResponseMark& mark : m_response.halfPowerPoints) add(MarkKind::HalfPower, mark);
    if (m_response.extremum) add(MarkKind::Extremum, *m_response.extremum);
    // The order from left to right is what labelRows and placeLabelRow build on, and it makes the
    // first mark the lowest, where placeCursor starts. At a shared frequency the order in which
    // MarkKind declares its values decides, and marks of one kind keep the order they were added
    // in.
    std::stable_sort(m_marks.begin(), m_marks.end(), [](const ChartMark& a, const ChartMark& b) {
        if (a.mark->point.frequency != b.mark->point.frequency) {
            return a.mark->point.frequency < b.mark->point.frequency;
        }
        return KindOrder(a.kind) < KindOrder(b.kind);
    });
}

double CResponseLayout::labelGap() const { return m_lineHeight * 0.6; }
double CResponseLayout::labelsLeft() const { return m_area.left() + m_lineHeight * 0.5; }
double CResponseLayout::labelsRight() const { return m_area.right() - m_lineHeight * 0.5; }

// The labels in as few rows as let each row hold its labels side by side,
// left to right as their frequencies: mark i in row i mod rows.
std::size_t CResponseLayout::labelRows() const {
    const double gap = labelGap();
    const std::size_t count = m_marks.size();
    std::size_t rows = 1;
    for (; rows < count; ++rows) {
        bool fits = true;
        for (std::size_t row = 0; row < rows && fits; ++row) {
            // Starting at minus one gap makes n labels count n - 1 gaps: three labels of 60 with a
            // gap of 10 need -10 + 3 × 70 = 200. Five marks in two rows are split into marks 0, 2,
            // 4 and marks 1, 3, and each row has to fit by itself.
            double width = -gap;
            for (std::size_t i = row; i < count; i += rows)
                width += m_marks[i].labelBox.width() + gap;
            fits = width <= labelsRight() - labelsLeft();
        }
        if (fits) break;
    }
    // When no smaller number fits, this is one row per mark, even if a single label is wider than
    // the chart. With one mark or none the loop does not run and the result is 1.
    return rows;
}

// In a row each label sits as near above its frequency as the others let
// it, kept on the chart; the leaders from the labels down to the marks'
// lines then never cross.
void CResponseLayout::placeLabelRow(std::size_t row, std::size_t rows, double top) {
    const double gap = labelGap();
    const double left = labelsLeft();
    const double right = labelsRight();
    std::vector<QRectF*> boxes;
    for (std::size_t i = row; i < m_marks.size(); i += rows) {
        QRectF& box = m_marks[i].labelBox;
        box.moveCenter(QPointF(m_marks[i].x, top + box.height() / 2));
        boxes.push_back(&box);
    }
    // Pushed right past the one before, then back left within the chart
    // and before the one after, then right again onto the chart.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Two boxes 80 wide, centred at 280 and 285 on a chart from 0 to 300 with a gap of 10,
        // start at 240 and 245. This pass moves the second to 330. The pass from the right brings
        // it back to 220, ending at 300, and the first to 130, ending at 210, a gap before it.
        double least = left;
        if (i > 0) least = std::max(least, boxes[i - 1]->right() + gap);
        if (boxes[i]->left() < least) boxes[i]->moveLeft(least);
    }
    for (std::size_t i = boxes.size(); i-- > 0;) {
        double most = right;
        if (i + 1 < boxes.size()) most = std::min(most, boxes[i + 1]->left() - gap);
        if (boxes[i]->right() > most) boxes[i]->moveRight(most);
    }
    for (QRectF* box : boxes) {
        // labelRows lets several labels share a row only when they fit, so this acts on a label
        // alone in its row and wider than the chart: it starts at the left edge and runs over on
        // the right.
        if (box->left() < left) box->moveLeft(left);
    }
}

double CResponseLayout::xOf(double frequency) const {
    // The position is the share of the range on a logarithmic axis: from 10 to 1000 Hz, 100 Hz
    // lies exactly halfway. The base of the logarithm cancels out. Frequencies outside the range
    // give positions outside the plots, as nothing is clamped here.
    const double from = std::log(m_response.range.from);
    const double to = std::log(m_response.range.to);
    // A range without width would divide by zero, so everything goes to the middle.
    if (!(to > from)) return (m_left + m_right) / 2;
    return m_left + (std::log(frequency) - from) / (to - from) * (m_right - m_left);
}

double CResponseLayout::frequencyAt(double x) const {
    const ResponseRange& range = m_response.range;
    if (!(m_right > m_left) || !(range.to > range.from)) return range.from;
    // Positions left or right of the plots count as their edges, so the result is one of the
    // range's ends there.
    const double share = std::clamp((x - m_left) / (m_right - m_left), 0.0, 1.0);
    const double frequency =
        std::exp(std::log(range.from) + share * (std::log(range.to) - std::log(range.from)));
    // Going through log and exp can miss the range's end by a rounding error. The clamp brings it
    // back, so that setResponse does not drop a cursor at the edge as lying outside the range.
    return std::clamp(frequency, range.from, range.to);
}

// y grows downwards, so the level is measured up from the plot's bottom. A level below the scale
// lands under the plot and −∞ gives an infinite y: callers have to clamp or skip it, as DrawBand
// and DrawDot do.
double CResponseLayout::yOfDb(double db) const {
    const ChartScale& scale = m_magnitudeScale;
    return m_magnitudePlot.bottom() -
           (db - scale.low) / (scale.high - scale.low) * m_magnitudePlot.height();
}

double CResponseLayout::yOfDegrees(double degrees) const {
    const ChartScale& scale = m_phaseScale;
    return m_phasePlot.bottom() -
           (degrees - scale.low) / (scale.high - scale.low) * m_phasePlot.height();
}

// ---------------------------------------------------------------------------

namespace {

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    // Qt's default square caps would lengthen each dash and dot by the pen's width and so narrow
    // the gaps of the dashed and dotted lines.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A text of the chart as it is drawn: where, how aligned, in what pen and
// font, under what transform.
struct ChartText {
    // Transform, colour and font are taken from the painter when the text is recorded, because the
    // painter's state has changed by the time SvgText writes it.
    QTransform transform;
    QRectF box;
    int flags;
    QString text;
    QColor colour;
    QFont font;
};

// The chart's texts go to the painter, or where `texts` is given there, to
// be written whole: an SVG text element per label, not one per script.
class ChartTexts {
public:
    // The list is not owned and has to outlive this object. Null makes draw() paint at once.
    explicit ChartTexts(std::vector<ChartText>* texts) : m_texts(texts) {}
    void draw(QPainter& painter, const QRectF& box, int flags, const QString& text) const {
        if (m_texts == nullptr) {
            painter.drawText(box, flags, text);
        } else {
            m_texts->push_back({painter.worldTransform(), box, flags, text, painter.pen().color(),
                                painter.font()});
        }
    }

private:
    std::vector<ChartText>* m_texts;
};

void DrawGrid(QPainter& painter, const CResponseLayout& layout, const QRectF& plot,
              const ChartScale& scale, const QString& unit, const ChartTexts& texts) {
    // Without antialiasing the thin grid lines stay sharp instead of spreading over two rows of
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ChartTick& tick : layout.ticks()) {
        painter.setPen(Pen(tick.major ? kMajorGrid : kMinorGrid, 1));
        painter.drawLine(QPointF(tick.x, plot.top()), QPointF(tick.x, plot.bottom()));
    }
    const double height = layout.lineHeight();
    // Repeated addition can end a hair above scale.high, and the allowance, a tiny part of a step,
    // still draws that last line. Where the scale's upper end is no multiple of the step, the last
    // line lies below the plot's edge.
    for (double value = scale.low; value <= scale.high + scale.step * 1e-9; value += scale.step) {
        const double y =
            plot.bottom() - (value - scale.low) / (scale.high - scale.low) * plot.height();
        // After several additions zero may come out as a tiny number, so it is recognised within a
        // small part of a step and drawn in the darker frame colour.
        const bool zero = std::abs(value) < scale.step * 1e-9;
        painter.setPen(Pen(zero ? kFrame : kMajorGrid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kInk);
        const QRectF box(layout.area().left(), y - height / 2,
                         plot.left() - layout.area().left() - height * 0.4, height);
        texts.draw(painter, box, Qt::AlignRight | Qt::AlignVCenter, SignedText(value, 0) + unit);
    }
}

// A curve as lines between its points, broken where a value is missing or
// where it jumps by more than `jump` (0 for never).
template <class Value>
void DrawCurve(QPainter& painter, const CResponseLayout& layout, const QRectF& plot,
               const QColor& colour, Value value, double (CResponseLayout::*y)(double) const,
               double jump, const std::vector<ResponsePoint>* curve = nullptr,
               Qt::PenStyle style = Qt::SolidLine) {
    // Another curve may replace the response's own points, but it is placed on the layout's axes
    // all the same, which makes the two comparable.
    const std::vector<ResponsePoint>& points = curve != nullptr ? *curve : layout.response().points;
    painter.save();
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Pen(colour, 1.6, style));
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    std::optional<double> previous;
    auto flush = [&painter, &line] {
        // A stretch of a single point has no line to draw and leaves nothing on the chart.
        if (line.size() > 1) painter.drawPolyline(line);
        line.clear();
    };
    for (const ResponsePoint& point : points) {
        const std::optional<double> v = value(point);
        const bool drawn = v && std::isfinite(*v);
        // A phase going from 179 to -179 degrees differs by 358, more than the limit of 90, so the
        // line ends and a new one begins at this point. Joined up, it would cross the whole plot.
        if (!drawn || (jump > 0 && previous && std::abs(*v - *previous) > jump)) flush();
        // After a missing value there is nothing to compare with, so the next point starts its
        // line without a test for a jump.
        previous = drawn ? v : std::nullopt;
        if (!drawn) continue;
        // Far outside the plot a point is held just beyond its edge, which
        // the clip hides.
        const double yValue = std::clamp((layout.*y)(*v), plot.top() - 2, plot.bottom() + 2);
        line.append(QPointF(layout.xOf(point.frequency), yValue));
    }
    flush();
    painter.restore();
}

void DrawDot(QPainter& painter, const QRectF& plot, const QPointF& at, const QColor& colour,
             bool hollow, double radius) {
    // A dot off the plot is left out instead of being held at the edge, where it would show a
    // wrong value; an infinite y from a level of −∞ is left out as well. Half a unit is allowed
    // for points on the edge itself.
    if (!std::isfinite(at.y()) || at.y() < plot.top() - 0.5 || at.y() > plot.bottom() + 0.5) return;
    painter.setPen(Pen(colour, 1.4));
    // A hollow dot is filled with the sheet's colour, so the curve does not show through it.
    painter.setBrush(hollow ? QBrush(kSheet) : QBrush(colour));
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

void DrawChart(QPainter& painter, const CResponseLayout& layout, std::optional<double> cursor,
               const ChartTexts& texts);

}  // namespace

void DrawResponseChart(QPainter& painter, const CResponseLayout& layout,
                       std::optional<double> cursor) {
    DrawChart(painter, layout, cursor, ChartTexts(nullptr));
}

namespace {

// The chart's area within its margins.
QRectF Inner(const CResponseLayout& layout) {
    const double margin = layout.lineHeight() * 0.75;
    return layout.area().adjusted(margin, margin, -margin, -margin);
}

void DrawTitle(QPainter& painter, const CResponseLayout& layout, const ChartTexts& texts) {
    const QRectF inner = Inner(layout);
    QFont bold = layout.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(kInk);
    texts.draw(painter, QRectF(inner.left(), inner.top(), inner.width(), layout.lineHeight()),
               Qt::AlignLeft | Qt::AlignVCenter, layout.title());
    // The texts drawn after the title use the painter's font as it stands, so the bold one must
    // not remain.
    painter.setFont(layout.font());
}

// The frequencies under the phase plot.
void DrawFrequencyLabels(QPainter& painter, const CResponseLayout& layout,
                         const ChartTexts& texts) {
    const double height = layout.lineHeight();
    painter.setPen(kInk);
    for (const ChartTick& tick : layout.ticks()) {
        if (tick.label.isEmpty()) continue;
        // The box is ten lines wide just to centre the label on its tick; whether labels would
        // touch was settled in placeTicks by their real widths.
        texts.draw(painter,
                   QRectF(tick.x - 5 * height, layout.phasePlot().bottom() + height * 0.2,
                          10 * height, height),
                   Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
}

// The half-power level, faintly.
void DrawHalfPowerLevel(QPainter& painter, const CResponseLayout& layout) {
    const QRectF& magnitude = layout.magnitudePlot();
    const double halfPowerY = layout.yOfDb(layout.response().referenceDb - kHalfPowerDb);
    // A level on or beyond the plot's edge gets no line, as it would lie on the frame or outside
    // the plot.
    if (halfPowerY > magnitude.top() && halfPowerY < magnitude.bottom()) {
        QColor faint = kHalfPowerMark;
        faint.setAlpha(90);
        painter.setPen(Pen(faint, 1, Qt::DashLine));
        painter.drawLine(QPointF(magnitude.left(), halfPowerY),
                         QPointF(magnitude.right(), halfPowerY));
    }
}

// The marks' lines through both plots, and the leaders from their labels
// down to them.
void DrawMarkLines(QPainter& painter, const CResponseLayout& layout) {
    const double height = layout.lineHeight();
    for (const ChartMark& mark : layout.marks()) {
        const QColor colour = MarkColour(mark.kind);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Pen(colour, 1.2, MarkLine(mark.kind)));
        painter.drawLine(QPointF(mark.x, layout.magnitudePlot().top()),
                         QPointF(mark.x, layout.phasePlot().bottom()));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Pen(colour, 1));
        const double labelX = mark.labelBox.center().x();
        // From its label a leader first drops straight to the line below all label rows, then
        // slants over to the mark, and ends upright for the last 0.3 of a line. The slanted parts
        // thus stay clear of the rows of labels.
        const QPointF leader[] = {{labelX, mark.labelBox.bottom()},
                                  {labelX, layout.leaderTop()},
                                  {mark.x, layout.leaderBottom() - height * 0.3},
                                  {mark.x, layout.leaderBottom()}};
        painter.drawPolyline(leader, 4);
    }
}

// A band of levels, shaded between its lowest and highest, per point of
// the curve; broken where either has no finite level.
void DrawBand(QPainter& painter, const CResponseLayout& layout, const std::vector<double>& low,
              const std::vector<double>& high, const QColor& colour) {
    const std::vector<ResponsePoint>& points = layout.response().points;
    const QRectF& plot = layout.magnitudePlot();
    // The three lists are read side by side, so the shortest decides how far the band goes.
    const std::size_t count = std::min({points.size(), low.size(), high.size()});
    painter.save();
    painter.setClipRect(plot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    auto y = [&layout, &plot](double db) {
        return std::clamp(layout.yOfDb(db), plot.top() - 2, plot.bottom() + 2);
    };
    std::size_t start = 0;
    // Draws the points from start up to, but not including, end when there are at least two, and
    // continues after the point that ended the stretch. With six points and the one at index 3
    // missing, flush(3) draws 0 to 2 and sets start to 4, and the last call, flush(6), draws 4 and
    // 5.
    auto flush = [&](std::size_t end) {
        if (end > start + 1) {
            QPolygonF area;
            // The outline runs along the upper levels from left to right and back along the lower
            // ones, which closes it without crossing itself.
            for (std::size_t i = start; i < end; ++i)
                area.append(QPointF(layout.xOf(points[i].frequency), y(high[i])));
            for (std::size_t i = end; i-- > start;)
                area.append(QPointF(layout.xOf(points[i].frequency), y(low[i])));
            painter.drawPolygon(area);
        }
        start = end + 1;
    };
    for (std::size_t i = 0; i < count; ++i) {
        // A level of −∞ (a notch) lies below the plot.
        const bool drawn = !std::isnan(low[i]) && std::isfinite(high[i]);
        if (!drawn) flush(i);
    }
    flush(count);
    painter.restore();
}

const QColor kIdealCurve(110, 110, 110);
const QColor kCornerBand(31, 78, 158, 55);
const QColor kMonteCarloBand(235, 130, 0, 150);

// The tolerance bands, under the curves.
void DrawBands(QPainter& painter, const CResponseLayout& layout) {
    const ResponseOverlay* overlay = layout.overlay();
    if (overlay == nullptr) return;
    const ToleranceBand& band = overlay->band;
    if (!band.cornerMin.empty()) {
        std::vector<double> low = band.cornerMin;
        for (double& db : low) {
            // At a notch the lowest level is −∞. A very low finite number stands for it, which
            // DrawBand holds just below the plot's edge, so the shading reaches down to the bottom
            // there.
            if (db == -std::numeric_limits<double>::infinity()) db = -1e300;
        }
        // The corner band goes first, so that the Monte Carlo band is painted over it and stays
        // visible where they overlap.
        DrawBand(painter, layout, low, band.cornerMax, kCornerBand);
    }
    if (!band.monteCarlo.empty()) {
        std::vector<double> low, high;
        for (const Spread& spread : band.monteCarlo) {
            low.push_back(spread.min == -std::numeric_limits<double>::infinity() ? -1e300
                                                                                 : spread.min);
            high.push_back(spread.max);
        }
        DrawBand(painter, layout, low, high, kMonteCarloBand);
    }
}

// The ideal curve, dashed, where the chart's curve is of another circuit.
void DrawIdealCurves(QPainter& painter, const CResponseLayout& layout) {
    const ResponseOverlay* overlay = layout.overlay();
    if (overlay == nullptr || !overlay->ideal || !overlay->ideal->hasCurve) return;
    const std::vector<ResponsePoint>* points = &overlay->ideal->points;
    DrawCurve(
        painter, layout, layout.magnitudePlot(), kIdealCurve,
        [](const ResponsePoint& point) { return std::optional<double>(point.magnitudeDb); },
        &CResponseLayout::yOfDb, 0, points, Qt::DashLine);
    DrawCurve(
        painter, layout, layout.phasePlot(), kIdealCurve,
        [](const ResponsePoint& point) { return point.phaseDegrees; }, &CResponseLayout::yOfDegrees,
        kPhaseJump, points, Qt::DashLine);
}

void DrawLegend(QPainter& painter, const CResponseLayout& layout, const ChartTexts& texts) {
    for (const CResponseLayout::LegendItem& item : layout.legend()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        const double middle = item.swatch.center().y();
        switch (item.kind) {
        case CResponseLayout::LegendItem::Curve:
            painter.setPen(Pen(kMagnitudeCurve, 1.6));
            painter.drawLine(QPointF(item.swatch.left(), middle),
                             QPointF(item.swatch.right(), middle));
            break;
        case CResponseLayout::LegendItem::Ideal:
            painter.setPen(Pen(kIdealCurve, 1.6, Qt::DashLine));
            painter.drawLine(QPointF(item.swatch.left(), middle),
                             QPointF(item.swatch.right(), middle));
            break;
        case CResponseLayout::LegendItem::CornerBand:
            painter.fillRect(item.swatch, kCornerBand);
            break;
        case CResponseLayout::LegendItem::MonteCarloBand:
            painter.fillRect(item.swatch, kMonteCarloBand);
            break;
        }
        painter.setPen(kInk);
        texts.draw(painter, item.textBox, Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}

// The magnitude and phase curves, and the frames of their plots.
void DrawCurvesAndFrames(QPainter& painter, const CResponseLayout& layout) {
    // Painted from back to front: bands, ideal curve, the chart's own curves, then the frames. In
    // another order the shading would tint the curves.
    DrawBands(painter, layout);
    DrawIdealCurves(painter, layout);
    DrawCurve(
        painter, layout, layout.magnitudePlot(), kMagnitudeCurve,
        [](const ResponsePoint& point) { return std::optional<double>(point.magnitudeDb); },
        &CResponseLayout::yOfDb, 0);
    DrawCurve(
        painter, layout, layout.phasePlot(), kPhaseCurve,
        [](const ResponsePoint& point) { return point.phaseDegrees; }, &CResponseLayout::yOfDegrees,
        kPhaseJump);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Pen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.magnitudePlot());
    painter.drawRect(layout.phasePlot());
}

double DotRadius(const CResponseLayout& layout) {
    return std::max(2.5, layout.lineHeight() * 0.22);
}

// Where each mark meets the curves.
void DrawMarkDots(QPainter& painter, const CResponseLayout& layout) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double radius = DotRadius(layout);
    for (const ChartMark& mark : layout.marks()) {
        const ResponsePoint& point = mark.mark->point;
        const QColor colour = MarkColour(mark.kind);
        const bool hollow = mark.kind == MarkKind::FormFrequency;
        // The dot takes the level stored with the mark, not one read off the neighbouring points
        // of the curve, so it is exact even where the curve's points lie on both sides of a sharp
        // peak.
        DrawDot(painter, layout.magnitudePlot(), QPointF(mark.x, layout.yOfDb(point.magnitudeDb)),
                colour, hollow, radius);
        if (point.phaseDegrees) {
            DrawDot(painter, layout.phasePlot(),
                    QPointF(mark.x, layout.yOfDegrees(*point.phaseDegrees)), colour, hollow,
                    radius);
        }
    }
}

// What the plots show, upright at the chart's left edge, where a plot is
// tall enough for it.
void DrawAxisTitles(QPainter& painter, const CResponseLayout& layout, const ChartTexts& texts) {
    const QRectF inner = Inner(layout);
    const double height = layout.lineHeight();
    const QFontMetricsF metrics(layout.font());
    auto axisTitle = [&](const QRectF& plot, const QString& text) {
        // Cut off it would say nothing: the values' units remain.
        if (metrics.horizontalAdvance(text) > plot.height()) return;
        painter.save();
        // The origin moves to the middle of the plot's height and the axes turn by 90 degrees, so
        // the box drawn below has the plot's height as its width. save() and restore() keep the
        // turn from reaching later drawing.
        painter.translate(inner.left() + height * 0.55, plot.center().y());
        painter.rotate(-90);
        painter.setPen(kCaption);
        texts.draw(painter, QRectF(-plot.height() / 2, -height * 0.55, plot.height(), height * 1.1),
                   Qt::AlignCenter, text);
        painter.restore();
    };
    axisTitle(layout.magnitudePlot(), QStringLiteral("Magnitude"));
    axisTitle(layout.phasePlot(), QStringLiteral("Phase"));
}

void DrawMarkLabels(QPainter& painter, const CResponseLayout& layout, const ChartTexts& texts) {
    for (const ChartMark& mark : layout.marks()) {
        // The leaders are already drawn, and those from higher rows may pass behind a label in a
        // lower one. The sheet's colour covers them, so the text stays readable.
        painter.fillRect(mark.labelBox, kSheet);
        painter.setPen(MarkColour(mark.kind));
        texts.draw(painter, mark.labelBox, Qt::AlignCenter,
                   mark.name + QLatin1Char('\n') + mark.frequency +
                       (mark.spread.isEmpty() ? QString() : QLatin1Char('\n') + mark.spread));
    }
}

// The cursor's line through both plots and where it meets the curves.
void DrawCursor(QPainter& painter, const CResponseLayout& layout, double cursor) {
    const QRectF& magnitude = layout.magnitudePlot();
    const QRectF& phase = layout.phasePlot();
    const double x = layout.xOf(cursor);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Pen(kInk, 1));
    painter.drawLine(QPointF(x, magnitude.top()), QPointF(x, magnitude.bottom()));
    painter.drawLine(QPointF(x, phase.top()), QPointF(x, phase.bottom()));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Computed from the circuit at the cursor's exact frequency, not taken from the curve's
    // points, so the dot does not jump between them. In a notch without output the level is −∞ and
    // DrawDot leaves its dot out.
    const ResponsePoint point = EvaluateResponse(layout.response().circuit, cursor);
    const double radius = DotRadius(layout);
    DrawDot(painter, magnitude, QPointF(x, layout.yOfDb(point.magnitudeDb)), kInk, true, radius);
    if (point.phaseDegrees) {
        DrawDot(painter, phase, QPointF(x, layout.yOfDegrees(*point.phaseDegrees)), kInk, true,
                radius);
    }
}

void DrawChart(QPainter& painter, const CResponseLayout& layout, std::optional<double> cursor,
               const ChartTexts& texts) {
    painter.save();
    painter.setFont(layout.font());
    painter.fillRect(layout.area(), kSheet);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (!layout.title().isEmpty()) DrawTitle(painter, layout, texts);
    DrawLegend(painter, layout, texts);
    if (!layout.noCurveText().isEmpty()) {
        painter.setPen(kInk);
        // This text goes straight to the painter even for SVG, because it may need wrapping:
        // SvgText breaks lines only at line feeds.
        painter.drawText(Inner(layout), Qt::AlignCenter | Qt::TextWordWrap, layout.noCurveText());
        painter.restore();
        return;
    }
    DrawGrid(painter, layout, layout.magnitudePlot(), layout.magnitudeScale(),
             QStringLiteral(" dB"), texts);
    DrawGrid(painter, layout, layout.phasePlot(), layout.phaseScale(), QStringLiteral("°"), texts);
    DrawFrequencyLabels(painter, layout, texts);
    DrawHalfPowerLevel(painter, layout);
    DrawMarkLines(painter, layout);
    DrawCurvesAndFrames(painter, layout);
    DrawMarkDots(painter, layout);
    DrawAxisTitles(painter, layout, texts);
    // Drawn after the mark lines because each label covers what lies behind it; the cursor follows
    // last and stays on top of everything.
    DrawMarkLabels(painter, layout, texts);
    if (cursor) DrawCursor(painter, layout, *cursor);
    painter.restore();
}

}  // namespace

QImage ResponseChartImage(const FrequencyResponse& response, const QFont& font, QSize size,
                          qreal devicePixelRatio, const ResponseOverlay* overlay) {
    // The image has more pixels while the layout keeps the logical size: 800 by 600 at a ratio of
    // 2 gives 1600 by 1200 pixels with the same arrangement. The ratio has to be set before the
    // painter starts on the image, as it scales by it.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(kSheet);
    QPainter painter(&image);
    const CResponseLayout layout(response, QRectF(QPointF(0, 0), QSizeF(size)), font, overlay);
    DrawResponseChart(painter, layout);
    return image;
}

namespace {

// The font's family, what stands in for it here, and faces most systems
// have, as an SVG font-family list: another viewer draws the chart in a
// sans-serif face too.
QString FontFamilyList(const QFont& font) {
    QStringList families = {font.family(), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                            QStringLiteral("DejaVu Sans")};
    families += QFont::substitutes(font.family());
    QStringList quoted;
    QStringList seen;
    for (const QString& family : families) {
        // The font's own family may also be one of the fixed names or a substitute; comparing
        // without regard to case lists each name once, at its first and most preferred place.
        if (seen.contains(family, Qt::CaseInsensitive)) continue;
        seen += family;
        quoted += family.contains(QLatin1Char(' ')) ? QLatin1Char('\'') + family + QLatin1Char('\'')
                                                    : family;
    }
    // Added without quotes, since it is a generic CSS keyword and a quoted name would mean a font
    // of that name.
    quoted += QStringLiteral("sans-serif");
    // Escaped here for use in an attribute in double quotes, so SvgText and the later replacement
    // insert the list as it is; escaping it again would spoil it.
    return quoted.join(QStringLiteral(", ")).toHtmlEscaped();
}

QString SvgNumber(double value) { return QString::number(value, 'g', 6); }

// One text element per text, each line a tspan, placed as the painter
// would place it in its box and anchored at the side it is aligned to, so
// that a face of other widths keeps it where it belongs.
QString SvgText(const ChartText& text, const QPaintDevice& device, const QString& families) {
    // Measured for the generator, whose resolution decides how large a size in points comes out,
    // so that the line heights agree with the font size written below.
    const QFontMetricsF metrics(text.font, &device);
    const QStringList lines = text.text.split(QLatin1Char('\n'));
    const double block = metrics.height() * static_cast<double>(lines.size());
    double x = text.box.left();
    QString anchor = QStringLiteral("start");
    if (text.flags & Qt::AlignRight) {
        x = text.box.right();
        anchor = QStringLiteral("end");
    } else if (text.flags & Qt::AlignHCenter) {
        x = text.box.center().x();
        anchor = QStringLiteral("middle");
    }
    // The lines are centred as a block unless a flag says top or bottom. Two lines of height 15 in
    // a box from 0 to 32 form a block of 30 and start at 1. SVG places text by its baseline, so
    // the ascent is added for each line.
    double top = text.box.center().y() - block / 2;
    if (text.flags & Qt::AlignTop) top = text.box.top();
    if (text.flags & Qt::AlignBottom) top = text.box.bottom() - block;
    const QTransform& t = text.transform;
    // A font set in points has a pixel size of -1, so its size is converted by the device's
    // resolution: 9 points at 96 dots per inch are 12 pixels.
    const double pixels = text.font.pixelSize() > 0
                              ? text.font.pixelSize()
                              : text.font.pointSizeF() * device.logicalDpiY() / 72.0;
    QString element = QStringLiteral("<text xml:space=\"preserve\" font-family=\"") + families +
                      QStringLiteral("\" font-size=\"") + SvgNumber(pixels) +
                      QStringLiteral("\" font-weight=\"") +
                      (text.font.bold() ? QStringLiteral("700") : QStringLiteral("400")) +
                      QStringLiteral("\" fill=\"") + text.colour.name() +
                      QStringLiteral("\" text-anchor=\"") + anchor + QLatin1Char('"');
    if (!t.isIdentity()) {
        // QTransform's six numbers in this order are those that SVG's matrix() expects. Just
        // turned or moved texts, such as the axis titles, need it.
        element += QStringLiteral(" transform=\"matrix(") + SvgNumber(t.m11()) + QLatin1Char(',') +
                   SvgNumber(t.m12()) + QLatin1Char(',') + SvgNumber(t.m21()) + QLatin1Char(',') +
                   SvgNumber(t.m22()) + QLatin1Char(',') + SvgNumber(t.dx()) + QLatin1Char(',') +
                   SvgNumber(t.dy()) + QStringLiteral(")\"");
    }
    element += QLatin1Char('>');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double baseline = top + metrics.height() * static_cast<double>(i) + metrics.ascent();
        element += QStringLiteral("<tspan x=\"") + SvgNumber(x) + QStringLiteral("\" y=\"") +
                   SvgNumber(baseline) + QStringLiteral("\">") + lines[i].toHtmlEscaped() +
                   QStringLiteral("</tspan>");
    }
    return element + QStringLiteral("</text>\n");
}

}  // namespace

bool WriteResponseChartSvg(const FrequencyResponse& response, const QFont& font, QSize size,
                           const QString& title, QIODevice* device,
                           const ResponseOverlay* overlay) {
    // The drawing goes to memory first, because labels are inserted and font names replaced before
    // it is written. A failure in drawing thus leaves the caller's device untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Points are as large as on the screen and in a picture.
    generator.setResolution(96);
    generator.setTitle(title);
    generator.setDescription(
        response.hasCurve
            ? QStringLiteral("Magnitude (dB) and phase (degrees) over frequency (Hz)")
            : QStringLiteral("No curve to draw: ") + FromUtf8(response.noCurveReason));
    std::vector<ChartText> texts;
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    const CResponseLayout layout(response, QRectF(QPointF(0, 0), QSizeF(size)), font, overlay);
    DrawChart(painter, layout, std::nullopt, ChartTexts(&texts));
    // The generator finishes the document when the painter ends, so bytes must not be read before
    // this.
    if (!painter.end()) return false;

    // The labels whole, above the rest, in the faces of the list.
    const QString families = FontFamilyList(font);
    QString svg = QString::fromUtf8(bytes);
    QString labels;
    for (const ChartText& text : texts) labels += SvgText(text, generator, families);
    // Inserting before the last closing tag puts the labels inside the drawing and after its other
    // elements, hence on top of them.
    const qsizetype end = svg.lastIndexOf(QStringLiteral("</svg>"));
    if (end < 0) return false;
    svg.insert(end, labels);
    // Text the painter wrote itself, such as the reason for having no curve, names just the one
    // family; here it gets the same list as the labels. Those are not matched, as their attribute
    // goes on after the first name.
    svg.replace(QStringLiteral("font-family=\"") + font.family().toHtmlEscaped() + QLatin1Char('"'),
                QStringLiteral("font-family=\"") + families + QLatin1Char('"'));
    const QByteArray written = svg.toUtf8();
    // A partial write or an error (-1) counts as failure. The device has to be open for writing
    // already.
    return device->write(written) == written.size();
}

QString ReadoutText(const ResponsePoint& point) {
    const QString frequency = EngineeringQText(point.frequency, kHertz);
    // Without any output there is no phase or delay to state, so this case returns before they are
    // formatted.
    if (point.magnitudeDb == -std::numeric_limits<double>::infinity()) {
        return frequency + QStringLiteral(": \u2212\u221e dB (no output), no phase or group delay");
    }
    const QString delay = point.groupDelay ? EngineeringQText(*point.groupDelay, kSeconds)
                                           : QStringLiteral("unknown");
    return frequency + QStringLiteral(": ") + SignedText(point.magnitudeDb, 2) +
           QStringLiteral(" dB, ") + SignedText(point.phaseDegrees.value_or(0), 2) +
           QStringLiteral("°, group delay ") + delay;
}

// ---------------------------------------------------------------------------

CResponseChart::CResponseChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Mouse moves then arrive without a button held down, and the cursor follows the pointer.
    setMouseTracking(true);
    // DrawChart fills the whole area with the sheet's colour, so Qt need not erase the background
    // before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Response chart"));
    updateAccessibleDescription();
}

void CResponseChart::setResponse(FrequencyResponse response) {
    setResponse(std::move(response), ResponseOverlay{});
}

void CResponseChart::setResponse(FrequencyResponse response, ResponseOverlay overlay) {
    // The layout points to m_overlay and holds positions worked out from the old response, so it
    // is dropped before either is replaced; the next call of layout() builds a new one.
    m_layout.reset();
    m_response = std::move(response);
    m_overlay = std::move(overlay);
    // A cursor within the new range stays, so the same frequency can be watched while the values
    // change. One outside it, or without a curve, is removed.
    if (m_cursor && !(m_response.hasCurve && *m_cursor >= m_response.range.from &&
                      *m_cursor <= m_response.range.to)) {
        m_cursor.reset();
    }
    // If the cursor was just removed, or there was none before, a chart with the focus gets one
    // again so that the keys have a starting point.
    if (hasFocus()) placeCursor();
    updateAccessibleDescription();
    update();
    // Called even when the cursor has not moved, as the values at its frequency may have changed
    // with the response.
    if (m_listener) m_listener();
}

std::optional<ResponsePoint> CResponseChart::cursorPoint() const {
    if (!m_cursor || !m_response.hasCurve) return std::nullopt;
    return EvaluateResponse(m_response.circuit, *m_cursor);
}

void CResponseChart::setCursorFrequency(std::optional<double> frequency) {
    moveCursorTo(frequency);
}

const CResponseLayout& CResponseChart::layout() const {
    // Built on first use after a reset, from the widget's present size and font, and then shared
    // by painting, mouse and keys. A reference to it or to its marks does not outlast the next
    // reset.
    if (!m_layout) m_layout.emplace(m_response, QRectF(rect()), font(), &m_overlay);
    return *m_layout;
}

QSize CResponseChart::sizeHint() const { return {kResponseChartWidth, kResponseChartHeight}; }

QSize CResponseChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {28 * line, 24 * line};
}

void CResponseChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawResponseChart(painter, layout(), m_cursor);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        const CResponseLayout& chart = layout();
        option.rect = chart.noCurveText().isEmpty() ? chart.magnitudePlot()
                                                          .united(chart.phasePlot())
                                                          .toAlignedRect()
                                                          .adjusted(-3, -3, 4, 4)
                                                    : rect().adjusted(2, 2, -2, -2);
        option.backgroundColor = kSheet;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CResponseChart::resizeEvent(QResizeEvent*) { m_layout.reset(); }

void CResponseChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) m_layout.reset();
    QWidget::changeEvent(event);
}

bool CResponseChart::pointsAtPlots(const QPointF& position) const {
    const CResponseLayout& chart = layout();
    if (!chart.noCurveText().isEmpty()) return false;
    // The united rectangle also takes in the gap between the plots, so the cursor does not stall
    // while the pointer crosses it.
    const QRectF plots = chart.magnitudePlot().united(chart.phasePlot());
    return plots.contains(position);
}

void CResponseChart::mouseMoveEvent(QMouseEvent* event) {
    if (pointsAtPlots(event->position())) moveCursorTo(layout().frequencyAt(event->position().x()));
    QWidget::mouseMoveEvent(event);
}

void CResponseChart::mousePressEvent(QMouseEvent* event) {
    if (pointsAtPlots(event->position())) moveCursorTo(layout().frequencyAt(event->position().x()));
    QWidget::mousePressEvent(event);
}

void CResponseChart::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(m_response.points.size());
    // Arrow keys on the keypad carry this modifier. Without removing it the exact comparisons
    // below would fail for them.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int direction = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (!m_response.hasCurve || count == 0) {
        QWidget::keyPressEvent(event);
    } else if (direction != 0 && modifiers == Qt::NoModifier) {
        // A plain arrow key moves by a hundredth of the curve: 5 points out of 500. Below 100
        // points the division gives 0, and max makes it one point.
        stepCursor(direction * std::max(1, count / 100));
    } else if (direction != 0 && modifiers == Qt::ShiftModifier) {
        stepCursor(direction);
    } else if (direction != 0 && modifiers == Qt::ControlModifier) {
        jumpToMark(direction > 0);
    } else if (event->key() == Qt::Key_Home && modifiers == Qt::NoModifier) {
        moveCursorTo(m_response.points.front().frequency);
    } else if (event->key() == Qt::Key_End && modifiers == Qt::NoModifier) {
        moveCursorTo(m_response.points.back().frequency);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CResponseChart::focusInEvent(QFocusEvent* event) {
    placeCursor();
    update();
    QWidget::focusInEvent(event);
}

void CResponseChart::placeCursor() {
    // With the focus the cursor shows at once, at the lowest mark (or the
    // middle of the curve), so that the keys have somewhere to start.
    if (m_cursor || !m_response.hasCurve || m_response.points.empty()) return;
    // The marks are sorted by frequency, so the front one is the lowest.
    const std::vector<ChartMark>& marks = layout().marks();
    moveCursorTo(marks.empty() ? m_response.points[m_response.points.size() / 2].frequency
                               : marks.front().mark->point.frequency);
}

void CResponseChart::focusOutEvent(QFocusEvent* event) {
    // Repaints to take the focus frame away; the cursor itself stays where it is.
    update();
    QWidget::focusOutEvent(event);
}

void CResponseChart::moveCursorTo(std::optional<double> frequency) {
    if (frequency && !m_response.hasCurve) frequency.reset();
    // An unchanged frequency ends here without a repaint or a call of the listener, so a listener
    // that sets the same frequency again does not start an endless round.
    if (frequency == m_cursor) return;
    m_cursor = frequency;
    update();
    updateAccessibleDescription();
    if (m_listener) m_listener();
}

void CResponseChart::stepCursor(int points) {
    const std::vector<ResponsePoint>& curve = m_response.points;
    const int count = static_cast<int>(curve.size());
    // Without a cursor the step is taken from the middle of the curve. The curve must not be
    // empty, which keyPressEvent checks before it calls this.
    int index = count / 2;
    if (m_cursor) {
        // The point nearest to the cursor on the log axis.
        const auto above = std::lower_bound(curve.begin(), curve.end(), *m_cursor,
                                            [](const ResponsePoint& point, double frequency) {
                                                return point.frequency < frequency;
                                            });
        index = static_cast<int>(above - curve.begin());
        // lower_bound finds the first point not below the cursor. With points at 100 and 200 Hz
        // and the cursor at 130 that is 200, but log(130/100) = 0.26 is less than log(200/130) =
        // 0.43, so 100 is nearer and the index goes back by one. Past the last point the index
        // equals count and goes back as well, before it is used.
        if (index == count || (index > 0 && std::log(*m_cursor / curve[index - 1].frequency) <
                                                std::log(curve[index].frequency / *m_cursor))) {
            --index;
        }
    }
    // Steps beyond either end stop at the first or last point.
    moveCursorTo(curve[std::clamp(index + points, 0, count - 1)].frequency);
}

void CResponseChart::jumpToMark(bool upwards) {
    const std::vector<ChartMark>& marks = layout().marks();
    // Without a cursor the search starts below or above all frequencies, so going up finds the
    // lowest mark and going down the highest.
    const double at = m_cursor.value_or(upwards ? 0.0 : std::numeric_limits<double>::infinity());
    std::optional<double> next;
    for (const ChartMark& mark : marks) {
        const double frequency = mark.mark->point.frequency;
        // The strict comparisons pass over marks at the cursor's own frequency. Otherwise the
        // cursor would stay at the mark it has reached, and marks that share a frequency count as
        // one stop.
        if (upwards && frequency > at && (!next || frequency < *next)) next = frequency;
        if (!upwards && frequency < at && (!next || frequency > *next)) next = frequency;
    }
    if (next) moveCursorTo(next);
}

void CResponseChart::updateAccessibleDescription() {
    QString description;
    if (!m_response.hasCurve) {
        description = QStringLiteral("No curve to draw: ") + FromUtf8(m_response.noCurveReason);
    } else {
        if (const std::optional<ResponsePoint> point = cursorPoint())
            description =
                QStringLiteral("At the cursor ") + ReadoutText(*point) + QStringLiteral(". ");
        description += QStringLiteral("Magnitude and phase from ") +
                       EngineeringQText(m_response.range.from, kHertz) + QStringLiteral(" to ") +
                       EngineeringQText(m_response.range.to, kHertz);
        // The marks come from the layout, in their order along the axis, so this may build the
        // layout. It therefore has to run after a new response is stored.
        const CResponseLayout& chart = layout();
        for (const ChartMark& mark : chart.marks())
            description += QStringLiteral("; ") + mark.text();
        description += QStringLiteral(
            ". Left and Right move the cursor, Shift finer, Ctrl to the next mark, Home and End to "
            "the ends.");
    }
    setAccessibleDescription(description);
}
