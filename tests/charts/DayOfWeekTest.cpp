/*
 * Checks the totals per weekday: a case supplies a log, a period, a measure and the expected
 * points, and the single test body fills a series from them and compares it through FillAndCheck.
 * A session counts whole on the weekday of its begin, even when it runs past midnight, and the
 * same weekday of different weeks shares one point.
 */
#include "AggregationCases.h"

namespace qel::test {
namespace {

const std::vector<std::string> kWeekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// 2000-01-03 is a Monday.
const LocalTime kYear2000{2000, 1, 1};
const LocalTime kYear2001{2001, 1, 1};

class DayOfWeekTest : public AggregationTest {};

TEST_P(DayOfWeekTest, PointsMondayToSunday) {
    const RecordingSeries series = FillAndCheck(GroupingDayOfWeek);
    // A weekday sums many dates, so its points carry 0.0 instead of a date.
    for (const auto& point : series.Points())
        EXPECT_EQ(point.LabelDate, 0.0);
}

// Expected keys are point indexes from Monday = 0. Three Wednesdays give 1800 + 3600 + 5400 s =
// 3.0 h at index 2; 3600 s with 5400 s active leaves -1800 s, so -0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayOfWeekTest,
    testing::Values(
        AggregationCase("NoSessionSevenZeros")
            .Period(kYear2000, kYear2001)
            .Expect(7)
            .Labelled(kWeekdays),
        AggregationCase("MondayIsTheFirstPoint")
            .Log({{{2000, 1, 3, 10}, 3600}})
            .Period(kYear2000, kYear2001)
            .Expect(7, {{0, 1.0}})
            .Labelled(kWeekdays),
        AggregationCase("SundayLateCountsWholeOnSunday")
            .Log({{{2000, 1, 9, 23}, 3 * 3600}})
            .Period(kYear2000, kYear2001)
            .Expect(7, {{6, 3.0}}),
        AggregationCase("SameWeekdayOfSeveralWeeksAdds")
            .Log({{{2000, 1, 5, 9}, 1800}, {{2000, 1, 12, 22}, 3600}, {{2000, 6, 7, 0}, 5400}})
            .Period(kYear2000, kYear2001)
            .Expect(7, {{2, 3.0}}),
        AggregationCase("BeginIncludedEndExcluded")
            .Log({{{2000, 1, 3, 10}, 3600},       // at the begin
                  {{2000, 1, 4, 10}, 7200},       // at the end
                  {{2000, 1, 3, 9, 59, 59}, 60}}) // a second before
            .Period({2000, 1, 3, 10}, {2000, 1, 4, 10})
            .Expect(7, {{0, 1.0}}),
        AggregationCase("InactiveNegativeWhenActiveExceedsTime")
            .Log({{{2000, 1, 4, 10}, 3600, 0, 0, 5400}})
            .Period(kYear2000, kYear2001)
            .Of(MeasureInactiveTime)
            .Expect(7, {{1, -0.5}})),
    CaseName<AggregationCase>);

} // namespace
} // namespace qel::test
