/*
 * Translates the user's choices into a complete description of the chart, without touching a
 * widget or the log. The grouping's row decides between grid, calendar and ordinary series and
 * whether a trend is possible; graph kind and measure decide which series show. Stacking follows
 * from those active flags, and the measures, titles and value names follow from stacking, so the
 * steps depend on their order.
 */
#include "charts/ChartPlan.h"

#include "charts/ChartTitle.h"
#include "charts/Groupings.h"
#include "time/TextMarker.h"

namespace qel {

TChartPlan PlanChart(const TChartChoices& choices) {
    TChartPlan plan;
    plan.Title = ChartTitle(choices.Measure, choices.Grouping);
    plan.View3D = choices.View3D;
    plan.ShowLabels = choices.ShowLabels;
    plan.Grouping = choices.Grouping;
    plan.NoLabelText = kNoLabelPointText;
    plan.OtherText = kOtherPointText;
    const TGroupingDesc* grouping = FindGrouping(choices.Grouping);
    plan.HeatMap = grouping != nullptr && grouping->Grid;
    plan.Calendar = grouping != nullptr && grouping->Calendar;
    // An unknown grouping, or one whose row has a window of 0, gets no trend even when it was
    // asked for.
    if (choices.ShowTrend && grouping != nullptr && grouping->TrendWindow > 0) {
        plan.TrendWindow = grouping->TrendWindow;
        plan.TrendName = grouping->TrendName;
    }

    // The graph kind has no say here: a heat map or calendar takes its values from a single slot.
    if (plan.HeatMap || plan.Calendar) {
        plan.Series[kGridSlot].Active = true;
    } else {
        plan.Series[SlotColumn].Active = choices.GraphKind == GraphColumn;
        plan.Series[SlotArea].Active = choices.GraphKind == GraphArea;
        plan.Series[SlotLine].Active = choices.GraphKind == GraphLine;
        // An area chart of time is the one case that uses the second area.
        plan.Series[SlotArea2].Active =
            choices.GraphKind == GraphArea && choices.Measure == MeasureTime;
    }

    plan.Stacked = plan.Series[SlotArea2].Active;
    plan.Legend = plan.Stacked;
    // Every slot gets a measure, active or not. When stacked, all are set to inactive time first
    // and the second area is corrected after the loop, so the two steps cannot be swapped.
    for (TSeriesPlan& series : plan.Series)
        series.Measure = plan.Stacked ? MeasureInactiveTime : choices.Measure;
    if (plan.Stacked)
        plan.Series[SlotArea2].Measure = MeasureActiveTime;
    // Both areas are retitled on every plan, with an empty title when not stacked, so that names
    // from an earlier stacked chart do not linger.
    plan.Series[SlotArea].Retitled = true;
    plan.Series[SlotArea].Title =
        plan.Stacked ? QEL_TRANSLATE_NOOP("ChartPlan", "Inactive time") : "";
    plan.Series[SlotArea2].Retitled = true;
    plan.Series[SlotArea2].Title =
        plan.Stacked ? QEL_TRANSLATE_NOOP("ChartPlan", "Active time") : "";
    if (plan.Stacked) {
        plan.Series[SlotArea].ValueName = QEL_TRANSLATE_NOOP("ChartPlan", "inactive");
        plan.Series[SlotArea2].ValueName = QEL_TRANSLATE_NOOP("ChartPlan", "active");
    }
    return plan;
}

} // namespace qel
