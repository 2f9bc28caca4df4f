// One row per grouping: its code, its entry in the window's list, the chart title's suffix, its
// name on the report tool's command line and the totals that aggregate sessions for it.
// Adding a grouping means one row here and its totals.
#pragma once

#include "charts/ChartCodes.h"
#include "charts/GroupingTotals.h"
#include "report/ReportPeriod.h"

#include <array>
#include <optional>
#include <string_view>

namespace qel {

// Empty totals of the grouping, laid out for the period when it is known before the sessions
// come (see TIncrementTotals).
using TMakeTotalsFn = TGroupingTotals (*)(const std::optional<TReportPeriod>& knownPeriod);

struct TGroupingDesc {
    TGrouping Code;
    std::string_view ListText;    // the window's grouping list
    std::string_view TitleSuffix; // follows the measure's name in the chart's title
    std::string_view CliName;     // qelstat-report --chart
    TMakeTotalsFn MakeTotals;
    bool DatedBuckets; // each bucket starts on a calendar day, passed as the label date
    bool Grid;         // the buckets form a grid of labelled rows and columns (a heat map)
};

// In list order; the list index is the code.
extern const std::array<TGroupingDesc, 7> kGroupings;

// The row of a grouping; null for a code no row has.
const TGroupingDesc* FindGrouping(TGrouping code);
const TGroupingDesc* FindGroupingByCliName(std::string_view name);

} // namespace qel
