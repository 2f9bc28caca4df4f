#include "chartview/ChartRefresh.h"

#include "charts/ChartAggregation.h"

namespace qel {

void RefreshChart(TChartModel& chart, const TChartPlan& plan, const TStatLog& log,
                  const TReportPeriod& period, const TLocaleFormat& locale) {
    chart.Apply(plan);
    chart.SetNumberSymbols(locale.NumberSymbols());
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot)
        if (plan.Series[slot].Active)
            FillChartSeries(log, chart.Series(static_cast<TSeriesSlot>(slot)), period.Begin,
                            period.End, plan.Grouping, plan.Series[slot].Measure, locale);
}

} // namespace qel
