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
    if (row->MakeBuckets == nullptr) {
        Forget();
        for (const TSeriesFill& s : series)
            row->Fill(log, *s.Series, begin, end, s.Measure, locale);
        return;
    }
    const TStatSessionCont& sessions = log.Sessions();
    const std::size_t stable = log.StableCount();
    try {
        if (m_stable == nullptr || m_log != &log || m_grouping != grouping || m_begin != begin ||
            m_end != end || stable < m_stableCount) {
            Forget();
            m_stable = row->MakeBuckets(begin, end);
            m_log = &log;
            m_grouping = grouping;
            m_begin = begin;
            m_end = end;
        }
        m_stable->Add(sessions, m_stableCount, stable);
        m_stableCount = stable;
        // What follows the stable sessions may change: it goes into a copy.
        std::unique_ptr<TChartBuckets> all;
        if (stable < sessions.size()) {
            all = m_stable->Copy();
            all->Add(sessions, stable, sessions.size());
        }
        for (const TSeriesFill& s : series)
            (all ? *all : *m_stable).Fill(*s.Series, s.Measure, locale);
    } catch (const std::bad_alloc&) {
        Forget();
        for (const TSeriesFill& s : series)
            s.Series->Clear();
    }
}

} // namespace qel
