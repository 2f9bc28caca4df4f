// The trend of the increment charts: a moving average over a trailing window of the grouping's
// own buckets (7 days, 4 weeks, 3 months), drawn over the chart and told in its outputs.
#pragma once

#include "charts/ChartCodes.h"

#include <cstddef>
#include <span>
#include <vector>

namespace qel {

// For each value, the mean of it and the values before it within a window of that many values,
// over the values that exist: the first ones average fewer. Empty for a window of 0.
std::vector<double> TrailingMeans(std::span<const double> values, std::size_t window);

// The trend of a grouping's series, its values in bucket order: the trailing means over the
// grouping's trend window; empty for a grouping without a trend (TrendWindow 0).
std::vector<double> ChartTrend(TGrouping grouping, std::span<const double> values);

} // namespace qel
