// Grouping 1: a session's length cut at every full clock hour, each hour receiving its seconds
// and the matching shares of the session, its active time, characters and commands.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/ChartAggregation.h"
#include "charts/ChartCodes.h"

#include <array>

namespace qel {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr double kHoursPerSecond = 1.0 / 3600.0;

struct THourShares {
    std::int64_t Seconds = 0;
    double Active = 0.0;
    double Sessions = 0.0;
    double Characters = 0.0;
    double Commands = 0.0;
};

// A session's shares per second of its length, formed once per session.
struct TRates {
    double Active;
    double Session;
    double Characters;
    double Commands;
};

void AddPiece(THourShares& hour, std::int64_t piece, const TRates& rates) {
    const auto share = static_cast<double>(piece);
    hour.Seconds += piece;
    hour.Active += share * rates.Active;
    hour.Sessions += share * rates.Session;
    hour.Characters += share * rates.Characters;
    hour.Commands += share * rates.Commands;
}

double HourValue(const THourShares& hour, int measure) {
    switch (measure) {
    case MeasureTime:
        return SecondsToHours(hour.Seconds);
    case MeasureActiveTime:
        return hour.Active * kHoursPerSecond;
    case MeasureInactiveTime:
        return (static_cast<double>(hour.Seconds) - hour.Active) * kHoursPerSecond;
    case MeasureSessions:
        return hour.Sessions;
    case MeasureCharacters:
        return hour.Characters;
    case MeasureCommands:
        return hour.Commands;
    default:
        return 0.0;
    }
}

} // namespace

void FillByHourOfDay(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     int measure, const TLocaleFormat& locale) {
    std::array<THourShares, 24> hours{};
    ForEachSessionIn(log, begin, end, [&hours](const TStatSessionDesc& session) {
        const std::int64_t secondOfDay = SplitDateTime(session.Begin).MsOfDay / 1000;
        std::size_t hour = static_cast<std::size_t>(secondOfDay / kSecondsPerHour);
        const std::int64_t length = SessionSeconds(session);
        if (length == 0) {
            // Nothing to spread: the session counts whole in the hour of its begin, with no time.
            THourShares& slot = hours[hour];
            slot.Active += session.ActiveSeconds;
            slot.Sessions += 1.0;
            slot.Characters += session.TypedCharacters;
            slot.Commands += session.ExecutedCommands;
            return;
        }
        const auto seconds = static_cast<double>(length);
        const TRates rates{session.ActiveSeconds / seconds, 1.0 / seconds,
                           session.TypedCharacters / seconds, session.ExecutedCommands / seconds};

        // The first piece runs to the next full hour; the rest in whole hours around the clock.
        std::int64_t piece = kSecondsPerHour - secondOfDay % kSecondsPerHour;
        if (length < piece)
            piece = length;
        AddPiece(hours[hour], piece, rates);
        for (std::int64_t rest = length - piece; rest > 0; rest -= piece) {
            piece = rest <= kSecondsPerHour ? rest : kSecondsPerHour;
            hour = hour == 23 ? 0 : hour + 1;
            AddPiece(hours[hour], piece, rates);
        }
    });

    series.Clear();
    series.Reserve(hours.size());
    for (unsigned hour = 0; hour < hours.size(); ++hour) {
        series.Add(HourValue(hours[hour], measure), locale.TimeToStr(EncodeTime(hour, 0, 0, 0)),
                   0.0);
    }
}

} // namespace qel
