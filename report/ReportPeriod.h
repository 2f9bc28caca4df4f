// The report period: the sessions whose Begin lies in [Begin, End).
#pragma once

#include "time/DateTime.h"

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
    "Specified date", "All",          "This month",   "This week",
    "This year",      "Last 30 days", "Last 14 days", "Last 7 days"};

// The period for a report range, given today's date (00:00), the earliest begin of all
// sessions (the store's EarliestBegin) and the two picker dates. "All" begins at the earliest
// begin; an index outside 0..7 is "All".
TReportPeriod ComputeReportPeriod(TReportRange reportRange, DateTime today, DateTime earliestBegin,
                                  DateTime pickerBegin, DateTime pickerEnd);

} // namespace qel
