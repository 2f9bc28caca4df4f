// Grouping 2: twelve buckets by the month of a session's Begin, the years folded together.
#include "charts/AggregationCalendar.h"
#include "charts/GroupingTotals.h"

namespace qel {

void TMonthOfYearTotals::AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin,
                                DateTime end) {
    TMonthOfDay monthOf;
    ForEachSessionIn(sessions, begin, end, [&](const TStatSessionDesc& session) {
        m_buckets[static_cast<std::size_t>(monthOf(SplitDateTime(session.Begin).Day) % 12)].Add(
            session);
    });
}

void TMonthOfYearTotals::Finish(TChartSeries& series, const TReportPeriod&, TMeasure measure,
                                const TLocaleFormat& locale) const {
    series.Clear();
    series.Reserve(m_buckets.size());
    for (std::size_t month = 0; month < m_buckets.size(); ++month) {
        series.Add(BucketValue(m_buckets[month], measure),
                   locale.ShortMonthName(static_cast<int>(month) + 1), 0.0);
    }
}

} // namespace qel
