// Grouping 2: twelve buckets by the month of a session's Begin, the years folded together.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/ChartAggregation.h"

#include <array>

namespace qel {

namespace {

class TMonthOfYearBuckets final : public TPeriodBuckets<TMonthOfYearBuckets> {
public:
    TMonthOfYearBuckets(DateTime begin, DateTime end) : TPeriodBuckets(begin, end) {}

    // Sessions outside [begin, end) are dropped by ForEachIn, so a run may hold more than the
    // period.
    void AddRun(std::span<const TStatSessionDesc> sessions) override {
        ForEachIn(sessions, [this](const TStatSessionDesc& session) {
            // The month count is a multiple of 12 at every January, so the remainder drops the
            // year: sessions of March 2023 and March 2024 both land in bucket 2.
            AddSession(m_buckets[m_monthOf(SplitDateTime(session.Begin).Day) % 12], session);
        });
    }

    // Twelve points come out even when no session was added, so a point's position is its month.
    void Fill(TChartSeries& series, TMeasure measure, const TLocaleFormat& locale) const override {
        const TMeasureValue value = MeasureValueOf(measure);
        series.Clear();
        series.Reserve(m_buckets.size());
        for (std::size_t month = 0; month < m_buckets.size(); ++month) {
            // Month names are numbered from 1, the buckets from 0. The label date stays 0.0
            // because a bucket that folds years has no single first day.
            series.Add(value.OfTotals(m_buckets[month]),
                       locale.ShortMonthName(static_cast<int>(month) + 1), 0.0);
        }
    }

private:
    std::array<TBucketTotals, 12> m_buckets{}; // 0 = January
    TMonthOfDay m_monthOf;
};

} // namespace

std::unique_ptr<TChartBuckets> MakeMonthOfYearBuckets(DateTime begin, DateTime end) {
    return std::make_unique<TMonthOfYearBuckets>(begin, end);
}

} // namespace qel
