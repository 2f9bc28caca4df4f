#include "charts/Groupings.h"

#include "charts/ChartAggregation.h"
#include "charts/Measures.h"

#include <algorithm>

namespace qel {

// The small "m" of month of Year is how the title has always read.
const std::array<TGroupingDesc, 8> kGroupings = {{
    {GroupingDayOfWeek, "By day of week", " by Day of Week", "day-of-week", "CmStatDayOfWeek",
     "&Day of Week", false, false, false, TMeasureScope::All, &MakeDayOfWeekBuckets},
    {GroupingHourOfDay, "By hour of day", " by Hour of Day", "hour-of-day", "CmStatHourOfDay",
     "&Hour of Day", false, false, false, TMeasureScope::All, &MakeHourOfDayBuckets},
    {GroupingMonthOfYear, "By month of year", " by month of Year", "month-of-year",
     "CmStatMonthOfYear", "&Month of Year", false, false, false, TMeasureScope::All,
     &MakeMonthOfYearBuckets},
    {GroupingDayIncrement, "By day increment", " by Day Increment", "day", "CmStatDayInc",
     "Day &Increment", true, false, false, TMeasureScope::All, &MakeDayIncrementBuckets, 7,
     "7-day average"},
    {GroupingWeekIncrement, "By week increment", " by Week Increment", "week", "CmStatWeekInc",
     "&Week Increment", true, false, false, TMeasureScope::All, &MakeWeekIncrementBuckets, 4,
     "4-week average"},
    {GroupingMonthIncrement, "By month increment", " by Month Increment", "month", "CmStatMonthInc",
     "Mo&nth Increment", true, false, false, TMeasureScope::All, &MakeMonthIncrementBuckets, 3,
     "3-month average"},
    {GroupingDayOfWeekAndHour, "By day of week and hour", " by Day of Week and Hour",
     "weekday-hour", "CmStatDayOfWeekAndHour", "Day of Week and Hou&r", false, true, false,
     TMeasureScope::Listed, &MakeDayOfWeekAndHourBuckets},
    // A day's value is the Day Increment chart's: the same buckets.
    {GroupingCalendar, "By calendar day", " by Calendar Day", "calendar", "CmStatCalendar",
     "Cal&endar", true, false, true, TMeasureScope::Listed, &MakeDayIncrementBuckets},
}};

const TGroupingDesc* FindGrouping(TGrouping code) {
    const auto* row = std::find_if(kGroupings.begin(), kGroupings.end(),
                                   [code](const TGroupingDesc& g) { return g.Code == code; });
    return row == kGroupings.end() ? nullptr : row;
}

const TGroupingDesc* FindGroupingByCliName(std::string_view name) {
    const auto* row = std::find_if(kGroupings.begin(), kGroupings.end(),
                                   [name](const TGroupingDesc& g) { return g.CliName == name; });
    return row == kGroupings.end() ? nullptr : row;
}

bool GroupingTakes(TGrouping grouping, TMeasure measure) {
    const TGroupingDesc* row = FindGrouping(grouping);
    if (row == nullptr || FindMeasure(measure) == nullptr)
        return false;
    return row->Takes == TMeasureScope::All || IsListedMeasure(measure);
}

std::unique_ptr<TChartBuckets> MakeChartBuckets(TGrouping grouping, DateTime begin, DateTime end) {
    const TGroupingDesc* row = FindGrouping(grouping);
    return row == nullptr ? nullptr : row->MakeBuckets(begin, end);
}

} // namespace qel
