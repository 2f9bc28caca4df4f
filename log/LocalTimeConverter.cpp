/*
 * Converts time stamps to local date and time by adding a UTC offset cached per hour. ToDateTime
 * asks HourOffset for the offset and falls back to a localtime_r call for the exact stamp when the
 * hour has no single one. The cache changes on look-up and has no lock, so a converter must not be
 * used by two threads at once.
 */
#include "log/LocalTimeConverter.h"

#include <chrono>
#include <ctime>

namespace qel {

namespace {

// 10000-01-01 00:00 as seconds of a wall clock since 1970: the first reading not accepted.
constexpr std::int64_t kFirstLocalSecondAfter9999 = 253'402'300'800;
// No zone is two days ahead of UTC, so later stamps need no look-up to be refused.
constexpr std::int64_t kLastConvertibleStamp = kFirstLocalSecondAfter9999 + 2 * kSecondsPerDay;

// The local wall clock read as if it were UTC, in seconds since 1970, so that subtracting the
// stamp gives the offset: 7200 in a zone two hours ahead.
std::optional<std::int64_t> LocalSeconds(CalendarSeconds t) {
    const std::time_t stamp = static_cast<std::time_t>(t);
    std::tm fields{};
    if (localtime_r(&stamp, &fields) == nullptr)
        return std::nullopt;
    const std::chrono::year_month_day date{
        std::chrono::year{fields.tm_year + 1900},
        std::chrono::month{static_cast<unsigned>(fields.tm_mon + 1)},
        std::chrono::day{static_cast<unsigned>(fields.tm_mday)}};
    const std::int64_t day = std::chrono::sys_days{date}.time_since_epoch().count();
    return day * kSecondsPerDay + fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
}

} // namespace

std::optional<std::int64_t> LocalUtcOffset(CalendarSeconds t) {
    const std::optional<std::int64_t> local = LocalSeconds(t);
    if (!local)
        return std::nullopt;
    return *local - t;
}

TLocalTimeConverter::TLocalTimeConverter() {
    // localtime_r, unlike localtime, need not read the zone rules itself.
    tzset();
}

std::int32_t TLocalTimeConverter::HourOffset(std::int64_t hour) {
    // Hours 1024 apart share an entry, so hour 1029 replaces hour 5. The initial Hour of -1
    // matches no request, as ToDateTime passes hours from 0 up.
    HourEntry& entry = m_hours[static_cast<std::size_t>(hour) & (kCachedHours - 1)];
    if (entry.Hour != hour) {
        const std::int64_t start = hour * kSecondsPerHour;
        const std::optional<std::int64_t> first = LocalUtcOffset(start);
        const std::optional<std::int64_t> last = LocalUtcOffset(start + kSecondsPerHour - 1);
        entry.Hour = hour;
        // An hour for which either look-up failed is marked mixed too, which leaves the decision
        // to the exact conversion of each stamp.
        entry.Offset =
            first && last && *first == *last ? static_cast<std::int32_t>(*first) : kMixedHour;
    }
    return entry.Offset;
}

std::optional<DateTime> TLocalTimeConverter::ToDateTime(CalendarSeconds t) {
    if (t <= 0 || t > kLastConvertibleStamp)
        return std::nullopt;
    const std::int32_t offset = HourOffset(t / kSecondsPerHour);
    std::int64_t local = 0;
    if (offset != kMixedHour) {
        local = t + offset;
    } else {
        const std::optional<std::int64_t> exact = LocalSeconds(t);
        if (!exact)
            return std::nullopt;
        local = *exact;
    }
    // Checked on the local time, since the offset can carry a stamp across the year's end in
    // either direction.
    if (local >= kFirstLocalSecondAfter9999)
        return std::nullopt;
    return LocalSecondsToDateTime(local);
}

} // namespace qel
