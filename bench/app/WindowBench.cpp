// The window at millions of sessions: a report range command's whole cost (table and chart
// refreshed) and one screenful of the session table rendered at any scroll position.
#include "app/MainForm.h"
#include "app/ReportTableModel.h"
#include "time/DateTime.h"
#include "log/StatLog.h"
#include "platform/QtLocaleFormat.h"
#include "tools/LogGenerator.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

namespace qel {
namespace {

constexpr int kScreenRows = 30;

// One shown window per log size, kept for the whole run.
class Windows {
public:
    TQelStatMainForm& Get(std::int64_t lines) {
        auto found = m_windows.find(lines);
        if (found != m_windows.end())
            return *found->second;
        TGenLogOptions options;
        options.Lines = lines;
        options.Seed = 7;
        CompleteGenLogOptions(options);
        auto form = std::make_unique<TQelStatMainForm>(m_locale, [] {
            return EncodeDate(2039, 1, 1); // after every generated session
        });
        form->OnCreate(
            std::make_unique<TStatLog>(TStatLog::FromText(GenerateLogText(options), {})));
        form->show();
        QCoreApplication::processEvents();
        return *m_windows.emplace(lines, std::move(form)).first->second;
    }

private:
    TQtLocaleFormat m_locale;
    std::map<std::int64_t, std::unique_ptr<TQelStatMainForm>> m_windows;
};

Windows& SharedWindows() {
    static Windows windows;
    return windows;
}

// The user switches between "All" and "Specified date": each choice refreshes the table and
// the chart over the whole store.
void BM_ReportRangeCommand(benchmark::State& state) {
    TQelStatMainForm& form = SharedWindows().Get(state.range(0));
    auto* list = form.findChild<QComboBox*>(QStringLiteral("ComboBox_ReportRange"));
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    state.counters["sessions"] = static_cast<double>(form.Store()->Count());
}
BENCHMARK(BM_ReportRangeCommand)->Arg(100'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

// What the table view asks for when it paints a screenful of rows after a scroll: the cost
// does not depend on how many sessions the period holds.
void BM_TableScreenful(benchmark::State& state) {
    const TReportTableModel& model = SharedWindows().Get(state.range(0)).ReportModel();
    const int rows = model.rowCount();
    int top = 0;
    for (auto _ : state) {
        top = (top + 7919) % (rows - kScreenRows);
        for (int row = top; row < top + kScreenRows; ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(model.data(model.index(row, column)));
    }
}
BENCHMARK(BM_TableScreenful)->Arg(100'000)->Arg(2'000'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qel

int main(int argc, char** argv) {
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
