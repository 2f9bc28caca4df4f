// Groupings 3, 4 and 5: one bucket per day, week (from Monday) or month along the period, the
// buckets sized by the period at run time.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/ChartAggregation.h"
#include "time/Weeks.h"

#include <cassert>
#include <cmath>
#include <new>
#include <optional>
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

// The period's first week starts on this day; the begin's time of day stays.
DateTime WeekStart(DateTime begin) {
    return begin - DaysSinceMonday(begin);
}

// One bucket per day, week or month of the period, each session added to the bucket of its
// Begin; one point per bucket, labelled with the short date of the bucket's first day. The
// buckets are keyed along the calendar (day numbers, weeks from a Monday, month numbers): laid
// out for the period at once when its begin is known, grown with the sessions when it is not
// (SetBegin then tells it before Fill). A period beyond the calendar, or buckets or points that
// cannot be had, leave the series empty.
template <TGrouping Kind>
class TIncrementBuckets final : public TPeriodBuckets<TIncrementBuckets<Kind>> {
    using Base = TPeriodBuckets<TIncrementBuckets<Kind>>;

public:
    TIncrementBuckets(DateTime begin, DateTime end) : Base(begin, end) {
        if (!std::isfinite(begin))
            return; // the begin comes with SetBegin, the buckets with the sessions
        if constexpr (Kind == GroupingWeekIncrement) {
            if (WithinCalendar(begin))
                m_weekAnchor = DayNumber(WeekStart(begin));
        }
        const std::optional<TLayout> layout = Layout();
        if (!layout || layout->Count < 1) {
            m_failed = true; // the series stays empty: nothing need be added up
            return;
        }
        try {
            m_buckets = TBucketRange(layout->FirstKey, static_cast<std::size_t>(layout->Count));
        } catch (const std::bad_alloc&) {
            m_failed = true;
        }
    }

    void AddRun(std::span<const TStatSessionDesc> sessions) override {
        if (m_failed)
            return;
        try {
            this->ForEachIn(sessions, [this](const TStatSessionDesc& session) {
                AddSession(m_buckets.At(KeyOf(session)), session);
            });
        } catch (const std::bad_alloc&) {
            m_failed = true; // no buckets: the series stays empty
        }
    }

    void Fill(TChartSeries& series, TMeasure measure, const TLocaleFormat& locale) const override {
        const TMeasureValue value = MeasureValueOf(measure);
        const std::optional<TLayout> layout = m_failed ? std::nullopt : Layout();
        series.Clear();
        if (!layout || layout->Count < 1)
            return;
        const auto n = static_cast<std::size_t>(layout->Count);
        const DateTime begin = this->m_begin;
        const DateTime weekStart = WeekStart(begin);
        const std::int64_t first = DayNumber(Kind == GroupingWeekIncrement ? weekStart : begin);
        const CalendarDate firstMonth = DecodeDate(begin);
        try {
            series.Reserve(n);
            int year = firstMonth.Year;
            unsigned month = firstMonth.Month;
            for (std::size_t i = 0; i < n; ++i) {
                std::string label;
                DateTime firstDay = 0.0;
                if constexpr (Kind == GroupingDayIncrement) {
                    // The label date keeps the begin's time of day; the date alone is shown.
                    const auto days = static_cast<double>(i);
                    label = locale.DateToStr(begin + days);
                    firstDay = static_cast<DateTime>(first) + days;
                } else if constexpr (Kind == GroupingWeekIncrement) {
                    const auto days = 7.0 * static_cast<double>(i);
                    label = locale.DateToStr(weekStart + days);
                    firstDay = static_cast<DateTime>(first) + days;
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
                const std::int64_t key = layout->FirstKey + static_cast<std::int64_t>(i);
                series.Add(value.OfTotals(m_buckets.Totals(key)), std::move(label), firstDay);
            }
        } catch (const std::bad_alloc&) {
            series.Clear();
        }
    }

private:
    // The period's buckets: the key of the first and their number; none for a period beyond
    // the calendar.
    struct TLayout {
        std::int64_t FirstKey = 0;
        std::int64_t Count = 0;
    };

    std::optional<TLayout> Layout() const {
        const DateTime begin = this->m_begin;
        const DateTime end = this->m_end;
        if (!WithinCalendar(begin) || !WithinCalendar(end))
            return std::nullopt;
        if constexpr (Kind == GroupingDayIncrement) {
            const std::int64_t first = DayNumber(begin);
            return TLayout{first, DayNumber(end) - first + 1};
        } else if constexpr (Kind == GroupingWeekIncrement) {
            const std::int64_t first = DayNumber(WeekStart(begin));
            const DateTime weekEnd = end + DaysUntilMonday(end);
            // The anchor is the period's first Monday, or a Monday a whole number of weeks
            // before it: a period learned later begins on a session's day, in a Monday's week.
            assert((first - m_weekAnchor) % 7 == 0);
            return TLayout{WeekIndex(first, m_weekAnchor), (DayNumber(weekEnd) - first) / 7 + 1};
        } else {
            const CalendarDate first = DecodeDate(begin);
            const CalendarDate last = DecodeDate(end);
            const std::int64_t firstMonth = MonthNumber(first.Year, first.Month);
            return TLayout{firstMonth, MonthNumber(last.Year, last.Month) - firstMonth + 1};
        }
    }

    std::int64_t KeyOf(const TStatSessionDesc& session) {
        if constexpr (Kind == GroupingDayIncrement)
            return SessionDayNumber(session.Begin);
        else if constexpr (Kind == GroupingWeekIncrement)
            return WeekIndex(SessionDayNumber(session.Begin), m_weekAnchor);
        else
            return m_monthOf(SplitDateTime(session.Begin).Day);
    }

    TBucketRange m_buckets;
    std::int64_t m_weekAnchor = kSomeMonday; // until the period's begin is known
    bool m_failed = false; // buckets could not be had, or the known period lies beyond the calendar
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

} // namespace qel
