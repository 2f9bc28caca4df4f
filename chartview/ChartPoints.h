// The points a chart shows, one after the other, for the keyboard and for assistive technology:
// each with the text its tooltip shows and its rectangle. The columns, areas and lines give a
// point per value of each drawn series (the stacked areas one per value, telling both); the
// heat map a cell per day and hour, row by row; the calendar a cell per day of the period.
#pragma once

#include "chartview/CalendarPainter.h"
#include "chartview/ChartLayout.h"
#include "chartview/HeatMapGeometry.h"

#include <QRect>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace qel {

class TChartModel;
class TChartSeriesModel;

class TChartPoints {
public:
    // The chart as drawn into rect. Needs an application for the fonts' metrics.
    TChartPoints(const TChartModel& chart, const QRect& rect);

    int Count() const;
    bool HeatMap() const { return m_heatMap; }
    // The calendar: a point per day of the period, in order.
    bool Calendar() const { return m_calendar.has_value(); }
    // The tooltip's text of point index: "Mon: 39.698", "Wed: inactive 13.412, active 15.472",
    // on the heat map "Mon 10: 2.5".
    QString ToolTip(int index) const;
    // The value as the value labels write it.
    QString ValueText(int index) const;
    // Where the point is drawn: its column, a square around a vertex of a line or area, a cell.
    QRectF Rect(int index) const;
    // One line that sums the chart up: "7 points, highest Thu 6.881".
    QString Summary() const;

    // The heat map's grid: Rows() by Columns() cells, the cell of row r and column c being
    // point r * Columns() + c. Both 0 for the other charts.
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    QString RowLabel(int row) const;
    QString ColumnLabel(int column) const;

private:
    struct TEntry {
        int Series = 0; // the drawn series
        int Point = 0;
    };
    double Value(int index) const;
    QString Label(int index) const;

    const TChartModel& m_chart;
    bool m_heatMap = false;
    TChartLayout m_layout;
    bool m_stacked = false;
    std::vector<TEntry> m_entries;
    std::vector<std::vector<TVertex>> m_vertices; // per drawn series
    THeatMapLayout m_heatLayout;
    int m_rows = 0;
    int m_columns = 0;
    std::optional<TCalendarView> m_calendar;
};

} // namespace qel
