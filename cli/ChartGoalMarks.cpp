/*
 * Marks chart points against a goal, looking up each point's total by the start of the goal span
 * that holds its date.
 */
#include "cli/ChartGoalMarks.h"

#include "cli/ChartPoints.h"
#include "report/PeriodDays.h"

namespace qel {

TChartGoalMarks::TChartGoalMarks(const TGoalAccumulator& totals,
                                 const std::vector<TChartPoint>& points, DateTime today,
                                 std::string legend)
    : m_goal(totals.Goal()), m_legend(std::move(legend)) {
    const std::int64_t current = GoalSpanStart(m_goal.Span, DayOf(today));
    m_marks.reserve(points.size());
    for (const TChartPoint& point : points) {
        const std::int64_t first = GoalSpanStart(m_goal.Span, DayOf(point.LabelDate));
        // A span that is not over can still reach the goal, so falling short is Missed only before
        // the current span.
        if (totals.Met(first))
            m_marks.push_back(TGoalMark::Met);
        else
            m_marks.push_back(first < current ? TGoalMark::Missed : TGoalMark::Open);
    }
}

} // namespace qel
