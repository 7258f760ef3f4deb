// One calculation of a form through the form core: the inputs typed, the
// click of "Calculate" (data exchange in, conversions, formulas, data
// exchange out), the results read.
//
//   BM_FreshForm          a new form object per calculation, without window
//                         (what `kalvex-calc FORM NAME=TEXT...` does)
//   BM_ReusedForm         one form object for every calculation, without
//                         window (what `kalvex-calc FORM --csv` does per row)
//   BM_FormInWindow       the form's real window, opened once on the
//                         offscreen platform; each iteration types into its
//                         edits and clicks its "Calculate" button. Painting
//                         is not included: it happens once the event loop
//                         runs again, for all changes at once.
//
// Each runs form 142 (one result) and form 179 (six results) on a table of
// differing inputs that never warn.
#include "forms/runner.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#ifdef KALVEX_BENCH_WINDOW
#include "platform/qt/afxqt.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#endif

namespace {

constexpr std::size_t kInputRows = 256;

// Rows of input texts for a form: column j lies in [10^(3-j), 10^(4-j)),
// so every column is below the one before it (a lower border frequency
// below the centre one, for example) and no form warns.
std::vector<std::vector<std::pair<int, CString>>> InputRows(const FormFields& fields) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::vector<std::vector<std::pair<int, CString>>> rows(kInputRows);
    for (auto& row : rows) {
        double scale = 1000;
        for (const FormField& field : fields.inputs) {
            char text[32];
            std::snprintf(text, sizeof text, "%.6g", mantissa(random) * scale);
            row.emplace_back(field.controlId, CString(text));
            scale /= 10;
        }
    }
    return rows;
}

struct BenchForm {
    const FormInfo* info;
    FormFields fields;
    std::vector<std::vector<std::pair<int, CString>>> rows;
};

BenchForm MakeBenchForm(const benchmark::State& state) {
    const FormInfo* info = FindForm(static_cast<unsigned>(state.range(0)));
    FormFields fields = SplitFields(*info);
    auto rows = InputRows(fields);
    return {info, std::move(fields), std::move(rows)};
}

void BM_FreshForm(benchmark::State& state) {
    const BenchForm form = MakeBenchForm(state);
    std::size_t i = 0;
    std::size_t warnings = 0;
    for (auto _ : state) {
        WindowlessResult result = CalculateWithoutWindow(*form.info, form.fields, form.rows[i]);
        benchmark::DoNotOptimize(result.outputs.data());
        warnings += result.warnings.size();
        if (++i == form.rows.size()) i = 0;
    }
    if (warnings != 0) state.SkipWithError("the inputs made the form warn");
}

void BM_ReusedForm(benchmark::State& state) {
    const BenchForm form = MakeBenchForm(state);
    WindowlessRunner runner(*form.info, form.fields);
    std::size_t i = 0;
    std::size_t warnings = 0;
    for (auto _ : state) {
        const WindowlessResult& result = runner.Calculate(form.rows[i]);
        benchmark::DoNotOptimize(result.outputs.data());
        warnings += result.warnings.size();
        if (++i == form.rows.size()) i = 0;
    }
    if (warnings != 0) state.SkipWithError("the inputs made the form warn");
}

#ifdef KALVEX_BENCH_WINDOW

void BM_FormInWindow(benchmark::State& state) {
    const BenchForm form = MakeBenchForm(state);
    std::size_t warnings = 0;
    CMessageBoxRoute route([&warnings](const CString&, const CString&, UINT) {
        ++warnings;  // a box would stop the loop until someone closes it
        return IDOK;
    });
    std::unique_ptr<CCalcForm> dialog = form.info->create();
    bool ran = false;
    // Runs inside the form's modal loop, once its window is up.
    QTimer::singleShot(0, [&] {
        if (AfxQtWidgetOf(dialog.get()) == nullptr)
            return;  // no window: DoModal returns at once below
        std::vector<QLineEdit*> edits;
        for (const FormField& field : form.fields.inputs) {
            edits.push_back(static_cast<QLineEdit*>(AfxQtControlOf(dialog.get(), field.controlId)));
        }
        auto* calculate = static_cast<QPushButton*>(AfxQtControlOf(dialog.get(), IDC_CALCULATE));
        std::size_t i = 0;
        for (auto _ : state) {
            for (std::size_t j = 0; j < edits.size(); ++j) {
                edits[j]->setText(QString::fromUtf8(form.rows[i][j].second.GetString()));
            }
            calculate->click();
            if (++i == form.rows.size()) i = 0;
        }
        ran = true;
        static_cast<QPushButton*>(AfxQtControlOf(dialog.get(), IDCANCEL))->click();
    });
    dialog->DoModal();
    if (!ran) state.SkipWithError("the form's window did not open");
    if (warnings != 0) state.SkipWithError("the inputs made the form warn");
}

#endif

}  // namespace

BENCHMARK(BM_FreshForm)->Arg(142)->Arg(179);
BENCHMARK(BM_ReusedForm)->Arg(142)->Arg(179);
#ifdef KALVEX_BENCH_WINDOW
BENCHMARK(BM_FormInWindow)->Arg(142)->Arg(179);
#endif

int main(int argc, char** argv) {
#ifdef KALVEX_BENCH_WINDOW
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    CWinApp app("form_bench");
    app.Enable3dControlsStatic();  // the program's look, as the shell asks for it
    CQtWindowSystem windowSystem;
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
