// The one fill of a chart: the calendar holds exactly the period's days, the other groupings
// their buckets as before; the trend follows the drawn values; an unknown grouping fills
// nothing.
#include "charts/FilledChart.h"

#include "AggregationTestSupport.h"
#include "charts/ChartAggregation.h"
#include "support/FixedLocaleFormat.h"
#include "support/TimeZoneScope.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

// Monday 2026-03-02 10:00 for an hour, Wednesday 2026-03-04 09:00 for two.
TStatLog TwoDaysLog() {
    return MakeLog({{{2026, 3, 2, 10}, 3600, 40, 2, 1800}, {{2026, 3, 4, 9}, 7200, 10, 1, 600}});
}

// today: by default a day after the period, so that every point has passed.
std::optional<TFilledChart> Fill(const TStatLog& log, const TChartChoices& choices, DateTime begin,
                                 DateTime end, std::optional<DateTime> today = std::nullopt) {
    const FixedLocaleFormat locale;
    const TChartPlan plan = PlanChart(choices);
    return FillChart(plan, begin, end, today.value_or(end + 1.0), locale,
                     [&](std::span<const TSeriesFill> series) {
                         for (const TSeriesFill& fill : series)
                             FillChartSeries(log, *fill.Series, begin, end, plan.Grouping,
                                             fill.Measure, locale);
                     });
}

std::vector<DateTime> LabelDates(const TPointSeries& series) {
    std::vector<DateTime> dates;
    for (const TChartPoint& point : series.Points())
        dates.push_back(point.LabelDate);
    return dates;
}

struct TPeriodCase {
    const char* Name;
    DateTime Begin;
    DateTime End;
    std::vector<unsigned> CalendarDays; // days of March 2026
};

TEST(FilledChart, CalendarHoldsExactlyThePeriodsDays) {
    const TimeZoneScope zone("UTC0");
    const TStatLog log = TwoDaysLog();
    const DateTime march = EncodeDate(2026, 3, 1) - 1.0; // day n of March is march + n
    const std::vector<TPeriodCase> cases = {
        // "All": from the earliest session to tomorrow's midnight, today being the 4th.
        {"all", log.EarliestBegin(), march + 5, {2, 3, 4}},
        // A specified period ends at its end date's midnight.
        {"specified", march + 2, march + 4, {2, 3}},
        // An end past midnight takes its day in, as the membership test does.
        {"end within a day", march + 2, march + 4.5, {2, 3, 4}},
        {"one day", march + 3, march + 4, {3}},
        {"no day", march + 4, march + 4, {}},
    };
    for (const TPeriodCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto filled =
            Fill(log, {GraphColumn, MeasureCharacters, GroupingCalendar}, c.Begin, c.End);
        ASSERT_TRUE(filled.has_value());
        std::vector<DateTime> expected;
        for (const unsigned day : c.CalendarDays)
            expected.push_back(march + day);
        EXPECT_EQ(LabelDates(filled->Series[kGridSlot]), expected);
        EXPECT_EQ(filled->PeriodBegin, c.Begin);
        EXPECT_EQ(filled->PeriodEnd, c.End);
        EXPECT_EQ(filled->DayNames.size(), 7U);
        EXPECT_EQ(filled->DayNames.front(), "Mon");
        EXPECT_EQ(filled->MonthNames.size(), 12U);
    }
    // The day chart keeps a bucket for the end's day.
    const auto days =
        Fill(log, {GraphColumn, MeasureCharacters, GroupingDayIncrement}, march + 2, march + 4);
    ASSERT_TRUE(days.has_value());
    EXPECT_EQ(LabelDates(days->Series[SlotColumn]),
              (std::vector<DateTime>{march + 2, march + 3, march + 4}));
    EXPECT_TRUE(days->DayNames.empty());
}

TEST(FilledChart, TrendFollowsTheShownValues) {
    const TimeZoneScope zone("UTC0");
    const TStatLog log = TwoDaysLog();
    const DateTime begin = EncodeDate(2026, 3, 2);
    const DateTime end = EncodeDate(2026, 3, 5);
    // The stacked areas: the trend of inactive and active time together, in hours.
    const auto stacked =
        Fill(log, {GraphArea, MeasureTime, GroupingDayIncrement, true, true, true}, begin, end);
    ASSERT_TRUE(stacked.has_value());
    EXPECT_FALSE(stacked->Series[SlotArea].Points().empty());
    EXPECT_FALSE(stacked->Series[SlotArea2].Points().empty());
    EXPECT_TRUE(stacked->Series[SlotColumn].Points().empty());
    const std::vector<double> expected = {1.0, 0.5, 1.0, 0.75};
    ASSERT_EQ(stacked->Trend.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(stacked->Trend[i], expected[i]);
    // Asked for a grouping without a trend, or not asked for: none.
    EXPECT_TRUE(
        Fill(log, {GraphColumn, MeasureTime, GroupingDayOfWeek, true, true, true}, begin, end)
            ->Trend.empty());
    EXPECT_TRUE(
        Fill(log, {GraphColumn, MeasureTime, GroupingDayIncrement}, begin, end)->Trend.empty());
}

// A mean over days (weeks, months) still to come would fall for no reason: the trend stops at
// the point that holds today, whatever the period runs to, and its values up to there stay.
TEST(FilledChart, TrendStopsAtTheBucketThatHoldsToday) {
    const TimeZoneScope zone("UTC0");
    const TStatLog log = TwoDaysLog();
    const DateTime march = EncodeDate(2026, 3, 1) - 1.0;        // day n of March is march + n
    const std::vector<double> everyDay = {1.0, 0.5, 1.0, 0.75}; // the 2nd to the 5th
    struct TodayCase {
        const char* Name;
        TGrouping Grouping;
        DateTime Today;
        std::size_t Points; // of the trend; the chart's points stay as many
    };
    const TodayCase cases[] = {
        {"today the first day", GroupingDayIncrement, march + 2, 1},
        {"today within the period", GroupingDayIncrement, march + 3, 2},
        {"today at noon", GroupingDayIncrement, march + 3.5, 2},
        {"today the last point", GroupingDayIncrement, march + 5, 4},
        {"the period past", GroupingDayIncrement, march + 40, 4},
        {"the period to come", GroupingDayIncrement, march + 1, 0},
        // The week of Monday the 2nd holds the 8th, the next week begins on the 9th.
        {"today the week's Sunday", GroupingWeekIncrement, march + 8, 1},
        {"today the month's last day", GroupingMonthIncrement, march + 31, 1},
    };
    for (const TodayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto filled = Fill(log, {GraphColumn, MeasureTime, c.Grouping, true, true, true},
                                 march + 2, march + 5, c.Today);
        ASSERT_TRUE(filled.has_value());
        ASSERT_EQ(filled->Trend.size(), c.Points);
        EXPECT_FALSE(filled->Series[SlotColumn].Points().empty());
        if (c.Grouping == GroupingDayIncrement) {
            EXPECT_EQ(filled->Series[SlotColumn].Points().size(), everyDay.size());
            for (std::size_t i = 0; i < c.Points; ++i)
                EXPECT_DOUBLE_EQ(filled->Trend[i], everyDay[i]);
        }
    }
}

TEST(FilledChart, UnknownGroupingFillsNothing) {
    EXPECT_FALSE(
        Fill(TwoDaysLog(), {GraphColumn, MeasureTime, static_cast<TGrouping>(99)}, 0.0, 1.0)
            .has_value());
}

} // namespace
} // namespace qel::test
