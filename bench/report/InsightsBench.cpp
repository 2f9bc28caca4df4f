// The period's insights against the summary: streamed from a 10-million-line log as
// qelstat-report reads it (two lanes), from the loaded store, and the window's refresh at a
// million sessions.
#include "log/SessionStream.h"
#include "log/StatLog.h"
#include "report/PeriodInsights.h"
#include "report/ReportPeriod.h"
#include "report/ReportSummary.h"
#include "report/ReportTable.h"
#include "tests/support/ProcessMemory.h"
#include "tools/LogGenerator.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace qel {
namespace {

// Generated logs (2015 to 2038, as the other benchmarks') in a temporary folder that lives as
// long as the program, and each loaded into a store once when asked.
class GeneratedLogs {
public:
    GeneratedLogs() {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qelstat-insights-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_folder = pattern;
    }
    ~GeneratedLogs() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    GeneratedLogs(const GeneratedLogs&) = delete;
    GeneratedLogs& operator=(const GeneratedLogs&) = delete;

    const std::string& Path(std::int64_t lines) {
        auto found = m_paths.find(lines);
        if (found != m_paths.end())
            return found->second;
        TGenLogOptions options;
        options.Lines = lines;
        options.Seed = 42;
        CompleteGenLogOptions(options);
        const std::string path = (m_folder / ("stats-" + std::to_string(lines) + ".log")).string();
        std::ofstream out(path, std::ios::binary);
        GenerateLog(options, [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
        return m_paths.emplace(lines, path).first->second;
    }

    const TStatLog& Store(std::int64_t lines) {
        auto found = m_stores.find(lines);
        if (found != m_stores.end())
            return *found->second;
        auto store = std::make_unique<TStatLog>(Path(lines), "");
        return *m_stores.emplace(lines, std::move(store)).first->second;
    }

private:
    std::filesystem::path m_folder;
    std::map<std::int64_t, std::string> m_paths;
    std::map<std::int64_t, std::unique_ptr<TStatLog>> m_stores;
};

GeneratedLogs& Logs() {
    static GeneratedLogs logs;
    return logs;
}

// A "today" in the generated span, so that every range has sessions, a previous period and
// a current streak; "Specified" is the year 2020.
const DateTime kToday = EncodeDate(2030, 6, 12);

TReportPeriod Period(TReportRange range, DateTime earliestBegin) {
    return ComputeReportPeriod(range, kToday, earliestBegin, EncodeDate(2020, 1, 1),
                               EncodeDate(2021, 1, 1));
}

// The bounds as the report tool knows them while it reads: "All" takes every session before
// its end.
TReportPeriod Membership(TReportRange range) {
    TReportPeriod period = Period(range, kEmptyStoreBegin);
    if (range == RangeAll)
        period.Begin = -std::numeric_limits<DateTime>::infinity();
    return period;
}

// What qelstat-report --summary counts while it reads: the sessions, the earliest begin and
// the period's summary, tallied by each lane in Prepare.
class TSummarySink final : public TSessionSink {
public:
    explicit TSummarySink(const TReportPeriod& membership) : m_membership(membership) {}

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        TLane& state = m_lanes[lane];
        for (const TStatSessionDesc& session : sessions) {
            if (state.Count == 0 || session.Begin < state.Earliest)
                state.Earliest = session.Begin;
            ++state.Count;
            if (m_membership.Contains(session.Begin))
                AddToSummary(state.Summary, session);
        }
    }
    void Consume(std::size_t, std::span<const TStatSessionDesc>, const TLabelTable&) override {}

    std::int64_t Count() const { return m_lanes[0].Summary.Count() + m_lanes[1].Summary.Count(); }

private:
    struct TLane {
        std::int64_t Count = 0;
        DateTime Earliest = 0.0;
        TReportSummary Summary;
    };
    TReportPeriod m_membership;
    std::array<TLane, kLanes> m_lanes{};
};

void BM_StreamSummary(benchmark::State& state) {
    const std::string& path = Logs().Path(state.range(0));
    const auto range = static_cast<TReportRange>(state.range(1));
    for (auto _ : state) {
        TSummarySink sink(Membership(range));
        if (StreamLogFile(path, "", sink) != TLoadStatus::Loaded)
            state.SkipWithError("cannot read the log");
        benchmark::DoNotOptimize(sink.Count());
    }
}

void BM_StreamInsights(benchmark::State& state) {
    const std::string& path = Logs().Path(state.range(0));
    const auto range = static_cast<TReportRange>(state.range(1));
    const long residentBefore = test::StatusBytes("VmHWM");
    TInsights insights;
    for (auto _ : state) {
        const std::optional<TReportPeriod> previous =
            range == RangeAll ? std::nullopt
                              : PreviousPeriod(range, Period(range, kEmptyStoreBegin));
        TInsightsSink sink(Membership(range), previous, kToday);
        if (StreamLogFile(path, "", sink) != TLoadStatus::Loaded)
            state.SkipWithError("cannot read the log");
        const TInsightsAccumulator merged = sink.Merged();
        insights = merged.Result(Period(range, merged.EarliestBegin()), previous);
        benchmark::DoNotOptimize(insights.Current.Totals[kSessionsSlot]);
    }
    state.counters["sessions"] = static_cast<double>(insights.Current.Totals[kSessionsSlot]);
    state.counters["activeDays"] = static_cast<double>(insights.Current.ActiveDays);
    // Peak resident memory gained while streaming: none per session.
    state.counters["peakGrowthMiB"] =
        static_cast<double>(test::StatusBytes("VmHWM") - residentBefore) / (1024.0 * 1024.0);
}

BENCHMARK(BM_StreamSummary)
    ->ArgNames({"lines", "range"})
    ->Args({10'000'000, RangeAll})
    ->Args({10'000'000, RangeThisYear})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_StreamInsights)
    ->ArgNames({"lines", "range"})
    ->Args({10'000'000, RangeAll})
    ->Args({10'000'000, RangeThisYear})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StoreSummary(benchmark::State& state) {
    const TStatLog& log = Logs().Store(state.range(0));
    const TReportPeriod period =
        Period(static_cast<TReportRange>(state.range(1)), log.EarliestBegin());
    for (auto _ : state)
        benchmark::DoNotOptimize(SummarizePeriod(log, period).Count());
}

// What the window's insight panel computes on a change of period or a reload.
void BM_StoreInsights(benchmark::State& state) {
    const TStatLog& log = Logs().Store(state.range(0));
    const auto range = static_cast<TReportRange>(state.range(1));
    const TReportPeriod period = Period(range, log.EarliestBegin());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ComputeInsights(log, range, period, kToday).Current.Totals[kSessionsSlot]);
    state.counters["sessions"] = static_cast<double>(log.Count());
}

BENCHMARK(BM_StoreSummary)
    ->ArgNames({"lines", "range"})
    ->Args({10'000'000, RangeAll})
    ->Args({1'000'000, RangeAll})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreInsights)
    ->ArgNames({"lines", "range"})
    ->Args({10'000'000, RangeAll})
    ->Args({1'000'000, RangeAll})
    ->Args({1'000'000, RangeThisYear})
    ->Args({1'000'000, RangeLast7Days})
    ->Args({1'000'000, RangeSpecified})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qel

BENCHMARK_MAIN();
