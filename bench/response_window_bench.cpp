// The response window's work after a Calculate and on a move of its cursor,
// against the yardstick of one frame at 60 Hz, 16.7 ms: the curve of 1,000
// points computed and the chart drawn into a picture offscreen, at the size
// the window opens it, with the font the window uses.
//
//   BM_ComputeAndDraw/FORM   FormResponse, then the chart's layout and
//                            drawing into a new picture, as a new Calculate
//                            has the window do
//   BM_Draw/FORM             the layout and drawing alone, into one picture
//   BM_DrawAt2x/FORM         the same at twice the pixels, a 200 % screen
//   BM_CursorRepaint/FORM    the drawing with the cursor at another point,
//                            the layout kept, as a move of the mouse
#include "bench/response_rows.h"
#include "desk/responsechart.h"
#include "response/response.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QSize kSize(kResponseChartWidth, kResponseChartHeight);

void BM_ComputeAndDraw(benchmark::State& state) {
    const unsigned form = static_cast<unsigned>(state.range(0));
    const std::vector<std::pair<int, CString>> texts = BenchTexts(form);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        const FrequencyResponse response = FormResponse(form, texts);
        if (!response.hasCurve || response.points.size() != kDefaultResponsePoints) {
            state.SkipWithError("no curve");
            break;
        }
        QImage image = ResponseChartImage(response, font, kSize);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void DrawInto(benchmark::State& state, qreal ratio) {
    const unsigned form = static_cast<unsigned>(state.range(0));
    const FrequencyResponse response = FormResponse(form, BenchTexts(form));
    const QFont font = QApplication::font();
    QImage image(kSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        const CResponseLayout layout(response, QRectF(QPointF(0, 0), QSizeF(kSize)), font);
        DrawResponseChart(painter, layout);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Draw(benchmark::State& state) { DrawInto(state, 1); }
void BM_DrawAt2x(benchmark::State& state) { DrawInto(state, 2); }

void BM_CursorRepaint(benchmark::State& state) {
    const unsigned form = static_cast<unsigned>(state.range(0));
    const FrequencyResponse response = FormResponse(form, BenchTexts(form));
    const QFont font = QApplication::font();
    const CResponseLayout layout(response, QRectF(QPointF(0, 0), QSizeF(kSize)), font);
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    std::size_t at = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawResponseChart(painter, layout, response.points[at].frequency);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        at = (at + 37) % response.points.size();
    }
}

BENCHMARK(BM_ComputeAndDraw)->Arg(168)->Arg(179)->Arg(189)->Arg(194)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw)->Arg(168)->Arg(179)->Arg(189)->Arg(194)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawAt2x)->Arg(189)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorRepaint)->Arg(189)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
