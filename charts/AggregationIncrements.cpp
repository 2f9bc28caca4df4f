// Groupings 3, 4 and 5: one bucket per day, week (from Monday) or month along the period, the
// buckets keyed along the calendar and laid out for the period at the end.
#include "charts/AggregationCalendar.h"
#include "charts/GroupingTotals.h"

#include <cassert>
#include <new>
#include <string>
#include <utility>

namespace qel {

namespace {

// The span a period of these groupings may cover: 0001-01-01 up to the day after 9999-12-31.
// Outside it no day count can be formed and no date shown, as with buckets that cannot be had.
constexpr DateTime kFirstCalendarDay = -693593.0;
constexpr DateTime kDayAfterCalendar = 2958466.0;

// 1900-01-01, a Monday: weeks are counted from it while the period is not known.
constexpr std::int64_t kSomeMonday = 2;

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

// The period's first week starts on this day.
DateTime WeekStart(DateTime begin) {
    return begin - DaysBackToMonday(DayOfWeek(begin));
}

// Whole weeks from the anchor, rounded down, also before it.
std::int64_t WeeksFrom(std::int64_t anchor, std::int64_t dayNumber) {
    const std::int64_t days = dayNumber - anchor;
    return days / 7 - (days % 7 < 0 ? 1 : 0);
}

struct TLabel {
    std::string Text;
    DateTime FirstDay; // the bucket's first day at 00:00
};

} // namespace

TIncrementTotals::TIncrementTotals(TStep step, const std::optional<TReportPeriod>& knownPeriod)
    : m_step(step), m_weekAnchor(kSomeMonday) {
    if (!knownPeriod)
        return;
    if (step == TStep::Week && WithinCalendar(knownPeriod->Begin))
        m_weekAnchor = DayNumber(WeekStart(knownPeriod->Begin));
    const std::optional<TLayout> layout = Layout(*knownPeriod);
    if (!layout || layout->Count < 1) {
        m_failed = true; // Finish leaves the series empty; nothing need be added up
        return;
    }
    try {
        m_buckets = TBucketRange(layout->FirstKey, static_cast<std::size_t>(layout->Count));
    } catch (const std::bad_alloc&) {
        m_failed = true;
    }
}

std::int64_t TIncrementTotals::KeyOfDay(std::int64_t dayNumber) const {
    return m_step == TStep::Week ? WeeksFrom(m_weekAnchor, dayNumber) : dayNumber;
}

std::optional<TIncrementTotals::TLayout>
TIncrementTotals::Layout(const TReportPeriod& period) const {
    if (!WithinCalendar(period.Begin) || !WithinCalendar(period.End))
        return std::nullopt;
    switch (m_step) {
    case TStep::Day: {
        const std::int64_t firstDay = DayNumber(period.Begin);
        return TLayout{firstDay, DayNumber(period.End) - firstDay + 1};
    }
    case TStep::Week: {
        const std::int64_t firstDay = DayNumber(WeekStart(period.Begin));
        const DateTime weekEnd = period.End + DaysOnToMonday(DayOfWeek(period.End));
        // The anchor is the period's first Monday, or a Monday a whole number of weeks before it.
        assert((firstDay - m_weekAnchor) % 7 == 0);
        return TLayout{KeyOfDay(firstDay), (DayNumber(weekEnd) - firstDay) / 7 + 1};
    }
    case TStep::Month:
        break;
    }
    const CalendarDate first = DecodeDate(period.Begin);
    const CalendarDate last = DecodeDate(period.End);
    const std::int64_t firstMonth = MonthNumber(first.Year, first.Month);
    return TLayout{firstMonth, MonthNumber(last.Year, last.Month) - firstMonth + 1};
}

void TIncrementTotals::AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin,
                              DateTime end) {
    if (m_failed)
        return;
    try {
        switch (m_step) {
        case TStep::Day:
            ForEachSessionIn(sessions, begin, end, [this](const TStatSessionDesc& session) {
                m_buckets.At(SessionDayNumber(session.Begin)).Add(session);
            });
            break;
        case TStep::Week:
            ForEachSessionIn(sessions, begin, end, [this](const TStatSessionDesc& session) {
                m_buckets.At(WeeksFrom(m_weekAnchor, SessionDayNumber(session.Begin))).Add(session);
            });
            break;
        case TStep::Month:
            ForEachSessionIn(sessions, begin, end, [this](const TStatSessionDesc& session) {
                m_buckets.At(m_monthOf(SplitDateTime(session.Begin).Day)).Add(session);
            });
            break;
        }
    } catch (const std::bad_alloc&) {
        m_failed = true;
    }
}

void TIncrementTotals::Finish(TChartSeries& series, const TReportPeriod& period, TMeasure measure,
                              const TLocaleFormat& locale) const {
    const std::optional<TLayout> layout = m_failed ? std::nullopt : Layout(period);
    if (!layout || layout->Count < 1) {
        series.Clear();
        return;
    }
    // The label of bucket i, in bucket order.
    const DateTime begin = period.Begin;
    const DateTime weekStart = WeekStart(begin);
    const std::int64_t firstDay = DayNumber(m_step == TStep::Week ? weekStart : begin);
    const CalendarDate firstMonth = DecodeDate(begin);
    int year = firstMonth.Year;
    unsigned month = firstMonth.Month;
    const auto labelOf = [&](std::size_t i) {
        switch (m_step) {
        case TStep::Day: {
            // The label date keeps the begin's time of day; the date alone is shown.
            const auto days = static_cast<double>(i);
            return TLabel{locale.DateToStr(begin + days), static_cast<DateTime>(firstDay) + days};
        }
        case TStep::Week: {
            const auto days = 7.0 * static_cast<double>(i);
            return TLabel{locale.DateToStr(weekStart + days),
                          static_cast<DateTime>(firstDay) + days};
        }
        case TStep::Month:
            break;
        }
        // Every point is labelled with the first day of its month, the first one too.
        const DateTime monthStart = EncodeDate(year, month, 1);
        if (month == 12) {
            ++year;
            month = 1;
        } else {
            ++month;
        }
        return TLabel{locale.DateToStr(monthStart), monthStart};
    };

    const auto n = static_cast<std::size_t>(layout->Count);
    try {
        series.Clear();
        series.Reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            TLabel label = labelOf(i);
            series.Add(
                BucketValue(m_buckets.Totals(layout->FirstKey + static_cast<std::int64_t>(i)),
                            measure),
                std::move(label.Text), label.FirstDay);
        }
    } catch (const std::bad_alloc&) {
        series.Clear();
    }
}

} // namespace qel
