#include "report/GoalProgress.h"

#include "report/PeriodDays.h"
#include "time/Weeks.h"

#include <algorithm>

namespace qel {

namespace {

std::int64_t SpanDays(TGoalSpan span) {
    return span == TGoalSpan::Week ? 7 : 1;
}

} // namespace

std::int64_t GoalSpanStart(TGoalSpan span, std::int64_t day) {
    if (span == TGoalSpan::Day)
        return day;
    return MondayOnOrBefore(day);
}

TGoalAccumulator::TGoalAccumulator(const TGoal& goal, const TReportPeriod& membership)
    : m_goal(goal), m_slot(std::min(MeasureSlot(goal.Measure), kMeasureCount - 1)),
      m_membership(membership) {}

std::int64_t TGoalAccumulator::UnitOf(std::int64_t day) const {
    return m_goal.Span == TGoalSpan::Day ? day : WeekIndex(day);
}

// The units grow to either side, at least doubling, so that a log in any order costs few
// copies; memory follows the days spanned.
std::int64_t& TGoalAccumulator::At(std::int64_t unit) {
    const auto size = static_cast<std::int64_t>(m_totals.size());
    if (size == 0) {
        m_firstUnit = unit;
        m_totals.assign(1, 0);
    } else if (unit < m_firstUnit || unit >= m_firstUnit + size) {
        const std::int64_t first =
            unit < m_firstUnit ? std::min(unit, m_firstUnit - size) : m_firstUnit;
        const std::int64_t end =
            unit < m_firstUnit ? m_firstUnit + size : std::max(unit + 1, m_firstUnit + 2 * size);
        std::vector<std::int64_t> grown(static_cast<std::size_t>(end - first), 0);
        std::copy(m_totals.begin(), m_totals.end(), grown.begin() + (m_firstUnit - first));
        m_totals = std::move(grown);
        m_firstUnit = first;
    }
    return m_totals[static_cast<std::size_t>(unit - m_firstUnit)];
}

void TGoalAccumulator::Merge(const TGoalAccumulator& other) {
    for (std::size_t i = 0; i < other.m_totals.size(); ++i)
        if (other.m_totals[i] != 0)
            At(other.m_firstUnit + static_cast<std::int64_t>(i)) += other.m_totals[i];
}

std::int64_t TGoalAccumulator::Total(std::int64_t firstDay) const {
    const auto index = static_cast<std::uint64_t>(UnitOf(firstDay) - m_firstUnit);
    return index < m_totals.size() ? m_totals[index] : 0;
}

TGoalProgress TGoalAccumulator::Result(const TReportPeriod& period, DateTime today) const {
    TGoalProgress progress;
    progress.Goal = m_goal;
    const TDayRange days = PeriodDays(period);
    if (days.Count == 0)
        return progress;
    const std::int64_t step = SpanDays(m_goal.Span);
    const std::int64_t current = GoalSpanStart(m_goal.Span, DayOf(today));
    // The spans that begin in the period: a week that began before it is not the period's.
    std::int64_t first = GoalSpanStart(m_goal.Span, days.First);
    if (first < days.First)
        first += step;
    const std::int64_t last = std::min(GoalSpanStart(m_goal.Span, days.Last()), current);

    TGoalStreak run;
    for (std::int64_t unit = first; unit <= last; unit += step) {
        const bool met = Met(unit);
        if (unit == current && !met)
            break; // today (this week) is not over: not missed yet
        ++progress.Of;
        if (!met) {
            run = {};
            continue;
        }
        ++progress.Met;
        if (run.Count++ == 0)
            run.First = unit;
        run.Last = unit;
        // ">=": a later run as long as the longest so far takes its place.
        if (run.Count >= progress.LongestStreak.Count)
            progress.LongestStreak = run;
    }
    // The run goes on to today (this week) or stopped yesterday (last week) while today is open.
    if (run.Count > 0 && run.Last >= current - step)
        progress.CurrentStreak = run;
    return progress;
}

TGoalProgress ComputeGoalProgress(const TStatLog& log, const TGoal& goal,
                                  const TReportPeriod& period, DateTime today) {
    TGoalAccumulator accumulator(goal, period);
    log.Sessions().ForEachRun([&accumulator](const TStatSessionDesc* first, std::size_t count) {
        accumulator.Add(std::span<const TStatSessionDesc>(first, count));
    });
    return accumulator.Result(period, today);
}

} // namespace qel
