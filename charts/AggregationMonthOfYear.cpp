// Grouping 2: twelve buckets by the month of a session's Begin, the years folded together.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/ChartAggregation.h"

#include <array>

namespace qel {

void FillByMonthOfYear(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                       TMeasure measure, const TLocaleFormat& locale) {
    std::array<TBucketTotals, 12> buckets{}; // 0 = January
    TMonthOfDay monthOf;
    ForEachSessionIn(log, begin, end, [&](const TStatSessionDesc& session) {
        buckets[monthOf(SplitDateTime(session.Begin).Day) % 12].Add(session);
    });

    series.Clear();
    series.Reserve(buckets.size());
    for (std::size_t month = 0; month < buckets.size(); ++month) {
        series.Add(BucketValue(buckets[month], measure),
                   locale.ShortMonthName(static_cast<int>(month) + 1), 0.0);
    }
}

} // namespace qel
