/*
 * Fills a plan's series and shapes the result for showing. FillChart hands the active series to
 * the caller's fill function, then works on the points that come back: it names and orders label
 * points, cuts the calendar to the period, and computes the trend from the values as drawn.
 * FoldLabelPoints is a separate step for later, since it merges points that FillChart keeps. It
 * takes the points past a fixed position as the rest, so it relies on the order OrderLabelPoints
 * has made.
 */
#include "charts/FilledChart.h"

#include "charts/CalendarLayout.h"
#include "charts/ChartTrend.h"
#include "charts/Groupings.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace qel {
namespace {

// The values the chart shows per point: the drawn series', or the stacked areas' total.
std::vector<double> ShownValues(const TFilledChart& chart, const TChartPlan& plan) {
    std::vector<double> values;
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
        if (!plan.Series[slot].Active)
            continue;
        const auto& points = chart.Series[slot].Points();
        if (values.size() < points.size())
            values.resize(points.size(), 0.0);
        for (std::size_t i = 0; i < points.size(); ++i)
            values[i] += points[i].Value;
        // Unstacked, the first active slot alone gives the values; adding another would mix
        // separate series.
        if (!plan.Stacked)
            break;
    }
    return values;
}

// The points whose bucket begins by today: the trend's points. The trend groupings' buckets are
// dated and in order.
std::size_t PointsBegunBy(const TFilledChart& chart, const TChartPlan& plan, DateTime today) {
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot)
        if (plan.Series[slot].Active) {
            const std::vector<TChartPoint>& points = chart.Series[slot].Points();
            // A binary search, which is why the dates must ascend. The bucket that holds today
            // counts, since its first day is not after today: with today a Wednesday, the week
            // from Monday is in and the next week is out.
            return static_cast<std::size_t>(std::partition_point(points.begin(), points.end(),
                                                                 [today](const TChartPoint& p) {
                                                                     return p.LabelDate <= today;
                                                                 }) -
                                            points.begin());
        }
    return 0;
}

// The day buckets run to the end's day, which a period ending at midnight does not hold.
void CutToPeriodDays(TPointSeries& days, DateTime begin, DateTime end) {
    // Last is itself a day of the period, hence the + 1: days 10 to 16 keep 7 points. First past
    // Last means no days at all.
    const TCalendarDays period = PeriodDays(begin, end);
    days.Truncate(
        period.First > period.Last ? 0 : static_cast<std::size_t>(period.Last - period.First + 1));
}

// Whether a label grouping's point goes before another: larger values first, then names in
// byte order, the point without a name last.
bool GoesBefore(double value, const std::optional<std::string>& name, double otherValue,
                const std::optional<std::string>& otherName) {
    if (value != otherValue)
        return value > otherValue;
    // Two points without a name are equal, so neither goes before the other, as std::sort demands
    // of its comparison.
    if (!name || !otherName)
        return name.has_value() && !otherName.has_value();
    return *name < *otherName;
}

} // namespace

void OrderLabelPoints(TFilledChart& chart, const TChartPlan& plan) {
    if (!GroupingLabelKey(plan.Grouping))
        return;
    const std::vector<double> values = ShownValues(chart, plan);
    const TPointSeries* first = nullptr;
    for (std::size_t slot = 0; slot < kSeriesSlots && first == nullptr; ++slot)
        if (plan.Series[slot].Active)
            first = &chart.Series[slot];
    if (first == nullptr)
        return;
    const std::vector<TChartPoint>& points = first->Points();
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return GoesBefore(values[a], points[a].Name, values[b], points[b].Name);
    });
    // One order for all active series keeps a name at the same position in each, so stacked parts
    // still belong together.
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot)
        if (plan.Series[slot].Active)
            chart.Series[slot].Reorder(order);
}

void FoldLabelPoints(TFilledChart& chart, const TChartPlan& plan) {
    if (!GroupingLabelKey(plan.Grouping))
        return;
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
        TPointSeries& series = chart.Series[slot];
        // One point over the limit stays as it is: folding it would swap a named point for a rest
        // of one and save no room. A chart already folded has exactly this many points, so folding
        // again changes nothing.
        if (!plan.Series[slot].Active || series.Points().size() <= kShownLabelPoints + 1)
            continue;
        double rest = 0.0;
        for (std::size_t i = kShownLabelPoints; i < series.Points().size(); ++i)
            rest += series.Points()[i].Value;
        series.Truncate(kShownLabelPoints);
        series.AddNamed(rest, plan.OtherText, std::nullopt);
    }
}

void TPointSeries::Reorder(std::span<const std::size_t> order) {
    std::vector<TChartPoint> ordered;
    ordered.reserve(m_points.size());
    // Points are moved out, so order must not name a position twice; one out of range is skipped,
    // and one left out is dropped.
    for (const std::size_t i : order)
        if (i < m_points.size())
            ordered.push_back(std::move(m_points[i]));
    m_points = std::move(ordered);
}

void TPointSeries::Clear() {
    m_points.clear();
    m_gridRows.clear();
    m_gridColumns.clear();
}

void TPointSeries::SetGrid(std::vector<std::string> rowLabels,
                           std::vector<std::string> columnLabels) {
    m_gridRows = std::move(rowLabels);
    m_gridColumns = std::move(columnLabels);
}

void TPointSeries::Truncate(std::size_t count) {
    if (count < m_points.size())
        m_points.resize(count);
}

std::vector<double> TPointSeries::Values() const {
    std::vector<double> values;
    values.reserve(m_points.size());
    for (const TChartPoint& point : m_points)
        values.push_back(point.Value);
    return values;
}

std::optional<TFilledChart> FillChart(const TChartPlan& plan, DateTime begin, DateTime end,
                                      DateTime today, const TLocaleFormat& locale,
                                      const TFillFromBuckets& fill) {
    if (FindGrouping(plan.Grouping) == nullptr)
        return std::nullopt;
    TFilledChart chart;
    chart.PeriodBegin = begin;
    chart.PeriodEnd = end;
    // These entries point into chart, so the fill function must not keep them after it returns.
    std::array<TSeriesFill, kSeriesSlots> fills{};
    std::size_t active = 0;
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot)
        if (plan.Series[slot].Active)
            fills[active++] = {&chart.Series[slot], plan.Series[slot].Measure};
    fill(std::span<const TSeriesFill>(fills.data(), active));
    if (GroupingLabelKey(plan.Grouping)) {
        // Done before any folding, as the point of the rest has no name either and would get this
        // label too.
        for (TPointSeries& series : chart.Series)
            for (TChartPoint& point : series.MutablePoints())
                if (!point.Name)
                    point.Label = plan.NoLabelText;
        OrderLabelPoints(chart, plan);
    }
    if (plan.Calendar) {
        CutToPeriodDays(chart.Series[kGridSlot], begin, end);
        chart.DayNames.reserve(7);
        // Weekday numbers start at 1 for Sunday: day 0 gives 2, Monday, and day 6 gives 7 % 7 + 1
        // = 1, Sunday.
        for (int day = 0; day < 7; ++day)
            chart.DayNames.push_back(locale.ShortDayName((day + 1) % 7 + 1)); // Monday first
        chart.MonthNames.reserve(12);
        for (int month = 1; month <= 12; ++month)
            chart.MonthNames.push_back(locale.ShortMonthName(month));
    }
    if (plan.TrendWindow > 0) {
        std::vector<double> values = ShownValues(chart, plan);
        values.resize(std::min(values.size(), PointsBegunBy(chart, plan, today)));
        chart.Trend = ChartTrend(plan.Grouping, values);
    }
    return chart;
}

} // namespace qel
