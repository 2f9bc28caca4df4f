// A chart's points collected from the aggregations, and their text, CSV and JSON output; a grid
// grouping's cells go out as a grid.
#pragma once

#include "charts/ChartSeries.h"
#include "charts/Groupings.h"
#include "cli/ChartGoalMarks.h"
#include "cli/Output.h"
#include "cli/ReportOptions.h"
#include "cli/Terminal.h"
#include "time/LocaleFormat.h"

#include <span>
#include <string>
#include <vector>

namespace qel {

class TTranslations;

struct TChartPoint {
    double Value = 0.0;
    std::string Label;
    DateTime LabelDate = 0.0; // first day of the bucket; 0.0 when the grouping has none
};

class TChartPoints final : public TChartSeries {
public:
    void Clear() override {
        m_points.clear();
        m_gridRows.clear();
        m_gridColumns.clear();
    }
    void SetGrid(std::vector<std::string> rowLabels,
                 std::vector<std::string> columnLabels) override {
        m_gridRows = std::move(rowLabels);
        m_gridColumns = std::move(columnLabels);
    }
    void Reserve(std::size_t count) override { m_points.reserve(count); }
    void Add(double value, std::string label, DateTime labelDate) override {
        m_points.push_back({value, std::move(label), labelDate});
    }
    const std::vector<TChartPoint>& Points() const { return m_points; }
    // A grid grouping's row and column labels; empty for the others.
    const std::vector<std::string>& GridRows() const { return m_gridRows; }
    const std::vector<std::string>& GridColumns() const { return m_gridColumns; }

private:
    std::vector<TChartPoint> m_points;
    std::vector<std::string> m_gridRows;
    std::vector<std::string> m_gridColumns;
};

// text: the title, then label, value (as the chart's value labels write it) and a bar per
// point, fitted to the terminal; csv: "label,value" and a row per point; json: the title and
// the points, with "date" for the groupings of dated buckets. CSV and JSON keep every value in
// full. A grid grouping's cells go out as WriteChartGrid writes them.
// A trend (a value per point, empty for none) adds a "trend" column to the CSV
// ("label,value,trend"), a "trend" to each JSON point, and its value and mark to the text.
// A goal (ChartGoalMarks.h) adds a "met" column to the CSV after the others, a "met" to each
// JSON point after its other fields, and its legend and a mark beside each met point to the
// text.
void WriteChartPoints(TOutput& out, const std::string& title, const TChartPoints& points,
                      const TGroupingDesc& grouping, TOutputFormat format,
                      const TNumberSymbols& symbols, const TTerminal& terminal,
                      std::span<const double> trend = {},
                      const TTranslations* translations = nullptr,
                      const TChartGoalMarks* goal = nullptr);

} // namespace qel
