// The window keeping up with a log of 10,000,000 sessions: one line appended and read (F5),
// with the store, the table and the chart brought up to date, with and without painting; a
// whole reading of a replaced log beside the window's start on the same file and the start-up
// load alone.
#include "app/LogFollower.h"
#include "app/MainForm.h"
#include "app/ReportTableModel.h"
#include "app/SessionGrid.h"
#include "chartview/Chart.h"
#include "log/StatLog.h"
#include "platform/QtLocaleFormat.h"
#include "tools/LogGenerator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace qel {
namespace {

constexpr std::int64_t kLines = 10'000'000;

// A generated log in a temporary folder, and a window that follows it, for the whole run.
class FollowedLog {
public:
    FollowedLog() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qelstat-reload-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_folder = pattern;
        m_path = (m_folder / "stats.log").string();
        TGenLogOptions options;
        options.Lines = kLines;
        options.Seed = 7;
        CompleteGenLogOptions(options); // 2015 to 2038
        std::ofstream out(m_path, std::ios::binary);
        GenerateLog(options, [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
        if (!out)
            throw std::runtime_error("cannot write " + m_path);
        out.close();

        m_form = std::make_unique<TQelStatMainForm>(m_locale, [] {
            return EncodeDate(2039, 1, 1); // after every generated session
        });
        m_form->OnCreate(m_path, "2000000000,2000003600,1,2,3");
        m_form->show();
        QCoreApplication::processEvents();
    }
    ~FollowedLog() {
        m_form.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    FollowedLog(const FollowedLog&) = delete;
    FollowedLog& operator=(const FollowedLog&) = delete;

    TQelStatMainForm& Form() { return *m_form; }
    const std::string& Path() const { return m_path; }
    const std::filesystem::path& Folder() const { return m_folder; }

    // F5, then the events until the reading has been applied and the window refreshed.
    void Reload() {
        m_form->findChild<QAction*>(QStringLiteral("CmReload"))->trigger();
        while (m_form->Follower()->Busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    static FollowedLog& Instance() {
        std::unique_ptr<FollowedLog>& log = Held();
        if (!log)
            log = std::make_unique<FollowedLog>();
        return *log;
    }
    // The window goes before the application object does.
    static void Release() { Held().reset(); }

private:
    static std::unique_ptr<FollowedLog>& Held() {
        static std::unique_ptr<FollowedLog> log;
        return log;
    }

    TQtLocaleFormat m_locale;
    std::filesystem::path m_folder;
    std::string m_path;
    std::unique_ptr<TQelStatMainForm> m_form;
};

// One session line for the n-th append, in 2038, inside the window's period.
std::string AppendedLine(std::int64_t n) {
    const std::int64_t begin = 2'140'000'000 + 3600 * (n % 1000);
    return std::to_string(begin) + "," + std::to_string(begin + 1800) + ",120,7,900\n";
}

// A copy of the log, written out: the kernel writing its pages back while it is read would be
// timed as the reading's. A file just written costs the kernel more to read the first time
// than one read before, so a reload and a start are weighed on fresh copies alike.
void WriteFreshCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    ::sync();
}

void Append(const std::string& path, const std::string& line) {
    std::ofstream(path, std::ios::binary | std::ios::app) << line;
}

// The editor appends a line; F5 reads it: the store, the table and the chart follow.
void BM_AppendOneLine(benchmark::State& state) {
    FollowedLog& log = FollowedLog::Instance();
    const bool paint = state.range(0) != 0;
    auto* chart = log.Form().findChild<TChart*>(QStringLiteral("Chart"));
    auto* table = log.Form().findChild<TSessionGrid*>(QStringLiteral("StringGrid_StatLog"));
    std::int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Append(log.Path(), AppendedLine(n++));
        const std::int64_t before = log.Form().Store()->Count();
        state.ResumeTiming();

        log.Reload();
        if (paint) {
            chart->repaint();
            table->viewport()->repaint();
        }

        state.PauseTiming();
        if (log.Form().Store()->Count() != before + 1)
            state.SkipWithError("the appended line was not read");
        state.ResumeTiming();
    }
    state.counters["sessions"] = static_cast<double>(log.Form().Store()->Count());
    state.counters["rows"] = static_cast<double>(log.Form().ReportModel().rowCount());
}
BENCHMARK(BM_AppendOneLine)
    ->ArgName("paint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The log is replaced by a copy of itself: read whole on the reader's thread, applied, and the
// window refreshed; the window's thread waits for it here.
void BM_WholeReload(benchmark::State& state) {
    FollowedLog& log = FollowedLog::Instance();
    const std::filesystem::path copy = log.Folder() / "stats.log.new";
    for (auto _ : state) {
        state.PauseTiming();
        WriteFreshCopy(log.Path(), copy);
        std::filesystem::rename(copy, log.Path());
        state.ResumeTiming();
        log.Reload();
    }
    state.counters["sessions"] = static_cast<double>(log.Form().Store()->Count());
}
BENCHMARK(BM_WholeReload)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A refresh over the whole store, as at start-up: the report range switched between "All" and
// "Specified date", which rebuilds the table and the chart.
void BM_FullRefresh(benchmark::State& state) {
    FollowedLog& log = FollowedLog::Instance();
    auto* list = log.Form().findChild<QComboBox*>(QStringLiteral("ComboBox_ReportRange"));
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
}
BENCHMARK(BM_FullRefresh)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The window's whole start on a fresh copy of the same file: built, the store loaded, shown
// with its first refresh, and closed again; what a whole reload is weighed against.
void BM_WindowStartUp(benchmark::State& state) {
    FollowedLog& log = FollowedLog::Instance();
    const std::string copy = (log.Folder() / "start-up.log").string();
    const TQtLocaleFormat locale;
    for (auto _ : state) {
        state.PauseTiming();
        WriteFreshCopy(log.Path(), copy);
        state.ResumeTiming();
        TQelStatMainForm form(locale, [] { return EncodeDate(2039, 1, 1); });
        form.OnCreate(copy, "2000000000,2000003600,1,2,3");
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.Store()->Count());
    }
}
BENCHMARK(BM_WindowStartUp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// What the program does at start-up with the same file, read before: the store loaded.
void BM_StartUpLoad(benchmark::State& state) {
    FollowedLog& log = FollowedLog::Instance();
    for (auto _ : state) {
        const TStatLog store(log.Path(), "2000000000,2000003600,1,2,3");
        benchmark::DoNotOptimize(store.Count());
    }
}
BENCHMARK(BM_StartUpLoad)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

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
    qel::FollowedLog::Release();
    return 0;
}
