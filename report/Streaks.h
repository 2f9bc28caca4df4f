// Runs of consecutive active days.
#pragma once

#include "report/DaySet.h"

#include <cstdint>

namespace qel {

struct TStreak {
    std::int64_t Days = 0;
    std::int64_t FirstDay = 0; // meaningful only when Days > 0
    std::int64_t LastDay = 0;

    bool operator==(const TStreak&) const = default;
};

// The longest run of consecutive days of the set; the latest of the longest runs.
TStreak LongestStreak(const TDaySet& days);

// The run of consecutive days of the set that ends today, or yesterday when today is not in
// the set; 0 days when neither is.
TStreak CurrentStreak(const TDaySet& days, std::int64_t today);

} // namespace qel
