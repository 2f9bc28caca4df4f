// The chart's content as a value: a one-line title, four series (column, area, line, a second
// area stacked on the first), an optional legend, flat or 3D, and the number signs of its
// labels; or, for a grid grouping, a heat map of the grid series' cells. The aggregations fill it,
// the painter draws it onto any QPainter, the widget shows it.
#pragma once

#include "charts/ChartPlan.h"
#include "charts/ChartSeries.h"
#include "charts/FilledChart.h"
#include "chartview/ChartGoal.h"
#include "time/LocaleFormat.h"

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qel {

class TChartSeriesModel final : public TChartSeries {
public:
    enum class Kind { Column, Area, Line };
    using Point = TChartPoint;

    TChartSeriesModel(Kind kind, QColor color, QString title, bool active, bool marksVisible,
                      int arrowLength);

    void Clear() override;
    void SetGrid(std::vector<std::string> rowLabels,
                 std::vector<std::string> columnLabels) override;
    void Reserve(std::size_t count) override;
    void Add(double value, std::string label, DateTime labelDate) override;
    // Takes the points and grid labels that FillChart filled.
    void SetPoints(TPointSeries points) { m_data = std::move(points); }

    Kind SeriesKind() const { return m_kind; }
    QColor Color() const { return m_color; }
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    // How a stacked point's tooltip names this series' value; empty outside the stacked view.
    const QString& ValueName() const { return m_valueName; }
    void SetValueName(const QString& name) { m_valueName = name; }
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    bool MarksVisible() const { return m_marksVisible; }
    void SetMarksVisible(bool visible) { m_marksVisible = visible; }
    int ArrowLength() const { return m_arrowLength; }
    const std::vector<Point>& Points() const { return m_data.Points(); }
    // The labels of a grid's rows and columns; empty unless a grid grouping filled the series.
    // The cell in row r and column c is point r * GridColumns().size() + c.
    const std::vector<std::string>& GridRows() const { return m_data.GridRows(); }
    const std::vector<std::string>& GridColumns() const { return m_data.GridColumns(); }

private:
    Kind m_kind;
    QColor m_color;
    QString m_title;
    QString m_valueName;
    bool m_active;
    bool m_marksVisible;
    int m_arrowLength;
    TPointSeries m_data;
};

class TChartModel {
public:
    // The layout: only the columns active, every series but the second area with value labels.
    TChartModel();

    TChartSeriesModel& Series(TSeriesSlot slot) { return m_series[slot]; }
    const TChartSeriesModel& Series(TSeriesSlot slot) const { return m_series[slot]; }
    TChartSeriesModel& ChartSeries_Column() { return m_series[SlotColumn]; }
    TChartSeriesModel& ChartSeries_Area() { return m_series[SlotArea]; }
    TChartSeriesModel& ChartSeries_Line() { return m_series[SlotLine]; }
    TChartSeriesModel& ChartSeries_Area2() { return m_series[SlotArea2]; }
    const TChartSeriesModel& ChartSeries_Column() const { return m_series[SlotColumn]; }
    const TChartSeriesModel& ChartSeries_Area() const { return m_series[SlotArea]; }
    const TChartSeriesModel& ChartSeries_Line() const { return m_series[SlotLine]; }
    const TChartSeriesModel& ChartSeries_Area2() const { return m_series[SlotArea2]; }

    bool View3D() const { return m_view3D; }
    void SetView3D(bool on) { m_view3D = on; }
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    bool LegendVisible() const { return m_legendVisible; }
    // The stacked view: the second area stands on the first.
    bool Stacked() const { return m_stacked; }
    // A grid grouping's chart: the grid series drawn as a heat map in place of the series.
    bool HeatMap() const { return m_heatMap; }
    // The calendar: the grid series' points are the period's days (CalendarLayout.h).
    bool Calendar() const { return m_calendar; }
    const TChartSeriesModel& GridSeries() const { return m_series[kGridSlot]; }
    void SetLegendVisible(bool visible) { m_legendVisible = visible; }
    // Shows or hides the value labels of all four series.
    void SetMarksVisible(bool visible);
    const TNumberSymbols& NumberSymbols() const { return m_numberSymbols; }
    void SetNumberSymbols(TNumberSymbols symbols) { m_numberSymbols = std::move(symbols); }

    // The calendar's period [begin, end), as the membership test takes it: the grid series'
    // point i is the day DayNumber(begin) + i.
    DateTime PeriodBegin() const { return m_periodBegin; }
    DateTime PeriodEnd() const { return m_periodEnd; }
    void SetPeriod(DateTime begin, DateTime end) {
        m_periodBegin = begin;
        m_periodEnd = end;
    }
    // The locale's short names the calendar writes: weekdays Monday first (7), months January
    // first (12). English ones until a refresh sets the locale's.
    const std::vector<std::string>& DayNames() const { return m_dayNames; }
    const std::vector<std::string>& MonthNames() const { return m_monthNames; }
    void SetCalendarNames(std::vector<std::string> dayNames, std::vector<std::string> monthNames);

    // The trend drawn over the chart: a value per point of the drawn series, and its name in
    // the legend; none (empty) when the trend is off or the grouping has none.
    const std::vector<double>& Trend() const { return m_trend; }
    const QString& TrendName() const { return m_trendName; }
    bool HasTrend() const { return !m_trendName.isEmpty() && !m_heatMap && !m_calendar; }
    void SetTrend(std::vector<double> values) { m_trend = std::move(values); }

    // The goal over the chart (ChartGoal.h); none unless the refresh sets one. The plan leaves
    // it as it is: whoever fills the chart decides whether the goal belongs to it.
    const std::optional<TChartGoal>& Goal() const { return m_goal; }
    void SetGoal(std::optional<TChartGoal> goal) { m_goal = std::move(goal); }

    // Takes the plan's title, flags, legend, stacking, heat map, series activity, titles, value
    // names and trend name, its texts as they are shown (TranslatedChartPlan translates them);
    // the points stay.
    void Apply(const TChartPlan& plan);
    // Takes the filled chart: the points of the plan's active series (the others keep theirs),
    // the period, the calendar's names and the trend.
    void SetFilled(const TChartPlan& plan, TFilledChart filled);

private:
    std::array<TChartSeriesModel, kSeriesSlots> m_series;
    QString m_title;
    bool m_view3D = true;
    bool m_legendVisible = false;
    bool m_stacked = false;
    bool m_heatMap = false;
    bool m_calendar = false;
    TNumberSymbols m_numberSymbols;
    DateTime m_periodBegin = 0.0;
    DateTime m_periodEnd = 0.0;
    std::vector<std::string> m_dayNames;
    std::vector<std::string> m_monthNames;
    std::vector<double> m_trend;
    QString m_trendName;
    std::optional<TChartGoal> m_goal;
};

} // namespace qel
