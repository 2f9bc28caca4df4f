/*
 * Turns a period and its daily values into blocks of dated cells, one block per calendar year.
 * LayoutCalendar checks the range, has PeriodDays reduce the two times to whole day numbers, and
 * calls LayoutYear for each year touched. All positions are differences of day numbers, counted
 * from the Monday that opens a block, while values are looked up by distance from the period's
 * first day.
 */
#include "charts/CalendarLayout.h"

#include "charts/AggregationCalendar.h"
#include "time/Weeks.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qel {
namespace {

// The span the increment groupings take: 0001-01-01 up to 9999-12-31.
constexpr DateTime kFirstCalendarDay = -693593.0;
constexpr DateTime kLastCalendarDay = 2958465.0;

std::int64_t DayOf(int year, unsigned month, unsigned day) {
    return DayNumber(EncodeDate(year, month, day));
}

// Expects a year that the period touches; the clamping below then leaves at least one day.
// firstPoint is the day number that dayValues[0] stands for.
TCalendarBlock LayoutYear(int year, TCalendarDays period, std::int64_t firstPoint,
                          std::span<const double> dayValues) {
    TCalendarBlock block;
    block.Year = year;
    const std::int64_t yearFirst = DayOf(year, 1, 1);
    const std::int64_t yearLast = DayOf(year, 12, 31);
    // The period is cut to the year before it is widened to whole weeks, and cut to the year again
    // below. A week across New Year thus shows in both blocks: for 2025 firstMonday is 30 December
    // 2024, and 1 January sits in column 0, row 2.
    const std::int64_t firstMonday = MondayOnOrBefore(std::max(yearFirst, period.First));
    const std::int64_t lastSunday = SundayOnOrAfter(std::min(yearLast, period.Last));
    const std::int64_t first = std::max(yearFirst, firstMonday);
    const std::int64_t last = std::min(yearLast, lastSunday);
    block.Columns = static_cast<int>((lastSunday - firstMonday) / 7 + 1);
    block.Days.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::int64_t day = first; day <= last; ++day) {
        TCalendarDay cell;
        cell.Date = static_cast<DateTime>(day);
        cell.Column = static_cast<int>((day - firstMonday) / 7);
        cell.Row = WeekdayFromMonday(day);
        cell.InPeriod = day >= period.First && day <= period.Last;
        // A day before the first point gives a negative difference, which becomes a huge unsigned
        // index and fails the size test. A period day with no point keeps the value 0.
        const auto point = static_cast<std::uint64_t>(day - firstPoint);
        if (cell.InPeriod && point < dayValues.size())
            cell.Value = dayValues[point];
        block.Days.push_back(cell);
    }
    const unsigned firstMonth = DecodeDate(static_cast<DateTime>(first)).Month;
    for (unsigned month = firstMonth; month <= 12; ++month) {
        const std::int64_t begins = DayOf(year, month, 1);
        if (begins > last)
            break;
        // With a period from 30 January 2024 the block opens on Monday the 29th: January gets
        // column 0, then 1 February falls in that same week and replaces it.
        const int column = begins < first ? 0 : static_cast<int>((begins - firstMonday) / 7);
        // A month begun before the block gives its week to the next month that begins there.
        if (column == 0 && !block.Months.empty())
            block.Months.pop_back();
        block.Months.push_back({month, column});
    }
    return block;
}

} // namespace

TCalendarDays PeriodDays(DateTime begin, DateTime end) {
    // Written as a negation so that a NaN bound also yields no days, as an empty or reversed
    // period does.
    if (!(begin < end))
        return {};
    const std::int64_t first = DayNumber(begin);
    const std::int64_t endDay = DayNumber(end);
    // A session beginning on end's day belongs to the period only when end is past midnight.
    const bool midnight = static_cast<DateTime>(endDay) == end;
    return {first, midnight ? endDay - 1 : endDay};
}

TCalendarLayout LayoutCalendar(DateTime begin, DateTime end, std::span<const double> dayValues) {
    TCalendarLayout layout;
    // The end is exclusive, so midnight after the last calendar day is still accepted. The negated
    // test also turns away NaN and infinite bounds before any date is decoded.
    if (!(begin >= kFirstCalendarDay && end <= kLastCalendarDay + 1.0))
        return layout;
    const TCalendarDays period = PeriodDays(begin, end);
    if (period.First > period.Last)
        return layout;
    const int firstYear = DecodeDate(static_cast<DateTime>(period.First)).Year;
    const int lastYear = DecodeDate(static_cast<DateTime>(period.Last)).Year;
    layout.Blocks.reserve(static_cast<std::size_t>(lastYear - firstYear + 1));
    for (int year = firstYear; year <= lastYear; ++year)
        layout.Blocks.push_back(LayoutYear(year, period, DayNumber(begin), dayValues));
    return layout;
}

} // namespace qel
