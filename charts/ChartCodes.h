// The codes of what a chart counts (measure) and how it buckets sessions (grouping).
#pragma once

namespace qel {

enum TMeasure : int {
    MeasureTime = 0,
    MeasureActiveTime = 1,
    MeasureSessions = 2,
    MeasureCharacters = 3,
    MeasureCommands = 4,
    MeasureInactiveTime = 101, // only the stacked area view asks for it
};

enum TGrouping : unsigned {
    GroupingDayOfWeek = 0,
    GroupingHourOfDay = 1,
    GroupingMonthOfYear = 2,
    GroupingDayIncrement = 3,
    GroupingWeekIncrement = 4,
    GroupingMonthIncrement = 5,
};

} // namespace qel
