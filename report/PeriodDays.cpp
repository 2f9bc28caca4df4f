/*
 * Counts a period's calendar days and derives the period to compare it with. A previous period
 * ends at 00:00 of the current one's first day, and End is exclusive, so no session falls in both.
 */
#include "report/PeriodDays.h"

#include <algorithm>

namespace qel {

namespace {

// Earlier dates fall outside the calendar that dates are written in.
std::optional<TReportPeriod> WithinCalendar(const TReportPeriod& period) {
    if (period.Begin < EncodeDate(1, 1, 1))
        return std::nullopt;
    return period;
}

} // namespace

TDayRange PeriodDays(const TReportPeriod& period) {
    const std::int64_t first = DayOf(period.Begin);
    // The last instant before End lies on End's day unless End is a midnight.
    const std::int64_t last = static_cast<std::int64_t>(std::ceil(period.End)) - 1;
    // Begin 10.5 and End 12.0 give days 10 and 11, a count of 2; End 12.25 brings in day 12, a
    // count of 3.
    return {first, std::max<std::int64_t>(0, last - first + 1)};
}

std::optional<TReportPeriod> PreviousPeriod(TReportRange range, const TReportPeriod& period) {
    const DateTime firstDay = static_cast<DateTime>(DayOf(period.Begin));
    switch (range) {
    case RangeThisWeek:
        // Seven is fixed, as PeriodDays counts eight days when End lies within the next Monday.
        return WithinCalendar({firstDay - 7, firstDay});
    case RangeThisMonth: {
        const CalendarDate date = DecodeDate(firstDay);
        // January steps back to December of the year before: for January 2027 the begin is 1
        // December 2026.
        const bool january = date.Month == 1;
        return WithinCalendar(
            {EncodeDate(january ? date.Year - 1 : date.Year, january ? 12u : date.Month - 1u, 1),
             firstDay});
    }
    case RangeThisYear:
        return WithinCalendar({EncodeDate(DecodeDate(firstDay).Year - 1, 1, 1), firstDay});
    case RangeSpecified:
    case RangeLast30Days:
    case RangeLast14Days:
    case RangeLast7Days: {
        const TDayRange days = PeriodDays(period);
        if (days.Count == 0)
            return std::nullopt;
        // Days 10 to 17 are eight days, so the period before is days 2 to 9.
        return WithinCalendar({firstDay - static_cast<DateTime>(days.Count), firstDay});
    }
    case RangeAll:
    default:
        return std::nullopt;
    }
}

} // namespace qel
