// The text a chart shows when the mouse rests on it: the point's label and its value as the
// value labels write it ("Mon: 39.698"); on the stacked view the values of both areas, named as the
// plan names them; on the heat map the cell's day and hour and its value.
#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

namespace qel {

class TChartModel;

// The tooltip for position in a chart drawn into rect; empty over empty space.
QString ChartToolTip(const TChartModel& chart, const QRect& rect, QPointF position);

} // namespace qel
