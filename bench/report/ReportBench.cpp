// A period refresh of the session table (select, count, summary) over millions of sessions,
// and the renderings that a listing of them costs per cell.
#include "log/StatLog.h"
#include "report/ReportPeriod.h"
#include "report/ReportTable.h"
#include "tools/LogGenerator.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace qel {
namespace {

// One generated log per size, loaded once from a temporary file for the whole run.
class LoadedLogs {
public:
    const TStatLog& Get(std::int64_t lines) {
        auto found = m_logs.find(lines);
        if (found != m_logs.end())
            return *found->second;
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        TGenLogOptions options;
        options.Lines = lines;
        options.Seed = 42;
        CompleteGenLogOptions(options);
        std::string folder =
            (std::filesystem::temp_directory_path() / "qelstat-report-bench-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        const std::string path = folder + "/stats.log";
        {
            std::ofstream out(path, std::ios::binary);
            GenerateLog(options, [&out](std::string_view piece) {
                out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            });
        }
        auto log = std::make_unique<TStatLog>(path, "");
        std::filesystem::remove_all(folder);
        return *m_logs.emplace(lines, std::move(log)).first->second;
    }

private:
    std::map<std::int64_t, std::unique_ptr<TStatLog>> m_logs;
};

LoadedLogs& Logs() {
    static LoadedLogs logs;
    return logs;
}

// The period of a range for a "today" after the generated span (2015 to January 2038), so that
// "All" holds every session; "Specified" is the year 2020.
TReportPeriod Period(const TStatLog& log, TReportRange range) {
    const DateTime today = EncodeDate(2038, 3, 1);
    return ComputeReportPeriod(range, today, log.EarliestBegin(), EncodeDate(2020, 1, 1),
                               EncodeDate(2021, 1, 1));
}

// What the window does on a refresh: the table's rows (an index per session) and its summary.
void BM_TableRefresh(benchmark::State& state) {
    const TStatLog& log = Logs().Get(state.range(0));
    const TReportPeriod period = Period(log, static_cast<TReportRange>(state.range(1)));
    std::int64_t rows = 0;
    for (auto _ : state) {
        const TReportTable table(log, period);
        rows = table.RowCount();
        benchmark::DoNotOptimize(table.Summary().Totals[MeasureSlot(MeasureCharacters)]);
    }
    state.counters["sessions"] = static_cast<double>(log.Count());
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_TableRefresh)
    ->ArgNames({"lines", "range"})
    ->Args({10'000'000, RangeAll})
    ->Args({10'000'000, RangeSpecified})
    ->Args({10'000'000, RangeLast30Days})
    ->Args({1'000'000, RangeAll})
    ->Unit(benchmark::kMillisecond);

// The summary alone, as qelstat-report --summary computes it.
void BM_SummarizePeriod(benchmark::State& state) {
    const TStatLog& log = Logs().Get(state.range(0));
    const TReportPeriod period = Period(log, RangeAll);
    for (auto _ : state)
        benchmark::DoNotOptimize(SummarizePeriod(log, period).Count());
    state.counters["sessions"] = static_cast<double>(log.Count());
}
BENCHMARK(BM_SummarizePeriod)->ArgNames({"lines"})->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// A period refresh followed by rendering the rows a window shows (about 40).
void BM_RefreshAndFirstScreen(benchmark::State& state) {
    const TStatLog& log = Logs().Get(state.range(0));
    const TReportPeriod period = Period(log, RangeAll);
    class TPlainLocale final : public TLocaleFormat {
    public:
        std::string DateToStr(DateTime value) const override { return std::to_string(value); }
        std::string TimeToStr(DateTime value) const override { return std::to_string(value); }
        std::string ShortDayName(int) const override { return {}; }
        std::string ShortMonthName(int) const override { return {}; }
    } locale;
    for (auto _ : state) {
        const TReportTable table(log, period);
        for (std::int64_t row = 0; row < 40; ++row)
            for (int column = 0; column < kReportColumnCount; ++column)
                benchmark::DoNotOptimize(table.Cell(column, row, locale));
    }
}
BENCHMARK(BM_RefreshAndFirstScreen)
    ->ArgNames({"lines"})
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qel

BENCHMARK_MAIN();
