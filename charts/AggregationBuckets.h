// What the groupings share: the pass over the period's sessions, the totals kept per bucket
// and the value of a bucket for a measure.
#pragma once

#include "charts/ChartBuckets.h"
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

// The buckets of a grouping over the period [Begin, End): its sessions are the store's sessions
// whose Begin lies in it.
template <typename Derived>
class TPeriodBuckets : public TCopyableBuckets<Derived> {
protected:
    TPeriodBuckets(DateTime begin, DateTime end) : m_begin(begin), m_end(end) {}

    // Calls f(session) for each session at indexes [from, to), in store order, whose Begin lies
    // in the period: the single pass of every grouping.
    template <typename F>
    void ForEachIn(const TStatSessionCont& sessions, std::size_t from, std::size_t to,
                   F&& f) const {
        const DateTime begin = m_begin;
        const DateTime end = m_end;
        sessions.ForEachRunIn(from, to, [&](const TStatSessionDesc* first, std::size_t count) {
            for (const TStatSessionDesc* session = first; session != first + count; ++session) {
                if (session->Begin >= begin && session->Begin < end)
                    f(*session);
            }
        });
    }

    DateTime m_begin;
    DateTime m_end;
};

} // namespace qel
