// The calendar chart's layout: the weeks of a period as a grid of weeks (columns, Monday first)
// by weekdays (rows, Monday to Sunday), a block per calendar year that the period touches, with
// the column where each month begins. Only the period's own weeks are laid out, so that a short
// period gets cells as large as the chart has room for. A day's value is the Day Increment
// chart's value for it; the days of those weeks outside the period are marked absent and drawn
// blank.
#pragma once

#include "time/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qel {

struct TCalendarDay {
    DateTime Date = 0.0; // the day at 00:00
    int Column = 0;      // the week within its year's block, from 0
    int Row = 0;         // the weekday: 0 = Monday ... 6 = Sunday
    bool InPeriod = false;
    double Value = 0.0; // 0 outside the period
};

struct TCalendarMonth {
    unsigned Month = 1; // 1 = January
    int Column = 0;     // the week that holds the month's first day, or the block's first week
};

// One calendar year's part of the period: the weeks from the one that holds the period's first
// day in that year to the one that holds its last, and their days of that year in order (January
// 1 at the earliest, December 31 at the latest). Its months are those whose first day it holds,
// each at the week of that day, after the month of the first week when that month began before
// it and the next does not begin in that week too.
struct TCalendarBlock {
    int Year = 0;
    int Columns = 0;
    std::vector<TCalendarDay> Days;
    std::vector<TCalendarMonth> Months;
};

struct TCalendarLayout {
    std::vector<TCalendarBlock> Blocks; // one per year the period touches, in order
};

// The days of the period [begin, end): those that the membership test begin <= Begin < end
// covers, from begin's day to the day before end, or end's day too when end is not midnight.
// The first and the last day number; none (First > Last) for a period that covers no day.
struct TCalendarDays {
    std::int64_t First = 0;
    std::int64_t Last = -1;
};
TCalendarDays PeriodDays(DateTime begin, DateTime end);

// The calendar of the period. dayValues are the Day Increment chart's points for the period,
// in order: point i is day DayNumber(begin) + i. A period beyond the calendar (years 1 to
// 9999) has no blocks. Throws std::bad_alloc.
TCalendarLayout LayoutCalendar(DateTime begin, DateTime end, std::span<const double> dayValues);

} // namespace qel
