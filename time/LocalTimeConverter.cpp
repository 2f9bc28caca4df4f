/*
 * Fills the offset caches that Convert reads and handles the stamps they cannot answer. On a miss,
 * SpanOffset compares the offsets at both ends of a day or hour, which BoundaryOffset takes from
 * its own cache or from localtime_r. ExactConvert converts a single stamp without using a cache.
 */
#include "time/LocalTimeConverter.h"

#include <chrono>
#include <ctime>

namespace qel {

namespace {

// The wall-clock reading at t, counted as if that clock were UTC; in Berlin in winter it is t +
// 3600.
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
    return day * kSecondsPerDay + std::int64_t{fields.tm_hour} * 3600 +
           std::int64_t{fields.tm_min} * 60 + fields.tm_sec;
}

} // namespace

std::optional<std::int64_t> LocalUtcOffset(CalendarSeconds t) {
    const std::optional<std::int64_t> local = LocalSeconds(t);
    if (!local)
        return std::nullopt;
    return *local - t;
}

TLocalTimeConverter::TLocalTimeConverter() {
    tzset();
}

std::optional<std::int32_t> TLocalTimeConverter::BoundaryOffset(std::int64_t stamp) {
    const std::int64_t hour = stamp / kSecondsPerHour;
    // The mask keeps the low bits, which works because the cache size is a power of two. Hours
    // 2,048 apart share a slot, so the stored hour tells whose offset it holds.
    BoundaryEntry& entry = m_boundaries[static_cast<std::size_t>(hour) & (kCachedBoundaries - 1)];
    if (entry.Hour != hour) {
        entry.Hour = hour;
        const std::optional<std::int64_t> offset = LocalUtcOffset(stamp);
        // A failed conversion is cached too, as an entry without a value.
        entry.Offset =
            offset ? std::optional<std::int32_t>(static_cast<std::int32_t>(*offset)) : std::nullopt;
    }
    return entry.Offset;
}

// A span whose start and the start of the next span have one offset keeps it throughout.
std::int32_t TLocalTimeConverter::SpanOffset(SpanCache& cache, std::int64_t span,
                                             SpanLength length) {
    const std::optional<std::int32_t> start = BoundaryOffset(span * length);
    const std::optional<std::int32_t> end = BoundaryOffset((span + 1) * length);
    SpanEntry& entry = cache[static_cast<std::size_t>(span) & (kCachedSpans - 1)];
    entry.Span = span;
    // An end without an offset also marks the span as mixed, so Convert goes on to the hour and,
    // if need be, to localtime_r for the stamp itself.
    entry.Offset = start && end && *start == *end ? *start : kMixedSpan;
    return entry.Offset;
}

DateTime TLocalTimeConverter::ExactConvert(CalendarSeconds t) const {
    const std::optional<std::int64_t> local = LocalSeconds(t);
    if (!local || *local >= kFirstLocalSecondAfter9999)
        return 0.0;
    return LocalSecondsToDateTime(*local);
}

} // namespace qel
