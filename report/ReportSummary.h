// The period's totals, averages and maxima, and how sessions add to them: shared by the table,
// the summary-only pass and the report tool's streamed reading, so that all give the same
// figures.
#pragma once

#include "log/StatSession.h"
#include "report/ReportPeriod.h"

#include <algorithm>
#include <cstdint>

namespace qel {

class TStatLog;

// Totals, averages and maxima of the period, 64 bits wide so that nothing wraps.
struct TReportSummary {
    std::int64_t Count = 0;
    std::int64_t TotalSessionSeconds = 0;
    std::int64_t TotalActiveSeconds = 0;
    std::int64_t TotalCharacters = 0;
    std::int64_t TotalCommands = 0;
    std::int64_t MaxSessionSeconds = 0;
    std::int64_t MaxActiveSeconds = 0;
    std::int64_t MaxCharacters = 0;
    std::int64_t MaxCommands = 0;
    // Averages truncate toward zero; all 0 when Count is 0.
    std::int64_t AverageSessionSeconds() const;
    std::int64_t AverageActiveSeconds() const;
    std::int64_t AverageCharacters() const;
    std::int64_t AverageCommands() const;
};

// Counts, sums and maxima of the period's sessions in one pass, without listing them.
TReportSummary SummarizePeriod(const TStatLog& log, const TReportPeriod& period);

inline void AddToSummary(TReportSummary& summary, const TStatSessionDesc& session) {
    const std::int64_t sessionSeconds = SessionSeconds(session);
    summary.TotalSessionSeconds += sessionSeconds;
    summary.TotalActiveSeconds += session.ActiveSeconds;
    summary.TotalCharacters += session.TypedCharacters;
    summary.TotalCommands += session.ExecutedCommands;
    // Maxima start at 0 and take a value only when it is strictly greater.
    if (sessionSeconds > summary.MaxSessionSeconds)
        summary.MaxSessionSeconds = sessionSeconds;
    if (session.ActiveSeconds > summary.MaxActiveSeconds)
        summary.MaxActiveSeconds = session.ActiveSeconds;
    if (session.TypedCharacters > summary.MaxCharacters)
        summary.MaxCharacters = session.TypedCharacters;
    if (session.ExecutedCommands > summary.MaxCommands)
        summary.MaxCommands = session.ExecutedCommands;
    ++summary.Count;
}

// The summary of two runs of sessions from the summaries of each: what AddToSummary gives for
// the sessions of both, in any order (sums and maxima of whole numbers).
inline void MergeSummaries(TReportSummary& summary, const TReportSummary& part) {
    summary.Count += part.Count;
    summary.TotalSessionSeconds += part.TotalSessionSeconds;
    summary.TotalActiveSeconds += part.TotalActiveSeconds;
    summary.TotalCharacters += part.TotalCharacters;
    summary.TotalCommands += part.TotalCommands;
    summary.MaxSessionSeconds = std::max(summary.MaxSessionSeconds, part.MaxSessionSeconds);
    summary.MaxActiveSeconds = std::max(summary.MaxActiveSeconds, part.MaxActiveSeconds);
    summary.MaxCharacters = std::max(summary.MaxCharacters, part.MaxCharacters);
    summary.MaxCommands = std::max(summary.MaxCommands, part.MaxCommands);
}

} // namespace qel
