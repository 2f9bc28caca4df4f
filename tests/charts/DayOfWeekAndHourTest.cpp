// The day-of-week-and-hour grid: its cells for a table of sessions, its labels, and its columns
// summed over the days against the hour-of-day grouping on generated logs in three zones.
#include "AggregationCases.h"
#include "tools/LogGenerator.h"

#include <cmath>

namespace qel::test {
namespace {

constexpr std::size_t kCells = 7 * 24;

// The index of a cell: days from Monday (0) to Sunday (6), hours 0 to 23.
enum TDay : std::size_t { Mon, Tue, Wed, Thu, Fri, Sat, Sun };
constexpr std::size_t Cell(TDay day, std::size_t hour) {
    return day * 24 + hour;
}

// Every cell of the week at value, those in extra at their own.
std::map<std::size_t, double> EveryCell(double value, std::map<std::size_t, double> extra) {
    std::map<std::size_t, double> cells;
    for (std::size_t cell = 0; cell < kCells; ++cell)
        cells[cell] = value;
    for (const auto& [cell, v] : extra)
        cells[cell] = v;
    return cells;
}

// 2000-01-03 is a Monday, 2000-01-09 a Sunday.
const SessionSpec kEmptySession{{2000, 1, 5, 14, 20}, 0, 50, 5, 30}; // Wednesday

AggregationCase Week(std::string name, std::vector<SessionSpec> sessions, TMeasure measure,
                     std::map<std::size_t, double> values) {
    return AggregationCase(std::move(name))
        .Log(std::move(sessions))
        .Of(measure)
        .Expect(kCells, std::move(values));
}

class DayOfWeekAndHourTest : public AggregationTest {};

TEST_P(DayOfWeekAndHourTest, CellsOfTheWeek) {
    const RecordingSeries series = FillAndCheck(GroupingDayOfWeekAndHour);
    for (const auto& point : series.Points())
        EXPECT_EQ(point.LabelDate, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayOfWeekAndHourTest,
    testing::Values(
        AggregationCase("NoSession").Expect(kCells),
        AggregationCase("PeriodOfNoLength")
            .Log({{{2000, 1, 4, 10}, 3600}})
            .Period({2000, 1, 4, 10}, {2000, 1, 4, 10})
            .Expect(kCells),
        Week("WithinAnHour", {{{2000, 1, 4, 10, 15}, 1800}}, MeasureTime, {{Cell(Tue, 10), 0.5}}),
        Week("AcrossMidnightSundayToMonday", {{{2000, 1, 9, 23, 30}, 3600}}, MeasureTime,
             {{Cell(Sun, 23), 0.5}, {Cell(Mon, 0), 0.5}}),
        Week("AcrossMidnightSundayToMondaySessions", {{{2000, 1, 9, 23, 30}, 3600}},
             MeasureSessions, {{Cell(Sun, 23), 0.5}, {Cell(Mon, 0), 0.5}}),
        // Hour of day counts hour 8 twice; here the second time is the next day's.
        Week("TwentyFiveHours", {{{2000, 1, 4, 8}, 25 * 3600}}, MeasureTime,
             [] {
                 std::map<std::size_t, double> cells;
                 for (std::size_t hour = 8; hour < 24; ++hour)
                     cells[Cell(Tue, hour)] = 1.0;
                 for (std::size_t hour = 0; hour <= 8; ++hour)
                     cells[Cell(Wed, hour)] = 1.0;
                 return cells;
             }()),
        // A week and two hours from Monday 0:00 wraps around the grid onto Monday again.
        Week("LongerThanAWeekWraps", {{{2000, 1, 3}, (168 + 2) * 3600}}, MeasureTime,
             EveryCell(1.0, {{Cell(Mon, 0), 2.0}, {Cell(Mon, 1), 2.0}})),
        Week("LongerThanAWeekSessions", {{{2000, 1, 3}, (168 + 2) * 3600}}, MeasureSessions,
             EveryCell(1.0 / 170, {{Cell(Mon, 0), 2.0 / 170}, {Cell(Mon, 1), 2.0 / 170}})),
        Week("SaturdayIntoSunday", {{{2000, 1, 8, 22, 45}, 7200, 800, 80, 3600}}, MeasureCharacters,
             {{Cell(Sat, 22), 100.0}, {Cell(Sat, 23), 400.0}, {Cell(Sun, 0), 300.0}}),
        Week("ActiveTimeInProportion", {{{2000, 1, 6, 10, 30}, 3600, 0, 0, 1800}},
             MeasureActiveTime, {{Cell(Thu, 10), 0.25}, {Cell(Thu, 11), 0.25}}),
        Week("InactiveTimeInProportion", {{{2000, 1, 6, 10, 30}, 3600, 0, 0, 1800}},
             MeasureInactiveTime, {{Cell(Thu, 10), 0.25}, {Cell(Thu, 11), 0.25}}),
        Week("CommandsInProportion", {{{2000, 1, 7, 10, 45}, 3600, 400, 40}}, MeasureCommands,
             {{Cell(Fri, 10), 10.0}, {Cell(Fri, 11), 30.0}}),
        // A session of no length counts whole in the cell of its begin, with no time.
        Week("EmptySessionTime", {kEmptySession}, MeasureTime, {}),
        Week("EmptySessionSessions", {kEmptySession}, MeasureSessions, {{Cell(Wed, 14), 1.0}}),
        Week("EmptySessionCharacters", {kEmptySession}, MeasureCharacters, {{Cell(Wed, 14), 50.0}}),
        Week("EmptySessionActiveTime", {kEmptySession}, MeasureActiveTime,
             {{Cell(Wed, 14), 30.0 / 3600}}),
        AggregationCase("SpreadPastThePeriodEnd")
            .Log({{{2000, 1, 4, 23, 30}, 7200}, {{2000, 1, 5, 1}, 60}})
            .Period({2000, 1, 4}, {2000, 1, 5})
            .Expect(kCells, {{Cell(Tue, 23), 0.5}, {Cell(Wed, 0), 1.0}, {Cell(Wed, 1), 0.5}})),
    CaseName<AggregationCase>);

TEST(DayOfWeekAndHourLabels, DaysByClockHours) {
    const TimeZoneScope zone{"UTC0"};
    RecordingSeries series;
    FillChartSeries(MakeLog({}), series, DateTimeOf({2000, 1, 1}), DateTimeOf({2000, 2, 1}),
                    GroupingDayOfWeekAndHour, MeasureTime, FixedLocaleFormat{});
    EXPECT_EQ(series.GridRows(),
              (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    ASSERT_EQ(series.GridColumns().size(), 24u);
    EXPECT_EQ(series.GridColumns().front(), "00:00:00");
    EXPECT_EQ(series.GridColumns().back(), "23:00:00");
    ASSERT_EQ(series.Points().size(), kCells);
    EXPECT_EQ(series.Points()[Cell(Mon, 0)].Label, "Mon 00:00:00");
    EXPECT_EQ(series.Points()[Cell(Wed, 13)].Label, "Wed 13:00:00");
    EXPECT_EQ(series.Points()[Cell(Sun, 23)].Label, "Sun 23:00:00");
}

// Summed over the days, each column is the hour of day's value: the same pieces, only kept
// per day. Time compares in whole seconds, the shares up to the rounding of their sums.
struct SumZone {
    std::string Name;
    const char* Zone;
};

inline void PrintTo(const SumZone& c, std::ostream* os) {
    *os << c.Name;
}

class ColumnSumsTest : public testing::TestWithParam<SumZone> {};

TEST_P(ColumnSumsTest, EqualHourOfDay) {
    const TimeZoneScope zone{GetParam().Zone};
    TGenLogOptions options;
    options.Lines = 4000;
    options.Seed = 7;
    options.StartStamp = 946'684'800; // 2000-01-01, a leap year with both changes of the clock
    options.Days = 366;
    ASSERT_EQ(CompleteGenLogOptions(options), "");
    std::string text = GenerateLogText(options);
    // Beside the generated ones: sessions over the spring change, of no length, of a week and
    // more, and with negative counts.
    for (const SessionSpec& extra :
         std::vector<SessionSpec>{{{2000, 3, 26, 1, 30}, 3 * 3600, 90, 9, 4000},
                                  {{2000, 10, 29, 1, 45}, 4 * 3600, 12, 3, 600},
                                  {{2000, 5, 3, 12, 34, 56}, 0, 7, 1, 5},
                                  {{2000, 6, 4, 22, 10}, 9 * 24 * 3600 + 1234, 5000, 40, 90000},
                                  {{2000, 7, 7, 7, 7, 7}, 4321, -300, -2, -60}})
        text += SessionLine(extra);
    const TStatLog log = TStatLog::FromText(text, "");
    ASSERT_GT(log.Count(), 3000);

    const FixedLocaleFormat locale;
    for (const TMeasure measure : {MeasureTime, MeasureActiveTime, MeasureInactiveTime,
                                   MeasureSessions, MeasureCharacters, MeasureCommands}) {
        RecordingSeries grid;
        RecordingSeries hours;
        FillChartSeries(log, grid, DateTimeOf({2000, 1, 1}), DateTimeOf({2001, 1, 1}),
                        GroupingDayOfWeekAndHour, measure, locale);
        FillChartSeries(log, hours, DateTimeOf({2000, 1, 1}), DateTimeOf({2001, 1, 1}),
                        GroupingHourOfDay, measure, locale);
        ASSERT_EQ(grid.Points().size(), kCells);
        ASSERT_EQ(hours.Points().size(), 24u);
        for (std::size_t hour = 0; hour < 24; ++hour) {
            const double expected = hours.Points()[hour].Value;
            if (measure == MeasureTime) {
                std::int64_t seconds = 0;
                for (std::size_t day = 0; day < 7; ++day)
                    seconds += std::llround(grid.Points()[day * 24 + hour].Value * 3600.0);
                EXPECT_EQ(seconds, std::llround(expected * 3600.0)) << "hour " << hour;
                continue;
            }
            double sum = 0.0;
            for (std::size_t day = 0; day < 7; ++day)
                sum += grid.Points()[day * 24 + hour].Value;
            EXPECT_NEAR(sum, expected, 1e-9 * std::max(1.0, std::abs(expected)))
                << "measure " << measure << ", hour " << hour;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, ColumnSumsTest,
                         testing::Values(SumZone{"Utc", "UTC0"},
                                         SumZone{"CentralEurope", "CET-1CEST,M3.5.0,M10.5.0/3"},
                                         SumZone{"Nepal", "<+0545>-5:45"}),
                         CaseName<SumZone>);

} // namespace
} // namespace qel::test
