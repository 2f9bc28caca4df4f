#include "report/PercentChange.h"

#include "charts/ChartValueFormat.h"

#include <cmath>

namespace qel {

std::optional<double> PercentChange(std::int64_t current, std::optional<std::int64_t> previous) {
    if (!previous || *previous == 0)
        return std::nullopt;
    // In doubles: the difference of two 64-bit counts may not fit in one. Scaled before the
    // division, which then rounds once: 7 more than 25 is 28 %, not 28.000000000000004 %.
    const double before = static_cast<double>(*previous);
    return (static_cast<double>(current) - before) * 100.0 / std::fabs(before);
}

std::string PercentChangeText(std::optional<double> change, const TNumberSymbols& symbols) {
    if (!change)
        return "\u2013";
    const double percent = std::round(*change);
    if (percent == 0.0)
        return FormatChartValue(0.0, symbols) + " %";
    return (percent > 0.0 ? "+" : "\u2212") + FormatChartValue(std::fabs(percent), symbols) + " %";
}

} // namespace qel
