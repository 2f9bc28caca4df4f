#include "charts/AggregationBuckets.h"

#include "charts/ChartCodes.h"

namespace qel {

double BucketValue(const TBucketTotals& totals, TMeasure measure) {
    switch (measure) {
    case MeasureTime:
        return SecondsToHours(totals.TimeSeconds);
    case MeasureActiveTime:
        return SecondsToHours(totals.ActiveSeconds);
    case MeasureInactiveTime:
        return SecondsToHours(totals.TimeSeconds - totals.ActiveSeconds);
    case MeasureSessions:
        return static_cast<double>(totals.Sessions);
    case MeasureCharacters:
        return static_cast<double>(totals.Characters);
    case MeasureCommands:
        return static_cast<double>(totals.Commands);
    default:
        return 0.0;
    }
}

} // namespace qel
