// The window at 10,000,000 labelled sessions: the whole cost of a choice in the project list
// (the store narrowed, the table, chart, calendar, insights and goal computed again), and the
// lists filled from the store as a reading of the log does.
#include "app/LabelListing.h"
#include "app/MainForm.h"
#include "app/ReportTableModel.h"
#include "log/StatLog.h"
#include "platform/QtLocaleFormat.h"
#include "time/DateTime.h"
#include "tools/LogGenerator.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace qel {
namespace {

// The log that `qelstat-genlog N --labels` writes: projects, languages, editors and machines
// weighted as a week's work is, a few sessions without labels.
std::string LabelledLog(std::int64_t lines) {
    TGenLogOptions options;
    options.Lines = lines;
    options.Labels = true;
    CompleteGenLogOptions(options);
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * 90);
    GenerateLog(options, [&text](std::string_view chunk) { text += chunk; });
    return text;
}

class Window {
public:
    explicit Window(std::int64_t lines) : m_form(m_locale, [] { return EncodeDate(2039, 1, 1); }) {
        m_form.OnCreate(std::make_unique<TStatLog>(TStatLog::FromText(LabelledLog(lines), {})));
        m_form.show();
        QCoreApplication::processEvents();
    }
    TQelStatMainForm& Form() { return m_form; }

private:
    TQtLocaleFormat m_locale;
    TQelStatMainForm m_form;
};

// The one window of the run, made again for another size.
std::unique_ptr<Window>& Held() {
    static std::unique_ptr<Window> window;
    return window;
}

Window& Shared(std::int64_t lines) {
    static std::int64_t made = 0;
    std::unique_ptr<Window>& window = Held();
    if (made != lines || !window) {
        window.reset();
        window = std::make_unique<Window>(lines);
        made = lines;
    }
    return *window;
}

// The window goes before the application object does.
void ReleaseWindow() {
    Held().reset();
}

// The user picks one project, then another: each choice narrows the store and refreshes
// every view, and the window paints what changed.
void BM_ProjectListChoice(benchmark::State& state) {
    TQelStatMainForm& form = Shared(state.range(0)).Form();
    auto* list = form.findChild<QComboBox*>(QStringLiteral("ComboBox_Project"));
    if (list == nullptr || list->count() < 3) {
        state.SkipWithError("no project list");
        return;
    }
    int index = 1;
    for (auto _ : state) {
        index = index == 1 ? 2 : 1;
        list->setCurrentIndex(index);
        emit list->activated(index);
        QCoreApplication::processEvents(); // the repaints the choice asked for
    }
    state.counters["sessions"] = static_cast<double>(form.Store()->Count());
    state.counters["shown"] = static_cast<double>(form.ReportModel().Table()->SessionCount());
}
BENCHMARK(BM_ProjectListChoice)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(6);

// Back to "All" and to one project again: the whole store, then a narrowing.
void BM_ProjectListAllAndOne(benchmark::State& state) {
    TQelStatMainForm& form = Shared(state.range(0)).Form();
    auto* list = form.findChild<QComboBox*>(QStringLiteral("ComboBox_Project"));
    if (list == nullptr || list->count() < 2) {
        state.SkipWithError("no project list");
        return;
    }
    int index = 1;
    for (auto _ : state) {
        index = 1 - index;
        list->setCurrentIndex(index);
        emit list->activated(index);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ProjectListAllAndOne)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(6);

// What a reading of the log adds to the window: the lists' values from every session.
void BM_ListLabels(benchmark::State& state) {
    const TStatLog& store = *Shared(state.range(0)).Form().Store();
    for (auto _ : state)
        benchmark::DoNotOptimize(ListLabels(store));
}
BENCHMARK(BM_ListLabels)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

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
    qel::ReleaseWindow();
    return 0;
}
