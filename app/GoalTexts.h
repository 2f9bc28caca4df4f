// The goal's texts in the window: the chart legend's name of the goal ("Goal: 2:00 a day").
#pragma once

#include "report/Goal.h"

#include <QString>

namespace qel {

class TLocaleFormat;

// "2:00" for a time measure's amount (hours and minutes), "20,000" for a count.
QString GoalAmountText(const TGoal& goal, const TLocaleFormat& locale);
// "Goal: 2:00 a day", "Goal: 20,000 a week".
QString GoalLegendText(const TGoal& goal, const TLocaleFormat& locale);

} // namespace qel
