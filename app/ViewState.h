// The user's choices in the main window: what the toolbar, the menu marks and the lists show.
#pragma once

#include "charts/ChartPlan.h"
#include "report/ReportPeriod.h"

namespace qel {

struct TViewState {
    // Set while the window sets its date pickers itself: their change signal must not refresh.
    bool Updating = false;
    // What the chart shows: graph kind, measure, grouping, 3D and labels.
    TChartChoices Chart;
    TReportRange ReportRange = RangeSpecified;
};

} // namespace qel
