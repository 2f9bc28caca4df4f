/*
 * Holds a chart's content and changes it in two separate steps. Apply takes over the plan's
 * settings, such as flags, titles and series activity, while SetFilled moves in the computed
 * points, period, calendar names and trend values. Both go through the series slot by slot, using
 * the plan's activity flags. The trend needs both steps: its name comes from the plan, its values
 * from the filled chart.
 */
#include "chartview/ChartModel.h"

#include <utility>

namespace qel {

TChartSeriesModel::TChartSeriesModel(Kind kind, QColor color, QString title, bool active,
                                     bool marksVisible, int arrowLength)
    : m_kind(kind), m_color(color), m_title(std::move(title)), m_active(active),
      m_marksVisible(marksVisible), m_arrowLength(arrowLength) {}

// Only the data goes; title, colour, activity and label settings stay.
void TChartSeriesModel::Clear() {
    m_data.Clear();
}

void TChartSeriesModel::SetGrid(std::vector<std::string> rowLabels,
                                std::vector<std::string> columnLabels) {
    m_data.SetGrid(std::move(rowLabels), std::move(columnLabels));
}

void TChartSeriesModel::Reserve(std::size_t count) {
    m_data.Reserve(count);
}

void TChartSeriesModel::Add(double value, std::string label, DateTime labelDate) {
    m_data.Add(value, std::move(label), labelDate);
}

// Green is the darker green of the classic sixteen colours, which reads better as a line.
TChartModel::TChartModel()
    : m_series{{
          {TChartSeriesModel::Kind::Column, QColor(255, 0, 0), QStringLiteral("Column"), true, true,
           20},
          {TChartSeriesModel::Kind::Area, QColor(0, 0, 255), QStringLiteral("Area"), false, true,
           8},
          {TChartSeriesModel::Kind::Line, QColor(0, 128, 0), QStringLiteral("Line"), false, true,
           8},
          {TChartSeriesModel::Kind::Area, QColor(255, 0, 0), QStringLiteral("Area2"), false, false,
           8},
      }},
      m_title(QStringLiteral("Title")), m_dayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
      m_monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"} {}

// The two lists are checked separately: 7 days with 11 months replaces the days and keeps the
// month names already there.
void TChartModel::SetCalendarNames(std::vector<std::string> dayNames,
                                   std::vector<std::string> monthNames) {
    // A list of the wrong length would leave days or months without a name.
    if (dayNames.size() == 7)
        m_dayNames = std::move(dayNames);
    if (monthNames.size() == 12)
        m_monthNames = std::move(monthNames);
}

// The filled chart is taken by value so that its points and names can be moved instead of copied.
// Give it the plan it was filled for, because the plan's active flags pick the slots to replace.
void TChartModel::SetFilled(const TChartPlan& plan, TFilledChart filled) {
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot)
        if (plan.Series[slot].Active)
            m_series[slot].SetPoints(std::move(filled.Series[slot]));
    SetPeriod(filled.PeriodBegin, filled.PeriodEnd);
    // Other plans leave the calendar names untouched.
    if (plan.Calendar)
        SetCalendarNames(std::move(filled.DayNames), std::move(filled.MonthNames));
    SetTrend(std::move(filled.Trend));
}

void TChartModel::SetMarksVisible(bool visible) {
    for (TChartSeriesModel& series : m_series)
        series.SetMarksVisible(visible);
}

void TChartModel::Apply(const TChartPlan& plan) {
    m_view3D = plan.View3D;
    // One flag covers all four series and overrides the individual settings from the constructor.
    SetMarksVisible(plan.ShowLabels);
    m_title = QString::fromStdString(plan.Title);
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
        const TSeriesPlan& series = plan.Series[slot];
        m_series[slot].SetActive(series.Active);
        // Without Retitled the slot keeps the title it has, whereas the value name below is
        // replaced even by an empty one.
        if (series.Retitled)
            m_series[slot].SetTitle(QString::fromStdString(series.Title));
        m_series[slot].SetValueName(QString::fromStdString(series.ValueName));
    }
    m_stacked = plan.Stacked;
    m_heatMap = plan.HeatMap;
    m_calendar = plan.Calendar;
    // HasTrend goes by the name, so an empty name switches the trend off. The old values are
    // dropped along with it.
    m_trendName = plan.TrendWindow > 0 ? QString::fromStdString(plan.TrendName) : QString();
    if (m_trendName.isEmpty())
        m_trend.clear();
    // The legend lists the series as the plan says; the trend line adds its own entry
    // (TrendShown in ChartLayout.h), alone beside a single series.
    m_legendVisible = plan.Legend;
}

} // namespace qel
