/*
 * Turns the range options and two dates into a report period, and tells whether its begin depends
 * on the log's earliest session.
 */
#include "cli/OptionsPeriod.h"

namespace qel {

TReportPeriod OptionsPeriod(const TReportOptions& options, DateTime today, DateTime earliestBegin) {
    // The pickers' starting values: the earliest session's day, and tomorrow.
    const DateTime pickerBegin =
        options.Begin.value_or(static_cast<DateTime>(DayNumber(earliestBegin)));
    // The end day lies outside the period, so today + 1 keeps today in it.
    const DateTime pickerEnd = options.End.value_or(today + 1);
    return ComputeReportPeriod(options.ReportRange, today, earliestBegin, pickerBegin, pickerEnd);
}

bool BeginsAtEarliestSession(const TReportOptions& options) {
    switch (options.ReportRange) {
    case RangeSpecified:
        return !options.Begin;
    case RangeThisMonth:
    case RangeThisWeek:
    case RangeThisYear:
    case RangeLast30Days:
    case RangeLast14Days:
    case RangeLast7Days:
        return false;
    case RangeAll:
    // A value that matches no enumerator is treated like RangeAll.
    default:
        return true;
    }
}

} // namespace qel
