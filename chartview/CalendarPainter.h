// The drawing of the calendar: the period's weeks as columns of day cells and weekdays as rows,
// a block per calendar year that the period touches, each day coloured by its value on the heat
// map's
// scale beside its colour bar, the year, weekday and month names around the blocks, the values
// in the cells where they fit. The same object answers the tooltips, the keyboard and the
// accessible children, so that all of them see the cells where they are drawn.
#pragma once

#include "charts/CalendarLayout.h"
#include "chartview/CalendarGeometry.h"
#include "chartview/ChartStyle.h"
#include "chartview/HeatMapGeometry.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace qel {

class TChartModel;

class TCalendarView {
public:
    // The chart's calendar as drawn into rect. Needs an application for the fonts' metrics.
    TCalendarView(const QRect& rect, const TChartModel& chart,
                  const TChartColors& colors = PaperColors());

    void Paint(QPainter& painter) const;

    const TCalendarLayout& Days() const { return m_days; }
    const TCalendarGeometry& Geometry() const { return m_geometry; }
    // The days of the period that are drawn, in order; day i is the grid series' point i.
    int Count() const { return static_cast<int>(m_cells.size()); }
    std::optional<int> DayAt(QPointF point) const;
    QRectF DayRect(int day) const;
    // "Wed, 12 Nov 2026: 3.2": the weekday, the date, the value as the labels write it; with a
    // goal, whether the day met it.
    QString ToolTip(int day) const;
    QString ValueText(int day) const;
    double Value(int day) const;

private:
    struct TDayRef {
        int Block = 0;
        int Index = 0; // within the block's days
    };
    void ComputeLayout();
    const TCalendarDay& Day(int day) const;
    QString Text(double value) const;
    void DrawCells(QPainter& painter) const;
    void DrawGoalOutlines(QPainter& painter) const;
    void DrawLabels(QPainter& painter) const;
    void DrawColorBar(QPainter& painter) const;
    void DrawCellLabels(QPainter& painter) const;

    const QRect m_rect;
    const TChartModel& m_chart;
    const TChartColors m_colors;
    const QFont m_axisFont;
    TCalendarLayout m_days;
    std::vector<TDayRef> m_cells; // the period's days, in order
    THeatScale m_scale;
    TCalendarGeometry m_geometry;
    std::vector<double> m_ticks;
};

} // namespace qel
