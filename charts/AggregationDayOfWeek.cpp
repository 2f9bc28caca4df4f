// Grouping 0: seven buckets by the weekday of a session's Begin, shown Monday to Sunday.
#include "charts/AggregationCalendar.h"
#include "charts/GroupingTotals.h"

namespace qel {

void TDayOfWeekTotals::AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin,
                              DateTime end) {
    ForEachSessionIn(sessions, begin, end, [this](const TStatSessionDesc& session) {
        m_buckets[WeekdayIndex(SplitDateTime(session.Begin).Day)].Add(session);
    });
}

void TDayOfWeekTotals::Finish(TChartSeries& series, const TReportPeriod&, TMeasure measure,
                              const TLocaleFormat& locale) const {
    series.Clear();
    series.Reserve(m_buckets.size());
    for (unsigned i = 1; i <= m_buckets.size(); ++i) {
        const unsigned weekday = i % 7; // Monday first, Sunday last
        series.Add(BucketValue(m_buckets[weekday], measure),
                   locale.ShortDayName(static_cast<int>(weekday) + 1), 0.0);
    }
}

} // namespace qel
