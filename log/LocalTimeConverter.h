// Time stamps to local DateTime values in bulk. The C library's localtime_r stays the source of
// truth, but one call per stamp is the cost of loading a large log: the converter keeps the UTC
// offset of each hour whose start and end agree on it and calls localtime_r only for the hours
// in which the offset changes.
#pragma once

#include "log/DateTime.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qel {

class TLocalTimeConverter {
public:
    // Reads the process's time-zone rules (tzset) once.
    TLocalTimeConverter();

    // What SecondsToDateTime gives for the stamp, bit for bit.
    std::optional<DateTime> ToDateTime(CalendarSeconds t);

private:
    static constexpr std::int64_t kSecondsPerHour = 3600;
    static constexpr std::int32_t kMixedHour = INT32_MIN; // the offset changes within the hour
    static constexpr std::size_t kCachedHours = 1024;     // a power of two

    struct HourEntry {
        std::int64_t Hour = -1;
        std::int32_t Offset = 0;
    };

    std::int32_t HourOffset(std::int64_t hour);

    std::array<HourEntry, kCachedHours> m_hours{};
};

// Seconds east of UTC of the local time at t, as localtime_r gives it; no value when the C
// library cannot convert t.
std::optional<std::int64_t> LocalUtcOffset(CalendarSeconds t);

} // namespace qel
