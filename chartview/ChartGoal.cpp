// The goal's marks, its line's presence and its words in a point's tooltip.
#include "chartview/ChartGoal.h"

#include "chartview/ChartLayout.h"
#include "chartview/ChartModel.h"
#include "chartview/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace qel {

// Judges each point against the goal and serves the result to drawing and tooltips. GoalMarks
// yields one mark per value; once these are stored in the chart's goal, GoalMarkOf reads them back
// by point index and WithGoal turns them into text. Open doubles as the answer for a point without
// a mark.
std::vector<TGoalMark> GoalMarks(const std::vector<double>& values,
                                 const std::vector<DateTime>& firstDays, double goalValue,
                                 int spanDays, DateTime today) {
    std::vector<TGoalMark> marks;
    marks.reserve(values.size());
    // Whole days are compared: a week starting on day 100 with spanDays 7 is still open on day 106
    // and missed from day 107.
    const double todayNumber = std::floor(today);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Tested before the dates, so a bucket still running is met as soon as it reaches the
        // goal.
        if (values[i] >= goalValue) {
            marks.push_back(TGoalMark::Met);
            continue;
        }
        // A bucket is over once its last day lies before today.
        const bool over =
            i < firstDays.size() && std::floor(firstDays[i]) + spanDays <= todayNumber;
        marks.push_back(over ? TGoalMark::Missed : TGoalMark::Open);
    }
    return marks;
}

bool GoalLineShown(const TChartModel& chart, const TChartLayout& layout) {
    return chart.Goal().has_value() && !chart.HeatMap() && !chart.Calendar() &&
           !layout.Series.empty();
}

TGoalMark GoalMarkOf(const TChartModel& chart, int point) {
    if (!chart.Goal() || point < 0)
        return TGoalMark::Open;
    const auto& marks = chart.Goal()->Marks;
    return static_cast<std::size_t>(point) < marks.size() ? marks[static_cast<std::size_t>(point)]
                                                          : TGoalMark::Open;
}

namespace {

TRgb Rgb(const QColor& color) {
    return {color.red(), color.green(), color.blue()};
}

} // namespace

TMetDayEdges MetDayEdges(const TChartColors& colors) {
    const bool lightText = IsLight(Rgb(colors.Text));
    return {colors.Text, lightText ? QColor(0, 0, 0) : QColor(255, 255, 255)};
}

QColor MetDayEdgeOn(const TMetDayEdges& edges, const QColor& fill) {
    // On equal contrast the outer edge wins.
    return ContrastRatio(Rgb(edges.Outer), Rgb(fill)) >= ContrastRatio(Rgb(edges.Inner), Rgb(fill))
               ? edges.Outer
               : edges.Inner;
}

QString WithGoal(const TChartModel& chart, int point, const QString& text) {
    const TGoalMark mark = GoalMarkOf(chart, point);
    // Without a goal the mark is Open, so past this return Goal() holds a value.
    if (mark == TGoalMark::Open)
        return text;
    // A line of its own, in the core's words, which the report tool marks its points with.
    return text + QLatin1Char('\n') +
           (mark == TGoalMark::Met ? chart.Goal()->MetText : chart.Goal()->MissedText);
}

} // namespace qel
