// Grouping 1: a session's length cut at every full clock hour, each hour receiving its seconds
// and the matching shares of the session, its active time, characters and commands.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/AggregationHourShares.h"
#include "charts/ChartAggregation.h"

#include <array>

namespace qel {

void FillByHourOfDay(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TMeasure measure, const TLocaleFormat& locale) {
    std::array<THourShares, 24> hours{};
    ForEachSessionIn(log, begin, end, [&hours](const TStatSessionDesc& session) {
        const std::int64_t secondOfDay = SplitDateTime(session.Begin).MsOfDay / 1000;
        SpreadOverHours(hours, static_cast<std::size_t>(secondOfDay / kSecondsPerHour),
                        secondOfDay % kSecondsPerHour, session);
    });

    series.Clear();
    series.Reserve(hours.size());
    for (unsigned hour = 0; hour < hours.size(); ++hour) {
        series.Add(HourSlotValue(hours[hour], measure), locale.TimeToStr(EncodeTime(hour, 0, 0, 0)),
                   0.0);
    }
}

} // namespace qel
