// The aggregation of a period's sessions into chart points, one operation per grouping.
#pragma once

#include "charts/ChartBuckets.h"
#include "charts/ChartCodes.h"
#include "charts/ChartSeries.h"
#include "time/DateTime.h"
#include "time/LocaleFormat.h"
#include "log/StatLog.h"

#include <memory>

namespace qel {

// Replaces the series' points with one point per bucket of the grouping for the sessions
// whose Begin lies in [begin, end). A begin after the end empties the series; an unknown
// grouping leaves it untouched. One pass over the store; the series is cleared only after it.
// Times are shown in hours, counts as counts; a measure code no caller passes shows 0.
void FillChartSeries(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TGrouping grouping, TMeasure measure, const TLocaleFormat& locale);

// The groupings, each on its own; they take a begin not after the end.
// Monday to Sunday, labelled with the short day names.
void FillByDayOfWeek(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TMeasure measure, const TLocaleFormat& locale);
// Hours 0 to 23, labelled as clock times; a session is spread over the hours it spans, and
// one of no length counts in the hour of its begin without time.
void FillByHourOfDay(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TMeasure measure, const TLocaleFormat& locale);
// The 168 hours of the week as a grid of 7 rows, Monday to Sunday, by 24 columns, hour 0 to
// 23: each session cut into pieces as by hour of day, moving to the next day's row at
// midnight. The rows are labelled with the short day names, the columns as clock times, each
// cell with both.
void FillByDayOfWeekAndHour(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                            TMeasure measure, const TLocaleFormat& locale);
// January to December, labelled with the short month names.
void FillByMonthOfYear(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                       TMeasure measure, const TLocaleFormat& locale);
// One point per day, week (from Monday, with a trailing week) or month of the period, labelled
// with the short date of the bucket's first day, which is also passed as the label date.
// Buckets that cannot be allocated, or a period reaching beyond the calendar (years 1 to
// 9999), leave the series empty.
void FillByDayIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                        TMeasure measure, const TLocaleFormat& locale);
void FillByWeekIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                         TMeasure measure, const TLocaleFormat& locale);
void FillByMonthIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                          TMeasure measure, const TLocaleFormat& locale);

// The buckets behind each of them, for a refresh that carries on from an earlier one.
std::unique_ptr<TChartBuckets> MakeDayOfWeekBuckets(DateTime begin, DateTime end);
std::unique_ptr<TChartBuckets> MakeHourOfDayBuckets(DateTime begin, DateTime end);
std::unique_ptr<TChartBuckets> MakeMonthOfYearBuckets(DateTime begin, DateTime end);
std::unique_ptr<TChartBuckets> MakeDayIncrementBuckets(DateTime begin, DateTime end);
std::unique_ptr<TChartBuckets> MakeWeekIncrementBuckets(DateTime begin, DateTime end);
std::unique_ptr<TChartBuckets> MakeMonthIncrementBuckets(DateTime begin, DateTime end);
std::unique_ptr<TChartBuckets> MakeDayOfWeekAndHourBuckets(DateTime begin, DateTime end);

} // namespace qel
