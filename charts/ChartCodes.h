// The codes of a chart's choices: how it is drawn (graph kind), what it counts (measure, whose
// codes the measure table holds) and how it buckets sessions (grouping). Their numbers are the
// lists' indexes and stay as they are.
#pragma once

#include "measures/MeasureCode.h"

namespace qel {

enum TGraphKind : int {
    GraphColumn = 0,
    GraphArea = 1,
    GraphLine = 2,
};

enum TGrouping : unsigned {
    GroupingDayOfWeek = 0,
    GroupingHourOfDay = 1,
    GroupingMonthOfYear = 2,
    GroupingDayIncrement = 3,
    GroupingWeekIncrement = 4,
    GroupingMonthIncrement = 5,
    GroupingDayOfWeekAndHour = 6, // a grid of days by hours, drawn as a heat map
    GroupingCalendar = 7,         // every day of the period, in a calendar of weeks by weekdays
    // One point per value of a session label (log/SessionLabels.h) among the period's sessions.
    GroupingProject = 8,
    GroupingLanguage = 9,
    GroupingEditor = 10,
    GroupingMachine = 11,
};

} // namespace qel
