// The chart's one-line title: the measure's name followed by the grouping's suffix.
#pragma once

#include "charts/ChartCodes.h"

#include <string>

namespace qel {

// "Time by Day of Week", "Active Time by Hour of Day", ...; an unknown code adds nothing.
std::string ChartTitle(TMeasure measure, TGrouping grouping);

} // namespace qel
