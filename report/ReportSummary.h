// Adding one session to the period's totals and maxima: shared by the table and the
// summary-only pass so that both give the same figures.
#pragma once

#include "log/StatSession.h"
#include "report/ReportTable.h"

#include <algorithm>

namespace qel {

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
