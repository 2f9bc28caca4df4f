// Stand-ins for the goal's core functions the window uses, until the core's own arrive.
#include "charts/Measures.h"
#include "report/Goal.h"

namespace qel {

TGoalUnit GoalUnitOf(TMeasure measure) {
    TMeasureTotals totals{};
    const std::size_t slot = MeasureSlot(measure);
    if (slot < totals.size())
        totals[slot] = 3600;
    return MeasureValueOf(measure).OfTotals(totals) == 1.0 ? TGoalUnit::Seconds : TGoalUnit::Count;
}

double GoalChartValue(const TGoal& goal) {
    TMeasureTotals totals{};
    const std::size_t slot = MeasureSlot(goal.Measure);
    if (slot < totals.size())
        totals[slot] = goal.Amount;
    return MeasureValueOf(goal.Measure).OfTotals(totals);
}

std::string_view GoalSpanName(TGoalSpan span) {
    return span == TGoalSpan::Week ? "week" : "day";
}

} // namespace qel
