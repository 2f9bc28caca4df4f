// Puts the goal on the chart it belongs to: the Day Increment chart of a day goal's measure,
// the Week Increment chart of a week goal's, the calendar of a day goal's; every other chart
// goes without.
#pragma once

#include "charts/ChartBucketCache.h"
#include "charts/ChartPlan.h"
#include "chartview/ChartModel.h"
#include "log/StatLog.h"
#include "report/Goal.h"
#include "report/ReportPeriod.h"
#include "report/TextCatalog.h"
#include "time/LocaleFormat.h"

#include <QString>
#include <optional>

namespace qel {

// Whether the chart of the choices shows the goal.
bool ChartShowsGoal(const TChartChoices& choices, const TGoal& goal);

// Sets the chart's goal (its value, each point's mark from the goal measure's totals of the
// chart's buckets, and the core's texts for the legend and the marks in the catalog's
// language), or clears it when the chart shows none. today is the date taken as today: a day
// or week not over yet is not missed.
void RefreshChartGoal(TChartModel& chart, const TChartChoices& choices,
                      const std::optional<TGoal>& goal, const TTextCatalog* catalog,
                      const TStatLog& log, const TReportPeriod& period, const TLocaleFormat& locale,
                      TChartBucketCache& buckets, DateTime today);

} // namespace qel
