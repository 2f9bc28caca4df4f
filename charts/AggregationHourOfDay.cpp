// Grouping 1: a session's length cut at every full clock hour, each hour receiving its seconds
// and the matching shares of the session, its active time, characters and commands.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/ChartAggregation.h"
#include "charts/ChartCodes.h"

#include <algorithm>
#include <array>

namespace qel {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr double kHoursPerSecond = 1.0 / 3600.0;

// The shares an hour receives besides its seconds, in one array so that a piece updates them
// together: active seconds, sessions, typed characters, executed commands.
enum TShare : std::size_t { ShareActive, ShareSessions, ShareCharacters, ShareCommands };
using TShares = std::array<double, 4>;

struct THourShares {
    std::int64_t Seconds = 0;
    TShares Shares{};
};

void AddPiece(THourShares& hour, std::int64_t piece, const TShares& rates) {
    const auto seconds = static_cast<double>(piece);
    hour.Seconds += piece;
    for (std::size_t i = 0; i < rates.size(); ++i)
        hour.Shares[i] += seconds * rates[i];
}

void AddShares(THourShares& hour, const TShares& shares) {
    for (std::size_t i = 0; i < shares.size(); ++i)
        hour.Shares[i] += shares[i];
}

double HourValue(const THourShares& hour, TMeasure measure) {
    switch (measure) {
    case MeasureTime:
        return SecondsToHours(hour.Seconds);
    case MeasureActiveTime:
        return hour.Shares[ShareActive] * kHoursPerSecond;
    case MeasureInactiveTime:
        return (static_cast<double>(hour.Seconds) - hour.Shares[ShareActive]) * kHoursPerSecond;
    case MeasureSessions:
        return hour.Shares[ShareSessions];
    case MeasureCharacters:
        return hour.Shares[ShareCharacters];
    case MeasureCommands:
        return hour.Shares[ShareCommands];
    default:
        return 0.0;
    }
}

class THourOfDayBuckets final : public TPeriodBuckets<THourOfDayBuckets> {
public:
    THourOfDayBuckets(DateTime begin, DateTime end) : TPeriodBuckets(begin, end) {}

    void Add(const TStatSessionCont& sessions, std::size_t from, std::size_t to) override {
        ForEachIn(sessions, from, to, [this](const TStatSessionDesc& session) { Spread(session); });
    }

    void Fill(TChartSeries& series, TMeasure measure, const TLocaleFormat& locale) const override {
        series.Clear();
        series.Reserve(m_hours.size());
        for (unsigned hour = 0; hour < m_hours.size(); ++hour) {
            series.Add(HourValue(m_hours[hour], measure),
                       locale.TimeToStr(EncodeTime(hour, 0, 0, 0)), 0.0);
        }
    }

private:
    void Spread(const TStatSessionDesc& session) {
        const std::int64_t secondOfDay = SplitDateTime(session.Begin).MsOfDay / 1000;
        std::size_t hour = static_cast<std::size_t>(secondOfDay / kSecondsPerHour);
        const std::int64_t length = SessionSeconds(session);
        const auto active = static_cast<double>(session.ActiveSeconds);
        const auto characters = static_cast<double>(session.TypedCharacters);
        const auto commands = static_cast<double>(session.ExecutedCommands);
        if (length == 0) {
            // Nothing to spread: the session counts whole in the hour of its begin, with no time.
            AddShares(m_hours[hour], {active, 1.0, characters, commands});
            return;
        }
        // The rates per second of the session's length, formed once per session.
        const auto seconds = static_cast<double>(length);
        const TShares rates{active / seconds, 1.0 / seconds, characters / seconds,
                            commands / seconds};

        // The first piece runs to the next full hour; the rest in whole hours around the clock.
        // The second piece is added even when empty: adding nothing leaves the shares as they
        // are, and most sessions end within it, so the loop is skipped without a guess.
        std::int64_t piece = std::min(length, kSecondsPerHour - secondOfDay % kSecondsPerHour);
        AddPiece(m_hours[hour], piece, rates);
        std::int64_t rest = length - piece;
        piece = std::min(rest, kSecondsPerHour);
        hour = hour == 23 ? 0 : hour + 1;
        AddPiece(m_hours[hour], piece, rates);
        for (rest -= piece; rest > 0; rest -= piece) {
            piece = std::min(rest, kSecondsPerHour);
            hour = hour == 23 ? 0 : hour + 1;
            AddPiece(m_hours[hour], piece, rates);
        }
    }

    std::array<THourShares, 24> m_hours{};
};

} // namespace

std::unique_ptr<TChartBuckets> MakeHourOfDayBuckets(DateTime begin, DateTime end) {
    return std::make_unique<THourOfDayBuckets>(begin, end);
}

void FillByHourOfDay(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TMeasure measure, const TLocaleFormat& locale) {
    FillFromBuckets(&MakeHourOfDayBuckets, log, series, begin, end, measure, locale);
}

} // namespace qel
