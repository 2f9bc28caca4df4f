// The report period: the sessions whose Begin lies in [Begin, End).
#pragma once

#include "time/DateTime.h"
#include "time/TextMarker.h"

#include <array>
#include <string_view>

namespace qel {

struct TReportPeriod {
    DateTime Begin = 0.0;
    DateTime End = 0.0;

    bool Contains(DateTime sessionBegin) const {
        return sessionBegin >= Begin && sessionBegin < End;
    }
};

// Entries of the report range list; the index is the report range index.
enum TReportRange : int {
    RangeSpecified = 0,
    RangeAll = 1,
    RangeThisMonth = 2,
    RangeThisWeek = 3,
    RangeThisYear = 4,
    RangeLast30Days = 5,
    RangeLast14Days = 6,
    RangeLast7Days = 7,
};

inline constexpr std::array<std::string_view, 8> kReportRangeNames = {
    QEL_TRANSLATE_NOOP("ReportRanges", "Specified date"),
    QEL_TRANSLATE_NOOP("ReportRanges", "All"),
    QEL_TRANSLATE_NOOP("ReportRanges", "This month"),
    QEL_TRANSLATE_NOOP("ReportRanges", "This week"),
    QEL_TRANSLATE_NOOP("ReportRanges", "This year"),
    QEL_TRANSLATE_NOOP("ReportRanges", "Last 30 days"),
    QEL_TRANSLATE_NOOP("ReportRanges", "Last 14 days"),
    QEL_TRANSLATE_NOOP("ReportRanges", "Last 7 days"),
};

// The period for a report range, given today's date (00:00), the earliest begin of all
// sessions (the store's EarliestBegin) and the two picker dates. "All" begins at the earliest
// begin; an index outside 0..7 is "All".
TReportPeriod ComputeReportPeriod(TReportRange reportRange, DateTime today, DateTime earliestBegin,
                                  DateTime pickerBegin, DateTime pickerEnd);

} // namespace qel
