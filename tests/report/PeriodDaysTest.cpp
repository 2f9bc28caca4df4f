/*
 * Checks which whole days a report period covers, and which days the period before it covers.
 * Every row of the table gives a range, a today and two picker dates; ComputeReportPeriod turns
 * them into a period, PeriodDays turns that into a first day and a count, and PreviousPeriod
 * derives the earlier period from the same one. The last checks tie the two together, so that no
 * day is lost or counted twice between them. Rows in the years 1 and 9999 pin the ends of the
 * calendar.
 */
#include "report/PeriodDays.h"

#include "ReportTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace qel {
namespace {

using test::At;

// Lets the rows state expected days as dates, in the same day numbers that TDayRange holds.
std::int64_t Day(int year, unsigned month, unsigned day) {
    return DayOf(EncodeDate(year, month, day));
}

// The days a range's period covers, and its previous period's first day and days.
struct TRangeCase {
    std::string Name;
    TReportRange Range;
    DateTime Today;
    DateTime PickerBegin; // for "Specified"; "All" takes it as the earliest begin
    DateTime PickerEnd;
    std::int64_t FirstDay;
    // Zero when the picker's end is not after its begin; the count does not go negative. From 5
    // December back to 1 December gives 0, and the first day stays 5 December.
    std::int64_t Days;
    std::optional<std::int64_t> PreviousFirstDay; // none: no previous period
    // Compared only when PreviousFirstDay holds a value; the rows without one put 0 here.
    std::int64_t PreviousDays;
};

class PeriodDaysByRange : public testing::TestWithParam<TRangeCase> {};

TEST_P(PeriodDaysByRange, CoverTheMembershipsDaysAndThePreviousPeriodJustBefore) {
    const TRangeCase& c = GetParam();
    const TReportPeriod period =
        ComputeReportPeriod(c.Range, c.Today, c.PickerBegin, c.PickerBegin, c.PickerEnd);
    const TDayRange days = PeriodDays(period);
    EXPECT_EQ(days.First, c.FirstDay);
    EXPECT_EQ(days.Count, c.Days);

    const std::optional<TReportPeriod> previous = PreviousPeriod(c.Range, period);
    // A mismatch must stop the test here: with a previous period found but none expected, the
    // checks below would read an empty optional.
    ASSERT_EQ(previous.has_value(), c.PreviousFirstDay.has_value());
    if (!previous)
        return;
    const TDayRange previousDays = PeriodDays(*previous);
    EXPECT_EQ(previousDays.First, *c.PreviousFirstDay);
    EXPECT_EQ(previousDays.Count, c.PreviousDays);
    // Just before: its end is the period's first midnight, so no session belongs to both.
    EXPECT_EQ(previous->End, static_cast<DateTime>(days.First));
    // For "Last7Days" the previous days are 2 to 9 December 2026 and the period starts on the
    // 10th, the day after.
    EXPECT_EQ(previousDays.Last() + 1, days.First);
}

// The period before a month or year is the calendar one, whatever its length: November's 30 days
// precede December's 31. For "Last N days" and "Specified" it has as many days as the period
// itself: 21 to 30 November precede 1 to 10 December. Leap days count as they fall: 9 February to
// 10 March 2024 is 21 + 10 = 31 days. "All" begins at 22:15 on 30 November, yet that day counts
// whole: 1 + 17 = 18.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PeriodDaysByRange,
    testing::Values(
        // "Last N days" covers today and the N days before it.
        TRangeCase{"Last7Days", RangeLast7Days, At(2026, 12, 17), 0, 0, Day(2026, 12, 10), 8,
                   Day(2026, 12, 2), 8},
        TRangeCase{"Last14DaysAcrossTheYear", RangeLast14Days, At(2027, 1, 3), 0, 0,
                   Day(2026, 12, 20), 15, Day(2026, 12, 5), 15},
        TRangeCase{"Last30DaysOverLeapFebruary", RangeLast30Days, At(2024, 3, 10), 0, 0,
                   Day(2024, 2, 9), 31, Day(2024, 1, 9), 31},
        // "This week" reaches to the next Monday's 23:59:59: 8 days; the previous is 7.
        TRangeCase{"ThisWeek", RangeThisWeek, At(2026, 12, 17), 0, 0, Day(2026, 12, 14), 8,
                   Day(2026, 12, 7), 7},
        TRangeCase{"ThisWeekInTheYearsFirstWeek", RangeThisWeek, At(2027, 1, 1), 0, 0,
                   Day(2026, 12, 28), 8, Day(2026, 12, 21), 7},
        TRangeCase{"ThisWeekFirstMondayOfTheYear", RangeThisWeek, At(2024, 1, 1), 0, 0,
                   Day(2024, 1, 1), 8, Day(2023, 12, 25), 7},
        TRangeCase{"ThisMonthAfterA31DayMonth", RangeThisMonth, At(2026, 12, 31), 0, 0,
                   Day(2026, 12, 1), 31, Day(2026, 11, 1), 30},
        TRangeCase{"ThisMonthJanuary", RangeThisMonth, At(2027, 1, 15), 0, 0, Day(2027, 1, 1), 31,
                   Day(2026, 12, 1), 31},
        TRangeCase{"ThisMonthAfterLeapFebruary", RangeThisMonth, At(2024, 3, 1), 0, 0,
                   Day(2024, 3, 1), 31, Day(2024, 2, 1), 29},
        TRangeCase{"ThisMonthAfterCommonFebruary", RangeThisMonth, At(2100, 3, 31), 0, 0,
                   Day(2100, 3, 1), 31, Day(2100, 2, 1), 28},
        TRangeCase{"ThisYearAfterALeapYear", RangeThisYear, At(2025, 6, 1), 0, 0, Day(2025, 1, 1),
                   365, Day(2024, 1, 1), 366},
        TRangeCase{"ThisLeapYear", RangeThisYear, At(2000, 2, 29), 0, 0, Day(2000, 1, 1), 366,
                   Day(1999, 1, 1), 365},
        TRangeCase{"FarFutureYear", RangeThisYear, At(9999, 12, 31), 0, 0, Day(9999, 1, 1), 365,
                   Day(9998, 1, 1), 365},
        TRangeCase{"FarFutureMonth", RangeThisMonth, At(9999, 12, 31), 0, 0, Day(9999, 12, 1), 31,
                   Day(9999, 11, 1), 30},
        TRangeCase{"FarFutureLast7Days", RangeLast7Days, At(9999, 12, 31), 0, 0, Day(9999, 12, 24),
                   8, Day(9999, 12, 16), 8},
        // "Specified" covers its begin to the day before its end.
        TRangeCase{"Specified", RangeSpecified, At(2026, 12, 17), At(2026, 12, 1), At(2026, 12, 11),
                   Day(2026, 12, 1), 10, Day(2026, 11, 21), 10},
        TRangeCase{"SpecifiedOneDay", RangeSpecified, At(2026, 12, 17), At(2024, 3, 1),
                   At(2024, 3, 2), Day(2024, 3, 1), 1, Day(2024, 2, 29), 1},
        TRangeCase{"SpecifiedEmpty", RangeSpecified, At(2026, 12, 17), At(2026, 12, 5),
                   At(2026, 12, 5), Day(2026, 12, 5), 0, std::nullopt, 0},
        TRangeCase{"SpecifiedBackwards", RangeSpecified, At(2026, 12, 17), At(2026, 12, 5),
                   At(2026, 12, 1), Day(2026, 12, 5), 0, std::nullopt, 0},
        // Nothing before 0001-01-01 is a period.
        TRangeCase{"YearOneHasNoPreviousYear", RangeThisYear, At(1, 5, 5), 0, 0, Day(1, 1, 1), 365,
                   std::nullopt, 0},
        TRangeCase{"YearOneHasNoPreviousDays", RangeSpecified, At(2026, 1, 1), At(1, 1, 1),
                   At(1, 1, 4), Day(1, 1, 1), 3, std::nullopt, 0},
        // "All": the earliest session's day to today, and no previous period.
        TRangeCase{"All", RangeAll, At(2026, 12, 17), At(2026, 11, 30, 22, 15), 0,
                   Day(2026, 11, 30), 18, std::nullopt, 0}),
    test::CaseName{});

} // namespace
} // namespace qel
