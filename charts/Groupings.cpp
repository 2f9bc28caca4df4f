#include "charts/Groupings.h"

#include <algorithm>

namespace qel {

namespace {

template <typename TTotals>
TGroupingTotals Make(const std::optional<TReportPeriod>&) {
    return TTotals{};
}

template <TIncrementTotals::TStep Step>
TGroupingTotals MakeIncrements(const std::optional<TReportPeriod>& knownPeriod) {
    return TIncrementTotals(Step, knownPeriod);
}

} // namespace

// The small "m" of month of Year is how the title has always read.
const std::array<TGroupingDesc, 7> kGroupings = {{
    {GroupingDayOfWeek, "By day of week", " by Day of Week", "day-of-week", &Make<TDayOfWeekTotals>,
     false, false},
    {GroupingHourOfDay, "By hour of day", " by Hour of Day", "hour-of-day", &Make<THourOfDayTotals>,
     false, false},
    {GroupingMonthOfYear, "By month of year", " by month of Year", "month-of-year",
     &Make<TMonthOfYearTotals>, false, false},
    {GroupingDayIncrement, "By day increment", " by Day Increment", "day",
     &MakeIncrements<TIncrementTotals::TStep::Day>, true, false},
    {GroupingWeekIncrement, "By week increment", " by Week Increment", "week",
     &MakeIncrements<TIncrementTotals::TStep::Week>, true, false},
    {GroupingMonthIncrement, "By month increment", " by Month Increment", "month",
     &MakeIncrements<TIncrementTotals::TStep::Month>, true, false},
    {GroupingDayOfWeekAndHour, "By day of week and hour", " by Day of Week and Hour",
     "weekday-hour", &Make<TDayOfWeekAndHourTotals>, false, true},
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
