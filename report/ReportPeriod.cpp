#include "report/ReportPeriod.h"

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
        // Back to Monday: Sunday (1) belongs to the week that began six days before.
        static constexpr int daysSinceMonday[] = {0, 6, 0, 1, 2, 3, 4, 5};
        const DateTime monday = today - daysSinceMonday[DayOfWeek(today)];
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
