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

// Days from a weekday (1 = Sunday ... 7 = Saturday) back to the Monday on or before it.
int DaysBackToMonday(int dayOfWeek) {
    return (dayOfWeek + 5) % 7;
}

// Days from a weekday forward to the Monday on or after it.
int DaysOnToMonday(int dayOfWeek) {
    return (9 - dayOfWeek) % 7;
}

// One bucket per day, week or month of the period, each session added to the bucket of its
// Begin; one point per bucket, labelled with the short date of the bucket's first day. A period
// beyond the calendar, or buckets or points that cannot be had, leave the series empty.
template <TGrouping Kind>
class TIncrementBuckets final : public TPeriodBuckets<TIncrementBuckets<Kind>> {
    using Base = TPeriodBuckets<TIncrementBuckets<Kind>>;

public:
    TIncrementBuckets(DateTime begin, DateTime end) : Base(begin, end) {
        if (!WithinCalendar(begin) || !WithinCalendar(end))
            return;
        std::int64_t count = 0;
        if constexpr (Kind == GroupingDayIncrement) {
            m_first = DayNumber(begin);
            count = DayNumber(end) - m_first + 1;
        } else if constexpr (Kind == GroupingWeekIncrement) {
            m_weekStart = begin - DaysBackToMonday(DayOfWeek(begin));
            const DateTime weekEnd = end + DaysOnToMonday(DayOfWeek(end));
            m_first = DayNumber(m_weekStart);
            count = (DayNumber(weekEnd) - m_first) / 7 + 1;
        } else {
            const CalendarDate first = DecodeDate(begin);
            const CalendarDate last = DecodeDate(end);
            m_first = MonthNumber(first.Year, first.Month);
            m_firstYear = first.Year;
            m_firstMonth = first.Month;
            count = MonthNumber(last.Year, last.Month) - m_first + 1;
        }
        if (count < 1)
            return;
        try {
            m_buckets.resize(static_cast<std::size_t>(count));
        } catch (const std::bad_alloc&) {
            m_buckets.clear(); // no buckets: the series stays empty
        }
    }

    void Add(const TStatSessionCont& sessions, std::size_t from, std::size_t to) override {
        const std::size_t n = m_buckets.size();
        if (n == 0)
            return;
        this->ForEachIn(sessions, from, to, [this, n](const TStatSessionDesc& session) {
            const std::uint64_t index = IndexOf(session);
            if (index < n)
                m_buckets[index].Add(session);
        });
    }

    void Fill(TChartSeries& series, TMeasure measure, const TLocaleFormat& locale) const override {
        const std::size_t n = m_buckets.size();
        series.Clear();
        if (n == 0)
            return;
        try {
            series.Reserve(n);
            int year = m_firstYear;
            unsigned month = m_firstMonth;
            for (std::size_t i = 0; i < n; ++i) {
                std::string label;
                DateTime firstDay = 0.0;
                if constexpr (Kind == GroupingDayIncrement) {
                    // The label date keeps the begin's time of day; the date alone is shown.
                    const auto days = static_cast<double>(i);
                    label = locale.DateToStr(this->m_begin + days);
                    firstDay = static_cast<DateTime>(m_first) + days;
                } else if constexpr (Kind == GroupingWeekIncrement) {
                    const auto days = 7.0 * static_cast<double>(i);
                    label = locale.DateToStr(m_weekStart + days);
                    firstDay = static_cast<DateTime>(m_first) + days;
                } else {
                    // Every point is labelled with the first day of its month, the first too.
                    firstDay = EncodeDate(year, month, 1);
                    label = locale.DateToStr(firstDay);
                    if (month == 12) {
                        ++year;
                        month = 1;
                    } else {
                        ++month;
                    }
                }
                series.Add(BucketValue(m_buckets[i], measure), std::move(label), firstDay);
            }
        } catch (const std::bad_alloc&) {
            series.Clear();
        }
    }

private:
    std::uint64_t IndexOf(const TStatSessionDesc& session) {
        if constexpr (Kind == GroupingDayIncrement)
            return static_cast<std::uint64_t>(SessionDayNumber(session.Begin) - m_first);
        else if constexpr (Kind == GroupingWeekIncrement)
            return static_cast<std::uint64_t>(SessionDayNumber(session.Begin) - m_first) / 7;
        else
            return static_cast<std::uint64_t>(m_monthOf(SplitDateTime(session.Begin).Day) -
                                              m_first);
    }

    std::vector<TBucketTotals> m_buckets;
    std::int64_t m_first = 0; // the first bucket's day number, or month number for months
    DateTime m_weekStart = 0.0;
    int m_firstYear = 0;
    unsigned m_firstMonth = 1;
    TMonthOfDay m_monthOf;
};

} // namespace

std::unique_ptr<TChartBuckets> MakeDayIncrementBuckets(DateTime begin, DateTime end) {
    return std::make_unique<TIncrementBuckets<GroupingDayIncrement>>(begin, end);
}

std::unique_ptr<TChartBuckets> MakeWeekIncrementBuckets(DateTime begin, DateTime end) {
    return std::make_unique<TIncrementBuckets<GroupingWeekIncrement>>(begin, end);
}

std::unique_ptr<TChartBuckets> MakeMonthIncrementBuckets(DateTime begin, DateTime end) {
    return std::make_unique<TIncrementBuckets<GroupingMonthIncrement>>(begin, end);
}

void FillByDayIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                        TMeasure measure, const TLocaleFormat& locale) {
    FillFromBuckets(&MakeDayIncrementBuckets, log, series, begin, end, measure, locale);
}

void FillByWeekIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                         TMeasure measure, const TLocaleFormat& locale) {
    FillFromBuckets(&MakeWeekIncrementBuckets, log, series, begin, end, measure, locale);
}

void FillByMonthIncrement(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                          TMeasure measure, const TLocaleFormat& locale) {
    FillFromBuckets(&MakeMonthIncrementBuckets, log, series, begin, end, measure, locale);
}

} // namespace qel
