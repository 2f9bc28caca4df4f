// The texts of a goal, as the window's insight panel, its chart's legend and the report tool's
// text and csv outputs show them: "Goal: 2:00 of active time a day", "Met on 12 of 20 days
// (60 %)", "Goal streak: 3 days (longest 9)"; the locale's digits, in the catalog's language.
#pragma once

#include "report/Goal.h"
#include "report/GoalProgress.h"
#include "report/TextCatalog.h"
#include "time/LocaleFormat.h"

#include <string>

namespace qel {

// The amount as a goal names it: hours and minutes for a time ("2:00", "1:30"), a grouped count
// for the others ("20,000").
std::string GoalAmountText(const TGoal& goal, const TLocaleFormat& locale);

// "Goal: 2:00 of active time a day", "Goal: 20,000 typed characters a week".
std::string GoalText(const TGoal& goal, const TLocaleFormat& locale,
                     const TTextCatalog* catalog = nullptr);

// The goal line's name in a chart's legend: "Goal: 2:00 a day".
std::string GoalLegendText(const TGoal& goal, const TLocaleFormat& locale,
                           const TTextCatalog* catalog = nullptr);

// "Met on 12 of 20 days (60 %)", "Met in 3 of 4 weeks (75 %)"; the share rounded half up,
// "\u2013" while there is no day of the goal.
std::string GoalMetText(const TGoalProgress& progress, const TLocaleFormat& locale,
                        const TTextCatalog* catalog = nullptr);

// "Goal streak: 3 days (longest 9)", "Goal streak: 1 week (longest 2)".
std::string GoalStreakText(const TGoalProgress& progress, const TLocaleFormat& locale,
                           const TTextCatalog* catalog = nullptr);

// A point's or a calendar day's tooltip line: "Goal met", "Goal not met".
std::string GoalMetMark(bool met, const TTextCatalog* catalog = nullptr);

} // namespace qel
