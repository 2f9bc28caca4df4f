// The colour bar of the heat map and the calendar: the two ramps from the lowest value at the
// bottom to the highest at the top, with its numbers on the right.
#pragma once

#include "chartview/HeatMapGeometry.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <span>

class QFont;
class QPainter;

namespace qel {

struct TChartColors;

// Draws the bar into bar and each tick's number from labelLeft to right, in font.
void DrawHeatScaleBar(QPainter& painter, const QRectF& bar, const THeatScale& scale,
                      std::span<const double> ticks, double labelLeft, double right,
                      const QFont& font, const TChartColors& colors,
                      const std::function<QString(double)>& valueText);

} // namespace qel
