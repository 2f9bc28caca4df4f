// What the aggregations write into: a series of labelled points at X positions 0, 1, 2, ...
// The chart component implements it; so do the headless tool and the tests.
#pragma once

#include "time/DateTime.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qel {

class TChartSeries {
public:
    virtual ~TChartSeries() = default;

    // Removes all points, and the grid's labels.
    virtual void Clear() = 0;
    // A grid grouping names its rows and columns after Clear and before its points, which then
    // follow row by row, one per cell. A series that shows no grid may ignore the names.
    virtual void SetGrid(std::vector<std::string> rowLabels,
                         std::vector<std::string> columnLabels) {
        (void)rowLabels;
        (void)columnLabels;
    }
    // A hint that count points follow; may be ignored.
    virtual void Reserve(std::size_t count) { (void)count; }
    // Appends a point at the next X position, in the series' own colour. labelDate is the
    // first day of the bucket for the calendar groupings (day, week, month increment), and
    // 0.0 for the others.
    virtual void Add(double value, std::string label, DateTime labelDate) = 0;
    // Appends the point of a label grouping: name is the label's value, none for the sessions
    // without that label. A series that keeps no names takes it as a point without a date.
    virtual void AddNamed(double value, std::string label, std::optional<std::string> name) {
        (void)name;
        Add(value, std::move(label), 0.0);
    }

protected:
    TChartSeries() = default;
    TChartSeries(const TChartSeries&) = default;
    TChartSeries& operator=(const TChartSeries&) = default;
};

} // namespace qel
