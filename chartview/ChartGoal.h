// The goal over a chart: the amount as a dashed line on the increment chart of its span and
// measure, named in the legend, and per point (or calendar day) whether it met the goal. Plain
// fields, so that the window's refresh and the report tool's image module both fill them.
#pragma once

#include "chartview/ChartStyle.h"
#include "report/Goal.h"
#include "time/DateTime.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

namespace qel {

class TChartModel;
struct TChartLayout;

struct TChartGoal {
    double Value = 0.0; // the amount on the value axis, in the chart's unit (hours for time)
    QString Name;       // the legend's entry: "Goal: 2:00 a day"
    std::vector<TGoalMark> Marks; // per point of the drawn series, or per day of the calendar
    QString MetText;              // a point's line in its tooltip: "Goal met"
    QString MissedText;           // "Goal not met"
};

// The marks of a chart's points: values are the points' values in the chart's unit, firstDays
// the first days of their buckets, spanDays the buckets' length (1 or 7), today the date taken
// as today. A point meets the goal at or above goalValue; below it, it missed the goal once
// its bucket is over.
std::vector<TGoalMark> GoalMarks(const std::vector<double>& values,
                                 const std::vector<DateTime>& firstDays, double goalValue,
                                 int spanDays, DateTime today);

// Whether the goal line is drawn over the series, and listed last in the legend.
bool GoalLineShown(const TChartModel& chart, const TChartLayout& layout);

// The mark of a point (or calendar day); None when the chart has no goal.
TGoalMark GoalMarkOf(const TChartModel& chart, int point);

// The outline of a calendar day that met the goal: an outer edge in the texts' colour, which
// stands out from the panel and the frames around the day, and inside it an edge at the far end
// from the texts' colour (black inside a light one, white inside a dark one), which stands out
// from the day's fill where the outer edge does not: a pale day on a dark panel, a saturated
// one on a light panel.
struct TMetDayEdges {
    QColor Outer;
    QColor Inner;
};
TMetDayEdges MetDayEdges(const TChartColors& colors);
// The one of the two edges that stands out more from a fill, for a day too small for both.
QColor MetDayEdgeOn(const TMetDayEdges& edges, const QColor& fill);

// A point's tooltip with its standing against the goal on a line of its own: "Mon 01/12: 3.2"
// and "Goal met" or "Goal not met"; the text as it is for a point not judged yet.
QString WithGoal(const TChartModel& chart, int point, const QString& text);

} // namespace qel
