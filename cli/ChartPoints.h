// A chart's points collected from the aggregations, and their text, CSV and JSON output.
#pragma once

#include "charts/ChartSeries.h"
#include "cli/Output.h"
#include "cli/ReportOptions.h"

#include <string>
#include <vector>

namespace qel {

struct TChartPoint {
    double Value = 0.0;
    std::string Label;
    DateTime LabelDate = 0.0; // first day of the bucket; 0.0 when the grouping has none
};

class TChartPoints final : public TChartSeries {
public:
    void Clear() override { m_points.clear(); }
    void Reserve(std::size_t count) override { m_points.reserve(count); }
    void Add(double value, std::string label, DateTime labelDate) override {
        m_points.push_back({value, std::move(label), labelDate});
    }
    const std::vector<TChartPoint>& Points() const { return m_points; }

private:
    std::vector<TChartPoint> m_points;
};

// The title printed above the points: the chart's title, and for inactive time (which the
// window only stacks under a chart titled by time) a name of its own.
std::string ChartPointsTitle(int measure, unsigned grouping);
// Whether the grouping's points carry their bucket's first day (day, week and month).
bool GroupingHasDates(unsigned grouping);

// text: the title, then label and value aligned in two columns; csv: "label,value" and a row
// per point; json: the title and the points, with "date" when withDates.
void WriteChartPoints(TOutput& out, const std::string& title,
                      const std::vector<TChartPoint>& points, TOutputFormat format, bool withDates);

} // namespace qel
