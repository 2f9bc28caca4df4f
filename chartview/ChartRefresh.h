// Brings a chart model in line with a plan and refills its active series.
#pragma once

#include "charts/ChartBucketCache.h"
#include "charts/ChartPlan.h"
#include "chartview/ChartModel.h"
#include "log/StatLog.h"
#include "report/ReportPeriod.h"
#include "time/LocaleFormat.h"

namespace qel {

// The window's RefreshChart: the plan's 3D flag, labels on all four series, title, series
// activity, titles and legend, the locale's number signs, then each active series filled as
// FillChartSeries fills it with the code the plan gives it, a label grouping's points folded
// to those shown (FoldLabelPoints). Inactive series keep their points. today is the date taken
// as today: the trend stops at the point that holds it.
void RefreshChart(TChartModel& chart, const TChartPlan& plan, const TStatLog& log,
                  const TReportPeriod& period, DateTime today, const TLocaleFormat& locale);
// The same, the series filled from buckets that carry on from the refresh before.
void RefreshChart(TChartModel& chart, const TChartPlan& plan, const TStatLog& log,
                  const TReportPeriod& period, DateTime today, const TLocaleFormat& locale,
                  TChartBucketCache& buckets);

} // namespace qel
