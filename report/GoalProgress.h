// How a period does against a goal: each day's (week's) total of the goal's measure over the
// sessions that begin on it, which days (weeks) met the goal, and the goal's streaks. The
// totals are the Day Increment chart's (AddSession, the measure's own total), before any
// conversion to hours. One pass over sessions in any order, in memory that grows with the days
// spanned, not with the sessions: the report tool adds it to its streamed --insights, the
// window runs it over its store.
#pragma once

#include "log/SessionStream.h"
#include "log/StatLog.h"
#include "log/StatSession.h"
#include "measures/Measures.h"
#include "report/Goal.h"
#include "report/ReportPeriod.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qel {

// A run of consecutive met days (weeks): First and Last are day numbers, a week's being its
// Monday. Meaningful only when Count > 0.
struct TGoalStreak {
    std::int64_t Count = 0;
    std::int64_t First = 0;
    std::int64_t Last = 0;

    bool operator==(const TGoalStreak&) const = default;
};

struct TGoalProgress {
    TGoal Goal;
    // The days (weeks) of the goal: those of the period up to today (this week), the ones
    // before counted met or missed, today (this week) only once met.
    std::int64_t Met = 0;
    std::int64_t Of = 0;
    TGoalStreak LongestStreak; // the latest of the longest runs of met days of the goal
    // The run that ends today (this week), or yesterday (last week) while today is not met;
    // days of the goal only, so the period's.
    TGoalStreak CurrentStreak;

    bool operator==(const TGoalProgress&) const = default;
};

// The first day of the goal's span that a day lies in: the day itself, or the Monday on or
// before it.
std::int64_t GoalSpanStart(TGoalSpan span, std::int64_t day);

class TGoalAccumulator {
public:
    // Counts the sessions whose Begin lies in membership; its Begin may be -infinity while the
    // earliest session is not yet known.
    TGoalAccumulator(const TGoal& goal, const TReportPeriod& membership);

    void Add(const TStatSessionDesc& session) {
        if (!m_membership.Contains(session.Begin))
            return;
        TMeasureTotals totals{};
        AddSession(totals, session);
        At(UnitOf(static_cast<std::int64_t>(session.Begin))) += totals[m_slot];
    }
    void Add(std::span<const TStatSessionDesc> sessions) {
        for (const TStatSessionDesc& session : sessions)
            Add(session);
    }
    // Takes in what another accumulator of the same goal and period counted.
    void Merge(const TGoalAccumulator& other);

    const TGoal& Goal() const { return m_goal; }
    // The total of the span (day or week) that begins on firstDay; 0 where nothing was counted.
    std::int64_t Total(std::int64_t firstDay) const;
    // Whether that span's total reaches the goal's amount.
    bool Met(std::int64_t firstDay) const { return Total(firstDay) >= m_goal.Amount; }

    // The goal's days (weeks) of the period, now that its bounds are known, up to today
    // (00:00 of the date taken as today).
    TGoalProgress Result(const TReportPeriod& period, DateTime today) const;

private:
    // Days are their own units, weeks are counted from a Monday.
    std::int64_t UnitOf(std::int64_t day) const;
    std::int64_t& At(std::int64_t unit);

    TGoal m_goal;
    std::size_t m_slot;
    TReportPeriod m_membership;
    std::int64_t m_firstUnit = 0;
    std::vector<std::int64_t> m_totals; // per unit from m_firstUnit
};

// The accumulator fed by a session stream, beside the insights: each reading lane counts its own
// blocks, Merged() joins them once the stream has ended.
class TGoalSink final : public TSessionSink {
public:
    TGoalSink(const TGoal& goal, const TReportPeriod& membership)
        : m_lanes{TGoalAccumulator(goal, membership), TGoalAccumulator(goal, membership)} {}

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        m_lanes[lane].Add(sessions);
    }
    void Consume(std::size_t, std::span<const TStatSessionDesc>, const TLabelTable&) override {}

    TGoalAccumulator Merged() const {
        TGoalAccumulator merged = m_lanes[0];
        for (std::size_t lane = 1; lane < kLanes; ++lane)
            merged.Merge(m_lanes[lane]);
        return merged;
    }

private:
    std::array<TGoalAccumulator, kLanes> m_lanes;
};

// The goal over the store's sessions of a period.
TGoalProgress ComputeGoalProgress(const TStatLog& log, const TGoal& goal,
                                  const TReportPeriod& period, DateTime today);

} // namespace qel
