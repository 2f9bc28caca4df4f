/*
 * Keeps one set of buckets holding just the sessions that can no longer change, and extends it at
 * each refresh. Sessions past that point are added to a throwaway copy, so they can be read afresh
 * next time without being counted twice. One set of buckets then fills all the requested series,
 * each by its own measure.
 */
#include "charts/ChartBucketCache.h"

#include "charts/Groupings.h"

#include <new>

namespace qel {

void TChartBucketCache::Forget() {
    m_stable.reset();
    m_stableCount = 0;
    m_log = nullptr;
}

void TChartBucketCache::Fill(const TStatLog& log, TGrouping grouping, DateTime begin, DateTime end,
                             std::span<const TSeriesFill> series, const TLocaleFormat& locale) {
    if (begin > end) {
        for (const TSeriesFill& s : series)
            s.Series->Clear();
        return;
    }
    const TGroupingDesc* row = FindGrouping(grouping);
    if (row == nullptr)
        return; // an unknown grouping leaves the series as they are
    const TStatSessionCont& sessions = log.Sessions();
    const std::size_t stable = log.StableCount();
    try {
        // A stable count below the one already added means the kept buckets hold sessions that are
        // no longer settled, and nothing can be subtracted, so they are rebuilt.
        if (m_stable == nullptr || m_log != &log || m_grouping != grouping || m_begin != begin ||
            m_end != end || stable < m_stableCount) {
            // Also sets the count to 0, which makes the Add below start from the first session.
            Forget();
            m_stable = MakeChartBuckets(grouping, begin, end, &log.Labels());
            m_log = &log;
            m_grouping = grouping;
            m_begin = begin;
            m_end = end;
        }
        // Only the sessions that may begin in the period are looked at.
        const TIndexRange may = log.MayBeginIn(begin, end);
        // With 100 sessions added before, 120 stable now and 123 in all, indexes 100 to 119 go
        // into the kept buckets and 120 to 122 into the copy, within the range that may match.
        const TIndexRange added = may.Within(m_stableCount, stable);
        m_stable->Add(sessions, added.First, added.Last);
        m_stableCount = stable;
        // What follows the stable sessions may change: it goes into a copy.
        std::unique_ptr<TChartBuckets> all;
        if (stable < sessions.size()) {
            all = m_stable->Copy();
            const TIndexRange rest = may.Within(stable, sessions.size());
            all->Add(sessions, rest.First, rest.Last);
        }
        for (const TSeriesFill& s : series)
            (all ? *all : *m_stable).Fill(*s.Series, s.Measure, locale);
    } catch (const std::bad_alloc&) {
        // Add may have stopped halfway with m_stableCount not yet moved; keeping those buckets
        // would count sessions twice at the next refresh.
        Forget();
        for (const TSeriesFill& s : series)
            s.Series->Clear();
    }
}

} // namespace qel
