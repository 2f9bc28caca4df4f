/*
 * Runs the day, week and month increment groupings over tables of cases, each giving sessions, a
 * period, the expected number of points, values by zero-based point index, and labels. Each test
 * body passes its grouping to FillAndCheck and then checks the label dates of the series it gets
 * back. Across the cases a session counts whole in the bucket where it begins, and only if it
 * begins at or after the period's begin and before its end. Without Of the values are hours, so
 * 3600 seconds give 1.0.
 */
#include "AggregationCases.h"

namespace qel::test {
namespace {

// The calendar groupings pass each bucket's first day, at 00:00, along with its label.
void ExpectLabelDatesAreFirstDays(const RecordingSeries& series, const TLocaleFormat& locale) {
    for (const auto& point : series.Points()) {
        // The whole part of the date counts days and the fraction is the time of day, so a date
        // equal to its floor is at 00:00. DateToStr alone might not show a stray time.
        EXPECT_EQ(point.LabelDate, std::floor(point.LabelDate)) << point.Label;
        // Formatting with the fixture's locale ties the date to the text beside it: a correct
        // label with the date of a neighbouring bucket fails here.
        EXPECT_EQ(locale.DateToStr(point.LabelDate), point.Label);
    }
}

// 2000-01-03 is a Monday.

class DayIncrementTest : public AggregationTest {};

TEST_P(DayIncrementTest, OnePointPerDay) {
    ExpectLabelDatesAreFirstDays(FillAndCheck(GroupingDayIncrement), m_locale);
}

// Points run from the begin's day through the end's day, even when the end is at 00:00 and nothing
// can fall on its day: 3 January to 6 January 00:00 gives four points, and the session beginning
// exactly at the end is left out. With a begin at 15:00 the 14:00 session is dropped, yet the day
// is still labelled from midnight. Three hours from 23:00 on 31 December stay whole at index 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayIncrementTest,
    testing::Values(AggregationCase("WeekOfDays")
                        .Log({{{2000, 1, 5, 10}, 3600}, {{2000, 1, 9, 23, 59, 58}, 1800}})
                        .Period({2000, 1, 3}, {2000, 1, 9, 23, 59, 59})
                        .Expect(7, {{2, 1.0}, {6, 0.5}})
                        .Labelled({"2000-01-03", "2000-01-04", "2000-01-05", "2000-01-06",
                                   "2000-01-07", "2000-01-08", "2000-01-09"}),
                    AggregationCase("EndAtMidnightGivesAnEmptyLastDay")
                        .Log({{{2000, 1, 5, 23, 59, 59}, 60}, {{2000, 1, 6}, 3600}})
                        .Period({2000, 1, 3}, {2000, 1, 6})
                        .Of(MeasureSessions)
                        .Expect(4, {{2, 1.0}})
                        .Labelled({"2000-01-03", "2000-01-04", "2000-01-05", "2000-01-06"}),
                    AggregationCase("BeginEqualsEndOneEmptyDay")
                        .Log({{{2000, 1, 5, 12}, 3600}})
                        .Period({2000, 1, 5, 12}, {2000, 1, 5, 12})
                        .Expect(1)
                        .Labelled({"2000-01-05"}),
                    AggregationCase("BeginAtAfternoonCountsFromThen")
                        .Log({{{2000, 1, 3, 14}, 3600}, {{2000, 1, 3, 16}, 1800}})
                        .Period({2000, 1, 3, 15}, {2000, 1, 5})
                        .Expect(3, {{0, 0.5}})
                        .Labelled({"2000-01-03", "2000-01-04", "2000-01-05"}),
                    AggregationCase("CrossesMonthAndYear")
                        .Log({{{1999, 12, 31, 23}, 3 * 3600}, {{2000, 1, 1, 1}, 3600}})
                        .Period({1999, 12, 30}, {2000, 1, 2})
                        .Expect(4, {{1, 3.0}, {2, 1.0}})
                        .Labelled({"1999-12-30", "1999-12-31", "2000-01-01", "2000-01-02"})),
    CaseName<AggregationCase>);

// Each grouping has a fixture of its own because an instantiation applies to the whole suite it
// names; with a shared one, the week cases would also run against the day and month tests.
class WeekIncrementTest : public AggregationTest {};

TEST_P(WeekIncrementTest, OnePointPerWeekFromMonday) {
    ExpectLabelDatesAreFirstDays(FillAndCheck(GroupingWeekIncrement), m_locale);
}

// The first label is the Monday on or before the begin, and the last is the first Monday on or
// after the end's day. An end on Friday the 14th therefore adds an empty week labelled the 17th,
// while an end on Monday the 10th adds none. For the same reason an empty period gives one point
// on a Monday but two on a Wednesday. In the first case index 0 is Thursday's hour plus Sunday's
// two, 3.0; Tuesday's session lies in that week but before the begin.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeekIncrementTest,
    testing::Values(AggregationCase("WednesdayToFridayTrailingZeroWeek")
                        .Log({{{2000, 1, 4, 10}, 3600},   // Tuesday, before the period
                              {{2000, 1, 6, 10}, 3600},   // Thursday
                              {{2000, 1, 9, 23}, 7200},   // Sunday late
                              {{2000, 1, 14, 10}, 3600},  // Friday, the second week
                              {{2000, 1, 15, 10}, 3600}}) // after the end
                        .Period({2000, 1, 5}, {2000, 1, 14, 23, 59, 59})
                        .Expect(3, {{0, 3.0}, {1, 1.0}})
                        .Labelled({"2000-01-03", "2000-01-10", "2000-01-17"}),
                    AggregationCase("ThisWeekEndsOnMondayEvening")
                        .Log({{{2000, 1, 3}, 3600}, {{2000, 1, 10, 9}, 1800}})
                        .Period({2000, 1, 3}, {2000, 1, 10, 23, 59, 59})
                        .Expect(2, {{0, 1.0}, {1, 0.5}})
                        .Labelled({"2000-01-03", "2000-01-10"}),
                    AggregationCase("BeginEqualsEndOnMonday")
                        .Period({2000, 1, 3}, {2000, 1, 3})
                        .Expect(1)
                        .Labelled({"2000-01-03"}),
                    AggregationCase("BeginEqualsEndOnWednesday")
                        .Period({2000, 1, 5, 8}, {2000, 1, 5, 8})
                        .Expect(2)
                        .Labelled({"2000-01-03", "2000-01-10"}),
                    AggregationCase("BeginOnSundayStartsTheMondayBefore")
                        .Log({{{2000, 1, 9, 12}, 3600}, {{2000, 1, 16, 12}, 3600}})
                        .Period({2000, 1, 9}, {2000, 1, 16, 23})
                        .Of(MeasureSessions)
                        .Expect(3, {{0, 1.0}, {1, 1.0}})
                        .Labelled({"2000-01-03", "2000-01-10", "2000-01-17"})),
    CaseName<AggregationCase>);

class MonthIncrementTest : public AggregationTest {};

TEST_P(MonthIncrementTest, OnePointPerMonth) {
    ExpectLabelDatesAreFirstDays(FillAndCheck(GroupingMonthIncrement), m_locale);
}

// Labels are the first of each month even when the period begins later: from 15 November the first
// point is 1999-11-01, though the session of 10 November is not counted. The end's month has a
// point even if the period stops at its first midnight, as with 1 March. Two hours from 23:30 on
// 31 December give December 2.0 and January nothing, since sessions are not split between months.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthIncrementTest,
    testing::Values(AggregationCase("NovemberToFebruary")
                        .Log({{{1999, 11, 10, 8}, 3600}, // before the period
                              {{1999, 11, 20, 8}, 3600},
                              {{2000, 2, 9, 8}, 7200},
                              {{2000, 2, 10, 8}, 3600}}) // after the end
                        .Period({1999, 11, 15}, {2000, 2, 10})
                        .Expect(4, {{0, 1.0}, {3, 2.0}})
                        .Labelled({"1999-11-01", "1999-12-01", "2000-01-01", "2000-02-01"}),
                    AggregationCase("ThisYearTwelveFirstDays")
                        .Log({{{2000, 12, 31, 23, 59, 58}, 3600}})
                        .Period({2000, 1, 1}, {2000, 12, 31, 23, 59, 59})
                        .Expect(12, {{11, 1.0}})
                        .Labelled({"2000-01-01", "2000-02-01", "2000-03-01", "2000-04-01",
                                   "2000-05-01", "2000-06-01", "2000-07-01", "2000-08-01",
                                   "2000-09-01", "2000-10-01", "2000-11-01", "2000-12-01"}),
                    AggregationCase("WithinOneMonth")
                        .Log({{{2000, 2, 12, 8}, 3600}})
                        .Period({2000, 2, 10}, {2000, 2, 20})
                        .Expect(1, {{0, 1.0}})
                        .Labelled({"2000-02-01"}),
                    AggregationCase("EndOnTheFirstAtMidnightGivesAnEmptyLastMonth")
                        .Log({{{2000, 3, 1}, 3600}})
                        .Period({2000, 1, 15}, {2000, 3, 1})
                        .Expect(3)
                        .Labelled({"2000-01-01", "2000-02-01", "2000-03-01"}),
                    AggregationCase("LateDecemberSessionCountsWholeInDecember")
                        .Log({{{1999, 12, 31, 23, 30}, 7200}})
                        .Period({1999, 12, 1}, {2000, 2, 1})
                        .Expect(3, {{0, 2.0}})
                        .Labelled({"1999-12-01", "2000-01-01", "2000-02-01"})),
    CaseName<AggregationCase>);

} // namespace
} // namespace qel::test
