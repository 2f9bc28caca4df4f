/*
 * Turns what one hour slot has gathered into the value of a single measure: times come out in
 * hours, while sessions, characters and commands stay the possibly fractional shares added up
 * there.
 */
#include "charts/AggregationHourShares.h"

#include "time/DateTime.h"

namespace qel {

namespace {
constexpr double kHoursPerSecond = 1.0 / 3600.0;
}

double HourSlotValue(const THourShares& hour, TMeasure measure) {
    switch (measure) {
    case MeasureTime:
        return SecondsToHours(hour.Seconds);
    case MeasureActiveTime:
        // A share of 1800 active seconds gives 0.5.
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

} // namespace qel
