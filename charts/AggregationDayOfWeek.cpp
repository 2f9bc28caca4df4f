// Grouping 0: seven buckets by the weekday of a session's Begin, shown Monday to Sunday.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/ChartAggregation.h"

#include <array>

namespace qel {

namespace {

// Keeps the totals of the measures side by side per weekday, so Fill can chart another measure
// without a new pass over the sessions.
class TDayOfWeekBuckets final : public TPeriodBuckets<TDayOfWeekBuckets> {
public:
    TDayOfWeekBuckets(DateTime begin, DateTime end) : TPeriodBuckets(begin, end) {}

    void AddRun(std::span<const TStatSessionDesc> sessions) override {
        ForEachIn(sessions, [this](const TStatSessionDesc& session) {
            // The day is taken after rounding to the nearest millisecond, so a Begin less than
            // half a millisecond before midnight counts for the following weekday.
            AddSession(m_buckets[WeekdayIndex(SplitDateTime(session.Begin).Day)], session);
        });
    }

    void Fill(TChartSeries& series, TMeasure measure, const TLocaleFormat& locale) const override {
        const TMeasureValue value = MeasureValueOf(measure);
        series.Clear();
        series.Reserve(m_buckets.size());
        for (unsigned i = 1; i <= m_buckets.size(); ++i) {
            // ShortDayName numbers the days from 1 = Sunday: i = 7 reads bucket 0 and asks for
            // name 1.
            const unsigned weekday = i % 7; // Monday first, Sunday last
            series.Add(value.OfTotals(m_buckets[weekday]),
                       locale.ShortDayName(static_cast<int>(weekday) + 1), 0.0);
        }
    }

private:
    std::array<TBucketTotals, 7> m_buckets{}; // 0 = Sunday ... 6 = Saturday
};

} // namespace

std::unique_ptr<TChartBuckets> MakeDayOfWeekBuckets(DateTime begin, DateTime end) {
    return std::make_unique<TDayOfWeekBuckets>(begin, end);
}

} // namespace qel
