// The label groupings: one point per value among the period's sessions and one for those
// without the label, ordered by the chart's value with ties by name and "(none)" last, every
// point kept for CSV and JSON and the rest folded into "Other" where the chart is shown.
#include "charts/ChartAggregation.h"
#include "charts/ChartPlan.h"
#include "charts/FilledChart.h"
#include "charts/Groupings.h"
#include "log/LabelTable.h"
#include "measures/Measures.h"
#include "support/CaseName.h"
#include "support/FixedLocaleFormat.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace qel::test {
namespace {

constexpr DateTime kDay = 46000.0; // the day every session begins on
constexpr DateTime kPeriodBegin = kDay;
constexpr DateTime kPeriodEnd = kDay + 1.0;

// A session of the day: its elapsed and active seconds, characters and project.
struct LabelledSession {
    std::int64_t Seconds = 0;
    std::int32_t Active = 0;
    std::int32_t Characters = 0;
    std::string Project; // "" for none
    DateTime Begin = kDay + 0.5;
};

class LabelledSessions {
public:
    explicit LabelledSessions(const std::vector<LabelledSession>& sessions) {
        for (const LabelledSession& given : sessions) {
            TSessionLabels labels;
            labels[TLabelKey::Project] = given.Project;
            labels[TLabelKey::Editor] = "Vim"; // another key set alike changes nothing
            TStatSessionDesc session;
            session.Begin = given.Begin;
            session.End = given.Begin + static_cast<double>(given.Seconds) / 86400.0;
            session.ElapsedSeconds = given.Seconds;
            session.ActiveSeconds = given.Active;
            session.TypedCharacters = given.Characters;
            session.LabelCombo = Table.AddLabels(labels);
            Sessions.push_back(session);
        }
    }

    TLabelTable Table;
    std::vector<TStatSessionDesc> Sessions;
};

struct ShownPoint {
    std::string Label;
    double Value = 0.0;
    std::optional<std::string> Name;
    bool operator==(const ShownPoint&) const = default;
};

void PrintTo(const ShownPoint& point, std::ostream* out) {
    *out << '{' << point.Label << ", " << point.Value << ", "
         << (point.Name ? *point.Name : std::string("null")) << '}';
}

std::vector<ShownPoint> Shown(const TPointSeries& series) {
    std::vector<ShownPoint> shown;
    for (const TChartPoint& point : series.Points())
        shown.push_back({point.Label, point.Value, point.Name});
    return shown;
}

TFilledChart Fill(const LabelledSessions& log, const TChartPlan& plan, const TLabelTable* labels) {
    const FixedLocaleFormat locale;
    const std::unique_ptr<TChartBuckets> buckets =
        MakeChartBuckets(plan.Grouping, kPeriodBegin, kPeriodEnd, labels);
    buckets->AddRun(log.Sessions);
    std::optional<TFilledChart> chart =
        FillChart(plan, kPeriodBegin, kPeriodEnd, kPeriodEnd, locale,
                  [&](std::span<const TSeriesFill> series) {
                      for (const TSeriesFill& fill : series)
                          FillFromAddedBuckets(*buckets, *fill.Series, kPeriodBegin, kPeriodEnd,
                                               fill.Measure, locale);
                  });
    return std::move(chart).value();
}

TChartPlan ProjectPlan(TMeasure measure, TGraphKind kind = GraphColumn) {
    return PlanChart({kind, measure, GroupingProject, false, true, false});
}

struct OrderCase {
    const char* Name;
    TMeasure Measure;
    std::vector<LabelledSession> Sessions;
    std::vector<ShownPoint> Expected;
};

class LabelOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(LabelOrder, PointsByValueThenNameThenNone) {
    const OrderCase& c = GetParam();
    const LabelledSessions log(c.Sessions);
    const TChartPlan plan = ProjectPlan(c.Measure);
    EXPECT_EQ(Shown(Fill(log, plan, &log.Table).Series[SlotColumn]), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Groupings, LabelOrder,
    testing::Values(
        OrderCase{"LargestFirstSumsPerValue",
                  MeasureTime,
                  {{3600, 0, 0, "b"}, {1800, 0, 0, "a"}, {3600, 0, 0, "a"}, {900, 0, 0, ""}},
                  {{"a", 1.5, "a"}, {"b", 1.0, "b"}, {"(none)", 0.25, std::nullopt}}},
        // Byte order: upper case before lower case, ASCII before UTF-8's lead bytes.
        OrderCase{"TiesByNameInByteOrder",
                  MeasureSessions,
                  {{60, 0, 0, "\xc3\xa4rger"}, {60, 0, 0, "b"}, {60, 0, 0, "Z"}},
                  {{"Z", 1, "Z"}, {"b", 1, "b"}, {"\xc3\xa4rger", 1, "\xc3\xa4rger"}}},
        OrderCase{"NoneLastAmongEquals",
                  MeasureSessions,
                  {{60, 0, 0, ""}, {60, 0, 0, "zz"}, {60, 0, 0, "aa"}, {60, 0, 0, "aa"}},
                  {{"aa", 2, "aa"}, {"zz", 1, "zz"}, {"(none)", 1, std::nullopt}}},
        OrderCase{"NoneFirstWhenLargest",
                  MeasureCharacters,
                  {{60, 0, 5, "p"}, {60, 0, 9, ""}},
                  {{"(none)", 9, std::nullopt}, {"p", 5, "p"}}},
        // A value with sessions in the period shows even when the measure gives it nothing.
        OrderCase{"ValueOfNothingStillListed",
                  MeasureCharacters,
                  {{60, 0, 0, "quiet"}, {60, 0, 3, "busy"}},
                  {{"busy", 3, "busy"}, {"quiet", 0, "quiet"}}},
        // Sessions outside the period add nothing and list no value.
        OrderCase{"OnlyThePeriodsSessions",
                  MeasureSessions,
                  {{60, 0, 0, "in"}, {60, 0, 0, "out", kDay - 0.5}, {60, 0, 0, "", kDay + 1.0}},
                  {{"in", 1, "in"}}},
        // A name with a comma, as the line escaped it, is one value.
        OrderCase{"NameWithComma",
                  MeasureSessions,
                  {{60, 0, 0, "a,b"}, {60, 0, 0, "a"}, {60, 0, 0, "a,b"}},
                  {{"a,b", 2, "a,b"}, {"a", 1, "a"}}},
        OrderCase{"NoSessionNoPoint", MeasureTime, {}, {}}),
    CaseName{});

// The stacked areas are ordered by their total, the same in both series.
TEST(LabelGroupings, StackedAreasOrderedByTotalTime) {
    const LabelledSessions log({{7200, 7200, 0, "all active"}, {10800, 0, 0, "idle"}});
    const TChartPlan plan = ProjectPlan(MeasureTime, GraphArea);
    ASSERT_TRUE(plan.Stacked);
    const TFilledChart chart = Fill(log, plan, &log.Table);
    const std::vector<ShownPoint> inactive = {{"idle", 3.0, "idle"},
                                              {"all active", 0.0, "all active"}};
    const std::vector<ShownPoint> active = {{"idle", 0.0, "idle"},
                                            {"all active", 2.0, "all active"}};
    EXPECT_EQ(Shown(chart.Series[SlotArea]), inactive);
    EXPECT_EQ(Shown(chart.Series[SlotArea2]), active);
}

// Each grouping reads its own key; every label grouping takes every measure.
TEST(LabelGroupings, EachGroupingItsKey) {
    TLabelTable table;
    const TLabelComboId combo = table.AddLabels({{"qelstat", "C++", "Neovim", "laptop"}});
    TStatSessionDesc session;
    session.Begin = kDay + 0.5;
    session.End = session.Begin;
    session.LabelCombo = combo;
    const std::vector<std::pair<TGrouping, std::string>> cases = {{GroupingProject, "qelstat"},
                                                                  {GroupingLanguage, "C++"},
                                                                  {GroupingEditor, "Neovim"},
                                                                  {GroupingMachine, "laptop"}};
    for (const auto& [grouping, name] : cases) {
        SCOPED_TRACE(name);
        for (const TMeasureDesc& measure : kMeasures)
            EXPECT_TRUE(GroupingTakes(grouping, measure.Code));
        const FixedLocaleFormat locale;
        TPointSeries series;
        const auto buckets = MakeChartBuckets(grouping, kPeriodBegin, kPeriodEnd, &table);
        buckets->AddRun({&session, 1});
        buckets->Fill(series, MeasureSessions, locale);
        ASSERT_EQ(series.Points().size(), 1U);
        EXPECT_EQ(series.Points()[0].Name, name);
    }
}

// Buckets without a table, or a session naming a combination the table lacks, count the
// sessions as ones without labels rather than reading past the table.
TEST(LabelGroupings, UnknownCombinationsCountAsNone) {
    LabelledSessions log({{60, 0, 0, "p"}, {60, 0, 0, "p"}});
    log.Sessions[1].LabelCombo = 99;
    const TChartPlan plan = ProjectPlan(MeasureSessions);
    const std::vector<ShownPoint> some = {{"p", 1, "p"}, {"(none)", 1, std::nullopt}};
    EXPECT_EQ(Shown(Fill(log, plan, &log.Table).Series[SlotColumn]), some);
    const std::vector<ShownPoint> none = {{"(none)", 2, std::nullopt}};
    EXPECT_EQ(Shown(Fill(log, plan, nullptr).Series[SlotColumn]), none);
}

// The plan names the point of no label and the rest in the language shown.
TEST(LabelGroupings, PlanNamesNoneAndOther) {
    std::vector<LabelledSession> sessions;
    for (int i = 0; i < 14; ++i)
        sessions.push_back({60, 0, 0, i == 0 ? "" : "p" + std::to_string(i)});
    const LabelledSessions log(sessions);
    TChartPlan plan = ProjectPlan(MeasureSessions);
    plan.NoLabelText = "(keine)";
    plan.OtherText = "Andere";
    TFilledChart chart = Fill(log, plan, &log.Table);
    EXPECT_EQ(chart.Series[SlotColumn].Points().back().Label, "(keine)");
    FoldLabelPoints(chart, plan);
    EXPECT_EQ(chart.Series[SlotColumn].Points().back().Label, "Andere");
}

struct FoldCase {
    const char* Name;
    int Values;        // values of one session each, and one more session per value index
    std::size_t Shown; // points after folding
    double Other;      // the last point's value when folded; 0 when not
};

class LabelFold : public testing::TestWithParam<FoldCase> {};

// Value i has i + 1 sessions, so the order is the reverse of the values' and the rest is the
// smallest ones.
TEST_P(LabelFold, FirstTwelveAndTheRest) {
    const FoldCase& c = GetParam();
    std::vector<LabelledSession> sessions;
    for (int i = 0; i < c.Values; ++i)
        for (int n = 0; n <= i; ++n)
            sessions.push_back({60, 0, 0, "v" + std::to_string(100 + i)});
    const LabelledSessions log(sessions);
    const TChartPlan plan = ProjectPlan(MeasureSessions);
    TFilledChart chart = Fill(log, plan, &log.Table);
    const std::vector<ShownPoint> all = Shown(chart.Series[SlotColumn]);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(c.Values)); // CSV and JSON list every one
    FoldLabelPoints(chart, plan);
    const std::vector<ShownPoint> shown = Shown(chart.Series[SlotColumn]);
    ASSERT_EQ(shown.size(), c.Shown);
    if (c.Other == 0.0) {
        EXPECT_EQ(shown, all);
        return;
    }
    for (std::size_t i = 0; i < kShownLabelPoints; ++i)
        EXPECT_EQ(shown[i], all[i]);
    EXPECT_EQ(shown.back(), (ShownPoint{"Other", c.Other, std::nullopt}));
}

INSTANTIATE_TEST_SUITE_P(Groupings, LabelFold,
                         testing::Values(FoldCase{"Twelve", 12, 12, 0.0},
                                         FoldCase{"ThirteenStayWhole", 13, 13, 0.0},
                                         FoldCase{"FourteenFoldTwo", 14, 13, 1 + 2},
                                         FoldCase{"TwentyFoldEight", 20, 13, 36}),
                         CaseName{});

// The other groupings keep their order and are never folded.
TEST(LabelGroupings, OtherGroupingsUntouched) {
    const LabelledSessions log({{60, 0, 0, "p"}});
    const TChartPlan plan = PlanChart({GraphColumn, MeasureSessions, GroupingHourOfDay});
    TFilledChart chart = Fill(log, plan, &log.Table);
    const std::vector<ShownPoint> before = Shown(chart.Series[SlotColumn]);
    ASSERT_EQ(before.size(), 24U);
    EXPECT_FALSE(before[12].Name);
    FoldLabelPoints(chart, plan);
    OrderLabelPoints(chart, plan);
    EXPECT_EQ(Shown(chart.Series[SlotColumn]), before);
}

} // namespace
} // namespace qel::test
