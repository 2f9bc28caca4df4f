// The buckets of one grouping over a period as an object that can outlive a refresh: sessions
// are added in store order, any stretch of the store at a time, or runs of sessions handed on
// while a log is read without a store; the series of any measure is filled from them; and a
// copy taken after some sessions lets a later refresh carry on from there instead of reading
// the whole store again.
#pragma once

#include "charts/ChartCodes.h"
#include "charts/ChartSeries.h"
#include "log/StatSessionCont.h"
#include "time/DateTime.h"
#include "time/LocaleFormat.h"

#include <cstddef>
#include <memory>
#include <span>

namespace qel {

class TChartBuckets {
public:
    virtual ~TChartBuckets() = default;

    // Adds the sessions at indexes [from, to) whose Begin lies in the period.
    virtual void Add(const TStatSessionCont& sessions, std::size_t from, std::size_t to) = 0;
    // The same for a run of sessions that follows the ones added before in store order.
    virtual void AddRun(std::span<const TStatSessionDesc> sessions) = 0;
    // Buckets made for a period whose begin was not known yet (-infinity, so that every
    // session before the end was added) learn it before Fill: the earliest session's begin or
    // its day, the begin of the ranges that start there.
    virtual void SetBegin(DateTime begin) = 0;
    // Replaces the series' points with one per bucket, valued by the measure.
    virtual void Fill(TChartSeries& series, TMeasure measure,
                      const TLocaleFormat& locale) const = 0;
    // A copy to carry on from. Throws std::bad_alloc when it cannot be had.
    virtual std::unique_ptr<TChartBuckets> Copy() const = 0;
};

// Copy() for a buckets class that copies as a value.
template <typename Derived>
class TCopyableBuckets : public TChartBuckets {
public:
    std::unique_ptr<TChartBuckets> Copy() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// The empty buckets of a grouping for the period [begin, end), begin not after end. Throws
// std::bad_alloc only for the object itself; buckets that cannot be had fill an empty series.
using TMakeBucketsFn = std::unique_ptr<TChartBuckets> (*)(DateTime begin, DateTime end);

// The series from buckets that runs of sessions were added to while a log was streamed
// (MakeChartBuckets for the period's bounds as far as they were known), for the period
// [begin, end) as FillChartSeries fills it: a begin after the end empties the series, and so
// does memory running out.
void FillFromAddedBuckets(TChartBuckets& buckets, TChartSeries& series, DateTime begin,
                          DateTime end, TMeasure measure, const TLocaleFormat& locale);

} // namespace qel
