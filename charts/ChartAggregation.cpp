/*
 * Fills a series in one go, either by reading the store into new buckets or from buckets that were
 * filled while a log was streamed. Both paths treat a reversed period and exhausted memory alike,
 * by emptying the series.
 */
#include "charts/ChartAggregation.h"

#include "charts/Groupings.h"

#include <new>

namespace qel {

void FillChartSeries(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TGrouping grouping, TMeasure measure, const TLocaleFormat& locale) {
    if (begin > end) {
        series.Clear();
        return;
    }
    try {
        const std::unique_ptr<TChartBuckets> buckets =
            MakeChartBuckets(grouping, begin, end, &log.Labels());
        if (buckets == nullptr)
            return; // an unknown grouping leaves the series as it is
        // Narrows the pass to indexes that may matter; Add still tests each session's Begin
        // against the period.
        const TIndexRange may = log.MayBeginIn(begin, end);
        buckets->Add(log.Sessions(), may.First, may.Last);
        buckets->Fill(series, measure, locale);
    } catch (const std::bad_alloc&) {
        series.Clear();
    }
}

void FillFromAddedBuckets(TChartBuckets& buckets, TChartSeries& series, DateTime begin,
                          DateTime end, TMeasure measure, const TLocaleFormat& locale) {
    if (begin > end) {
        series.Clear();
        return;
    }
    try {
        // Must come before Fill, since the buckets may have been made with a begin of minus
        // infinity.
        buckets.SetBegin(begin);
        buckets.Fill(series, measure, locale);
    } catch (const std::bad_alloc&) {
        series.Clear();
    }
}

} // namespace qel
