// Brings the chart in line with the window's view state and refills its active series.
#pragma once

#include "charts/Chart.h"
#include "log/LocaleFormat.h"
#include "log/StatLog.h"
#include "report/ReportPeriod.h"

namespace qel {

struct TChartViewState {
    bool View3D = true;
    bool ShowLabels = true;
    unsigned Grouping = 0;
    int Measure = 0;
};

// The window's RefreshChart: 3D flag, labels on all four series, title, the stacked view's
// codes, titles and legend, then FillChartSeries for each active series in series order.
void RefreshChart(TChart& chart, const TChartViewState& state, const TStatLog& log,
                  const TReportPeriod& period, const TLocaleFormat& locale);

} // namespace qel
