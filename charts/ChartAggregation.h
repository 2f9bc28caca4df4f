// The aggregation of a period's sessions into chart points, one operation per grouping.
#pragma once

#include "charts/ChartCodes.h"
#include "charts/ChartSeries.h"
#include "log/DateTime.h"
#include "log/LocaleFormat.h"
#include "log/StatLog.h"

namespace qel {

// Replaces the series' points with one point per bucket of the grouping for the sessions
// whose Begin lies in [begin, end). A begin after the end empties the series; an unknown
// grouping leaves it untouched. One pass over the store; the series is cleared only after it.
void FillChartSeries(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     unsigned grouping, int measure, const TLocaleFormat& locale);

void FillByDayOfWeek(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     int measure, const TLocaleFormat& locale);
void FillByHourOfDay(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     int measure, const TLocaleFormat& locale);
void FillByMonthOfYear(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                       int measure, const TLocaleFormat& locale);
void FillByDayIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                        int measure, const TLocaleFormat& locale);
void FillByWeekIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                         int measure, const TLocaleFormat& locale);
void FillByMonthIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                          int measure, const TLocaleFormat& locale);

} // namespace qel
