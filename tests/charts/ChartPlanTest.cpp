// The chart's plan: which series each choice of graph kind and measure shows, with what code,
// and the tables of measures and groupings that name them.
#include "charts/ChartPlan.h"

#include "charts/Groupings.h"
#include "measures/Measures.h"

#include <gtest/gtest.h>
#include <string>

using namespace qel;

namespace {

struct PlanCase {
    std::string Name;
    TGraphKind Kind;
    TMeasure Measure;
    std::array<bool, 4> Active;    // column, area, line, second area
    std::array<TMeasure, 4> Codes; // what each series is filled with
    bool Stacked;
};

std::string CaseName(const testing::TestParamInfo<PlanCase>& info) {
    return info.param.Name;
}

class ChartPlanTest : public testing::TestWithParam<PlanCase> {};

constexpr std::array<TMeasure, 4> All(TMeasure m) {
    return {m, m, m, m};
}

} // namespace

TEST_P(ChartPlanTest, SeriesFollowKindAndMeasure) {
    const PlanCase& c = GetParam();
    const TChartPlan plan = PlanChart({c.Kind, c.Measure, GroupingHourOfDay, false, true});
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(plan.Series[slot].Active, c.Active[slot]);
        EXPECT_EQ(plan.Series[slot].Measure, c.Codes[slot]);
    }
    EXPECT_EQ(plan.Stacked, c.Stacked);
    EXPECT_EQ(plan.Legend, c.Stacked);
    EXPECT_EQ(plan.Series[SlotArea].Title, c.Stacked ? "Inactive time" : "");
    EXPECT_EQ(plan.Series[SlotArea2].Title, c.Stacked ? "Active time" : "");
    EXPECT_FALSE(plan.Series[SlotColumn].Retitled);
    EXPECT_FALSE(plan.Series[SlotLine].Retitled);
    // The tooltip of a stacked point names both parts; a series that stands alone names none.
    EXPECT_EQ(plan.Series[SlotArea].ValueName, c.Stacked ? "inactive" : "");
    EXPECT_EQ(plan.Series[SlotArea2].ValueName, c.Stacked ? "active" : "");
    EXPECT_EQ(plan.Series[SlotColumn].ValueName, "");
    EXPECT_EQ(plan.Series[SlotLine].ValueName, "");
    // The stacked view is still titled by the chosen measure.
    const TMeasureDesc* measure = FindMeasure(c.Measure);
    ASSERT_NE(measure, nullptr);
    EXPECT_EQ(plan.Title, std::string(measure->TitleName) + " by Hour of Day");
    EXPECT_FALSE(plan.View3D);
    EXPECT_TRUE(plan.ShowLabels);
    EXPECT_EQ(plan.Grouping, GroupingHourOfDay);
}

INSTANTIATE_TEST_SUITE_P(KindsAndMeasures, ChartPlanTest,
                         testing::Values(PlanCase{"ColumnTime",
                                                  GraphColumn,
                                                  MeasureTime,
                                                  {true, false, false, false},
                                                  All(MeasureTime),
                                                  false},
                                         PlanCase{"AreaTimeIsStacked",
                                                  GraphArea,
                                                  MeasureTime,
                                                  {false, true, false, true},
                                                  {MeasureInactiveTime, MeasureInactiveTime,
                                                   MeasureInactiveTime, MeasureActiveTime},
                                                  true},
                                         PlanCase{"AreaSessions",
                                                  GraphArea,
                                                  MeasureSessions,
                                                  {false, true, false, false},
                                                  All(MeasureSessions),
                                                  false},
                                         PlanCase{"LineTimeNeverStacks",
                                                  GraphLine,
                                                  MeasureTime,
                                                  {false, false, true, false},
                                                  All(MeasureTime),
                                                  false},
                                         PlanCase{"LineCommands",
                                                  GraphLine,
                                                  MeasureCommands,
                                                  {false, false, true, false},
                                                  All(MeasureCommands),
                                                  false}),
                         CaseName);

// A grid grouping is drawn as a heat map whatever the kind: the grid slot alone, with the
// measure as it is, never stacked; the kind and the 3D flag wait for the next grouping.
TEST(ChartPlanHeatMap, GridSlotAloneWhateverTheKind) {
    for (const TGraphKind kind : {GraphColumn, GraphArea, GraphLine}) {
        SCOPED_TRACE(kind);
        const TChartPlan plan =
            PlanChart({kind, MeasureTime, GroupingDayOfWeekAndHour, false, true});
        EXPECT_TRUE(plan.HeatMap);
        for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
            EXPECT_EQ(plan.Series[slot].Active, slot == kGridSlot);
            EXPECT_EQ(plan.Series[slot].Measure, MeasureTime);
        }
        EXPECT_FALSE(plan.Stacked);
        EXPECT_FALSE(plan.Legend);
        EXPECT_FALSE(plan.View3D);
        EXPECT_EQ(plan.Title, "Time by Day of Week and Hour");
    }
    EXPECT_FALSE(PlanChart({GraphArea, MeasureTime, GroupingHourOfDay, true, true}).HeatMap);
    EXPECT_FALSE(
        PlanChart({GraphColumn, MeasureTime, static_cast<TGrouping>(99), true, true}).HeatMap);
}

TEST(ChartTables, ListIndexesAreTheCodesAndNamesAreUnique) {
    for (std::size_t i = 0; i < kListedMeasures.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(kListedMeasures[i].Code), i);
    for (std::size_t i = 0; i < kGroupings.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kGroupings[i].Code), i);
        EXPECT_EQ(FindGroupingByCliName(kGroupings[i].CliName), &kGroupings[i]);
        // the report tool streams every grouping
        EXPECT_NE(MakeChartBuckets(kGroupings[i].Code, 0.0, 1.0, nullptr), nullptr);
        EXPECT_EQ(kGroupings[i].MakeBuckets == nullptr, kGroupings[i].LabelKey.has_value());
    }
    for (const TMeasureDesc& measure : kMeasures)
        EXPECT_EQ(FindMeasureByCliName(measure.CliName), &measure);
    EXPECT_EQ(FindMeasureByCliName("nothing"), nullptr);
    EXPECT_EQ(FindGrouping(static_cast<TGrouping>(99)), nullptr);
}

// Which measures a grouping takes: every one for the bar, area and line groupings; the grid
// takes the listed ones, not inactive time, which only the stacked area view shows.
TEST(ChartTables, GroupingsTakeTheirMeasures) {
    for (const TGroupingDesc& grouping : kGroupings)
        for (const TMeasureDesc& measure : kMeasures) {
            SCOPED_TRACE(std::string(grouping.CliName) + " " + std::string(measure.CliName));
            const bool grid = grouping.Grid || grouping.Calendar;
            const bool expected = !grid || measure.Code != MeasureInactiveTime;
            EXPECT_EQ(GroupingTakes(grouping.Code, measure.Code), expected);
        }
    EXPECT_FALSE(GroupingTakes(static_cast<TGrouping>(99), MeasureTime));
    EXPECT_FALSE(GroupingTakes(GroupingDayOfWeek, static_cast<TMeasure>(99)));
    EXPECT_EQ(MakeChartBuckets(static_cast<TGrouping>(99), 0.0, 1.0, nullptr), nullptr);
}

// A measure's total sits at its row's position, which differs from its code for inactive time;
// a measure made of others keeps no total of its own.
TEST(ChartTables, MeasureTotalsSitAtTheRowPosition) {
    for (std::size_t i = 0; i < kMeasures.size(); ++i) {
        EXPECT_EQ(MeasureSlot(kMeasures[i].Code), i);
        EXPECT_EQ(FindMeasure(kMeasures[i].Code), &kMeasures[i]);
    }
    EXPECT_EQ(MeasureSlot(static_cast<TMeasure>(99)), kMeasures.size());

    TStatSessionDesc session;
    session.ElapsedSeconds = 7200;
    session.ActiveSeconds = 1800;
    session.TypedCharacters = 50;
    session.ExecutedCommands = -3; // a negative count read from the log subtracts
    TMeasureTotals totals{};
    AddSession(totals, session);
    AddSession(totals, session);
    const struct {
        TMeasure Measure;
        double Value;
    } cases[] = {{MeasureTime, 4.0},         {MeasureActiveTime, 1.0}, {MeasureSessions, 2.0},
                 {MeasureCharacters, 100.0}, {MeasureCommands, -6.0},  {MeasureInactiveTime, 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Measure);
        EXPECT_DOUBLE_EQ(MeasureValueOf(c.Measure).OfTotals(totals), c.Value);
    }
    EXPECT_EQ(totals[MeasureSlot(MeasureInactiveTime)], 0);
    EXPECT_EQ(MeasureValueOf(static_cast<TMeasure>(99)).OfTotals(totals), 0.0);
    EXPECT_EQ(MeasureValueOf(static_cast<TMeasure>(99)).OfShares({}), 0.0);
}

// The calendar takes the grid slot as the heat map does, the kind and 3D kept; the trend is
// planned only when asked for and only for the groupings that have one.
TEST(ChartPlan, CalendarAndTrend) {
    const TChartPlan calendar =
        PlanChart({GraphArea, MeasureTime, GroupingCalendar, false, true, true});
    EXPECT_TRUE(calendar.Calendar);
    EXPECT_FALSE(calendar.HeatMap);
    EXPECT_FALSE(calendar.Stacked);
    EXPECT_EQ(calendar.Title, "Time by Calendar Day");
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot)
        EXPECT_EQ(calendar.Series[slot].Active, slot == kGridSlot);
    EXPECT_EQ(calendar.TrendWindow, 0u);
    EXPECT_EQ(calendar.TrendName, "");

    const TChartPlan trend =
        PlanChart({GraphLine, MeasureSessions, GroupingWeekIncrement, true, true, true});
    EXPECT_EQ(trend.TrendWindow, 4u);
    EXPECT_EQ(trend.TrendName, "4-week average");
    EXPECT_FALSE(trend.Calendar);
    const TChartPlan noTrend =
        PlanChart({GraphLine, MeasureSessions, GroupingWeekIncrement, true, true, false});
    EXPECT_EQ(noTrend.TrendWindow, 0u);
    EXPECT_EQ(noTrend.TrendName, "");
    EXPECT_EQ(
        PlanChart({GraphColumn, MeasureTime, GroupingDayOfWeek, true, true, true}).TrendWindow, 0u);
}
