// Weeks run Monday to Sunday. The one rule for the Monday of a day, the Sunday that ends its
// week and the week a day lies in, on day numbers (days since 1899-12-30) and on DateTimes.
#pragma once

#include "time/DateTime.h"

#include <cstdint>

namespace qel {

// 1900-01-01, a Monday: weeks are counted from it unless a caller has its own Monday.
inline constexpr std::int64_t kSomeMonday = 2;

// a / b rounded down, also for a negative a; b > 0.
inline constexpr std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

// Monday = 0 ... Sunday = 6 of a day number; plain arithmetic, as it runs once per session.
inline constexpr int WeekdayFromMonday(std::int64_t dayNumber) {
    const std::int64_t days = dayNumber - kSomeMonday;
    return static_cast<int>(days - 7 * FloorDivide(days, 7));
}

// Monday = 0 ... Sunday = 6 of a DateTime's day after DayOfWeek's rounding rule.
inline int DaysSinceMonday(DateTime value) {
    return (DayOfWeek(value) + 5) % 7;
}

// Days from a DateTime forward to the Monday on or after its day, 0 on a Monday.
inline int DaysUntilMonday(DateTime value) {
    return (7 - DaysSinceMonday(value)) % 7;
}

inline constexpr std::int64_t MondayOnOrBefore(std::int64_t dayNumber) {
    return dayNumber - WeekdayFromMonday(dayNumber);
}

inline constexpr std::int64_t SundayOnOrAfter(std::int64_t dayNumber) {
    return dayNumber + 6 - WeekdayFromMonday(dayNumber);
}

// Whole weeks from a Monday to the week of a day, negative before it.
inline constexpr std::int64_t WeekIndex(std::int64_t dayNumber, std::int64_t monday = kSomeMonday) {
    return FloorDivide(dayNumber - monday, 7);
}

} // namespace qel
