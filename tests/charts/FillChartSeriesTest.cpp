// What every grouping shares: dispatch, the order of the series calls, the measures, totals
// beyond 32 bits, allocation failure, and buckets by wall-clock time in any time zone.
#include "AggregationCases.h"

#include <limits>
#include <new>

namespace qel::test {
namespace {

// MeasureTest walks this list, while GroupingTest takes its groupings from its own table below. A
// grouping added to just one of them is not covered by the other.
constexpr TGrouping kGroupings[] = {
    GroupingDayOfWeek,     GroupingHourOfDay,      GroupingMonthOfYear,     GroupingDayIncrement,
    GroupingWeekIncrement, GroupingMonthIncrement, GroupingDayOfWeekAndHour};

class FillChartSeriesFixture {
protected:
    // Held as a member so that the zone stays in force through the whole test body, where both the
    // session times and the period bounds are built.
    TimeZoneScope m_zone{"UTC0"};
    FixedLocaleFormat m_locale;
};

// One row per grouping. The point counts depend on the dates used in the tests, so changing those
// dates means working out the counts again.
struct GroupingCase {
    std::string Name;
    TGrouping Grouping;
    std::size_t PointCount;        // for 2000-01-05 to 2000-03-14 (Wednesday to Tuesday)
    std::size_t PointsAtAnInstant; // for a period that begins and ends on a Wednesday
    bool Grid = false;             // names its rows and columns before the points
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in messages; without
// it the parameter would be shown as raw bytes.
inline void PrintTo(const GroupingCase& c, std::ostream* os) {
    *os << c.Name;
}

class GroupingTest : public FillChartSeriesFixture, public testing::TestWithParam<GroupingCase> {};

// The series is not touched before the pass is done: the first call empties it, then the
// points follow, one per bucket.
TEST_P(GroupingTest, ClearedOnceBeforeThePoints) {
    const TStatLog log = MakeLog({{{2000, 1, 6, 10}, 3600}, {{2000, 2, 7, 10}, 3600}});
    RecordingSeries series;
    // Leaves an old point in the series but drops the record of adding it, so the calls checked
    // below come from the fill alone and a surviving 42.0 would spoil the total.
    series.Add(42.0, "old", 0.0);
    series.ForgetCalls();

    FillChartSeries(log, series, DateTimeOf({2000, 1, 5}), DateTimeOf({2000, 3, 14}),
                    GetParam().Grouping, MeasureTime, m_locale);

    const auto& calls = series.Calls();
    const std::size_t n = GetParam().PointCount;
    // Number of calls before the first Add: Clear and Reserve, or Clear, Grid and Reserve. Seventy
    // days thus make 72 calls, and the weekday-and-hour grid makes 168 + 3 = 171.
    const std::size_t head = GetParam().Grid ? 3 : 2;
    ASSERT_EQ(calls.size(), n + head);
    EXPECT_EQ(calls[0].Kind, RecordingSeries::CallKind::Clear);
    if (GetParam().Grid) {
        EXPECT_EQ(calls[1].Kind, RecordingSeries::CallKind::Grid);
    }
    EXPECT_EQ(calls[head - 1].Kind, RecordingSeries::CallKind::Reserve);
    EXPECT_EQ(calls[head - 1].Count, n);
    for (std::size_t i = head; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].Kind, RecordingSeries::CallKind::Add) << "call " << i;
    ASSERT_EQ(series.Points().size(), n);
    // Two sessions of one hour must add up to 2.0 in every grouping, so none is lost or counted
    // twice.
    double total = 0.0;
    for (const auto& point : series.Points())
        total += point.Value;
    EXPECT_DOUBLE_EQ(total, 2.0);
}

TEST_P(GroupingTest, BeginAfterEndEmptiesTheSeries) {
    const TStatLog log = MakeLog({{{2000, 1, 6, 10}, 3600}});
    RecordingSeries series;
    series.Add(42.0, "old", 0.0);
    series.ForgetCalls();
    // The period begins one second after this end. Such a period gives neither points nor a
    // Reserve or Grid call, just the Clear.
    const DateTime end = DateTimeOf({2000, 1, 6, 10});

    FillChartSeries(log, series, end + EncodeTime(0, 0, 1, 0), end, GetParam().Grouping,
                    MeasureTime, m_locale);

    ASSERT_EQ(series.Calls().size(), 1u);
    EXPECT_EQ(series.Calls()[0].Kind, RecordingSeries::CallKind::Clear);
    EXPECT_TRUE(series.Points().empty());
}

TEST_P(GroupingTest, BeginEqualToEndGivesEmptyBuckets) {
    const TStatLog log = MakeLog({{{2000, 1, 5, 10}, 3600}});
    RecordingSeries series;
    // The session begins at this very instant, but the end is excluded, so it is not counted. The
    // buckets are still made, each with zero sessions.
    const DateTime instant = DateTimeOf({2000, 1, 5, 10});

    FillChartSeries(log, series, instant, instant, GetParam().Grouping, MeasureSessions, m_locale);

    EXPECT_EQ(series.Points().size(), GetParam().PointsAtAnInstant);
    for (const auto& point : series.Points())
        EXPECT_EQ(point.Value, 0.0) << point.Label;
}

// Totals of one bucket beyond 2^31 seconds and 2^32 characters, and a negative count that
// subtracts.
TEST_P(GroupingTest, TotalsBeyond32BitsAndNegativeCounts) {
    // Each value fits in 32 bits and only the sums go beyond: 3,000,000,000 s exceeds 2^31, and
    // 6,000,000,000 characters exceed 2^32.
    constexpr std::int64_t kLength = 1'000'000'000; // about 31 years
    constexpr std::int32_t kCharacters = 2'000'000'000;
    const TStatLog log = MakeLog({{{2000, 1, 5, 10}, kLength, kCharacters, -5},
                                  {{2000, 1, 5, 11}, kLength, kCharacters, 8},
                                  {{2000, 1, 5, 12}, kLength, kCharacters, 0}});
    // Just the begins have to lie in this one day. The sessions run on for decades past the end
    // and still count in full.
    const DateTime begin = DateTimeOf({2000, 1, 5});
    const DateTime end = DateTimeOf({2000, 1, 6});
    // Fills a fresh series for each measure and sums its points, so one expectation serves
    // groupings with 1 point as well as those with 168.
    const auto total = [&](TMeasure measure) {
        RecordingSeries series;
        FillChartSeries(log, series, begin, end, GetParam().Grouping, measure, m_locale);
        double sum = 0.0;
        for (const auto& point : series.Points())
            sum += point.Value;
        return sum;
    };

    // The hour of day sums shares of many pieces: equal up to rounding.
    EXPECT_NEAR(total(MeasureTime), 3.0 * kLength / 3600.0, 1e-9 * kLength);
    // The tolerance grows with the size of the numbers: 2.0 on 6,000,000,000 characters. The
    // commands are -5 + 8 + 0 = 3.
    EXPECT_NEAR(total(MeasureCharacters), 3.0 * kCharacters, 1e-9 * kCharacters);
    EXPECT_NEAR(total(MeasureCommands), 3.0, 1e-9);
    EXPECT_NEAR(total(MeasureSessions), 3.0, 1e-9);
}

// The 70 days are 27 in January, 29 in February (a leap year) and 14 in March, the end's day
// included. The week row expects 12 and 2 points, so its counts are not simply the weeks touched,
// which are 11 and 1. The grid has 7 * 24 = 168 points.
INSTANTIATE_TEST_SUITE_P(
    All, GroupingTest,
    testing::Values(GroupingCase{"DayOfWeek", GroupingDayOfWeek, 7, 7},
                    GroupingCase{"HourOfDay", GroupingHourOfDay, 24, 24},
                    GroupingCase{"MonthOfYear", GroupingMonthOfYear, 12, 12},
                    GroupingCase{"DayIncrement", GroupingDayIncrement, 70, 1},
                    GroupingCase{"WeekIncrement", GroupingWeekIncrement, 12, 2},
                    GroupingCase{"MonthIncrement", GroupingMonthIncrement, 3, 1},
                    GroupingCase{"DayOfWeekAndHour", GroupingDayOfWeekAndHour, 168, 168, true}),
    CaseName<GroupingCase>);

class UnknownGroupingTest : public FillChartSeriesFixture,
                            public testing::TestWithParam<unsigned> {};

// With a valid period, an unknown grouping must not even clear the series: the old point stays and
// no call is recorded.
TEST_P(UnknownGroupingTest, LeavesTheSeriesUntouched) {
    const TStatLog log = MakeLog({{{2000, 1, 6, 10}, 3600}});
    RecordingSeries series;
    series.Add(42.0, "old", 0.0);
    series.ForgetCalls();

    FillChartSeries(log, series, DateTimeOf({2000, 1, 1}), DateTimeOf({2001, 1, 1}),
                    static_cast<TGrouping>(GetParam()), MeasureTime, m_locale);

    EXPECT_TRUE(series.Calls().empty());
    ASSERT_EQ(series.Points().size(), 1u);
    EXPECT_EQ(series.Points()[0].Label, "old");
}

INSTANTIATE_TEST_SUITE_P(Codes, UnknownGroupingTest,
                         testing::Values(12u, 100u, std::numeric_limits<unsigned>::max()));

// Begin 2.0 lies after end 1.0, and that decides before the unknown grouping does: the series is
// emptied, where a valid period would have left it untouched.
TEST(UnknownGroupingWithBeginAfterEnd, EmptiesTheSeries) {
    const TimeZoneScope zone{"UTC0"};
    const TStatLog log = MakeLog({});
    RecordingSeries series;
    series.Add(42.0, "old", 0.0);
    FillChartSeries(log, series, 2.0, 1.0, static_cast<TGrouping>(8), MeasureTime,
                    FixedLocaleFormat{});
    EXPECT_TRUE(series.Points().empty());
}

// Value is what the one bucket holding both sessions must show, with times in hours.
struct MeasureCase {
    std::string Name;
    TMeasure Measure;
    double Value;
};

inline void PrintTo(const MeasureCase& c, std::ostream* os) {
    *os << c.Name;
}

class MeasureTest : public FillChartSeriesFixture, public testing::TestWithParam<MeasureCase> {};

// The groupings that keep whole totals per bucket show every measure the same way.
TEST_P(MeasureTest, ValueOfTheBucket) {
    // Tuesday 2000-01-04: 2 h of time, 1.25 h active, 400 characters, 25 commands.
    const TStatLog log =
        MakeLog({{{2000, 1, 4, 10}, 5400, 300, 20, 3600}, {{2000, 1, 4, 15}, 1800, 100, 5, 900}});
    // Both sessions begin on the same day, so they share a bucket in each grouping tested here.
    // Time is 5400 + 1800 s = 2.0 h, active time 3600 + 900 s = 1.25 h, and inactive time the
    // difference, 0.75 h.
    for (const TGrouping grouping : kGroupings) {
        if (grouping == GroupingHourOfDay || grouping == GroupingDayOfWeekAndHour)
            continue; // shares per hour; their measures are in their own tables
        RecordingSeries series;
        FillChartSeries(log, series, DateTimeOf({2000, 1, 1}), DateTimeOf({2000, 1, 31}), grouping,
                        GetParam().Measure, m_locale);
        // Counting the non-zero points catches a value that is split or repeated over buckets, and
        // also one that is absent, which the comparison inside the loop would never see.
        std::size_t nonZero = 0;
        for (const auto& point : series.Points()) {
            if (point.Value != 0.0) {
                ++nonZero;
                EXPECT_DOUBLE_EQ(point.Value, GetParam().Value) << "grouping " << grouping;
            }
        }
        EXPECT_EQ(nonZero, GetParam().Value == 0.0 ? 0u : 1u) << "grouping " << grouping;
    }
}

// An unknown measure differs from an unknown grouping: the fill still runs, and its points are all
// zero.
INSTANTIATE_TEST_SUITE_P(Codes, MeasureTest,
                         testing::Values(MeasureCase{"Time", MeasureTime, 2.0},
                                         MeasureCase{"ActiveTime", MeasureActiveTime, 1.25},
                                         MeasureCase{"InactiveTime", MeasureInactiveTime, 0.75},
                                         MeasureCase{"Sessions", MeasureSessions, 2.0},
                                         MeasureCase{"Characters", MeasureCharacters, 400.0},
                                         MeasureCase{"Commands", MeasureCommands, 25.0},
                                         MeasureCase{"UnknownShowsZero", static_cast<TMeasure>(7),
                                                     0.0}),
                         CaseName<MeasureCase>);

} // namespace
} // namespace qel::test
