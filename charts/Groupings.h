// One row per grouping: its code, its entry in the window's list, the chart title's suffix, its
// name on the report tool's command line and the aggregation that fills a series with it.
// Adding a grouping means one row here and its aggregation.
#pragma once

#include "charts/ChartBuckets.h"
#include "charts/ChartCodes.h"
#include "charts/ChartSeries.h"
#include "time/DateTime.h"
#include "time/LocaleFormat.h"

#include <array>
#include <string_view>

namespace qel {

class TStatLog;

// Fills a series with the buckets of the sessions whose Begin lies in [begin, end); begin is
// not after end.
using TFillFn = void (*)(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                         TMeasure measure, const TLocaleFormat& locale);

struct TGroupingDesc {
    TGrouping Code;
    std::string_view ListText;    // the window's grouping list
    std::string_view TitleSuffix; // follows the measure's name in the chart's title
    std::string_view CliName;     // qelstat-report --chart
    // The window's Statistics menu item: its object name and text.
    std::string_view MenuObjectName;
    std::string_view MenuText;
    TFillFn Fill;
    bool DatedBuckets; // each bucket starts on a calendar day, passed as the label date
    bool Grid;         // the buckets form a grid of labelled rows and columns (a heat map)
    // The buckets that Fill fills from, for a refresh that carries on from an earlier one;
    // null when the grouping has none, and every refresh then fills anew.
    TMakeBucketsFn MakeBuckets = nullptr;
};

// In list order; the list index is the code.
extern const std::array<TGroupingDesc, 7> kGroupings;

// The row of a grouping; null for a code no row has.
const TGroupingDesc* FindGrouping(TGrouping code);
const TGroupingDesc* FindGroupingByCliName(std::string_view name);

} // namespace qel
