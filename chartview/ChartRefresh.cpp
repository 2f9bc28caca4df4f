#include "chartview/ChartRefresh.h"

#include <array>

namespace qel {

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
    std::array<TSeriesFill, kSeriesSlots> fills{};
    std::size_t active = 0;
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot)
        if (plan.Series[slot].Active)
            fills[active++] = {&chart.Series(static_cast<TSeriesSlot>(slot)),
                               plan.Series[slot].Measure};
    buckets.Fill(log, plan.Grouping, period.Begin, period.End,
                 std::span<const TSeriesFill>(fills.data(), active), locale);
}

} // namespace qel
