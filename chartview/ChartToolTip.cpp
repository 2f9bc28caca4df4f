#include "chartview/ChartToolTip.h"

#include "charts/ChartValueFormat.h"
#include "chartview/ChartHitTest.h"
#include "chartview/ChartLayout.h"
#include "chartview/ChartModel.h"

#include <algorithm>

namespace qel {
namespace {

QString ValueText(const TChartModel& chart, const TChartSeriesModel& series, int point) {
    const auto& points = series.Points();
    if (point < 0 || static_cast<std::size_t>(point) >= points.size())
        return {};
    return QString::fromStdString(
        FormatChartValue(points[static_cast<std::size_t>(point)].Value, chart.NumberSymbols()));
}

} // namespace

QString ChartToolTip(const TChartModel& chart, const QRect& rect, QPointF position) {
    const TChartLayout layout = LayoutChart(chart, rect);
    const auto hit = HitTestChart(layout, position);
    if (!hit)
        return {};
    const TChartSeriesModel& series = *layout.Series[hit->Series].Series;
    const auto& point = series.Points()[static_cast<std::size_t>(hit->Point)];
    const QString label = QString::fromStdString(point.Label) + QStringLiteral(": ");
    // The stacked view splits time into inactive time below and active time above: a point of
    // either area tells both.
    const bool stacked = std::any_of(layout.Series.begin(), layout.Series.end(),
                                     [](const TDrawnSeries& s) { return s.Stacked; });
    if (stacked && series.SeriesKind() == TChartSeriesModel::Kind::Area)
        return label + QStringLiteral("inactive ") +
               ValueText(chart, chart.ChartSeries_Area(), hit->Point) +
               QStringLiteral(", active ") +
               ValueText(chart, chart.ChartSeries_Area2(), hit->Point);
    return label + ValueText(chart, series, hit->Point);
}

} // namespace qel
