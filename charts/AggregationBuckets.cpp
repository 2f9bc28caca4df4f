#include "charts/AggregationBuckets.h"

#include "charts/ChartCodes.h"

#include <algorithm>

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

// The range at least doubles each time, toward the key's side, so that a log in any order
// costs few copies.
TBucketTotals& TBucketRange::Grow(std::int64_t key) {
    const auto size = static_cast<std::int64_t>(m_buckets.size());
    std::int64_t first = m_first;
    std::int64_t last = m_first + size; // exclusive
    if (size == 0) {
        first = key;
        last = key + 1;
    } else if (key < first) {
        first = std::min(key, first - size);
    } else {
        last = std::max(key + 1, last + size);
    }
    std::vector<TBucketTotals> grown(static_cast<std::size_t>(last - first));
    std::copy(m_buckets.begin(), m_buckets.end(), grown.begin() + (m_first - first));
    m_buckets = std::move(grown);
    m_first = first;
    return m_buckets[static_cast<std::size_t>(key - m_first)];
}

} // namespace qel
