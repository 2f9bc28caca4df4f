// The totals of each grouping as values that take the period's sessions one run at a time, in
// store order, and write the chart's points at the end. The store's pass and the report tool's
// stream feed the same totals, so that both give the same points.
#pragma once

#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/AggregationHourShares.h"
#include "charts/ChartCodes.h"
#include "charts/ChartSeries.h"
#include "log/DateTime.h"
#include "log/LocaleFormat.h"
#include "log/StatSession.h"
#include "report/ReportPeriod.h"

#include <array>
#include <optional>
#include <span>
#include <variant>

namespace qel {

// Each grouping's AddRun adds the sessions of the run whose Begin lies in [begin, end); Finish
// empties the series and appends one point per bucket for the period (its begin not after its
// end). Times are shown in hours, counts as counts; a measure code no caller passes shows 0.

// Grouping 0: Monday to Sunday, labelled with the short day names.
class TDayOfWeekTotals {
public:
    void AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin, DateTime end);
    void Finish(TChartSeries& series, const TReportPeriod& period, TMeasure measure,
                const TLocaleFormat& locale) const;

private:
    std::array<TBucketTotals, 7> m_buckets{}; // 0 = Sunday ... 6 = Saturday
};

// Grouping 1: hours 0 to 23, labelled as clock times; a session is spread over the hours it
// spans, and one of no length counts in the hour of its begin without time. The shares are
// floating sums, so the sessions must come in store order for the same points.
class THourOfDayTotals {
public:
    void AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin, DateTime end);
    void Finish(TChartSeries& series, const TReportPeriod& period, TMeasure measure,
                const TLocaleFormat& locale) const;

private:
    std::array<THourShares, 24> m_hours{};
};

// Grouping 6: the 168 hours of the week as a grid of 7 rows, Monday to Sunday, by 24 columns,
// hour 0 to 23: each session cut into pieces as by hour of day, moving to the next day's row at
// midnight. The rows are labelled with the short day names, the columns as clock times, each
// cell with both. Floating sums too, fed in store order.
class TDayOfWeekAndHourTotals {
public:
    void AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin, DateTime end);
    void Finish(TChartSeries& series, const TReportPeriod& period, TMeasure measure,
                const TLocaleFormat& locale) const;

private:
    std::array<THourShares, 7 * 24> m_cells{}; // row by row, Monday first
};

// Grouping 2: January to December, labelled with the short month names.
class TMonthOfYearTotals {
public:
    void AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin, DateTime end);
    void Finish(TChartSeries& series, const TReportPeriod& period, TMeasure measure,
                const TLocaleFormat& locale) const;

private:
    std::array<TBucketTotals, 12> m_buckets{}; // 0 = January
};

// Groupings 3, 4 and 5: one point per day, week (from Monday, with a trailing week) or month of
// the period, labelled with the short date of the bucket's first day, which is also passed as
// the label date. With the period known at construction the buckets are laid out for it at
// once; without it they grow with the sessions, and the period handed to Finish must then begin
// at the earliest session added or on its day (the ranges that begin there). Buckets that
// cannot be allocated, or a period reaching beyond the calendar (years 1 to 9999), leave the
// series empty.
class TIncrementTotals {
public:
    enum class TStep { Day, Week, Month };

    TIncrementTotals(TStep step, const std::optional<TReportPeriod>& knownPeriod);

    void AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin, DateTime end);
    void Finish(TChartSeries& series, const TReportPeriod& period, TMeasure measure,
                const TLocaleFormat& locale) const;

private:
    // The period's buckets: the key of the first one (the first day, week or month) and their
    // number; no value for a period beyond the calendar.
    struct TLayout {
        std::int64_t FirstKey = 0;
        std::int64_t Count = 0;
    };
    std::optional<TLayout> Layout(const TReportPeriod& period) const;
    std::int64_t KeyOfDay(std::int64_t dayNumber) const;

    TStep m_step;
    TMonthOfDay m_monthOf;
    // Weeks are counted from this day: the period's first Monday when it is known, else any
    // Monday (the period then begins in the week of a session, which starts on a Monday).
    std::int64_t m_weekAnchor;
    TBucketRange m_buckets;
    bool m_failed = false; // buckets could not be had, or the period lies beyond the calendar
};

// The totals of any grouping, as the table of groupings makes them.
using TGroupingTotals = std::variant<TDayOfWeekTotals, THourOfDayTotals, TMonthOfYearTotals,
                                     TIncrementTotals, TDayOfWeekAndHourTotals>;

} // namespace qel
