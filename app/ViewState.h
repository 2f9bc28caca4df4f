// The user's choices in the main window: what the toolbar, the menu marks and the lists show.
#pragma once

#include "charts/ChartCodes.h"
#include "report/ReportPeriod.h"

namespace qel {

struct TViewState {
    // Set while the window sets its date pickers itself: their change signal must not refresh.
    bool Updating = false;
    TGraphKind GraphKind = GraphColumn;
    bool View3D = true;
    bool ShowLabels = true;
    TGrouping Grouping = GroupingDayOfWeek;
    TMeasure Measure = MeasureTime;
    TReportRange ReportRange = RangeSpecified;
};

} // namespace qel
