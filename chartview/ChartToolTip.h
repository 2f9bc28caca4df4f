// The text a chart shows when the mouse rests on it: the point's label and its value as the
// value labels write it ("Mon: 39.698"); on the stacked view the values of both areas, named as the
// plan names them; on the heat map the cell's day and hour and its value; with the trend, its
// value at the point; with a goal, whether the point met it (ChartGoal.h).
#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

namespace qel {

class TChartModel;

// The tooltip for position in a chart drawn into rect; empty over empty space.
QString ChartToolTip(const TChartModel& chart, const QRect& rect, QPointF position);

// A point's tooltip with the trend's value at the point added when the chart draws a trend:
// "Mon 01/12: 3.2, 7-day average 2.9"; the text as it is otherwise.
QString WithTrend(const TChartModel& chart, int point, const QString& text);

} // namespace qel
