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
#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace qel {
namespace {

// The generated log with labels on every line: projects weighted as a week's work is (the
// first ones most), two languages per project, two editors, two machines.
std::string LabelledLog(std::int64_t lines) {
    TGenLogOptions options;
    options.Lines = lines;
    options.Seed = 7;
    CompleteGenLogOptions(options);
    static constexpr std::array<std::string_view, 8> kProjects = {
        "qelstat", "web", "notes", "infra", "qelstat", "web", "qelstat", "dotfiles"};
    static constexpr std::array<std::string_view, 4> kLanguages = {"C++", "Python", "Markdown",
                                                                   "JavaScript"};
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * 90);
    std::uint64_t n = 0;
    GenerateLog(options, [&](std::string_view chunk) {
        for (const char c : chunk) {
            if (c != '\n') {
                text += c;
                continue;
            }
            ++n;
            text += ",project=";
            text += kProjects[(n * 2654435761U >> 7) % kProjects.size()];
            text += ",language=";
            text += kLanguages[(n >> 3) % kLanguages.size()];
            text += n % 3 == 0 ? ",editor=Vim" : ",editor=Emacs";
            text += n % 5 == 0 ? ",machine=desk\n" : ",machine=laptop\n";
        }
    });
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

Window& Shared(std::int64_t lines) {
    static std::int64_t made = 0;
    static std::unique_ptr<Window> window;
    if (made != lines) {
        window.reset();
        window = std::make_unique<Window>(lines);
        made = lines;
    }
    return *window;
}

// The user picks one project, then another: each choice narrows the store and refreshes
// every view.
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
    return 0;
}
