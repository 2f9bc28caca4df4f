// The calendar: the period's days, one block per year by weeks (Monday first) and weekdays,
// where the months begin, and each day's value exactly the Day Increment chart's.
#include "charts/CalendarLayout.h"

#include "AggregationTestSupport.h"
#include "charts/ChartAggregation.h"
#include "charts/Groupings.h"
#include "measures/Measures.h"
#include "support/FixedLocaleFormat.h"
#include "tools/LogGenerator.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

std::int64_t Day(int year, unsigned month, unsigned day) {
    return DayNumber(EncodeDate(year, month, day));
}

TEST(CalendarLayout, PeriodDaysFollowTheMembershipTest) {
    struct Case {
        const char* Name;
        DateTime Begin;
        DateTime End;
        std::int64_t First;
        std::int64_t Last; // First > Last: no day
    };
    const DateTime jan1 = EncodeDate(2026, 1, 1);
    const DateTime jan9 = EncodeDate(2026, 1, 9);
    const Case cases[] = {
        // "Last 7 days": today and the 7 days before, up to tomorrow's midnight.
        {"to a midnight", jan1, jan9, Day(2026, 1, 1), Day(2026, 1, 8)},
        {"to a time of day", jan1, jan9 + 0.25, Day(2026, 1, 1), Day(2026, 1, 9)},
        {"from a time of day", jan1 + 0.75, jan9, Day(2026, 1, 1), Day(2026, 1, 8)},
        {"a single day", jan1, jan1 + 1.0, Day(2026, 1, 1), Day(2026, 1, 1)},
        {"empty", jan1, jan1, 0, -1},
        {"begin after end", jan9, jan1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCalendarDays days = PeriodDays(c.Begin, c.End);
        if (c.First > c.Last) {
            EXPECT_GT(days.First, days.Last);
        } else {
            EXPECT_EQ(days.First, c.First);
            EXPECT_EQ(days.Last, c.Last);
        }
    }
}

// 2026 begins on a Thursday, 2024 (a leap year) on a Monday; 2012, a leap year from a Sunday,
// touches 54 weeks.
TEST(CalendarLayout, YearsAsWeeksByWeekdays) {
    struct Case {
        int Year;
        int Columns;
        int FirstRow;       // the weekday of January 1
        int FebruaryColumn; // the week of February 1
        int DecemberColumn; // the week of December 1
        std::size_t Days;
    };
    const Case cases[] = {
        {2026, 53, 3, 4, 48, 365}, {2024, 53, 0, 4, 47, 366}, {2012, 54, 6, 5, 48, 366}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Year);
        const TCalendarLayout layout =
            LayoutCalendar(EncodeDate(c.Year, 1, 1), EncodeDate(c.Year + 1, 1, 1), {});
        ASSERT_EQ(layout.Blocks.size(), 1u);
        const TCalendarBlock& block = layout.Blocks[0];
        EXPECT_EQ(block.Year, c.Year);
        EXPECT_EQ(block.Columns, c.Columns);
        ASSERT_EQ(block.Days.size(), c.Days);
        EXPECT_EQ(block.Days.front().Row, c.FirstRow);
        EXPECT_EQ(block.Days.front().Column, 0);
        EXPECT_EQ(block.Days.back().Column, c.Columns - 1);
        ASSERT_EQ(block.Months.size(), 12u);
        EXPECT_EQ(block.Months[0].Column, 0);
        EXPECT_EQ(block.Months[1].Month, 2u);
        EXPECT_EQ(block.Months[1].Column, c.FebruaryColumn);
        EXPECT_EQ(block.Months[11].Column, c.DecemberColumn);
        // Day by day: the next weekday, a new column after each Sunday.
        for (std::size_t i = 1; i < block.Days.size(); ++i) {
            const TCalendarDay& before = block.Days[i - 1];
            const TCalendarDay& day = block.Days[i];
            EXPECT_EQ(day.Date, before.Date + 1.0);
            EXPECT_EQ(day.Row, (before.Row + 1) % 7);
            EXPECT_EQ(day.Column, before.Column + (before.Row == 6 ? 1 : 0));
        }
    }
}

// A period lays out its own weeks: a block per year it touches, from the week of its first day
// in that year to the week of its last, the months named from the first week on.
TEST(CalendarLayout, PeriodsLayOutTheirOwnWeeks) {
    struct TBlockCase {
        int Year;
        int Columns;
        std::int64_t FirstDay;
        std::size_t Days;
        std::vector<std::pair<unsigned, int>> Months; // month, column
    };
    struct TPeriodCase {
        const char* Name;
        DateTime Begin;
        DateTime End;
        std::vector<TBlockCase> Blocks;
    };
    const TPeriodCase cases[] = {
        // The sample log's 140 days, from a Saturday: 21 weeks from Monday 27 July, whose week
        // August's name takes, as it begins there.
        {"140 days",
         EncodeDate(2026, 8, 1),
         EncodeDate(2026, 12, 19),
         {{2026, 21, Day(2026, 7, 27), 147, {{8, 0}, {9, 5}, {10, 9}, {11, 13}, {12, 18}}}}},
        {"a week",
         EncodeDate(2026, 12, 14),
         EncodeDate(2026, 12, 21),
         {{2026, 1, Day(2026, 12, 14), 7, {{12, 0}}}}},
        // "Last 30 days" to a Saturday: November's name over the first week, December's where
        // it begins.
        {"30 days",
         EncodeDate(2026, 11, 20),
         EncodeDate(2026, 12, 20),
         {{2026, 5, Day(2026, 11, 16), 35, {{11, 0}, {12, 2}}}}},
        // From Monday 30 November: December begins in the first week and takes its name.
        {"a month's last day first",
         EncodeDate(2026, 11, 30),
         EncodeDate(2026, 12, 8),
         {{2026, 2, Day(2026, 11, 30), 14, {{12, 0}}}}},
        // Across the year's end: each year's block ends (begins) with the year, inside the week
        // they share.
        {"across the year's end",
         EncodeDate(2025, 12, 20),
         EncodeDate(2026, 1, 10) + 0.5,
         {{2025, 3, Day(2025, 12, 15), 17, {{12, 0}}}, {2026, 2, Day(2026, 1, 1), 11, {{1, 0}}}}},
    };
    for (const TPeriodCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCalendarDays period = PeriodDays(c.Begin, c.End);
        const TCalendarLayout layout = LayoutCalendar(c.Begin, c.End, {});
        ASSERT_EQ(layout.Blocks.size(), c.Blocks.size());
        for (std::size_t b = 0; b < c.Blocks.size(); ++b) {
            const TBlockCase& expected = c.Blocks[b];
            const TCalendarBlock& block = layout.Blocks[b];
            EXPECT_EQ(block.Year, expected.Year);
            EXPECT_EQ(block.Columns, expected.Columns);
            ASSERT_EQ(block.Days.size(), expected.Days);
            EXPECT_EQ(DayNumber(block.Days.front().Date), expected.FirstDay);
            EXPECT_EQ(block.Days.front().Column, 0);
            EXPECT_EQ(block.Days.back().Column, block.Columns - 1);
            std::vector<std::pair<unsigned, int>> months;
            for (const TCalendarMonth& month : block.Months)
                months.emplace_back(month.Month, month.Column);
            EXPECT_EQ(months, expected.Months);
            for (std::size_t i = 0; i < block.Days.size(); ++i) {
                const TCalendarDay& day = block.Days[i];
                const std::int64_t number = DayNumber(day.Date);
                EXPECT_EQ(DecodeDate(day.Date).Year, expected.Year);
                EXPECT_EQ(day.InPeriod, number >= period.First && number <= period.Last);
                if (i > 0) {
                    EXPECT_EQ(day.Date, block.Days[i - 1].Date + 1.0);
                    EXPECT_EQ(day.Column, block.Days[i - 1].Column + (day.Row == 0 ? 1 : 0));
                }
            }
        }
    }
}

// A period from the middle of one year into the next: a block for each year's days of the
// period's week, the days outside the period absent and 0, the values in the period in order
// from its first day.
TEST(CalendarLayout, DaysOutsideThePeriodAreAbsent) {
    const DateTime begin = EncodeDate(2025, 12, 30) + 0.5;
    const DateTime end = EncodeDate(2026, 1, 3);
    const std::vector<double> values{1.5, 2.5, 3.5, 4.5, 99.0}; // the last: January 3, outside
    const TCalendarLayout layout = LayoutCalendar(begin, end, values);
    ASSERT_EQ(layout.Blocks.size(), 2u);
    EXPECT_EQ(layout.Blocks[0].Year, 2025);
    EXPECT_EQ(layout.Blocks[1].Year, 2026);
    std::vector<double> inPeriod;
    std::size_t absent = 0;
    for (const TCalendarBlock& block : layout.Blocks)
        for (const TCalendarDay& day : block.Days) {
            if (day.InPeriod)
                inPeriod.push_back(day.Value);
            else
                absent += day.Value == 0.0 ? 1 : 0;
        }
    EXPECT_EQ(inPeriod, (std::vector<double>{1.5, 2.5, 3.5, 4.5}));
    // Monday 29 December, Saturday 3 and Sunday 4 January.
    EXPECT_EQ(absent, 3u);

    EXPECT_TRUE(LayoutCalendar(end, end, values).Blocks.empty());
    EXPECT_TRUE(LayoutCalendar(end, begin, values).Blocks.empty());
    // Beyond the calendar there is no day to lay out, as for the increment charts.
    EXPECT_TRUE(
        LayoutCalendar(EncodeDate(9999, 12, 1), EncodeDate(9999, 12, 31) + 2.0, {}).Blocks.empty());
}

struct ZoneCase {
    std::string Name;
    const char* Zone;
};

inline void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.Name;
}

class CalendarDaysTest : public testing::TestWithParam<ZoneCase> {
protected:
    std::vector<double> Values(const TStatLog& log, TGrouping grouping, TMeasure measure,
                               DateTime begin, DateTime end) {
        RecordingSeries series;
        FillChartSeries(log, series, begin, end, grouping, measure, m_locale);
        std::vector<double> values;
        for (const auto& point : series.Points())
            values.push_back(point.Value);
        return values;
    }

    TimeZoneScope m_zone{GetParam().Zone};
    FixedLocaleFormat m_locale;
};

// A generated year, read in the zone: for every measure the calendar takes and for periods
// that start and end on a day or within one, each day in the period shows the Day Increment
// chart's value for that day.
TEST_P(CalendarDaysTest, EqualTheDayIncrementPoints) {
    TGenLogOptions options;
    options.Lines = 4000;
    options.StartStamp = UtcStamp(2026, 1, 1);
    options.Days = 365;
    ASSERT_EQ(CompleteGenLogOptions(options), "");
    const TStatLog log = TStatLog::FromText(GenerateLogText(options), "");
    ASSERT_GT(log.Count(), 3000);

    const DateTime periods[][2] = {
        {EncodeDate(2026, 1, 1), EncodeDate(2027, 1, 1)},
        {log.EarliestBegin(), EncodeDate(2027, 1, 2)},
        {EncodeDate(2025, 12, 20) + 0.3, EncodeDate(2026, 3, 29) + 0.7},
    };
    for (const auto& period : periods) {
        const DateTime begin = period[0];
        const DateTime end = period[1];
        const TCalendarDays days = PeriodDays(begin, end);
        for (const TMeasureDesc& measure : kMeasures) {
            if (!GroupingTakes(GroupingCalendar, measure.Code))
                continue;
            SCOPED_TRACE(std::string(measure.CliName) + " from " + std::to_string(begin));
            const std::vector<double> byDay =
                Values(log, GroupingDayIncrement, measure.Code, begin, end);
            const std::vector<double> calendarPoints =
                Values(log, GroupingCalendar, measure.Code, begin, end);
            EXPECT_EQ(calendarPoints, byDay);

            const TCalendarLayout layout = LayoutCalendar(begin, end, calendarPoints);
            std::int64_t shown = 0;
            double total = 0.0;
            for (const TCalendarBlock& block : layout.Blocks)
                for (const TCalendarDay& day : block.Days) {
                    const std::int64_t dayNumber = DayNumber(day.Date);
                    EXPECT_EQ(day.InPeriod, dayNumber >= days.First && dayNumber <= days.Last);
                    if (!day.InPeriod)
                        continue;
                    ++shown;
                    const auto point = static_cast<std::size_t>(dayNumber - DayNumber(begin));
                    ASSERT_LT(point, byDay.size());
                    EXPECT_EQ(day.Value, byDay[point]);
                    total += day.Value;
                }
            EXPECT_EQ(shown, days.Last - days.First + 1);
            EXPECT_GT(total, 0.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, CalendarDaysTest,
                         testing::Values(ZoneCase{"Utc", "UTC0"},
                                         ZoneCase{"CentralEurope", "CET-1CEST,M3.5.0,M10.5.0/3"},
                                         ZoneCase{"UsEastern", "EST5EDT,M3.2.0,M11.1.0"}),
                         [](const testing::TestParamInfo<ZoneCase>& zone) {
                             return zone.param.Name;
                         });

} // namespace
} // namespace qel::test
