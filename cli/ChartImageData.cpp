/*
 * Lays a planned and filled chart out as the plain structs the image module reads. The constructor
 * copies flags and numbers, but texts and arrays cross as a pointer and a count, backed either by
 * members of this object or by the caller's plan, filled chart and output path. SetGoal adds the
 * goal afterwards; without it the goal fields stay zero.
 */
#include "cli/ChartImageData.h"

#include <string>
#include <vector>

namespace qel {

namespace {

// A view, not a copy: it dangles once the string is changed, moved or destroyed.
qelstat_image_text TextOf(const std::string& text) {
    return {text.data(), text.size()};
}

std::vector<qelstat_image_text> TextsOf(const std::vector<std::string>& texts) {
    std::vector<qelstat_image_text> result;
    result.reserve(texts.size());
    for (const std::string& text : texts)
        result.push_back(TextOf(text));
    return result;
}

} // namespace

TChartImageData::TChartImageData(const TChartPlan& plan, const TFilledChart& filled,
                                 const TNumberSymbols& symbols, int width, int height,
                                 const std::string& outputPath)
    : m_symbols(symbols) {
    m_chart.title = TextOf(plan.Title);
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
        const TSeriesPlan& planned = plan.Series[slot];
        qelstat_image_series& out = m_chart.series[slot];
        out.active = planned.Active ? 1 : 0;
        out.retitled = planned.Retitled ? 1 : 0;
        out.title = TextOf(planned.Title);
        // An inactive slot keeps its title and flags, while its pointers stay null and its counts
        // 0 from the zeroed m_chart.
        if (!planned.Active)
            continue;
        TSlotData& data = m_slots[slot];
        const TPointSeries& points = filled.Series[slot];
        data.Points.reserve(points.Points().size());
        for (const TChartPoint& point : points.Points())
            data.Points.push_back({point.Value, TextOf(point.Label), point.LabelDate});
        data.GridRows = TextsOf(points.GridRows());
        data.GridColumns = TextsOf(points.GridColumns());
        // Pointers are taken once the vectors are complete, since a push_back that reallocates
        // would leave them dangling.
        out.points = data.Points.data();
        out.point_count = data.Points.size();
        out.grid_rows = data.GridRows.data();
        out.grid_row_count = data.GridRows.size();
        out.grid_columns = data.GridColumns.data();
        out.grid_column_count = data.GridColumns.size();
    }
    m_chart.legend = plan.Legend ? 1 : 0;
    m_chart.stacked = plan.Stacked ? 1 : 0;
    m_chart.heat_map = plan.HeatMap ? 1 : 0;
    m_chart.view_3d = plan.View3D ? 1 : 0;
    m_chart.show_labels = plan.ShowLabels ? 1 : 0;
    m_chart.grouping = static_cast<int>(plan.Grouping);
    // Viewed in the member copy, so the symbols argument need not outlive the constructor.
    m_chart.decimal = TextOf(m_symbols.Decimal);
    m_chart.group = TextOf(m_symbols.Group);
    m_chart.minus = TextOf(m_symbols.Minus);
    m_chart.zero = static_cast<unsigned>(m_symbols.Zero);
    m_chart.width = width;
    m_chart.height = height;
    m_chart.output_path = TextOf(outputPath);
    m_chart.calendar = plan.Calendar ? 1 : 0;
    m_chart.trend_window = plan.TrendWindow;
    m_chart.trend_name = TextOf(plan.TrendName);
    m_chart.trend = filled.Trend.data();
    m_chart.trend_count = filled.Trend.size();
    // For other charts the period and the name lists stay zero and null.
    if (plan.Calendar) {
        m_dayTexts = TextsOf(filled.DayNames);
        m_monthTexts = TextsOf(filled.MonthNames);
        m_chart.period_begin = filled.PeriodBegin;
        m_chart.period_end = filled.PeriodEnd;
        m_chart.day_names = m_dayTexts.data();
        m_chart.day_name_count = m_dayTexts.size();
        m_chart.month_names = m_monthTexts.data();
        m_chart.month_name_count = m_monthTexts.size();
    }
}

// The name and marks are taken over into members before they are viewed, so the arguments may go
// after the call. A second call replaces the goal and refreshes the pointers. Each mark crosses as
// one byte holding its enumerator's number.
void TChartImageData::SetGoal(double value, std::string name, const std::vector<TGoalMark>& marks) {
    m_goalName = std::move(name);
    m_goalMarks.clear();
    for (const TGoalMark mark : marks)
        m_goalMarks.push_back(static_cast<unsigned char>(mark));
    m_chart.goal = 1;
    m_chart.goal_value = value;
    m_chart.goal_name = TextOf(m_goalName);
    m_chart.goal_marks = m_goalMarks.data();
    m_chart.goal_mark_count = m_goalMarks.size();
}

} // namespace qel
