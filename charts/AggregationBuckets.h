// What the groupings share: the pass over the period's sessions, the totals kept per bucket
// and the value of a bucket for a measure.
#pragma once

#include "charts/ChartCodes.h"
#include "log/DateTime.h"
#include "log/StatLog.h"
#include "log/StatSession.h"

#include <cstdint>

namespace qel {

// The five totals of a bucket. 64 bits wide and signed: a long log passes 2^31 seconds in
// one bucket, and a negative count read from the log subtracts.
struct TBucketTotals {
    std::int64_t TimeSeconds = 0;
    std::int64_t ActiveSeconds = 0;
    std::int64_t Sessions = 0;
    std::int64_t Characters = 0;
    std::int64_t Commands = 0;

    void Add(const TStatSessionDesc& session) {
        TimeSeconds += SessionSeconds(session);
        ActiveSeconds += session.ActiveSeconds;
        Sessions += 1;
        Characters += session.TypedCharacters;
        Commands += session.ExecutedCommands;
    }
};

// The value handed to the chart for a bucket: hours for the time measures (0, 1, 101),
// counts for the others (2, 3, 4); 0 for a measure code no caller passes.
double BucketValue(const TBucketTotals& totals, TMeasure measure);

// Calls f(session) for each session of the store, in store order, whose Begin lies in
// [begin, end): the single pass of every grouping.
template <typename F>
void ForEachSessionIn(const TStatLog& log, DateTime begin, DateTime end, F&& f) {
    log.Sessions().ForEachRun([&](const TStatSessionDesc* first, std::size_t count) {
        for (const TStatSessionDesc* session = first; session != first + count; ++session) {
            if (session->Begin >= begin && session->Begin < end)
                f(*session);
        }
    });
}

} // namespace qel
