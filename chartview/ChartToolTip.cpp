/*
 * Finds what lies under the mouse and words its text. The calendar and the heat map look up a day
 * or a cell in their own layouts; the other charts are laid out and hit-tested, and their text
 * then passes through WithTrend and WithGoal. The layout is worked out anew on each call, so rect
 * has to be the one the chart was drawn into for the answer to match the screen.
 */
#include "chartview/ChartToolTip.h"

#include "charts/ChartValueFormat.h"
#include "chartview/CalendarPainter.h"
#include "chartview/ChartGoal.h"
#include "chartview/ChartHitTest.h"
#include "chartview/ChartLayout.h"
#include "chartview/ChartModel.h"
#include "chartview/ChartStyle.h"
#include "chartview/HeatMapPainter.h"

#include <QCoreApplication>
#include <QStringList>

namespace qel {
namespace {

// "label: value", as each language writes it (French puts a space before the colon).
QString LabelledValue(const QString& label, const QString& value) {
    // Both texts go into one arg call, which fills the places in a single pass: a label that
    // itself contains "%1" is left as it is.
    return QCoreApplication::translate("ChartToolTip", "%1: %2").arg(label, value);
}

// Empty for a point the series lacks. The stacked view needs this, since it asks every named
// series for the point that was hit in one of them.
QString ValueText(const TChartModel& chart, const TChartSeriesModel& series, int point) {
    const auto& points = series.Points();
    if (point < 0 || static_cast<std::size_t>(point) >= points.size())
        return {};
    return QString::fromStdString(
        FormatChartValue(points[static_cast<std::size_t>(point)].Value, chart.NumberSymbols()));
}

// A cell of the heat map: its day and hour, and its value; a cell the series lacks is drawn
// as 0.
QString HeatMapToolTip(const TChartModel& chart, const QRect& rect, QPointF position) {
    const auto cell = HeatMapLayoutFor(rect, chart).CellAt(position);
    const TChartSeriesModel& grid = chart.GridSeries();
    // The layout's row and column index the label lists below, so both are checked against those
    // lists first.
    if (!cell || static_cast<std::size_t>(cell->Row) >= grid.GridRows().size() ||
        static_cast<std::size_t>(cell->Column) >= grid.GridColumns().size())
        return {};
    // The points lie row by row: with 24 columns, row 2 and column 5 give 2 * 24 + 5 = 53.
    const std::size_t index =
        static_cast<std::size_t>(cell->Row) * grid.GridColumns().size() + cell->Column;
    const double value = index < grid.Points().size() ? grid.Points()[index].Value : 0.0;
    return LabelledValue(Utf8(grid.GridRows()[static_cast<std::size_t>(cell->Row)]) +
                             QLatin1Char(' ') +
                             Utf8(grid.GridColumns()[static_cast<std::size_t>(cell->Column)]),
                         QString::fromStdString(FormatChartValue(value, chart.NumberSymbols())));
}

} // namespace

QString ChartToolTip(const TChartModel& chart, const QRect& rect, QPointF position) {
    if (chart.Calendar()) {
        const TCalendarView calendar(rect, chart);
        const auto day = calendar.DayAt(position);
        return day ? calendar.ToolTip(*day) : QString();
    }
    if (chart.HeatMap())
        return HeatMapToolTip(chart, rect, position);
    const TChartLayout layout = LayoutChart(chart, rect);
    const auto hit = HitTestChart(layout, position);
    if (!hit)
        return {};
    // The hit's Series counts the drawn series of the layout, not the series of the model, so it
    // has to be looked up in layout.Series.
    const TChartSeriesModel& series = *layout.Series[hit->Series].Series;
    const auto& point = series.Points()[static_cast<std::size_t>(hit->Point)];
    const QString label = Utf8(point.Label);
    // A part of the stacked view tells the values of every part, each by the name the plan
    // gives it.
    if (chart.Stacked() && !series.ValueName().isEmpty()) {
        QStringList parts;
        // Parts appear in drawing order and series without a name are left out. The name is the
        // source text that the "ChartPlan" context translates, which is why it is turned back into
        // UTF-8 here.
        for (const TDrawnSeries& drawn : layout.Series)
            if (!drawn.Series->ValueName().isEmpty())
                parts << QCoreApplication::translate(
                             "ChartPlan", drawn.Series->ValueName().toUtf8().constData()) +
                             QLatin1Char(' ') + ValueText(chart, *drawn.Series, hit->Point);
        // The trend is added first, so WithGoal receives a text that already holds it.
        return WithGoal(
            chart, hit->Point,
            WithTrend(chart, hit->Point, LabelledValue(label, parts.join(QStringLiteral(", ")))));
    }
    return WithGoal(
        chart, hit->Point,
        WithTrend(chart, hit->Point, LabelledValue(label, ValueText(chart, series, hit->Point))));
}

// The trend can be shorter than the series, as it stops at the point that holds today; later
// points keep their text unchanged.
QString WithTrend(const TChartModel& chart, int point, const QString& text) {
    const auto& trend = chart.Trend();
    if (!chart.HasTrend() || point < 0 || static_cast<std::size_t>(point) >= trend.size())
        return text;
    return QCoreApplication::translate("ChartToolTip", "%1, %2 %3",
                                       "a point's text, the trend's name, the trend's value")
        .arg(text, chart.TrendName(),
             QString::fromStdString(
                 FormatChartValue(trend[static_cast<std::size_t>(point)], chart.NumberSymbols())));
}

} // namespace qel
