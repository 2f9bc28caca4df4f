// The period's totals, averages and maxima, and how sessions add to them: shared by the table,
// the summary-only pass and the report tool's streamed reading, so that all give the same
// figures. Indexed by the measure's slot, as the measure table defines them.
#pragma once

#include "log/StatSession.h"
#include "measures/Measures.h"
#include "report/ReportPeriod.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace qel {

class TStatLog;

// Totals and maxima of the period, 64 bits wide so that nothing wraps.
struct TReportSummary {
    TMeasureTotals Totals{};
    // The largest amount of one session, for the measures with a table column; 0 elsewhere.
    TMeasureTotals Maxima{};

    // The number of sessions.
    std::int64_t Count() const { return Totals[kSessionsSlot]; }
    // Truncates toward zero; 0 when Count is 0.
    std::int64_t Average(std::size_t slot) const;

    bool operator==(const TReportSummary&) const = default;
};

// Counts, sums and maxima of the period's sessions in one pass, without listing them.
TReportSummary SummarizePeriod(const TStatLog& log, const TReportPeriod& period);

inline void AddToSummary(TReportSummary& summary, const TStatSessionDesc& session) {
    ForEachMeasureSlot([&]<std::size_t I>() {
        constexpr auto amount = kMeasures[I].Amount;
        if constexpr (amount != nullptr) {
            const std::int64_t value = amount(session);
            summary.Totals[I] += value;
            // Maxima start at 0 and take a value only when it is strictly greater.
            if constexpr (HasColumn(kMeasures[I]))
                if (value > summary.Maxima[I])
                    summary.Maxima[I] = value;
        }
    });
}

// The summary of two runs of sessions from the summaries of each: what AddToSummary gives for
// the sessions of both, in any order (sums and maxima of whole numbers).
inline void MergeSummaries(TReportSummary& summary, const TReportSummary& part) {
    for (std::size_t slot = 0; slot < kMeasureCount; ++slot) {
        summary.Totals[slot] += part.Totals[slot];
        summary.Maxima[slot] = std::max(summary.Maxima[slot], part.Maxima[slot]);
    }
}

} // namespace qel
