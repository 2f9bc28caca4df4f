// The chart's one-line title: the measure's name followed by the grouping's suffix.
#pragma once

#include <string>
#include <string_view>

namespace qel {

// "Time", "Active Time", ...; empty for an unknown measure.
std::string_view MeasureName(int measure);
// " by Day of Week", " by Hour of Day", ...; empty for an unknown grouping.
std::string_view GroupingSuffix(unsigned grouping);
std::string ChartTitle(int measure, unsigned grouping);

} // namespace qel
