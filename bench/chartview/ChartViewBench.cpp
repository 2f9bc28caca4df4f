// The chart's costs as the window meets them: painting thirty years of days in 3D with value
// labels, painting the heat map, and a whole window refresh (session table and chart) of a
// million sessions.
#include "charts/ChartCodes.h"
#include "chartview/CalendarPainter.h"
#include "chartview/ChartModel.h"
#include "chartview/ChartPainter.h"
#include "chartview/ChartRefresh.h"
#include "log/StatLog.h"
#include "platform/QtLocaleFormat.h"
#include "report/ReportPeriod.h"
#include "report/ReportTable.h"
#include "time/DateTime.h"
#include "tools/LogGenerator.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace qel {
namespace {

enum GraphKind { Column = GraphColumn, Area = GraphArea, Line = GraphLine };

// A day per point from 2000 on, labelled with their dates.
void FillDays(TChartSeriesModel& series, int days, const TQtLocaleFormat& locale, double scale) {
    series.Clear();
    const DateTime first = EncodeDate(2000, 1, 1);
    for (int i = 0; i < days; ++i) {
        const double value = scale * ((i * 7919) % 97) / 7.0 + (i % 7 < 5 ? 3.0 : 0.5);
        series.Add(value, locale.DateToStr(first + i), first + i);
    }
}

// args: graph kind, 3D, days. 11,000 days are thirty years by day increment.
void BM_PaintDays(benchmark::State& state) {
    const auto kind = static_cast<int>(state.range(0));
    TQtLocaleFormat locale;
    TChartModel chart;
    chart.Apply(PlanChart({static_cast<TGraphKind>(kind), MeasureTime, GroupingDayIncrement,
                           state.range(1) != 0, true}));
    const auto days = static_cast<int>(state.range(2));
    FillDays(chart.ChartSeries_Column(), days, locale, 1.0);
    FillDays(chart.ChartSeries_Area(), days, locale, 0.4);
    FillDays(chart.ChartSeries_Line(), days, locale, 1.0);
    FillDays(chart.ChartSeries_Area2(), days, locale, 0.6);
    QImage image(800, 500, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintChart(painter, image.rect(), chart);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintDays)
    ->ArgNames({"kind", "3d", "days"})
    ->Args({Column, 1, 11000})
    ->Args({Column, 0, 11000})
    ->Args({Area, 1, 11000})
    ->Args({Area, 0, 11000})
    ->Args({Line, 1, 11000})
    ->Args({Column, 1, 365})
    ->Args({Area, 1, 365})
    ->Args({Line, 0, 365})
    ->Args({Area, 1, 120})
    ->Args({Column, 1, 7})
    ->Args({Area, 1, 7})
    ->Unit(benchmark::kMillisecond);

// The heat map of day of week and hour: 168 cells, their labels, the colour bar. args: value
// labels on or off, width (at 800x500, the report tool's size, the values do not fit in the
// cells; at 1400 every one is drawn).
void BM_PaintHeatMap(benchmark::State& state) {
    TQtLocaleFormat locale;
    TChartModel chart;
    chart.Apply(
        PlanChart({GraphColumn, MeasureTime, GroupingDayOfWeekAndHour, true, state.range(0) != 0}));
    chart.SetNumberSymbols(locale.NumberSymbols());
    TChartSeriesModel& grid = chart.Series(kGridSlot);
    grid.Clear();
    std::vector<std::string> days;
    for (int day = 1; day <= 7; ++day)
        days.push_back(locale.ShortDayName(day % 7 + 1));
    std::vector<std::string> hours;
    for (unsigned hour = 0; hour < 24; ++hour)
        hours.push_back(locale.TimeToStr(EncodeTime(hour, 0, 0, 0)));
    grid.SetGrid(days, hours);
    for (int cell = 0; cell < 7 * 24; ++cell) {
        const int hour = cell % 24;
        const double value = hour >= 8 && hour <= 18 ? ((cell * 7919) % 97) / 9.7 : 0.0;
        grid.Add(value,
                 days[static_cast<std::size_t>(cell / 24)] + ' ' +
                     hours[static_cast<std::size_t>(hour)],
                 0.0);
    }
    QImage image(static_cast<int>(state.range(1)), 500, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintChart(painter, image.rect(), chart);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintHeatMap)
    ->ArgNames({"labels", "width"})
    ->Args({1, 800})
    ->Args({0, 800})
    ->Args({1, 1400})
    ->Unit(benchmark::kMillisecond);

// The window's log of a million sessions, loaded once for every benchmark.
const TStatLog& MillionSessions() {
    static const TStatLog log = [] {
        TGenLogOptions options;
        options.Lines = 1'000'000;
        options.Seed = 42;
        CompleteGenLogOptions(options);
        return TStatLog::FromText(GenerateLogText(options), "");
    }();
    return log;
}

// args: graph kind, grouping, measure. What every window command that refreshes both views
// costs for "All": the period, the session table and the chart with its refills.
void BM_WindowRefreshAll(benchmark::State& state) {
    const auto kind = static_cast<int>(state.range(0));
    const auto grouping = static_cast<TGrouping>(state.range(1));
    const auto measure = static_cast<TMeasure>(state.range(2));
    const TStatLog& log = MillionSessions();
    TQtLocaleFormat locale;
    TChartModel chart;
    const TChartPlan plan =
        PlanChart({static_cast<TGraphKind>(kind), measure, grouping, true, true});
    const DateTime today = EncodeDate(2038, 1, 18);
    for (auto _ : state) {
        const TReportPeriod period =
            ComputeReportPeriod(RangeAll, today, log.EarliestBegin(), 0.0, 0.0);
        const TReportTable table(log, period);
        RefreshChart(chart, plan, log, period, period.End, locale);
        benchmark::DoNotOptimize(table.SessionCount());
    }
    state.counters["sessions"] = static_cast<double>(log.Count());
}
BENCHMARK(BM_WindowRefreshAll)
    ->ArgNames({"kind", "grouping", "measure"})
    ->Args({Column, GroupingDayOfWeek, MeasureTime})
    ->Args({Area, GroupingDayOfWeek, MeasureTime})
    ->Args({Column, GroupingDayIncrement, MeasureTime})
    ->Args({Area, GroupingDayIncrement, MeasureTime})
    ->Args({Line, GroupingHourOfDay, MeasureCharacters})
    ->Args({Column, GroupingDayOfWeekAndHour, MeasureTime})
    ->Args({Column, GroupingCalendar, MeasureTime})
    ->Unit(benchmark::kMillisecond);

// arg: trend. The calendar's refresh for "All" over a million sessions (its days from the day
// buckets) and the layout of its blocks that every paint, tooltip and key press builds; with
// the trend, the Day Increment chart's refresh and its trend alike.
void BM_CalendarRefresh(benchmark::State& state) {
    const bool trend = state.range(0) != 0;
    const TStatLog& log = MillionSessions();
    TQtLocaleFormat locale;
    TChartModel chart;
    const TChartPlan plan =
        PlanChart({GraphColumn, MeasureTime, trend ? GroupingDayIncrement : GroupingCalendar, true,
                   true, trend});
    const TReportPeriod period =
        ComputeReportPeriod(RangeAll, EncodeDate(2038, 1, 18), log.EarliestBegin(), 0.0, 0.0);
    for (auto _ : state) {
        RefreshChart(chart, plan, log, period, period.End, locale);
        if (!trend) {
            const TCalendarView view(QRect(0, 0, 800, 500), chart);
            benchmark::DoNotOptimize(view.Count());
        }
        benchmark::DoNotOptimize(chart.Trend().data());
    }
    state.counters["sessions"] = static_cast<double>(log.Count());
}
BENCHMARK(BM_CalendarRefresh)->ArgName("trend")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qel

int main(int argc, char** argv) {
    // Drawn without a display, in a fixed zone so that runs compare.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
