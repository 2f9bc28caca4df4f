/*
 * Checks the grouping that folds a period's sessions into twelve points by calendar month,
 * whatever the year. Each case supplies sessions, a period and expected values to FillAndCheck,
 * and the test body then looks at the label dates of the returned series. The cases expect twelve
 * points however short the period is.
 */
#include "AggregationCases.h"

namespace qel::test {
namespace {

// The position is the point index used in Expect, so 0 is January and 11 is December.
const std::vector<std::string> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

class MonthOfYearTest : public AggregationTest {};

TEST_P(MonthOfYearTest, PointsJanuaryToDecember) {
    const RecordingSeries series = FillAndCheck(GroupingMonthOfYear);
    // A point here can stand for the same month of several years, so it has no single first day;
    // the label date stays 0.0, unlike in the increment groupings.
    for (const auto& point : series.Points())
        EXPECT_EQ(point.LabelDate, 0.0);
}

// In YearsFoldTogether the Januaries of 1999, 2000 and 2001 add up to 1 + 2 + 1 = 4.0 hours at
// index 0. A session belongs to the month it begins in, so two hours from 23:30 on 31 January stay
// whole in January. The December session has no length and seven characters, which the characters
// measure still counts.
INSTANTIATE_TEST_SUITE_P(Cases, MonthOfYearTest,
                         testing::Values(AggregationCase("NoSessionTwelveZeros")
                                             .Period({2000, 1, 1}, {2001, 1, 1})
                                             .Expect(12)
                                             .Labelled(kMonths),
                                         AggregationCase("YearsFoldTogether")
                                             .Log({{{1999, 1, 20, 8}, 3600},
                                                   {{2000, 1, 2, 8}, 7200},
                                                   {{2000, 3, 1, 0}, 3600},
                                                   {{2001, 1, 31, 12}, 3600}})
                                             .Period({1999, 1, 1}, {2002, 1, 1})
                                             .Expect(12, {{0, 4.0}, {2, 1.0}})
                                             .Labelled(kMonths),
                                         AggregationCase("PeriodWithinOneMonth")
                                             .Log({{{2000, 2, 10, 8}, 3600},
                                                   {{2000, 3, 10, 8}, 3600}})
                                             .Period({2000, 2, 1}, {2000, 2, 29, 23, 59, 59})
                                             .Of(MeasureSessions)
                                             .Expect(12, {{1, 1.0}}),
                                         AggregationCase("LateJanuarySessionCountsWholeInJanuary")
                                             .Log({{{2000, 1, 31, 23, 30}, 7200}})
                                             .Period({2000, 1, 1}, {2001, 1, 1})
                                             .Expect(12, {{0, 2.0}}),
                                         AggregationCase("DecemberIsTheLastPoint")
                                             .Log({{{2000, 12, 31, 23, 59, 58}, 0, 7}})
                                             .Period({2000, 1, 1}, {2001, 1, 1})
                                             .Of(MeasureCharacters)
                                             .Expect(12, {{11, 7.0}})),
                         CaseName<AggregationCase>);

} // namespace
} // namespace qel::test
