// Groupings 3, 4 and 5: one bucket per day, week (from Monday) or month along the period, the
// buckets sized by the period at run time.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/ChartAggregation.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace qel {

namespace {

// The span a period of these groupings may cover: 0001-01-01 up to the day after 9999-12-31.
// Outside it no day count can be formed and no date shown, as with buckets that cannot be had.
constexpr DateTime kFirstCalendarDay = -693593.0;
constexpr DateTime kDayAfterCalendar = 2958466.0;

bool WithinCalendar(DateTime value) {
    return value >= kFirstCalendarDay && value <= kDayAfterCalendar;
}

struct TLabel {
    std::string Text;
    DateTime FirstDay; // the bucket's first day at 00:00
};

// The frame the three groupings share: count buckets, one pass adding each session of the
// period to the bucket indexOf gives it (skipped when the index is count or more), then the
// series emptied and one point per bucket, labelled by labelOf(i) in bucket order. Buckets or
// points that cannot be allocated leave the series empty.
template <typename IndexOf, typename LabelOf>
void FillIncrements(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                    std::int64_t count, TMeasure measure, IndexOf&& indexOf, LabelOf&& labelOf) {
    if (count < 1) {
        series.Clear();
        return;
    }
    const auto n = static_cast<std::size_t>(count);
    try {
        std::vector<TBucketTotals> buckets(n);
        ForEachSessionIn(log, begin, end, [&](const TStatSessionDesc& session) {
            const std::uint64_t index = indexOf(session);
            if (index < n)
                buckets[index].Add(session);
        });

        series.Clear();
        series.Reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            TLabel label = labelOf(i);
            series.Add(BucketValue(buckets[i], measure), std::move(label.Text), label.FirstDay);
        }
    } catch (const std::bad_alloc&) {
        series.Clear();
    }
}

// Days from a weekday (1 = Sunday ... 7 = Saturday) back to the Monday on or before it.
int DaysBackToMonday(int dayOfWeek) {
    return (dayOfWeek + 5) % 7;
}

// Days from a weekday forward to the Monday on or after it.
int DaysOnToMonday(int dayOfWeek) {
    return (9 - dayOfWeek) % 7;
}

} // namespace

void FillByDayIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                        TMeasure measure, const TLocaleFormat& locale) {
    if (!WithinCalendar(begin) || !WithinCalendar(end)) {
        series.Clear();
        return;
    }
    const std::int64_t firstDay = DayNumber(begin);
    FillIncrements(
        log, series, begin, end, DayNumber(end) - firstDay + 1, measure,
        [firstDay](const TStatSessionDesc& session) {
            return static_cast<std::uint64_t>(SessionDayNumber(session.Begin) - firstDay);
        },
        [&](std::size_t i) {
            // The label date keeps the begin's time of day; the date alone is shown.
            const auto days = static_cast<double>(i);
            return TLabel{locale.DateToStr(begin + days), static_cast<DateTime>(firstDay) + days};
        });
}

void FillByWeekIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                         TMeasure measure, const TLocaleFormat& locale) {
    if (!WithinCalendar(begin) || !WithinCalendar(end)) {
        series.Clear();
        return;
    }
    const DateTime weekStart = begin - DaysBackToMonday(DayOfWeek(begin));
    const DateTime weekEnd = end + DaysOnToMonday(DayOfWeek(end));
    const std::int64_t firstDay = DayNumber(weekStart);
    FillIncrements(
        log, series, begin, end, (DayNumber(weekEnd) - firstDay) / 7 + 1, measure,
        [firstDay](const TStatSessionDesc& session) {
            return static_cast<std::uint64_t>(SessionDayNumber(session.Begin) - firstDay) / 7;
        },
        [&](std::size_t i) {
            const auto days = 7.0 * static_cast<double>(i);
            return TLabel{locale.DateToStr(weekStart + days),
                          static_cast<DateTime>(firstDay) + days};
        });
}

void FillByMonthIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                          TMeasure measure, const TLocaleFormat& locale) {
    if (!WithinCalendar(begin) || !WithinCalendar(end)) {
        series.Clear();
        return;
    }
    const CalendarDate first = DecodeDate(begin);
    const CalendarDate last = DecodeDate(end);
    const std::int64_t firstMonth = MonthNumber(first.Year, first.Month);
    TMonthOfDay monthOf;
    int year = first.Year;
    unsigned month = first.Month;
    FillIncrements(
        log, series, begin, end, MonthNumber(last.Year, last.Month) - firstMonth + 1, measure,
        [&monthOf, firstMonth](const TStatSessionDesc& session) {
            return static_cast<std::uint64_t>(monthOf(SplitDateTime(session.Begin).Day) -
                                              firstMonth);
        },
        [&](std::size_t) {
            // Every point is labelled with the first day of its month, the first one too.
            const DateTime firstDay = EncodeDate(year, month, 1);
            if (month == 12) {
                ++year;
                month = 1;
            } else {
                ++month;
            }
            return TLabel{locale.DateToStr(firstDay), firstDay};
        });
}

} // namespace qel
