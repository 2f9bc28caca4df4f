// Grouping 1: a session's length cut at every full clock hour, each hour receiving its seconds
// and the matching shares of the session, its active time, characters and commands.
#include "charts/AggregationCalendar.h"
#include "charts/AggregationHourShares.h"
#include "charts/GroupingTotals.h"

namespace qel {

void THourOfDayTotals::AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin,
                              DateTime end) {
    ForEachSessionIn(sessions, begin, end, [this](const TStatSessionDesc& session) {
        const std::int64_t secondOfDay = SplitDateTime(session.Begin).MsOfDay / 1000;
        SpreadOverHours(m_hours, static_cast<std::size_t>(secondOfDay / kSecondsPerHour),
                        secondOfDay % kSecondsPerHour, session);
    });
}

void THourOfDayTotals::Finish(TChartSeries& series, const TReportPeriod&, TMeasure measure,
                              const TLocaleFormat& locale) const {
    series.Clear();
    series.Reserve(m_hours.size());
    for (unsigned hour = 0; hour < m_hours.size(); ++hour) {
        series.Add(HourSlotValue(m_hours[hour], measure),
                   locale.TimeToStr(EncodeTime(hour, 0, 0, 0)), 0.0);
    }
}

} // namespace qel
