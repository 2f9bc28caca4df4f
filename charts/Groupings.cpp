#include "charts/Groupings.h"

#include "charts/ChartAggregation.h"

#include <algorithm>

namespace qel {

// The small "m" of month of Year is how the title has always read.
const std::array<TGroupingDesc, 7> kGroupings = {{
    {GroupingDayOfWeek, "By day of week", " by Day of Week", "day-of-week", "CmStatDayOfWeek",
     "&Day of Week", &FillByDayOfWeek, false, false, &MakeDayOfWeekBuckets},
    {GroupingHourOfDay, "By hour of day", " by Hour of Day", "hour-of-day", "CmStatHourOfDay",
     "&Hour of Day", &FillByHourOfDay, false, false, &MakeHourOfDayBuckets},
    {GroupingMonthOfYear, "By month of year", " by month of Year", "month-of-year",
     "CmStatMonthOfYear", "&Month of Year", &FillByMonthOfYear, false, false,
     &MakeMonthOfYearBuckets},
    {GroupingDayIncrement, "By day increment", " by Day Increment", "day", "CmStatDayInc",
     "Day &Increment", &FillByDayIncrement, true, false, &MakeDayIncrementBuckets},
    {GroupingWeekIncrement, "By week increment", " by Week Increment", "week", "CmStatWeekInc",
     "&Week Increment", &FillByWeekIncrement, true, false, &MakeWeekIncrementBuckets},
    {GroupingMonthIncrement, "By month increment", " by Month Increment", "month", "CmStatMonthInc",
     "Mo&nth Increment", &FillByMonthIncrement, true, false, &MakeMonthIncrementBuckets},
    {GroupingDayOfWeekAndHour, "By day of week and hour", " by Day of Week and Hour",
     "weekday-hour", "CmStatDayOfWeekAndHour", "Day of Week and Hou&r", &FillByDayOfWeekAndHour,
     false, true, &MakeDayOfWeekAndHourBuckets},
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

} // namespace qel
