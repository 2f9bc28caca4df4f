// A chart's series from the store: the sessions of a period added to a grouping's buckets, the
// series filled from them. The groupings' buckets, one kind per grouping, are made through
// their rows (Groupings.h).
#pragma once

#include "charts/ChartBuckets.h"
#include "charts/ChartCodes.h"
#include "charts/ChartSeries.h"
#include "log/LabelTable.h"
#include "log/StatLog.h"
#include "time/DateTime.h"
#include "time/LocaleFormat.h"

#include <memory>

namespace qel {

// Replaces the series' points with one point per bucket of the grouping for the sessions
// whose Begin lies in [begin, end). A begin after the end empties the series, and so does
// memory running out; an unknown grouping leaves it untouched. One pass over the store; the
// series is cleared only after it. Times are shown in hours, counts as counts; a measure code
// no row has shows 0. A label grouping's points come in its buckets' order (MakeLabelBuckets);
// FillChart orders them for showing.
void FillChartSeries(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TGrouping grouping, TMeasure measure, const TLocaleFormat& locale);

// The buckets of each grouping, for its row.
// Monday to Sunday, labelled with the short day names.
std::unique_ptr<TChartBuckets> MakeDayOfWeekBuckets(DateTime begin, DateTime end);
// Hours 0 to 23, labelled as clock times; a session is spread over the hours it spans, and
// one of no length counts in the hour of its begin without time.
std::unique_ptr<TChartBuckets> MakeHourOfDayBuckets(DateTime begin, DateTime end);
// January to December, labelled with the short month names.
std::unique_ptr<TChartBuckets> MakeMonthOfYearBuckets(DateTime begin, DateTime end);
// One point per day, week (from Monday, with a trailing week) or month of the period, labelled
// with the short date of the bucket's first day, which is also passed as the label date.
// Buckets that cannot be allocated, or a period reaching beyond the calendar (years 1 to
// 9999), leave the series empty.
std::unique_ptr<TChartBuckets> MakeDayIncrementBuckets(DateTime begin, DateTime end);
std::unique_ptr<TChartBuckets> MakeWeekIncrementBuckets(DateTime begin, DateTime end);
std::unique_ptr<TChartBuckets> MakeMonthIncrementBuckets(DateTime begin, DateTime end);
// The 168 hours of the week as a grid of 7 rows, Monday to Sunday, by 24 columns, hour 0 to
// 23: each session cut into pieces as by hour of day, moving to the next day's row at
// midnight. The rows are labelled with the short day names, the columns as clock times, each
// cell with both.
std::unique_ptr<TChartBuckets> MakeDayOfWeekAndHourBuckets(DateTime begin, DateTime end);
// One point per value of the key among the sessions added, named by it, and one named
// kNoLabelPointText, without a name, for the sessions without that label; in the order of
// their names (bytes), the latter last. labels is the table of the sessions' LabelCombo ids
// and must outlive the buckets; without it every session counts as one without labels.
std::unique_ptr<TChartBuckets> MakeLabelBuckets(TLabelKey key, DateTime begin, DateTime end,
                                                const TLabelTable* labels);

} // namespace qel
