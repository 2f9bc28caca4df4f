// The drawing of a grid grouping's chart as a heat map: the title, a row per day and a column
// per hour, each cell coloured by its value, the colour bar with its numbers, and the values
// in the cells where they fit when the labels are on.
#pragma once

#include "chartview/HeatMapGeometry.h"

#include <QRect>

class QPainter;

namespace qel {

class TChartModel;
struct TChartColors;

// Draws the chart's grid series as a heat map into rect, in the painter's logical pixels, in
// the given colours of the panel, texts and lines (the cells keep their ramps).
void PaintHeatMap(QPainter& painter, const QRect& rect, const TChartModel& chart,
                  const TChartColors& colors);

// The layout PaintHeatMap gives the chart in rect, to find the cell under a point
// (THeatMapLayout::CellAt). Needs an application for the fonts' metrics.
THeatMapLayout HeatMapLayoutFor(const QRect& rect, const TChartModel& chart);

} // namespace qel
