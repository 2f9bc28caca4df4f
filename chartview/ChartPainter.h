// The drawing of a chart: title, walls, grid, axes, series, value labels and legend; or the
// heat map of a grid grouping.
#pragma once

#include <QRect>

class QPainter;

namespace qel {

class TChartModel;

// Draws the chart into rect, in the painter's logical pixels.
void PaintChart(QPainter& painter, const QRect& rect, const TChartModel& chart);

} // namespace qel
