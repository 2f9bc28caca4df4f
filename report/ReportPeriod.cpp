#include "report/ReportPeriod.h"

#include "time/Weeks.h"

namespace qel {

namespace {

// 23:59:59, one second less than a whole day.
DateTime LastSecondOfDay() {
    return EncodeTime(23, 59, 59, 0);
}

TReportPeriod LastDays(DateTime today, int days) {
    return {today - days, today + LastSecondOfDay()};
}

} // namespace

TReportPeriod ComputeReportPeriod(TReportRange reportRange, DateTime today, DateTime earliestBegin,
                                  DateTime pickerBegin, DateTime pickerEnd) {
    const CalendarDate date = DecodeDate(today);
    switch (reportRange) {
    case RangeSpecified:
        return {pickerBegin, pickerEnd};
    case RangeThisMonth: {
        const bool december = date.Month == 12;
        const DateTime nextMonth =
            EncodeDate(december ? date.Year + 1 : date.Year, december ? 1u : date.Month + 1u, 1);
        return {EncodeDate(date.Year, date.Month, 1), nextMonth + LastSecondOfDay() - 1};
    }
    case RangeThisWeek: {
        const DateTime monday = today - DaysSinceMonday(today);
        return {monday, monday + LastSecondOfDay() + 7};
    }
    case RangeThisYear:
        return {EncodeDate(date.Year, 1, 1), EncodeDate(date.Year, 12, 31) + LastSecondOfDay()};
    case RangeLast30Days:
        return LastDays(today, 30);
    case RangeLast14Days:
        return LastDays(today, 14);
    case RangeLast7Days:
        return LastDays(today, 7);
    case RangeAll:
    default:
        // The earliest begin, not the first in file order: a log out of time order would
        // otherwise lose the sessions before its first line.
        return {earliestBegin, today + 1};
    }
}

} // namespace qel
