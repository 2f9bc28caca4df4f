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
};

// A series' points, and a grid grouping's row and column labels.
class TPointSeries final : public TChartSeries {
public:
    void Clear() override;
    void SetGrid(std::vector<std::string> rowLabels,
                 std::vector<std::string> columnLabels) override;
    void Reserve(std::size_t count) override { m_points.reserve(count); }
    void Add(double value, std::string label, DateTime labelDate) override {
        m_points.push_back({value, std::move(label), labelDate});
    }
    // Keeps the first count points.
    void Truncate(std::size_t count);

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
    // A value per point of the drawn series (the stacked areas' total); empty without a trend.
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
// calendar cut to the period's days and given its names, the trend over the shown values.
// None for a grouping that no row has, which leaves a chart as it was.
std::optional<TFilledChart> FillChart(const TChartPlan& plan, DateTime begin, DateTime end,
                                      const TLocaleFormat& locale, const TFillFromBuckets& fill);

} // namespace qel
