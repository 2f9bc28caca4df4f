// The trend of the increment charts: the mean of each point and the points before it within the
// grouping's trailing window, the first points averaging the fewer that exist.
#include "charts/ChartTrend.h"

#include "charts/Groupings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace qel;

namespace {

struct MeansCase {
    std::string Name;
    std::vector<double> Values;
    std::size_t Window;
    std::vector<double> Means;
};

class TrailingMeansTest : public testing::TestWithParam<MeansCase> {};

TEST_P(TrailingMeansTest, MeanOfTheWindowOverThePointsThatExist) {
    EXPECT_EQ(TrailingMeans(GetParam().Values, GetParam().Window), GetParam().Means);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrailingMeansTest,
    testing::Values(
        MeansCase{"NoWindowNoTrend", {1, 2, 3}, 0, {}}, MeansCase{"NoPoints", {}, 7, {}},
        MeansCase{"WindowOfOneIsThePoint", {4, -2, 8}, 1, {4, -2, 8}},
        // The first points average the points so far; from the third on, three at a time.
        MeansCase{"ThreeMonths", {3, 6, 9, 0, 3}, 3, {3, 4.5, 6, 5, 4}},
        MeansCase{"FewerPointsThanTheWindow", {2, 4}, 7, {2, 3}},
        MeansCase{"SevenDaysSlide",
                  {7, 0, 0, 0, 0, 0, 0, 14},
                  7,
                  {7, 3.5, 7.0 / 3, 1.75, 1.4, 7.0 / 6, 1, 2}},
        // A negative count read from the log averages like any other.
        MeansCase{"NegativeValues", {-4, 4, -4, 4}, 2, {-4, 0, 0, 0}}),
    [](const testing::TestParamInfo<MeansCase>& c) { return c.param.Name; });

TEST(ChartTrend, WindowAndNameComeFromTheGroupingRow) {
    const std::vector<double> values{1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        TGrouping Grouping;
        std::size_t Window;
        const char* Name;
    };
    const Case cases[] = {
        {GroupingDayIncrement, 7, "7-day average"},
        {GroupingWeekIncrement, 4, "4-week average"},
        {GroupingMonthIncrement, 3, "3-month average"},
        {GroupingDayOfWeek, 0, ""},
        {GroupingHourOfDay, 0, ""},
        {GroupingMonthOfYear, 0, ""},
        {GroupingDayOfWeekAndHour, 0, ""},
        {GroupingCalendar, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.Grouping));
        const TGroupingDesc* row = FindGrouping(c.Grouping);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TrendWindow, c.Window);
        EXPECT_EQ(row->TrendName, c.Name);
        EXPECT_EQ(ChartTrend(c.Grouping, values), TrailingMeans(values, c.Window));
    }
    EXPECT_TRUE(ChartTrend(static_cast<TGrouping>(99), values).empty());
}

} // namespace
