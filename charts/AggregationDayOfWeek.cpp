// Grouping 0: seven buckets by the weekday of a session's Begin, shown Monday to Sunday.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/ChartAggregation.h"

#include <array>

namespace qel {

void FillByDayOfWeek(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TMeasure measure, const TLocaleFormat& locale) {
    std::array<TBucketTotals, 7> buckets{}; // 0 = Sunday ... 6 = Saturday
    ForEachSessionIn(log, begin, end, [&buckets](const TStatSessionDesc& session) {
        buckets[WeekdayIndex(SplitDateTime(session.Begin).Day)].Add(session);
    });

    series.Clear();
    series.Reserve(buckets.size());
    for (unsigned i = 1; i <= buckets.size(); ++i) {
        const unsigned weekday = i % 7; // Monday first, Sunday last
        series.Add(BucketValue(buckets[weekday], measure),
                   locale.ShortDayName(static_cast<int>(weekday) + 1), 0.0);
    }
}

} // namespace qel
