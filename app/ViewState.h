// The user's choices in the main window: what the toolbar, the menu marks and the lists show.
#pragma once

#include "app/Narrowing.h"
#include "charts/ChartPlan.h"
#include "report/ReportPeriod.h"

namespace qel {

struct TViewState {
    // Set while the window sets its date pickers itself: their change signal must not refresh.
    bool Updating = false;
    // What the chart shows: graph kind, measure, grouping, 3D and labels.
    TChartChoices Chart;
    TReportRange ReportRange = RangeSpecified;
    // The sessions shown: those of the chosen project, language, editor and machine.
    TNarrowing Narrowing;
};

} // namespace qel
