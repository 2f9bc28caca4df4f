// What the chart shows for the user's choices: the one place that decides which series are
// active, what each counts, how they are titled, and whether the legend shows. The window, its
// refresh, the painter and the report tool's images all follow it.
#pragma once

#include "charts/ChartCodes.h"

#include <array>
#include <cstddef>
#include <string>

namespace qel {

struct TChartChoices {
    TGraphKind GraphKind = GraphColumn;
    TMeasure Measure = MeasureTime;
    TGrouping Grouping = GroupingDayOfWeek;
    bool View3D = true;
    bool ShowLabels = true;
    bool ShowTrend = false;
};

// The chart's four series, in series order, which is also drawing and stacking order.
enum TSeriesSlot : std::size_t {
    SlotColumn = 0,
    SlotArea = 1,
    SlotLine = 2,
    SlotArea2 = 3, // a second area, stacked on the first
};
inline constexpr std::size_t kSeriesSlots = 4;
// The series that holds a heat map's cells.
inline constexpr TSeriesSlot kGridSlot = SlotColumn;

struct TSeriesPlan {
    bool Active = false;
    TMeasure Measure = MeasureTime; // the code the series is filled with
    // The series' new title, shown in the legend; the column and line series keep theirs.
    bool Retitled = false;
    std::string Title;
    // A part of the stacked view names its value in a point's tooltip ("inactive 1.5, active
    // 2"); empty for a series that stands alone.
    std::string ValueName;
};

struct TChartPlan {
    std::array<TSeriesPlan, kSeriesSlots> Series;
    std::string Title;
    bool Legend = false;
    bool Stacked = false;  // inactive time below, active time above
    bool HeatMap = false;  // a grid grouping: its cells in the grid slot, drawn as a heat map
    bool Calendar = false; // the calendar: its days in the grid slot, laid out by weeks
    // The trend drawn over the chart when it is asked for and the grouping has one: the
    // trailing window in buckets and its name in the legend; 0 and empty otherwise.
    unsigned TrendWindow = 0;
    std::string TrendName;
    bool View3D = true;
    bool ShowLabels = true;
    TGrouping Grouping = GroupingDayOfWeek;
    // A label grouping's point of the sessions without the label and the one that holds the
    // points past the shown ones, as they are shown (Groupings.h; TranslatedChartPlan
    // translates them).
    std::string NoLabelText;
    std::string OtherText;
};

// Column kind: the column series; line kind: the line series; area kind: the area series and,
// for the time measure, the second area stacked on it, which splits time into inactive time
// below and active time above. A grid grouping is a heat map whatever the kind: only the grid
// slot, with the measure as it is; the kind and the 3D flag keep their values for the next
// grouping. The calendar takes the grid slot alike. The trend, when asked for, comes from the
// grouping's row.
TChartPlan PlanChart(const TChartChoices& choices);

} // namespace qel
