#include "report/ReportSummary.h"

#include "log/StatLog.h"

namespace qel {

namespace {

// Integer division truncates toward zero, as the averages do; no division for an empty period.
std::int64_t Average(std::int64_t total, std::int64_t count) {
    return count > 0 ? total / count : 0;
}

} // namespace

std::int64_t TReportSummary::AverageSessionSeconds() const {
    return Average(TotalSessionSeconds, Count);
}

std::int64_t TReportSummary::AverageActiveSeconds() const {
    return Average(TotalActiveSeconds, Count);
}

std::int64_t TReportSummary::AverageCharacters() const {
    return Average(TotalCharacters, Count);
}

std::int64_t TReportSummary::AverageCommands() const {
    return Average(TotalCommands, Count);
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
