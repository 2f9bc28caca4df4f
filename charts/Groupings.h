// One row per grouping: its code, its entry in the window's list, the chart title's suffix, its
// name on the report tool's command line, its Statistics menu item, the measures it takes and
// the buckets that every chart of it is filled from. Adding a grouping means one row here and
// its buckets.
#pragma once

#include "charts/ChartBuckets.h"
#include "charts/ChartCodes.h"
#include "log/LabelTable.h"
#include "log/SessionLabels.h"
#include "time/TextMarker.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qel {

// The measures a grouping takes.
enum class TMeasureScope {
    All,    // every measure, inactive time too (the stacked area view asks for it)
    Listed, // the measures of the window's list: a grid has no stacked view to show the rest
};

struct TGroupingDesc {
    TGrouping Code;
    std::string_view ListText;    // the window's grouping list
    std::string_view TitleSuffix; // follows the measure's name in the chart's title
    std::string_view CliName;     // qelstat-report --chart
    // The window's Statistics menu item: its object name and text.
    std::string_view MenuObjectName;
    std::string_view MenuText;
    bool DatedBuckets; // each bucket starts on a calendar day, passed as the label date
    bool Grid;         // the buckets form a grid of labelled rows and columns (a heat map)
    // One point per day of the period, laid out as a calendar (CalendarLayout.h) and drawn
    // as a grid as the heat map is.
    bool Calendar;
    TMeasureScope Takes;
    // The empty buckets of a period: the store's sessions, or runs of them while a log is
    // streamed, are added to them, and each series is filled from them. Null for a label
    // grouping, whose buckets need the log's labels (MakeChartBuckets makes every grouping's).
    TMakeBucketsFn MakeBuckets;
    // The trend's trailing window in buckets and its name in the legend; 0 and empty for a
    // grouping without a trend (ChartTrend.h).
    unsigned TrendWindow = 0;
    std::string_view TrendName = {};
    // A label grouping: one point per value of this label among the period's sessions, one
    // named kNoLabelPointText for the sessions without it, in the order OrderLabelPoints gives
    // (FilledChart.h), every point listed in CSV and JSON, the first kShownLabelPoints and one
    // more for the rest (FoldLabelPoints) where the chart is shown.
    std::optional<TLabelKey> LabelKey = std::nullopt;
};

// In list order; the list index is the code.
extern const std::array<TGroupingDesc, 12> kGroupings;

// A label grouping's point of the sessions without that label, and the point that holds the
// points past the ones shown; the plan carries them translated (TChartPlan).
inline constexpr std::string_view kNoLabelPointText = QEL_TRANSLATE_NOOP("Groupings", "(none)");
inline constexpr std::string_view kOtherPointText = QEL_TRANSLATE_NOOP("Groupings", "Other");
// The points a shown label chart holds at most: the first kShownLabelPoints of its order and,
// when there are more, one with the sum of the rest.
inline constexpr std::size_t kShownLabelPoints = 12;

// The row of a grouping; null for a code no row has.
const TGroupingDesc* FindGrouping(TGrouping code);
const TGroupingDesc* FindGroupingByCliName(std::string_view name);

// Whether a chart of the grouping can show the measure; false for a code no row has.
bool GroupingTakes(TGrouping grouping, TMeasure measure);

// The grouping's label; none for the other groupings and a code no row has.
std::optional<TLabelKey> GroupingLabelKey(TGrouping grouping);

// The grouping's empty buckets for the period [begin, end); null for a code no row has. Throws
// std::bad_alloc only for the object itself. labels is the table that the LabelCombo ids of
// the sessions to be added name (TStatLog::Labels(), or the stream's); a label grouping's
// buckets keep it, so it must outlive them, and without one they count every session as one
// without labels. The other groupings do not look at it.
std::unique_ptr<TChartBuckets> MakeChartBuckets(TGrouping grouping, DateTime begin, DateTime end,
                                                const TLabelTable* labels);

} // namespace qel
