// What the groupings share: the pass over the period's sessions and the totals kept per bucket.
#pragma once

#include "charts/ChartBuckets.h"
#include "charts/ChartCodes.h"
#include "log/StatLog.h"
#include "log/StatSession.h"
#include "measures/Measures.h"
#include "time/DateTime.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qel {

// The totals of a bucket, one per measure (Measures.h); AddSession adds a session to them, and
// the measure's row turns them into the chart's value.
using TBucketTotals = TMeasureTotals;

// The buckets of a grouping over the period [Begin, End): its sessions are the store's sessions
// whose Begin lies in it. A grouping adds runs of sessions (AddRun); the store's stretches are
// walked as its runs.
template <typename Derived>
class TPeriodBuckets : public TCopyableBuckets<Derived> {
public:
    void Add(const TStatSessionCont& sessions, std::size_t from, std::size_t to) final {
        sessions.ForEachRunIn(from, to, [this](const TStatSessionDesc* first, std::size_t count) {
            this->AddRun({first, count});
        });
    }
    void SetBegin(DateTime begin) override { m_begin = begin; }

protected:
    TPeriodBuckets(DateTime begin, DateTime end) : m_begin(begin), m_end(end) {}

    // Calls f(session) for each session of the run, in order, whose Begin lies in the period:
    // the single pass of every grouping.
    template <typename F>
    void ForEachIn(std::span<const TStatSessionDesc> sessions, F&& f) const {
        const DateTime begin = m_begin;
        const DateTime end = m_end;
        for (const TStatSessionDesc& session : sessions) {
            if (session.Begin >= begin && session.Begin < end)
                f(session);
        }
    }

    DateTime m_begin;
    DateTime m_end;
};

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
