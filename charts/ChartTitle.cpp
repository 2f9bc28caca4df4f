#include "charts/ChartTitle.h"

#include <array>

namespace qel {

std::string_view MeasureName(int measure) {
    static constexpr std::array<std::string_view, 5> names = {
        "Time", "Active Time", "Sessions", "Typed Characters", "Executed Commands"};
    return measure >= 0 && measure < static_cast<int>(names.size()) ? names[measure] : "";
}

std::string_view GroupingSuffix(unsigned grouping) {
    // The small "m" of month of Year is how the title has always read.
    static constexpr std::array<std::string_view, 6> suffixes = {
        " by Day of Week",   " by Hour of Day",    " by month of Year",
        " by Day Increment", " by Week Increment", " by Month Increment"};
    return grouping < suffixes.size() ? suffixes[grouping] : "";
}

std::string ChartTitle(int measure, unsigned grouping) {
    std::string title(MeasureName(measure));
    title += GroupingSuffix(grouping);
    return title;
}

} // namespace qel
