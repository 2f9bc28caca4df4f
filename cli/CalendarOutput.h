// The calendar chart's days as text, CSV or JSON. The text is a heat map of every day for a
// terminal: the period's weeks as columns (a block per calendar year where the period spans
// years), weekdays as rows from Monday.
#pragma once

#include "cli/Output.h"
#include "cli/OutputFormat.h"
#include "cli/Terminal.h"
#include "time/LocaleFormat.h"

#include <string>
#include <vector>

namespace qel {

struct TChartPoint;
class TChartGoalMarks;

// days: the calendar's points as FillChart gives them, exactly the period's days in order, each
// with its date. text: the title, then per year the period touches a line of the year and the
// months' short names (their initials where the name does not fit before the next) above the
// weeks where they begin (the first month over the first week), and a row of shades per
// weekday, the locale's short day names beside them; then the largest value and its day. Days
// of those weeks outside the period are blank. csv: "date,value" and a row per day. json:
// {"title", "days": [{"date", "value"}, ...]}. Dates are YYYY-MM-DD; CSV and JSON keep every
// value in full. A day goal adds a "met" column to the CSV and a "met" to each JSON day.
void WriteChartCalendar(TOutput& out, const std::string& title,
                        const std::vector<TChartPoint>& days, TOutputFormat format,
                        const TLocaleFormat& locale, const TTerminal& terminal,
                        const TChartGoalMarks* goal = nullptr);

} // namespace qel
