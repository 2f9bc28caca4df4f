// FillChartSeries over 10,000,000 sessions spread over 30 years (1990 to 2020), "All" in each
// grouping, beside the bare pass over the store that every grouping makes.
#include "charts/ChartAggregation.h"
#include "log/StatLog.h"
#include "support/FixedLocaleFormat.h"
#include "tools/LogGenerator.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace qel {
namespace {

constexpr std::int64_t kSessions = 10'000'000;
constexpr std::int64_t kStart1990 = 631'152'000; // 1990-01-01 00:00 UTC
constexpr std::int64_t kThirtyYears = 10'957;    // days, to 2020-01-01

// Keeps the points as the chart does.
class PointSeries final : public TChartSeries {
public:
    struct Point {
        double Value;
        std::string Label;
        DateTime LabelDate;
    };
    void Clear() override { m_points.clear(); }
    void Reserve(std::size_t count) override { m_points.reserve(count); }
    void Add(double value, std::string label, DateTime labelDate) override {
        m_points.push_back({value, std::move(label), labelDate});
    }
    std::size_t Size() const { return m_points.size(); }

private:
    std::vector<Point> m_points;
};

// The store is built once for all benchmarks: through a file, as the program reads it, so
// that the text of 10 million lines need not be held in memory beside it.
const TStatLog& BenchLog() {
    static const TStatLog log = [] {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        TGenLogOptions options;
        options.Lines = kSessions;
        options.StartStamp = kStart1990;
        options.Days = kThirtyYears;
        if (const std::string error = CompleteGenLogOptions(options); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        const auto path = std::filesystem::temp_directory_path() /
                          ("qelstat-bench-charts-" + std::to_string(::getpid()) + ".log");
        {
            std::ofstream file(path, std::ios::binary);
            GenerateLog(options, [&file](std::string_view piece) {
                file.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            });
        }
        TStatLog loaded(path.string(), "");
        std::filesystem::remove(path);
        return loaded;
    }();
    return log;
}

// "All": from the first session to the day after the last one.
DateTime AllBegin() {
    return BenchLog().Sessions().front().Begin;
}
DateTime AllEnd() {
    return EncodeDate(2020, 1, 2);
}

void BM_FillChartSeries(benchmark::State& state) {
    const TStatLog& log = BenchLog();
    const auto grouping = static_cast<TGrouping>(state.range(0));
    const auto measure = static_cast<TMeasure>(state.range(1));
    const test::FixedLocaleFormat locale;
    PointSeries series;
    for (auto _ : state) {
        FillChartSeries(log, series, AllBegin(), AllEnd(), grouping, measure, locale);
        benchmark::DoNotOptimize(series);
    }
    state.counters["points"] = static_cast<double>(series.Size());
    state.counters["sessions"] = static_cast<double>(log.Count());
}

// The walk every grouping makes, with nothing added up: the floor for the groupings.
void BM_BarePass(benchmark::State& state) {
    const TStatLog& log = BenchLog();
    const DateTime begin = AllBegin();
    const DateTime end = AllEnd();
    for (auto _ : state)
        benchmark::DoNotOptimize(std::count_if(log.Sessions().begin(), log.Sessions().end(),
                                               [begin, end](const TStatSessionDesc& session) {
                                                   return begin <= session.Begin &&
                                                          session.Begin < end;
                                               }));
    state.counters["sessions"] = static_cast<double>(log.Count());
}

// The widest span the date pickers allow, 1970 to 9999, by day: about 2.9 million points.
void BM_DayIncrementWidestSpan(benchmark::State& state) {
    const TStatLog& log = BenchLog();
    const test::FixedLocaleFormat locale;
    PointSeries series;
    for (auto _ : state) {
        FillChartSeries(log, series, EncodeDate(1970, 1, 1), EncodeDate(9999, 12, 31),
                        GroupingDayIncrement, MeasureTime, locale);
        benchmark::DoNotOptimize(series);
    }
    state.counters["points"] = static_cast<double>(series.Size());
}

BENCHMARK(BM_BarePass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayIncrementWidestSpan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillChartSeries)
    ->ArgNames({"grouping", "measure"})
    ->Args({GroupingDayOfWeek, MeasureTime})
    ->Args({GroupingHourOfDay, MeasureTime})
    ->Args({GroupingMonthOfYear, MeasureTime})
    ->Args({GroupingDayIncrement, MeasureTime})
    ->Args({GroupingWeekIncrement, MeasureTime})
    ->Args({GroupingMonthIncrement, MeasureTime})
    ->Args({GroupingHourOfDay, MeasureCharacters})
    ->Args({GroupingDayOfWeekAndHour, MeasureTime})
    ->Args({GroupingDayOfWeekAndHour, MeasureCharacters})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qel

BENCHMARK_MAIN();
