/*
 * Pushes the view state into the chart before filling anything. Which series are active is read
 * from the chart, not set here, so the caller has to switch them on or off first; the second
 * area's flag together with the time measure also decides whether the view is stacked.
 */
#include "charts/ChartRefresh.h"

#include "charts/ChartAggregation.h"
#include "charts/ChartCodes.h"
#include "charts/ChartTitle.h"

#include <array>

namespace qel {

void RefreshChart(TChart& chart, const TChartViewState& state, const TStatLog& log,
                  const TReportPeriod& period, const TLocaleFormat& locale) {
    const std::array<TChartSeriesView*, 4> series = {
        &chart.ChartSeries_Column(), &chart.ChartSeries_Area(), &chart.ChartSeries_Line(),
        &chart.ChartSeries_Area2()};

    chart.SetView3D(state.View3D);
    for (TChartSeriesView* s : series)
        s->SetMarksVisible(state.ShowLabels);
    chart.SetTitle(QString::fromStdString(ChartTitle(state.Measure, state.Grouping)));

    // The stacked view splits time into inactive time below and active time above.
    const bool stacked = state.Measure == MeasureTime && chart.ChartSeries_Area2().Active();
    // Runs parallel to series: entry i is the code series i is filled with, so both arrays must
    // keep the same order.
    std::array<int, 4> measures{};
    if (stacked) {
        measures = {MeasureInactiveTime, MeasureInactiveTime, MeasureInactiveTime,
                    MeasureActiveTime};
        chart.ChartSeries_Area().SetTitle(QStringLiteral("Inactive time"));
        chart.ChartSeries_Area2().SetTitle(QStringLiteral("Active time"));
    } else {
        measures.fill(state.Measure);
        // Clears the names a stacked view may have left from an earlier refresh.
        chart.ChartSeries_Area().SetTitle(QString());
        chart.ChartSeries_Area2().SetTitle(QString());
    }
    chart.SetLegendVisible(stacked);

    for (std::size_t i = 0; i < series.size(); ++i)
        if (series[i]->Active())
            FillChartSeries(log, *series[i], period.Begin, period.End, state.Grouping, measures[i],
                            locale);
    chart.Changed();
}

} // namespace qel
