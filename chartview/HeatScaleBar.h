// The colour bar of the heat map and the calendar: the two ramps from the lowest value at the
// bottom to the highest at the top, with its numbers on the right, and its ticks fitted to it.
#pragma once

#include "chartview/HeatMapGeometry.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class QFont;
class QPainter;

namespace qel {

struct TChartColors;

// The bar's ticks, a tick every three lines of textHeight up to ten, settled with the layout
// around the bar: layout lays the chart out for numbers of a width and gives the bar, whose
// height chooses the ticks, whose numbers' width (textWidth of a value) may move the bar. Starts
// from the widths of the scale's ends and settles in a second round; layout's last call is the
// layout that goes with the ticks.
std::vector<double> FitHeatScaleTicks(const THeatScale& scale, double textHeight,
                                      const std::function<double(double value)>& textWidth,
                                      const std::function<QRectF(double labelWidth)>& layout);

// Draws the bar into bar and each tick's number from labelLeft to right, in font.
void DrawHeatScaleBar(QPainter& painter, const QRectF& bar, const THeatScale& scale,
                      std::span<const double> ticks, double labelLeft, double right,
                      const QFont& font, const TChartColors& colors,
                      const std::function<QString(double)>& valueText);

} // namespace qel
