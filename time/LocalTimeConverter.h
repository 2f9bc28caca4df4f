// Time stamps to local DateTime values in bulk. The C library's localtime_r stays the source of
// truth, but one call per stamp is the cost of loading a large log. The converter keeps the UTC
// offset of each UTC day whose start and end agree on it, and within the days in which the
// offset changes, of each hour whose start and end agree; only in the hours of a change does it
// call localtime_r per stamp. That relies on no zone changing its offset and back again within
// one day (in the time-zone database such changes lie at least twelve days apart).
#pragma once

#include "time/DateTime.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qel {

class TLocalTimeConverter {
public:
    // Reads the process's time-zone rules (tzset) once.
    TLocalTimeConverter();

    // What SecondsToDateTime gives for the stamp, bit for bit.
    std::optional<DateTime> ToDateTime(CalendarSeconds t) {
        const DateTime value = Convert(t);
        return value != 0.0 ? std::optional<DateTime>(value) : std::nullopt;
    }

    // The same with 0.0 for no value (no stamp converts to 0.0): the loading loop's form, which
    // keeps the value in a register.
    DateTime Convert(CalendarSeconds t) {
        if (t <= 0 || t > kLastConvertibleStamp)
            return 0.0;
        const std::int64_t day = t / kSecondsPerDay;
        const SpanEntry& entry = m_days[static_cast<std::size_t>(day) & (kCachedSpans - 1)];
        std::int32_t offset = entry.Span == day ? entry.Offset : SpanOffset(m_days, day, kDay);
        if (offset == kMixedSpan) {
            const std::int64_t hour = t / kSecondsPerHour;
            const SpanEntry& hourEntry =
                m_hours[static_cast<std::size_t>(hour) & (kCachedSpans - 1)];
            offset = hourEntry.Span == hour ? hourEntry.Offset : SpanOffset(m_hours, hour, kHour);
            if (offset == kMixedSpan)
                return ExactConvert(t);
        }
        const std::int64_t local = t + offset;
        if (local >= kFirstLocalSecondAfter9999)
            return 0.0;
        return LocalSecondsToDateTime(local);
    }

private:
    static constexpr std::int64_t kSecondsPerHour = 3600;
    // 10000-01-01 00:00 as seconds of a wall clock since 1970: the first reading refused.
    static constexpr std::int64_t kFirstLocalSecondAfter9999 = 253'402'300'800;
    // No zone is two days ahead of UTC, so later stamps need no look-up to be refused.
    static constexpr std::int64_t kLastConvertibleStamp =
        kFirstLocalSecondAfter9999 + 2 * kSecondsPerDay;
    static constexpr std::int32_t kMixedSpan = INT32_MIN; // the offset changes within the span
    static constexpr std::size_t kCachedSpans = 1024;     // powers of two
    static constexpr std::size_t kCachedBoundaries = 2048;

    enum SpanLength : std::int64_t { kHour = kSecondsPerHour, kDay = kSecondsPerDay };

    // The offset of one day or hour, or kMixedSpan.
    struct SpanEntry {
        std::int64_t Span = -1;
        std::int32_t Offset = 0;
    };
    // The offset at the first second of an hour; neighbouring spans share their boundary.
    struct BoundaryEntry {
        std::int64_t Hour = -1;
        std::optional<std::int32_t> Offset;
    };
    using SpanCache = std::array<SpanEntry, kCachedSpans>;

    std::int32_t SpanOffset(SpanCache& cache, std::int64_t span, SpanLength length);
    std::optional<std::int32_t> BoundaryOffset(std::int64_t stamp);
    DateTime ExactConvert(CalendarSeconds t) const;

    SpanCache m_days{};
    SpanCache m_hours{};
    std::array<BoundaryEntry, kCachedBoundaries> m_boundaries{};
};

// Seconds east of UTC of the local time at t, as localtime_r gives it; no value when the C
// library cannot convert t.
std::optional<std::int64_t> LocalUtcOffset(CalendarSeconds t);

} // namespace qel
