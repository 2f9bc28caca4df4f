// The goal's marks on the report tool's chart points, and how the image interface carries them.
#include "charts/ChartPlan.h"
#include "charts/FilledChart.h"
#include "cli/ChartGoalMarks.h"
#include "cli/ChartImageData.h"
#include "cli/ChartPoints.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace qel {
namespace {

// Feeds hand-made sessions to a goal accumulator and checks the mark each chart point gets, then
// checks how marks and goal value reach the plain struct of the image interface. Sessions must be
// added before the marks are built from the accumulator, the points and today's date. A span that
// reached the amount is met; one that did not is open if today lies in or before it, and missed if
// it is over.
TStatSessionDesc SessionOn(DateTime day, std::int32_t activeSeconds) {
    TStatSessionDesc session{};
    // Times count in days: 0.375 is 9:00, and 0.1 is 2 hours 24 minutes, longer than the active
    // times used here.
    session.Begin = day + 0.375;
    session.End = session.Begin + 0.1;
    session.ActiveSeconds = activeSeconds;
    return session;
}

TEST(ChartGoalMarks, MetMissedOrOpenByTodayForDaysAndWeeks) {
    const DateTime monday = EncodeDate(2026, 12, 7);
    const TReportPeriod period{monday, monday + 14};
    TGoalAccumulator days({MeasureActiveTime, 3600, TGoalSpan::Day}, period);
    days.Add(SessionOn(monday, 3600));
    days.Add(SessionOn(monday + 2, 4000)); // today, met already
    std::vector<TChartPoint> points;
    for (int day = 0; day < 4; ++day)
        points.push_back({0.0, "", monday + day, std::nullopt});
    const TChartGoalMarks dayMarks(days, points, monday + 2, "legend");
    EXPECT_EQ(dayMarks.Marks(), (std::vector<TGoalMark>{TGoalMark::Met, TGoalMark::Missed,
                                                        TGoalMark::Met, TGoalMark::Open}));
    EXPECT_TRUE(dayMarks.Met(0));
    EXPECT_FALSE(dayMarks.Met(1));
    EXPECT_FALSE(dayMarks.Met(3));
    // Index 4 lies past the four points and gives false instead of reading beyond them.
    EXPECT_FALSE(dayMarks.Met(4));

    // This week below the amount is open; last week missed.
    TGoalAccumulator weeks({MeasureActiveTime, 7200, TGoalSpan::Week}, period);
    weeks.Add(SessionOn(monday + 8, 3600));
    // Today is Wednesday of the second week, whose 3600 seconds are half the goal.
    const TChartGoalMarks weekMarks(
        weeks, {{0.0, "", monday, std::nullopt}, {0.0, "", monday + 7, std::nullopt}}, monday + 9,
        "legend");
    EXPECT_EQ(weekMarks.Marks(), (std::vector<TGoalMark>{TGoalMark::Missed, TGoalMark::Open}));
}

TEST(ChartGoalMarks, TheImageInterfaceCarriesTheGoal) {
    const TChartPlan plan =
        PlanChart({GraphColumn, MeasureActiveTime, GroupingDayIncrement, true, true, false});
    const TFilledChart filled;
    TChartImageData data(plan, filled, TNumberSymbols{}, 800, 500, "goal.svg");
    // Until SetGoal is called the struct says that there is no goal.
    EXPECT_EQ(data.Chart().goal, 0);
    data.SetGoal(2.0, "Goal: 2:00 a day", {TGoalMark::Met, TGoalMark::Missed, TGoalMark::Open});
    const qelstat_image_chart& chart = data.Chart();
    EXPECT_EQ(chart.goal, 1);
    EXPECT_DOUBLE_EQ(chart.goal_value, 2.0);
    EXPECT_EQ(std::string_view(chart.goal_name.data, chart.goal_name.size), "Goal: 2:00 a day");
    ASSERT_EQ(chart.goal_mark_count, 3u);
    // The codes are 1 for met, 2 for missed and 0 for open.
    EXPECT_EQ(chart.goal_marks[0], 1);
    EXPECT_EQ(chart.goal_marks[1], 2);
    EXPECT_EQ(chart.goal_marks[2], 0);
}

} // namespace
} // namespace qel
