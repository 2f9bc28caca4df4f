// The drawing of a chart: title, walls, grid, axes, series, value labels and legend; or the
// heat map of a grid grouping.
#pragma once

#include <QRect>

class QPainter;

namespace qel {

class TChartModel;
struct TChartColors;

// Draws the chart into rect, in the painter's logical pixels, on white paper.
void PaintChart(QPainter& painter, const QRect& rect, const TChartModel& chart);
// The same in the given colours (the window's, from its palette).
void PaintChart(QPainter& painter, const QRect& rect, const TChartModel& chart,
                const TChartColors& colors);

} // namespace qel
