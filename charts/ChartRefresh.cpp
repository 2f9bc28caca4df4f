// Placeholder until the refresh rules are built.
#include "charts/ChartRefresh.h"

#include "charts/ChartAggregation.h"

namespace qel {

void RefreshChart(TChart& chart, const TChartViewState& state, const TStatLog& log,
                  const TReportPeriod& period, const TLocaleFormat& locale) {
    chart.SetView3D(state.View3D);
    for (auto* s : {&chart.ChartSeries_Column(), &chart.ChartSeries_Area(),
                    &chart.ChartSeries_Line(), &chart.ChartSeries_Area2()})
        if (s->Active())
            FillChartSeries(log, *s, period.Begin, period.End, state.Grouping, state.Measure,
                            locale);
    chart.Changed();
}

} // namespace qel
