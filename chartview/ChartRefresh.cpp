#include "chartview/ChartRefresh.h"

#include "charts/ChartTrend.h"

#include <array>
#include <vector>

namespace qel {
namespace {

// The values the chart shows per point: the drawn series', or the stacked areas' total.
std::vector<double> ShownValues(const TChartModel& chart, const TChartPlan& plan) {
    std::vector<double> values;
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
        if (!plan.Series[slot].Active)
            continue;
        const auto& points = chart.Series(static_cast<TSeriesSlot>(slot)).Points();
        if (values.size() < points.size())
            values.resize(points.size(), 0.0);
        for (std::size_t i = 0; i < points.size(); ++i)
            values[i] += points[i].Value;
        if (!plan.Stacked)
            break;
    }
    return values;
}

} // namespace

void RefreshChart(TChartModel& chart, const TChartPlan& plan, const TStatLog& log,
                  const TReportPeriod& period, const TLocaleFormat& locale) {
    TChartBucketCache buckets;
    RefreshChart(chart, plan, log, period, locale, buckets);
}

void RefreshChart(TChartModel& chart, const TChartPlan& plan, const TStatLog& log,
                  const TReportPeriod& period, const TLocaleFormat& locale,
                  TChartBucketCache& buckets) {
    chart.Apply(plan);
    chart.SetNumberSymbols(locale.NumberSymbols());
    chart.SetPeriod(period.Begin, period.End);
    if (plan.Calendar) {
        std::vector<std::string> days;
        for (int day = 0; day < 7; ++day)
            days.push_back(locale.ShortDayName((day + 1) % 7 + 1)); // Monday first
        std::vector<std::string> months;
        for (int month = 1; month <= 12; ++month)
            months.push_back(locale.ShortMonthName(month));
        chart.SetCalendarNames(std::move(days), std::move(months));
    }
    std::array<TSeriesFill, kSeriesSlots> fills{};
    std::size_t active = 0;
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot)
        if (plan.Series[slot].Active)
            fills[active++] = {&chart.Series(static_cast<TSeriesSlot>(slot)),
                               plan.Series[slot].Measure};
    buckets.Fill(log, plan.Grouping, period.Begin, period.End,
                 std::span<const TSeriesFill>(fills.data(), active), locale);
    chart.SetTrend(plan.TrendWindow > 0 ? ChartTrend(plan.Grouping, ShownValues(chart, plan))
                                        : std::vector<double>());
}

} // namespace qel
