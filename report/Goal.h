// A goal: an amount of one measure per day or per week, and the report tool's way of writing
// it ("active-time:2h/day"). A goal takes any measure of the window's list through the measure
// table; nothing here knows a measure by name.
#pragma once

#include "charts/ChartCodes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace qel {

enum class TGoalSpan { Day, Week };

// A day's (week's) standing against the goal, on a chart point or a calendar day: open while it
// is not over and not met yet (today, this week, the days after), as it may still be met. The
// numbers are those the image interface carries (ImageModuleAbi.h, goal_marks).
enum class TGoalMark : std::uint8_t { Open = 0, Met = 1, Missed = 2 };

struct TGoal {
    TMeasure Measure = MeasureActiveTime;
    // Seconds for a measure counted in time, a count for the others; always positive.
    std::int64_t Amount = 0;
    TGoalSpan Span = TGoalSpan::Day;

    bool operator==(const TGoal&) const = default;
};

// Why a written goal is no goal.
enum class TGoalFault {
    Form,           // not MEASURE:AMOUNT/SPAN
    UnknownMeasure, // no measure of that name
    NotGoalMeasure, // a measure that is not one of the window's list (inactive-time)
    BadAmount,      // not a whole number, or not hours and minutes for a time measure
    NotPositive,    // zero or negative: no day could fail it
    TooLarge,       // beyond what a total can hold
    BadSpan,        // neither day nor week
};

// How the amount of a measure is written and counted: seconds, written in hours and minutes,
// for the measures that the charts show in hours; whole counts for the others.
enum class TGoalUnit { Seconds, Count };

// The unit of a measure's amounts, as the measure table's row gives it.
TGoalUnit GoalUnitOf(TMeasure measure);

// "MEASURE:AMOUNT/day|week", MEASURE a name of --measure, AMOUNT a whole number or, for a time
// measure, hours and minutes ("90m", "1h30m", "2h"): the goal, or the fault.
std::variant<TGoal, TGoalFault> ParseGoal(std::string_view text);

// The one-line English description of a fault, for the usage error ("the amount is not...").
std::string_view GoalFaultText(TGoalFault fault);

// The goal written as ParseGoal reads it: "active-time:1h30m/day", "characters:20000/week".
std::string FormatGoal(const TGoal& goal);

// "day", "week": the span's name in the tool's form and in its csv and json.
std::string_view GoalSpanName(TGoalSpan span);

// Whether a chart marks the goal: the Day Increment chart and the calendar of a day goal's
// measure, the Week Increment chart of a week goal's.
bool GoalMarksChart(const TGoal& goal, TGrouping grouping, TMeasure measure);

// The goal's amount as the chart's value: hours for a time measure, the count for the others,
// through the same value function that turns a bucket's totals into a point.
double GoalChartValue(const TGoal& goal);

} // namespace qel
