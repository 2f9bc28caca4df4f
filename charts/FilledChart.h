// A chart filled for showing: the plan's series as points, the trend over the drawn series, and
// the calendar's days and names. Made in one place, FillChart, for the window, its images and
// every output of the report tool.
#pragma once

#include "charts/ChartBucketCache.h"
#include "charts/ChartPlan.h"
#include "charts/ChartSeries.h"
#include "time/DateTime.h"
#include "time/LocaleFormat.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qel {

struct TChartPoint {
    double Value = 0.0;
    std::string Label;
    DateTime LabelDate = 0.0; // first day of the bucket; 0.0 when the grouping has none
    // A label grouping's point: the label's value; none for the sessions without the label
    // and for the point of the rest (FoldLabelPoints). None for the other groupings.
    std::optional<std::string> Name;
};

// A series' points, and a grid grouping's row and column labels.
class TPointSeries final : public TChartSeries {
public:
    void Clear() override;
    void SetGrid(std::vector<std::string> rowLabels,
                 std::vector<std::string> columnLabels) override;
    void Reserve(std::size_t count) override { m_points.reserve(count); }
    void Add(double value, std::string label, DateTime labelDate) override {
        m_points.push_back({value, std::move(label), labelDate, std::nullopt});
    }
    void AddNamed(double value, std::string label, std::optional<std::string> name) override {
        m_points.push_back({value, std::move(label), 0.0, std::move(name)});
    }
    // Keeps the first count points.
    void Truncate(std::size_t count);
    // Puts point order[i] at position i; order is a permutation of the points' positions.
    void Reorder(std::span<const std::size_t> order);
    // The points themselves, to be changed in place.
    std::vector<TChartPoint>& MutablePoints() { return m_points; }

    const std::vector<TChartPoint>& Points() const { return m_points; }
    std::vector<double> Values() const;
    // The labels of a grid's rows and columns; empty unless a grid grouping filled the series.
    // The cell in row r and column c is point r * GridColumns().size() + c.
    const std::vector<std::string>& GridRows() const { return m_gridRows; }
    const std::vector<std::string>& GridColumns() const { return m_gridColumns; }

private:
    std::vector<TChartPoint> m_points;
    std::vector<std::string> m_gridRows;
    std::vector<std::string> m_gridColumns;
};

struct TFilledChart {
    // The plan's active slots filled; the others empty.
    std::array<TPointSeries, kSeriesSlots> Series;
    // A value per point of the drawn series (the stacked areas' total) up to the point that
    // holds today; the later points have none, as a mean over days to come would tell what has
    // not happened. Empty without a trend.
    std::vector<double> Trend;
    // The period [PeriodBegin, PeriodEnd). On the calendar the grid series holds exactly the
    // period's days (PeriodDays), point i being day DayNumber(PeriodBegin) + i.
    DateTime PeriodBegin = 0.0;
    DateTime PeriodEnd = 0.0;
    // The calendar's names in the locale: weekdays Monday first (7), months January first (12);
    // empty for the other charts.
    std::vector<std::string> DayNames;
    std::vector<std::string> MonthNames;
};

// Fills each series with its measure from one set of buckets of the plan's grouping over the
// period, as TChartBucketCache::Fill or FillFromAddedBuckets do.
using TFillFromBuckets = std::function<void(std::span<const TSeriesFill> series)>;

// The plan's chart over the period [begin, end): each active series filled through fill, the
// calendar cut to the period's days and given its names, the trend over the shown values up to
// the point that holds today (the date taken as today, 00:00), a
// label grouping's points ordered (OrderLabelPoints) and its point of no label named with the
// plan's NoLabelText. Every point is kept: CSV and JSON list them all, and what shows the
// chart folds them (FoldLabelPoints). None for a grouping that no row has, which leaves a chart
// as it was.
std::optional<TFilledChart> FillChart(const TChartPlan& plan, DateTime begin, DateTime end,
                                      DateTime today, const TLocaleFormat& locale,
                                      const TFillFromBuckets& fill);

// Orders a label grouping's points, the same in every active series of the plan: by the
// value the chart shows (the stacked areas' total), largest first; equal values by name in
// byte order, the point without a name last among them. The active series must hold the same
// names at the same positions, as one set of buckets fills them. Other groupings' charts stay
// as they are.
void OrderLabelPoints(TFilledChart& chart, const TChartPlan& plan);

// What the window, its images and the report tool's text show of a label grouping's chart:
// with more than kShownLabelPoints + 1 points, the first kShownLabelPoints and one more, named
// with the plan's OtherText and without a name, holding the sum of the rest in each series.
// Other groupings' charts, and those with fewer points, stay as they are.
void FoldLabelPoints(TFilledChart& chart, const TChartPlan& plan);

} // namespace qel
