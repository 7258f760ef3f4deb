#include "desk/responsechart.h"

#include "response/axis.h"
#include "values/engineering.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgGenerator>

#include <algorithm>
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
    scale.step = *(steps.end() - 1);
    for (double step : steps) {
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
    scale.low = std::max(scale.low, -limit);
    scale.high = std::min(scale.high, limit);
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

}  // namespace

// ---------------------------------------------------------------------------

CResponseLayout::CResponseLayout(const FrequencyResponse& response, const QRectF& area,
                                 const QFont& font)
    : m_response(response), m_area(area), m_font(font) {
    const QFontMetricsF metrics(font);
    m_lineHeight = metrics.height();
    const double margin = m_lineHeight * 0.75;

    if (response.family != nullptr && *response.family != '\0') {
        m_title = FromUtf8(response.family);
        if (!response.hasCurve) {
            // The circuit is not known well enough to say more.
        } else if (response.circuit.portImpedance > 0) {
            m_title += QStringLiteral(", source and load of ") +
                       EngineeringQText(response.circuit.portImpedance, kOhms);
        } else {
            m_title += QStringLiteral(", unloaded");
        }
    }
    if (!response.hasCurve || response.points.empty()) {
        m_noCurveText = QStringLiteral("No curve to draw: ") + FromUtf8(response.noCurveReason);
        return;
    }

    // The value scales first, from the plots' heights as they will roughly
    // be: their labels decide how much room the left axis takes.
    const double roughHeight = std::max(area.height() - 7 * m_lineHeight, 4 * m_lineHeight);
    double dbHigh = response.referenceDb;
    double dbLow = response.referenceDb;
    double degreesHigh = -std::numeric_limits<double>::infinity();
    double degreesLow = std::numeric_limits<double>::infinity();
    for (const ResponsePoint& point : response.points) {
        if (std::isfinite(point.magnitudeDb)) {
            dbHigh = std::max(dbHigh, point.magnitudeDb);
            dbLow = std::min(dbLow, point.magnitudeDb);
        }
        if (point.phaseDegrees) {
            degreesHigh = std::max(degreesHigh, *point.phaseDegrees);
            degreesLow = std::min(degreesLow, *point.phaseDegrees);
        }
    }
    // A notch goes down without end: the chart shows 100 dB below the top.
    dbLow = std::max(dbLow, dbHigh - 100);
    dbLow = std::min(dbLow, dbHigh - 10);
    m_magnitudeScale =
        NiceScale(dbLow, dbHigh, std::max(2.0, roughHeight * 0.6 / (2 * m_lineHeight)),
                  {1, 2, 5, 10, 20, 50, 100}, std::numeric_limits<double>::max());
    if (!(degreesHigh >= degreesLow)) degreesHigh = degreesLow = 0;
    if (degreesHigh - degreesLow < 30) {
        const double middle = (degreesHigh + degreesLow) / 2;
        degreesLow = middle - 15;
        degreesHigh = middle + 15;
    }
    m_phaseScale =
        NiceScale(degreesLow, degreesHigh, std::max(2.0, roughHeight * 0.4 / (2 * m_lineHeight)),
                  {5, 10, 15, 30, 45, 90}, 180);

    double axisWidth = 0;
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
    // The axis titles, turned upright, left of the values.
    m_left = area.left() + margin + m_lineHeight * 1.3 + axisWidth + m_lineHeight * 0.4;
    m_right = area.right() - margin - metrics.horizontalAdvance(QStringLiteral("500 MHz")) / 2;
    if (m_right - m_left < 4 * m_lineHeight) m_right = m_left + 4 * m_lineHeight;
    placeTicks(metrics);

    double top = area.top() + margin;
    if (!m_title.isEmpty()) top += m_lineHeight * 1.5;
    top = placeMarks(metrics, top);

    const double bottom = area.bottom() - margin - m_lineHeight * 1.2;
    const double gap = m_lineHeight * 1.5;
    const double plots = std::max(bottom - top - gap, 4 * m_lineHeight);
    const double magnitudeHeight = plots * 0.6;
    m_magnitudePlot = QRectF(QPointF(m_left, top), QPointF(m_right, top + magnitudeHeight));
    m_phasePlot = QRectF(QPointF(m_left, m_magnitudePlot.bottom() + gap),
                         QPointF(m_right, top + gap + plots));
}

void CResponseLayout::placeTicks(const QFontMetricsF& metrics) {
    const std::vector<FrequencyTick> ticks =
        FrequencyTicks(m_response.range.from, m_response.range.to);
    std::vector<QRectF> taken;
    const double gap = m_lineHeight * 0.6;
    for (const FrequencyTick& tick : ticks) {
        m_ticks.push_back({xOf(tick.frequency), tick.major, QString()});
    }
    // The powers of ten first, then the others where they fit.
    for (bool major : {true, false}) {
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            if (ticks[i].major != major) continue;
            const QString label = FromUtf8(ticks[i].label);
            const double width = metrics.horizontalAdvance(label);
            const QRectF box(m_ticks[i].x - width / 2 - gap / 2, 0, width + gap, 1);
            if (box.left() < m_left - m_lineHeight || box.right() > m_area.right()) continue;
            if (std::any_of(taken.begin(), taken.end(),
                            [&box](const QRectF& other) { return other.intersects(box); })) {
                continue;
            }
            taken.push_back(box);
            m_ticks[i].label = label;
        }
    }
}

double CResponseLayout::placeMarks(const QFontMetricsF& metrics, double top) {
    auto add = [this, &metrics](MarkKind kind, const ResponseMark& mark) {
        ChartMark chartMark{kind,
                            &mark,
                            FromUtf8(mark.label),
                            EngineeringQText(mark.point.frequency, kHertz),
                            xOf(mark.point.frequency),
                            QRectF()};
        const double width = std::max(metrics.horizontalAdvance(chartMark.name),
                                      metrics.horizontalAdvance(chartMark.frequency)) +
                             m_lineHeight * 0.5;
        chartMark.labelBox = QRectF(0, 0, width, m_lineHeight * 2.1);
        m_marks.push_back(std::move(chartMark));
    };
    for (const ResponseMark& mark : m_response.marks) add(MarkKind::FormFrequency, mark);
    for (const ResponseMark& mark : m_response.halfPowerPoints) add(MarkKind::HalfPower, mark);
    if (m_response.extremum) add(MarkKind::Extremum, *m_response.extremum);
    std::stable_sort(m_marks.begin(), m_marks.end(), [](const ChartMark& a, const ChartMark& b) {
        if (a.mark->point.frequency != b.mark->point.frequency) {
            return a.mark->point.frequency < b.mark->point.frequency;
        }
        return KindOrder(a.kind) < KindOrder(b.kind);
    });
    if (m_marks.empty()) {
        m_leaderTop = top;
        return top;
    }

    // The labels in as few rows as let each row hold its labels side by
    // side, left to right as their frequencies: mark i in row i mod rows.
    // In a row each label sits as near above its frequency as the others
    // let it, kept on the chart; the leaders from the labels down to the
    // marks' lines then never cross.
    const double gap = m_lineHeight * 0.6;
    const double left = m_area.left() + m_lineHeight * 0.5;
    const double right = m_area.right() - m_lineHeight * 0.5;
    const std::size_t count = m_marks.size();
    std::size_t rows = 1;
    for (; rows < count; ++rows) {
        bool fits = true;
        for (std::size_t row = 0; row < rows && fits; ++row) {
            double width = -gap;
            for (std::size_t i = row; i < count; i += rows)
                width += m_marks[i].labelBox.width() + gap;
            fits = width <= right - left;
        }
        if (fits) break;
    }
    const double rowHeight = m_lineHeight * 2.3;
    for (std::size_t row = 0; row < rows; ++row) {
        std::vector<QRectF*> boxes;
        for (std::size_t i = row; i < count; i += rows) {
            QRectF& box = m_marks[i].labelBox;
            box.moveCenter(
                QPointF(m_marks[i].x,
                        top + static_cast<double>(rows - 1 - row) * rowHeight + box.height() / 2));
            boxes.push_back(&box);
        }
        // Pushed right past the one before, then back left within the
        // chart and before the one after, then right again onto the chart.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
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
            if (box->left() < left) box->moveLeft(left);
        }
    }
    m_leaderTop = top + static_cast<double>(rows) * rowHeight;
    return m_leaderTop + m_lineHeight * 1.2;
}

double CResponseLayout::xOf(double frequency) const {
    const double from = std::log(m_response.range.from);
    const double to = std::log(m_response.range.to);
    if (!(to > from)) return (m_left + m_right) / 2;
    return m_left + (std::log(frequency) - from) / (to - from) * (m_right - m_left);
}

double CResponseLayout::frequencyAt(double x) const {
    const ResponseRange& range = m_response.range;
    if (!(m_right > m_left) || !(range.to > range.from)) return range.from;
    const double share = std::clamp((x - m_left) / (m_right - m_left), 0.0, 1.0);
    const double frequency =
        std::exp(std::log(range.from) + share * (std::log(range.to) - std::log(range.from)));
    return std::clamp(frequency, range.from, range.to);
}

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
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void DrawGrid(QPainter& painter, const CResponseLayout& layout, const QRectF& plot,
              const ChartScale& scale, const QString& unit) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ChartTick& tick : layout.ticks()) {
        painter.setPen(Pen(tick.major ? kMajorGrid : kMinorGrid, 1));
        painter.drawLine(QPointF(tick.x, plot.top()), QPointF(tick.x, plot.bottom()));
    }
    const double height = layout.lineHeight();
    for (double value = scale.low; value <= scale.high + scale.step * 1e-9; value += scale.step) {
        const double y =
            plot.bottom() - (value - scale.low) / (scale.high - scale.low) * plot.height();
        const bool zero = std::abs(value) < scale.step * 1e-9;
        painter.setPen(Pen(zero ? kFrame : kMajorGrid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kInk);
        const QRectF box(layout.area().left(), y - height / 2,
                         plot.left() - layout.area().left() - height * 0.4, height);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, SignedText(value, 0) + unit);
    }
}

// A curve as lines between its points, broken where a value is missing or
// where it jumps by more than `jump` (0 for never).
template <class Value>
void DrawCurve(QPainter& painter, const CResponseLayout& layout, const QRectF& plot,
               const QColor& colour, Value value, double (CResponseLayout::*y)(double) const,
               double jump) {
    const std::vector<ResponsePoint>& points = layout.response().points;
    painter.save();
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Pen(colour, 1.6));
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    std::optional<double> previous;
    auto flush = [&painter, &line] {
        if (line.size() > 1) painter.drawPolyline(line);
        line.clear();
    };
    for (const ResponsePoint& point : points) {
        const std::optional<double> v = value(point);
        const bool drawn = v && std::isfinite(*v);
        if (!drawn || (jump > 0 && previous && std::abs(*v - *previous) > jump)) flush();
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
    if (!std::isfinite(at.y()) || at.y() < plot.top() - 0.5 || at.y() > plot.bottom() + 0.5) return;
    painter.setPen(Pen(colour, 1.4));
    painter.setBrush(hollow ? QBrush(kSheet) : QBrush(colour));
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

void DrawResponseChart(QPainter& painter, const CResponseLayout& layout,
                       std::optional<double> cursor) {
    painter.save();
    painter.setFont(layout.font());
    painter.fillRect(layout.area(), kSheet);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double height = layout.lineHeight();
    const double margin = height * 0.75;
    const QRectF inner = layout.area().adjusted(margin, margin, -margin, -margin);

    if (!layout.title().isEmpty()) {
        QFont bold = layout.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(kInk);
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), height),
                         Qt::AlignLeft | Qt::AlignVCenter, layout.title());
        painter.setFont(layout.font());
    }
    if (!layout.noCurveText().isEmpty()) {
        painter.setPen(kInk);
        painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, layout.noCurveText());
        painter.restore();
        return;
    }

    const QRectF& magnitude = layout.magnitudePlot();
    const QRectF& phase = layout.phasePlot();
    const FrequencyResponse& response = layout.response();
    DrawGrid(painter, layout, magnitude, layout.magnitudeScale(), QStringLiteral(" dB"));
    DrawGrid(painter, layout, phase, layout.phaseScale(), QStringLiteral("°"));

    // The frequencies under the phase plot.
    painter.setPen(kInk);
    for (const ChartTick& tick : layout.ticks()) {
        if (tick.label.isEmpty()) continue;
        painter.drawText(
            QRectF(tick.x - 5 * height, phase.bottom() + height * 0.2, 10 * height, height),
            Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }

    // The half-power level, faintly.
    const double halfPowerY = layout.yOfDb(response.referenceDb - kHalfPowerDb);
    if (halfPowerY > magnitude.top() && halfPowerY < magnitude.bottom()) {
        QColor faint = kHalfPowerMark;
        faint.setAlpha(90);
        painter.setPen(Pen(faint, 1, Qt::DashLine));
        painter.drawLine(QPointF(magnitude.left(), halfPowerY),
                         QPointF(magnitude.right(), halfPowerY));
    }

    // The marks' lines through both plots, and the leaders from their
    // labels down to them.
    for (const ChartMark& mark : layout.marks()) {
        const QColor colour = MarkColour(mark.kind);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Pen(colour, 1.2, MarkLine(mark.kind)));
        painter.drawLine(QPointF(mark.x, magnitude.top()), QPointF(mark.x, phase.bottom()));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Pen(colour, 1));
        const double labelX = mark.labelBox.center().x();
        const QPointF leader[] = {{labelX, mark.labelBox.bottom()},
                                  {labelX, layout.leaderTop()},
                                  {mark.x, layout.leaderBottom() - height * 0.3},
                                  {mark.x, layout.leaderBottom()}};
        painter.drawPolyline(leader, 4);
    }

    DrawCurve(
        painter, layout, magnitude, kMagnitudeCurve,
        [](const ResponsePoint& point) { return std::optional<double>(point.magnitudeDb); },
        &CResponseLayout::yOfDb, 0);
    DrawCurve(
        painter, layout, phase, kPhaseCurve,
        [](const ResponsePoint& point) { return point.phaseDegrees; }, &CResponseLayout::yOfDegrees,
        kPhaseJump);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Pen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(magnitude);
    painter.drawRect(phase);

    // Where each mark meets the curves.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double radius = std::max(2.5, height * 0.22);
    for (const ChartMark& mark : layout.marks()) {
        const ResponsePoint& point = mark.mark->point;
        const QColor colour = MarkColour(mark.kind);
        const bool hollow = mark.kind == MarkKind::FormFrequency;
        DrawDot(painter, magnitude, QPointF(mark.x, layout.yOfDb(point.magnitudeDb)), colour,
                hollow, radius);
        if (point.phaseDegrees) {
            DrawDot(painter, phase, QPointF(mark.x, layout.yOfDegrees(*point.phaseDegrees)), colour,
                    hollow, radius);
        }
    }

    // What the plots show, upright at the chart's left edge.
    auto axisTitle = [&painter, &inner, height](const QRectF& plot, const QString& text) {
        painter.save();
        painter.translate(inner.left() + height * 0.55, plot.center().y());
        painter.rotate(-90);
        painter.setPen(kCaption);
        painter.drawText(QRectF(-plot.height() / 2, -height * 0.55, plot.height(), height * 1.1),
                         Qt::AlignCenter, text);
        painter.restore();
    };
    axisTitle(magnitude, QStringLiteral("Magnitude"));
    axisTitle(phase, QStringLiteral("Phase"));

    for (const ChartMark& mark : layout.marks()) {
        painter.fillRect(mark.labelBox, kSheet);
        painter.setPen(MarkColour(mark.kind));
        painter.drawText(mark.labelBox, Qt::AlignCenter,
                         mark.name + QLatin1Char('\n') + mark.frequency);
    }

    if (cursor) {
        const double x = layout.xOf(*cursor);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Pen(kInk, 1));
        painter.drawLine(QPointF(x, magnitude.top()), QPointF(x, magnitude.bottom()));
        painter.drawLine(QPointF(x, phase.top()), QPointF(x, phase.bottom()));
        painter.setRenderHint(QPainter::Antialiasing, true);
        const ResponsePoint point = EvaluateResponse(response.circuit, *cursor);
        DrawDot(painter, magnitude, QPointF(x, layout.yOfDb(point.magnitudeDb)), kInk, true,
                radius);
        if (point.phaseDegrees) {
            DrawDot(painter, phase, QPointF(x, layout.yOfDegrees(*point.phaseDegrees)), kInk, true,
                    radius);
        }
    }
    painter.restore();
}

QImage ResponseChartImage(const FrequencyResponse& response, const QFont& font, QSize size,
                          qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(kSheet);
    QPainter painter(&image);
    const CResponseLayout layout(response, QRectF(QPointF(0, 0), QSizeF(size)), font);
    DrawResponseChart(painter, layout);
    return image;
}

bool WriteResponseChartSvg(const FrequencyResponse& response, const QFont& font, QSize size,
                           const QString& title, QIODevice* device) {
    QSvgGenerator generator;
    generator.setOutputDevice(device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Points are as large as on the screen and in a picture.
    generator.setResolution(96);
    generator.setTitle(title);
    generator.setDescription(
        response.hasCurve
            ? QStringLiteral("Magnitude (dB) and phase (degrees) over frequency (Hz)")
            : QStringLiteral("No curve to draw: ") + FromUtf8(response.noCurveReason));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    const CResponseLayout layout(response, QRectF(QPointF(0, 0), QSizeF(size)), font);
    DrawResponseChart(painter, layout);
    return painter.end();
}

QString ReadoutText(const ResponsePoint& point) {
    const QString frequency = EngineeringQText(point.frequency, kHertz);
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
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Response chart"));
    updateAccessibleDescription();
}

void CResponseChart::setResponse(FrequencyResponse response) {
    m_layout.reset();
    m_response = std::move(response);
    if (m_cursor && !(m_response.hasCurve && *m_cursor >= m_response.range.from &&
                      *m_cursor <= m_response.range.to)) {
        m_cursor.reset();
    }
    if (hasFocus()) placeCursor();
    updateAccessibleDescription();
    update();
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
    if (!m_layout) m_layout.emplace(m_response, QRectF(rect()), font());
    return *m_layout;
}

QSize CResponseChart::sizeHint() const { return {kResponseChartWidth, kResponseChartHeight}; }

QSize CResponseChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {28 * line, 18 * line};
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
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int direction = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (!m_response.hasCurve || count == 0) {
        QWidget::keyPressEvent(event);
    } else if (direction != 0 && modifiers == Qt::NoModifier) {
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
    const std::vector<ChartMark>& marks = layout().marks();
    moveCursorTo(marks.empty() ? m_response.points[m_response.points.size() / 2].frequency
                               : marks.front().mark->point.frequency);
}

void CResponseChart::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void CResponseChart::moveCursorTo(std::optional<double> frequency) {
    if (frequency && !m_response.hasCurve) frequency.reset();
    if (frequency == m_cursor) return;
    m_cursor = frequency;
    update();
    updateAccessibleDescription();
    if (m_listener) m_listener();
}

void CResponseChart::stepCursor(int points) {
    const std::vector<ResponsePoint>& curve = m_response.points;
    const int count = static_cast<int>(curve.size());
    int index = count / 2;
    if (m_cursor) {
        // The point nearest to the cursor on the log axis.
        const auto above = std::lower_bound(curve.begin(), curve.end(), *m_cursor,
                                            [](const ResponsePoint& point, double frequency) {
                                                return point.frequency < frequency;
                                            });
        index = static_cast<int>(above - curve.begin());
        if (index == count || (index > 0 && std::log(*m_cursor / curve[index - 1].frequency) <
                                                std::log(curve[index].frequency / *m_cursor))) {
            --index;
        }
    }
    moveCursorTo(curve[std::clamp(index + points, 0, count - 1)].frequency);
}

void CResponseChart::jumpToMark(bool upwards) {
    const std::vector<ChartMark>& marks = layout().marks();
    const double at = m_cursor.value_or(upwards ? 0.0 : std::numeric_limits<double>::infinity());
    std::optional<double> next;
    for (const ChartMark& mark : marks) {
        const double frequency = mark.mark->point.frequency;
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
        const CResponseLayout& chart = layout();
        for (const ChartMark& mark : chart.marks())
            description += QStringLiteral("; ") + mark.text();
        description += QStringLiteral(
            ". Left and Right move the cursor, Shift finer, Ctrl to the next mark, Home and End to "
            "the ends.");
    }
    setAccessibleDescription(description);
}
