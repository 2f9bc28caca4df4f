// qelstat-report --insights --goal: how the period did against the goal, after the insights.
//
// text: the insight panel's three lines ("Goal: 2:00 of active time a day", "Met on 12 of 20
//   days (60 %)", "Goal streak: 3 days (longest 9)") after a blank line.
// csv: the rows (columns figure,this,previous,change,first,last)
//   goal                this = the goal as --goal writes it ("active-time:2h/day")
//   goalMet, goalOf     this = the days (weeks) of the goal that met it, and all of them
//   goalLongestStreak, goalCurrentStreak
//                       this = its days (weeks); first, last = its first and last day (a
//                       week's Monday), empty for none
// json: "goal": {"measure", "amount" (seconds or a count), "span" ("day" or "week"), "met",
//   "of", "longestStreak": {"count", "first", "last"}, "currentStreak": {...}}, dates
//   YYYY-MM-DD (null for no streak).
#pragma once

#include "report/GoalProgress.h"
#include "report/JsonText.h"
#include "report/TextCatalog.h"
#include "time/LocaleFormat.h"

#include <string>

namespace qel {

void AppendGoalText(std::string& out, const TGoalProgress& progress, const TLocaleFormat& locale,
                    const TTextCatalog* catalog);
void AppendGoalCsv(std::string& out, const TGoalProgress& progress);
// The member "goal" of the insights' object, after its last member.
void AppendGoalJson(TJsonWriter& json, const TGoalProgress& progress);

} // namespace qel
