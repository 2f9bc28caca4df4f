// What the groupings share: the walk over a run of sessions of the period, the totals kept per
// bucket, a range of buckets along the calendar, and the value of a bucket for a measure.
#pragma once

#include "charts/ChartCodes.h"
#include "log/DateTime.h"
#include "log/StatSession.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qel {

// The five totals of a bucket. 64 bits wide and signed: a long log passes 2^31 seconds in
// one bucket, and a negative count read from the log subtracts.
struct TBucketTotals {
    std::int64_t TimeSeconds = 0;
    std::int64_t ActiveSeconds = 0;
    std::int64_t Sessions = 0;
    std::int64_t Characters = 0;
    std::int64_t Commands = 0;

    void Add(const TStatSessionDesc& session) {
        TimeSeconds += SessionSeconds(session);
        ActiveSeconds += session.ActiveSeconds;
        Sessions += 1;
        Characters += session.TypedCharacters;
        Commands += session.ExecutedCommands;
    }
};

// The value handed to the chart for a bucket: hours for the time measures (0, 1, 101),
// counts for the others (2, 3, 4); 0 for a measure code no caller passes.
double BucketValue(const TBucketTotals& totals, TMeasure measure);

// Calls f(session) for each session of the run, in order, whose Begin lies in [begin, end):
// the pass of every grouping.
template <typename F>
void ForEachSessionIn(std::span<const TStatSessionDesc> sessions, DateTime begin, DateTime end,
                      F&& f) {
    for (const TStatSessionDesc& session : sessions) {
        if (session.Begin >= begin && session.Begin < end)
            f(session);
    }
}

// Bucket totals for a stretch of consecutive keys (days, weeks or months along the calendar).
// Laid out at once where the period is known; otherwise it grows, at either end, to take each
// key added, so that the period's begin may become known only after the last session.
class TBucketRange {
public:
    TBucketRange() = default;
    // Buckets for the keys [first, first + count). Throws std::bad_alloc.
    TBucketRange(std::int64_t first, std::size_t count) : m_first(first), m_buckets(count) {}

    // Throws std::bad_alloc when the range cannot grow to take the key.
    TBucketTotals& At(std::int64_t key) {
        const auto index = static_cast<std::uint64_t>(key - m_first);
        if (index < m_buckets.size())
            return m_buckets[index];
        return Grow(key);
    }
    // The totals of a key; nothing counted for a key outside the range.
    TBucketTotals Totals(std::int64_t key) const {
        const auto index = static_cast<std::uint64_t>(key - m_first);
        return index < m_buckets.size() ? m_buckets[index] : TBucketTotals{};
    }

private:
    TBucketTotals& Grow(std::int64_t key);

    std::int64_t m_first = 0;
    std::vector<TBucketTotals> m_buckets;
};

} // namespace qel
