// The calendar days of a report period, as its membership test (Begin <= session begin < End)
// covers them, and the period before it that a period is compared with.
#pragma once

#include "report/ReportPeriod.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace qel {

// Days numbered as DateTime counts them (0 is 1899-12-30).
struct TDayRange {
    std::int64_t First = 0;
    std::int64_t Count = 0; // 0 for a period that no session can begin in

    std::int64_t Last() const { return First + Count - 1; }
    bool Contains(std::int64_t day) const { return day >= First && day < First + Count; }
};

// The day a session begins on, by the local date of its Begin: the integer part, as the Day
// Increment chart counts it (session times are positive).
inline std::int64_t SessionDay(DateTime begin) {
    return static_cast<std::int64_t>(begin);
}

// The day of any DateTime, also before 1899-12-30 where the integer part would round up.
inline std::int64_t DayOf(DateTime value) {
    return static_cast<std::int64_t>(std::floor(value));
}

// From the day of Begin to the day of the last instant before End: "Last 7 days" covers 8
// days, "This week" its Monday to the next Monday (its End is that Monday's 23:59:59), a
// specified period its begin to the day before its end, "All" the earliest session's day to
// today. A period whose End is not after its Begin covers no day and begins on Begin's day.
TDayRange PeriodDays(const TReportPeriod& period);

// The period before, with the same membership rule: "This week" the 7 days before its Monday,
// "This month" and "This year" the whole month or year before (midnight to midnight), "Last N
// days" and "Specified" as many days as the period covers, just before its first day. None for
// "All" (and an unknown range), for a period of no days, and for one that would begin before
// 0001-01-01.
std::optional<TReportPeriod> PreviousPeriod(TReportRange range, const TReportPeriod& period);

} // namespace qel
