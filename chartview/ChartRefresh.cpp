/*
 * Brings the model's settings in line with the plan, lets FillChart collect the points through a
 * bucket cache, folds them and hands them to the model. The overload without a cache passes an
 * empty one of its own, so nothing carries over between its calls.
 */
#include "chartview/ChartRefresh.h"

#include "charts/FilledChart.h"

#include <optional>
#include <utility>

namespace qel {

void RefreshChart(TChartModel& chart, const TChartPlan& plan, const TStatLog& log,
                  const TReportPeriod& period, DateTime today, const TLocaleFormat& locale) {
    TChartBucketCache buckets;
    RefreshChart(chart, plan, log, period, today, locale, buckets);
}

void RefreshChart(TChartModel& chart, const TChartPlan& plan, const TStatLog& log,
                  const TReportPeriod& period, DateTime today, const TLocaleFormat& locale,
                  TChartBucketCache& buckets) {
    chart.Apply(plan);
    chart.SetNumberSymbols(locale.NumberSymbols());
    std::optional<TFilledChart> filled = FillChart(
        plan, period.Begin, period.End, today, locale, [&](std::span<const TSeriesFill> series) {
            buckets.Fill(log, plan.Grouping, period.Begin, period.End, series, locale);
        });
    // Apply has already run, so returning here leaves the model with the new plan's settings and
    // number signs but no newly filled points.
    if (!filled)
        return;
    // A label grouping shows its first points and "Other", as every shown chart does.
    FoldLabelPoints(*filled, plan);
    chart.SetFilled(plan, std::move(*filled));
}

} // namespace qel
