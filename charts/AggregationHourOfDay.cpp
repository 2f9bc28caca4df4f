// Grouping 1: a session's length cut at every full clock hour, each hour receiving its seconds
// and the matching shares of the session, its active time, characters and commands.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/AggregationHourShares.h"
#include "charts/ChartAggregation.h"

#include <array>

namespace qel {

namespace {

class THourOfDayBuckets final : public TPeriodBuckets<THourOfDayBuckets> {
public:
    THourOfDayBuckets(DateTime begin, DateTime end) : TPeriodBuckets(begin, end) {}

    void AddRun(std::span<const TStatSessionDesc> sessions) override {
        ForEachIn(sessions, [this](const TStatSessionDesc& session) {
            const std::int64_t secondOfDay = SplitDateTime(session.Begin).MsOfDay / 1000;
            SpreadOverHours(m_hours, static_cast<std::size_t>(secondOfDay / kSecondsPerHour),
                            secondOfDay % kSecondsPerHour, session);
        });
    }

    void Fill(TChartSeries& series, TMeasure measure, const TLocaleFormat& locale) const override {
        const TMeasureValue value = MeasureValueOf(measure);
        series.Clear();
        series.Reserve(m_hours.size());
        for (unsigned hour = 0; hour < m_hours.size(); ++hour) {
            series.Add(value.OfShares(m_hours[hour].Shares),
                       locale.TimeToStr(EncodeTime(hour, 0, 0, 0)), 0.0);
        }
    }

private:
    std::array<THourShares, 24> m_hours{};
};

} // namespace

std::unique_ptr<TChartBuckets> MakeHourOfDayBuckets(DateTime begin, DateTime end) {
    return std::make_unique<THourOfDayBuckets>(begin, end);
}

} // namespace qel
