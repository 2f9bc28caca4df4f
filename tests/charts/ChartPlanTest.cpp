// The chart's plan: which series each choice of graph kind and measure shows, with what code,
// and the tables of measures and groupings that name them.
#include "charts/ChartPlan.h"

#include "charts/Groupings.h"
#include "charts/Measures.h"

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
    // The stacked view is still titled by the chosen measure.
    EXPECT_EQ(plan.Title, std::string(FindMeasure(c.Measure)->TitleName) + " by Hour of Day");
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
        EXPECT_NE(kGroupings[i].MakeBuckets, nullptr); // the report tool streams every grouping
    }
    for (const TMeasureDesc& measure : kMeasures)
        EXPECT_EQ(FindMeasureByCliName(measure.CliName), &measure);
    EXPECT_EQ(FindMeasureByCliName("nothing"), nullptr);
    EXPECT_EQ(FindGrouping(static_cast<TGrouping>(99)), nullptr);
}
