#include "charts/ChartTrend.h"

#include "charts/Groupings.h"

#include <algorithm>

namespace qel {

// Each mean sums its window afresh, in order: a running sum would carry the rounding of every
// value it once held into the means long after, and the windows are a few points wide.
std::vector<double> TrailingMeans(std::span<const double> values, std::size_t window) {
    std::vector<double> means;
    if (window == 0)
        return means;
    means.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t first = i + 1 > window ? i + 1 - window : 0;
        double sum = 0.0;
        for (std::size_t j = first; j <= i; ++j)
            sum += values[j];
        means.push_back(sum / static_cast<double>(i + 1 - first));
    }
    return means;
}

std::vector<double> ChartTrend(TGrouping grouping, std::span<const double> values) {
    const TGroupingDesc* row = FindGrouping(grouping);
    return TrailingMeans(values, row == nullptr ? 0 : row->TrendWindow);
}

} // namespace qel
