// The buckets behind a chart, kept from one refresh to the next: a refresh with the same
// grouping and period reads only the sessions from the store's StableCount at the refresh
// before on, since those below it are as they were until the store is read again whole. So
// after an append only the new sessions are read.
#pragma once

#include "charts/ChartBuckets.h"
#include "charts/ChartCodes.h"
#include "charts/ChartSeries.h"
#include "log/StatLog.h"
#include "time/DateTime.h"
#include "time/LocaleFormat.h"

#include <cstddef>
#include <memory>
#include <span>

namespace qel {

struct TSeriesFill {
    TChartSeries* Series;
    TMeasure Measure;
};

class TChartBucketCache {
public:
    // What FillChartSeries does for each series with its measure, from one set of buckets. The
    // store must be the one of the refresh before, or have been given to Forget since.
    void Fill(const TStatLog& log, TGrouping grouping, DateTime begin, DateTime end,
              std::span<const TSeriesFill> series, const TLocaleFormat& locale);
    // The store was read again whole or replaced: nothing of it is known any more.
    void Forget();

private:
    const TStatLog* m_log = nullptr;
    TGrouping m_grouping = GroupingDayOfWeek;
    DateTime m_begin = 0.0;
    DateTime m_end = 0.0;
    std::unique_ptr<TChartBuckets> m_stable; // the sessions below m_stableCount
    std::size_t m_stableCount = 0;
};

} // namespace qel
