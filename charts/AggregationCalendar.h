// The calendar of a session's Begin, computed inline for the pass over millions of sessions.
// Same results as DecodeDate, DecodeTime and DayOfWeek for the values a log holds (positive,
// within the calendar), without a call or a full split per session.
#pragma once

#include "time/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qel {

// A value as its day and its millisecond of that day, after the decoders' rounding rule: to
// the nearest millisecond, ties to even. The value must not be negative.
struct TDayAndTime {
    std::int64_t Day = 0;     // days since 1899-12-30
    std::int64_t MsOfDay = 0; // 0..86'399'999
};

inline TDayAndTime SplitDateTime(DateTime value) {
    // Adding and taking away 2^52 rounds a non-negative double below 2^52 to a whole number,
    // ties to even: the rule of the decoders, without a library call per session.
    constexpr double kTwoPow52 = 4503599627370496.0;
    const double scaled = value * static_cast<double>(kMillisecondsPerDay);
    const double rounded =
        scaled < kTwoPow52 ? (scaled + kTwoPow52) - kTwoPow52 : std::nearbyint(scaled);
    const auto ms = static_cast<std::int64_t>(rounded);
    return {ms / kMillisecondsPerDay, ms % kMillisecondsPerDay};
}

// The day number of a session's Begin: its integer part (DayNumber), inline.
inline std::int64_t SessionDayNumber(DateTime value) {
    return static_cast<std::int64_t>(value);
}

inline std::chrono::sys_days ToSysDays(std::int64_t dayNumber) {
    return std::chrono::sys_days{std::chrono::days{dayNumber - kUnixEpochDay}};
}

// 0 = Sunday ... 6 = Saturday: DayOfWeek - 1.
inline unsigned WeekdayIndex(std::int64_t dayNumber) {
    return std::chrono::weekday{ToSysDays(dayNumber)}.c_encoding();
}

// Months counted along the calendar: year * 12 + month - 1, so that consecutive months have
// consecutive numbers and the month of the year is the number modulo 12.
inline std::int64_t MonthNumber(int year, unsigned month) {
    return std::int64_t{year} * 12 + month - 1;
}

// The month number of a day number. Sessions come mostly in time order, so the last day
// asked is remembered and most sessions skip the civil conversion.
class TMonthOfDay {
public:
    std::int64_t operator()(std::int64_t dayNumber) {
        if (dayNumber != m_day) {
            const std::chrono::year_month_day date{ToSysDays(dayNumber)};
            m_day = dayNumber;
            m_month =
                MonthNumber(static_cast<int>(date.year()), static_cast<unsigned>(date.month()));
        }
        return m_month;
    }

private:
    std::int64_t m_day = std::numeric_limits<std::int64_t>::min();
    std::int64_t m_month = 0;
};

} // namespace qel
