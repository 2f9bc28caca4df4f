#include "report/ReportSummary.h"

#include "log/StatLog.h"

namespace qel {

std::int64_t TReportSummary::Average(std::size_t slot) const {
    // Integer division truncates toward zero; no division for an empty period.
    const std::int64_t count = Count();
    return count > 0 ? Totals[slot] / count : 0;
}

TReportSummary SummarizePeriod(const TStatLog& log, const TReportPeriod& period) {
    TReportSummary summary;
    log.Sessions().ForEachRun([&](const TStatSessionDesc* first, std::size_t count) {
        for (const TStatSessionDesc* s = first; s != first + count; ++s)
            if (period.Contains(s->Begin))
                AddToSummary(summary, *s);
    });
    return summary;
}

} // namespace qel
