// qelstat-report --insights: the period against the one before, as the window's insight panel
// shows it, for a terminal (text), a spreadsheet (csv) or a program (json).
//
// text: the period's days and the previous period's, a table of the six figures (this period,
//   the previous one, the change as a whole percent), then the longest and the current streak.
// csv: the header "figure,this,previous,change,first,last", then the rows
//   period            this = its days; first, last = its first and last day
//   previousPeriod    the same for the previous period; all empty when there is none
//   sessions, sessionSeconds, activeSeconds, typedCharacters, executedCommands, activeDays
//                     this, previous (empty when there is no previous period), change
//                     (unrounded, empty when there is none); first, last empty
//   longestStreak, currentStreak
//                     this = its days; first, last = its days (empty for 0 days)
//   Dates are YYYY-MM-DD, numbers as json writes them.
// json: {"period": {"begin", "end", "days"}, "previous": {...} or null, "figures": {"sessions"
//   ... "activeDays": {"this", "previous", "change"}}, "longestStreak": {"days", "first",
//   "last"}, "currentStreak": {...}}; begin and end are the first and the last day.
#pragma once

#include "cli/ExitCode.h"
#include "cli/Output.h"
#include "cli/OutputFormat.h"
#include "report/GoalProgress.h"
#include "report/PeriodInsights.h"
#include "report/TextCatalog.h"
#include "time/LocaleFormat.h"

#include <optional>

namespace qel {

// Writes the insights in the format, and the goal after them (cli/GoalOutput.h); returns the
// exit status (always success: a failed write shows in the output's Finish()). catalog: the
// language of the goal's text lines; nullptr for English.
TExitCode PrintInsights(const TInsights& insights, TOutputFormat format, TOutput& out,
                        const TLocaleFormat& locale, const std::optional<TGoalProgress>& goal = {},
                        const TTextCatalog* catalog = nullptr);

} // namespace qel
