// Adding one session to the period's totals and maxima: shared by the table and the
// summary-only pass so that both give the same figures.
#pragma once

#include "log/StatSession.h"
#include "report/ReportTable.h"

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

} // namespace qel
