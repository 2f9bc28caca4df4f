/*
 * Checks how sessions are spread over the 24 hours of the clock. Unlike the weekday totals, a
 * session is cut at each full hour, and every measure, even the session count, is shared out by
 * the time spent in each piece. The table at the end feeds one test body, which fills and compares
 * through FillAndCheck; most rows are built by Day, and those that need their own period or labels
 * use AggregationCase directly.
 */
#include "AggregationCases.h"

namespace qel::test {
namespace {

// Builds the expected labels from "00:00:00" to "23:00:00", padding hours below 10 with a zero.
std::vector<std::string> ClockHours() {
    std::vector<std::string> labels;
    for (int hour = 0; hour < 24; ++hour)
        labels.push_back((hour < 10 ? "0" : "") + std::to_string(hour) + ":00:00");
    return labels;
}

// Times are expected in hours, so ten minutes are 600 / 3600.
constexpr double kHour = 1.0;
constexpr double kHalfHour = 0.5;
constexpr double kTenMinutes = 600.0 / 3600.0;

// A 0-second session at 14:20 with counts, for every measure.
const SessionSpec kEmptySession{{2000, 1, 4, 14, 20}, 0, 50, 5, 30};

// Builds a case of 24 points without setting a period, so the default of AggregationCase applies.
// Values are keyed by clock hour; hours left out are expected to be zero.
AggregationCase Day(std::string name, std::vector<SessionSpec> sessions, TMeasure measure,
                    std::map<std::size_t, double> values) {
    return AggregationCase(std::move(name))
        .Log(std::move(sessions))
        .Of(measure)
        .Expect(24, std::move(values));
}

class HourOfDayTest : public AggregationTest {};

TEST_P(HourOfDayTest, SpreadsOverClockHours) {
    const RecordingSeries series = FillAndCheck(GroupingHourOfDay);
    // An hour of the clock belongs to no single date, so LabelDate stays 0.0.
    for (const auto& point : series.Points())
        EXPECT_EQ(point.LabelDate, 0.0);
}

// From 10:45, an hour has 15 minutes in hour 10 and 45 in hour 11, so 400 characters split into
// 100 and 300. Twenty-five hours from 08:00 pass hour 8 twice, hence 2.0 there. The empty session
// has 0 - 30 s of inactive time, a negative value that is kept. In the last row the period ends at
// 11:00, yet the session counts up to 12:30, because its begin alone decides whether it belongs.
INSTANTIATE_TEST_SUITE_P(
    Cases, HourOfDayTest,
    testing::Values(
        AggregationCase("NoSessionTwentyFourZeros")
            .Period({2000, 1, 1}, {2001, 1, 1})
            .Expect(24)
            .Labelled(ClockHours()),
        Day("HalfAnHourEachSideTime", {{{2000, 1, 4, 10, 30}, 3600}}, MeasureTime,
            {{10, kHalfHour}, {11, kHalfHour}}),
        Day("HalfAnHourEachSideSessions", {{{2000, 1, 4, 10, 30}, 3600}}, MeasureSessions,
            {{10, 0.5}, {11, 0.5}}),
        Day("TwoHoursFromTheHourSessions", {{{2000, 1, 4, 10}, 7200}}, MeasureSessions,
            {{10, 0.5}, {11, 0.5}}),
        Day("TwoHoursFromTheHourTime", {{{2000, 1, 4, 10}, 7200}}, MeasureTime,
            {{10, kHour}, {11, kHour}}),
        Day("LastSecondOfAnHour", {{{2000, 1, 4, 10, 59, 59}, 1}}, MeasureSessions, {{10, 1.0}}),
        Day("WrapsPastMidnight", {{{2000, 1, 4, 23, 50}, 1200}}, MeasureTime,
            {{23, kTenMinutes}, {0, kTenMinutes}}),
        Day("LongerThanADayWrapsTheClock", {{{2000, 1, 4, 8}, 25 * 3600}}, MeasureTime,
            {{0, 1.0},  {1, 1.0},  {2, 1.0},  {3, 1.0},  {4, 1.0},  {5, 1.0},
             {6, 1.0},  {7, 1.0},  {8, 2.0},  {9, 1.0},  {10, 1.0}, {11, 1.0},
             {12, 1.0}, {13, 1.0}, {14, 1.0}, {15, 1.0}, {16, 1.0}, {17, 1.0},
             {18, 1.0}, {19, 1.0}, {20, 1.0}, {21, 1.0}, {22, 1.0}, {23, 1.0}}),
        Day("ActiveTimeInProportion", {{{2000, 1, 4, 10, 30}, 3600, 0, 0, 1800}}, MeasureActiveTime,
            {{10, 0.25}, {11, 0.25}}),
        Day("InactiveTimeInProportion", {{{2000, 1, 4, 10, 30}, 3600, 0, 0, 1800}},
            MeasureInactiveTime, {{10, 0.25}, {11, 0.25}}),
        Day("CharactersInProportion", {{{2000, 1, 4, 10, 45}, 3600, 400, 40}}, MeasureCharacters,
            {{10, 100.0}, {11, 300.0}}),
        Day("CommandsInProportion", {{{2000, 1, 4, 10, 45}, 3600, 400, 40}}, MeasureCommands,
            {{10, 10.0}, {11, 30.0}}),
        Day("NegativeCharactersSubtract",
            {{{2000, 1, 4, 10, 30}, 3600, -100}, {{2000, 1, 5, 10, 30}, 3600, 160}},
            MeasureCharacters, {{10, 30.0}, {11, 30.0}}),
        // A session of no length counts whole in the hour of its begin, with no time.
        Day("EmptySessionTime", {kEmptySession}, MeasureTime, {}),
        Day("EmptySessionActiveTime", {kEmptySession}, MeasureActiveTime, {{14, 30.0 / 3600}}),
        Day("EmptySessionInactiveTime", {kEmptySession}, MeasureInactiveTime, {{14, -30.0 / 3600}}),
        Day("EmptySessionSessions", {kEmptySession}, MeasureSessions, {{14, 1.0}}),
        Day("EmptySessionCharacters", {kEmptySession}, MeasureCharacters, {{14, 50.0}}),
        Day("EmptySessionCommands", {kEmptySession}, MeasureCommands, {{14, 5.0}}),
        AggregationCase("SpreadPastThePeriodEnd")
            .Log({{{2000, 1, 4, 10, 30}, 7200}})
            .Period({2000, 1, 4}, {2000, 1, 4, 11})
            .Expect(24, {{10, kHalfHour}, {11, kHour}, {12, kHalfHour}})),
    CaseName<AggregationCase>);

} // namespace
} // namespace qel::test
