// qelstat-report run as a program on small logs: its outputs, errors and exit statuses.
#include "ToolRunner.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::RunProgram;
using test::TRunResult;

// The path is a macro set at build time. Tests that care where the program lies copy this file
// into the scratch folder and run the copy, because the program looks for its log and its drawing
// module from its own location.
const std::string kProgram = QELSTAT_REPORT_PATH;

// Stamps in UTC: Monday 2000-01-03 09:00:00; Wednesday 2000-01-05 13:02:03 (negative
// commands and active time); Monday 1999-12-20 23:59:59 across midnight, earlier than the
// first line; Thursday 2000-01-06 10:00, the day after the tests' "today".
const std::string kLog = "; sessions of the first week of 2000\n"
                         "946890000,946890035,100,5,30\n"
                         "not a session\n"
                         "947077323,947080984,7,-1,-5\n"
                         "   945734399,945734401,8,3,2\n"
                         "947168400,947168460,1,1,1\n";

// A bar of whole blocks.
std::string Blocks(int count) {
    // The block is three bytes in UTF-8, so a bar cannot be made with the string constructor that
    // repeats one char. The count is in cells: Blocks(2) is six bytes long.
    std::string bar;
    for (int i = 0; i < count; ++i)
        bar += "\u2588";
    return bar;
}

// Base of the plain tests here and of the parameterised fixtures below. GoogleTest builds a new
// object for each test, so each starts with its own folder and a fresh copy of kLog, and may
// overwrite or lock that log without touching another test.
class ReportToolTest : public testing::Test {
protected:
    void SetUp() override {
        m_log = m_dir.Path() / "stats.log";
        test::WriteFile(m_log, kLog);
    }

    // Runs the tool on the fixture's log with a fixed "today", so that periods do not depend on
    // the day the tests run. The test's own arguments come after these, and a later --today
    // replaces the one given here, which some period cases rely on. Tests of --check call
    // RunProgram directly instead, since that option takes no period.
    TRunResult Run(std::vector<std::string> args,
                   const std::map<std::string, std::string>& env = {}) const {
        args.insert(args.begin(), {"--log", m_log.string(), "--today", "2000-01-05"});
        return RunProgram(kProgram, args, env);
    }

    // NeverWritesTheLog counts the entries of this folder and expects one, so the fixture must put
    // nothing but the log here.
    test::TScratchDir m_dir;
    fs::path m_log;
};

// Without --range the period is "all", which ends at the midnight after today. The session of 6
// January is therefore left out and three rows remain, in the order of the log and not by date:
// 12/20/99 comes last.
TEST_F(ReportToolTest, CsvIsTheGridsTextsRowByRow) {
    const TRunResult r = Run({"--format", "csv"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    // Total is 35 + 3661 + 2 = 3698 seconds, or 01:01:38. Averages drop the fraction: 3698 / 3
    // gives 1232 seconds (00:20:32), 115 / 3 gives 38 and 7 / 3 gives 2. The label columns are
    // present though this log has no labels, so even a blank row has ten commas for its eleven
    // cells.
    EXPECT_EQ(r.Out, "Date,Begin,End,Session Time,Active "
                     "Time,Characters,Commands,Project,Language,Editor,Machine\n"
                     "1/3/00,9:00:00 AM,9:00:35 AM,00:00:35,00:00:30,100,5,,,,\n"
                     "1/5/00,1:02:03 PM,2:03:04 PM,01:01:01,-00:00:05,7,-1,,,,\n"
                     "12/20/99,11:59:59 PM,12:00:01 AM,00:00:02,00:00:02,8,3,,,,\n"
                     ",,,,,,,,,,\n"
                     "Total:,,,01:01:38,00:00:27,115,7,,,,\n"
                     "Average:,,,00:20:32,00:00:09,38,2,,,,\n"
                     "Max:,,,01:01:01,00:00:30,100,5,,,,\n"
                     ",,,,,,,,,,\n"
                     "Sessions:,3,,,,,,,,,\n"
                     ",,,,,,,,,,\n");
}

// The same cells as the CSV, padded: the first column to the left, the others to the right. The
// label columns are absent without --label-columns, and lines carry no trailing spaces, so the
// Sessions row ends at its count and a blank row is an empty line.
TEST_F(ReportToolTest, TextAlignsTheColumns) {
    const TRunResult r = Run({});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(
        r.Out,
        "Date             Begin          End  Session Time  Active Time  Characters  Commands\n"
        "1/3/00      9:00:00 AM   9:00:35 AM      00:00:35     00:00:30         100         5\n"
        "1/5/00      1:02:03 PM   2:03:04 PM      01:01:01    -00:00:05           7        -1\n"
        "12/20/99   11:59:59 PM  12:00:01 AM      00:00:02     00:00:02           8         3\n"
        "\n"
        "Total:                                   01:01:38     00:00:27         115         7\n"
        "Average:                                 00:20:32     00:00:09          38         2\n"
        "Max:                                     01:01:01     00:00:30         100         5\n"
        "\n"
        "Sessions:            3\n"
        "\n");
}

// With today on 5 January, last-7-days begins at midnight seven days earlier, 29 December, and
// ends with today's last second. That leaves out both the session of 20 December and the one of 6
// January.
TEST_F(ReportToolTest, JsonHoldsPeriodSessionsAndSummary) {
    const TRunResult r = Run({"--format", "json", "--range", "last-7-days"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // Each session gives its raw numbers and, in "cells", the texts of the table. The averages are
    // cut to whole numbers here too: 25 active seconds over 2 sessions give 12, and 107 characters
    // give 53.
    EXPECT_EQ(
        r.Out,
        "{\n"
        "  \"period\": {\"begin\": \"1999-12-29T00:00:00\", \"end\": \"2000-01-05T23:59:59\"},\n"
        "  \"sessions\": [\n"
        "    {\"begin\": \"2000-01-03T09:00:00\", \"end\": \"2000-01-03T09:00:35\", "
        "\"sessionSeconds\": 35, \"activeSeconds\": 30, \"typedCharacters\": 100, "
        "\"executedCommands\": 5, \"cells\": [\"1/3/00\", \"9:00:00 AM\", \"9:00:35 AM\", "
        "\"00:00:35\", \"00:00:30\", \"100\", \"5\"], \"project\": null, \"language\": null, "
        "\"editor\": null, \"machine\": null},\n"
        "    {\"begin\": \"2000-01-05T13:02:03\", \"end\": \"2000-01-05T14:03:04\", "
        "\"sessionSeconds\": 3661, \"activeSeconds\": -5, \"typedCharacters\": 7, "
        "\"executedCommands\": -1, \"cells\": [\"1/5/00\", \"1:02:03 PM\", \"2:03:04 PM\", "
        "\"01:01:01\", \"-00:00:05\", \"7\", \"-1\"], \"project\": null, \"language\": null, "
        "\"editor\": null, \"machine\": null}\n"
        "  ],\n"
        "  \"summary\": {\"count\": 2,\n"
        "    \"totals\": {\"sessionSeconds\": 3696, \"activeSeconds\": 25, "
        "\"typedCharacters\": 107, \"executedCommands\": 4},\n"
        "    \"averages\": {\"sessionSeconds\": 1848, \"activeSeconds\": 12, "
        "\"typedCharacters\": 53, \"executedCommands\": 2},\n"
        "    \"maxima\": {\"sessionSeconds\": 3661, \"activeSeconds\": 30, "
        "\"typedCharacters\": 100, \"executedCommands\": 5}}\n"
        "}\n");
}

// The end date is the midnight at which the period stops, so equal begin and end dates hold no
// time at all. That is a valid question with an empty answer: exit status 0, not the failure given
// for a log without sessions.
TEST_F(ReportToolTest, EmptyPeriodIsASuccessInEveryFormat) {
    const std::vector<std::string> range = {"--range",    "specified", "--begin",
                                            "2000-01-04", "--end",     "2000-01-04"};
    std::vector<std::string> csv = range;
    csv.insert(csv.end(), {"--format", "csv"});
    const TRunResult r = Run(csv);
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The header is followed directly by the blank row. The averages of no sessions are printed as
    // zeros, so the count of 0 must never reach a division.
    EXPECT_EQ(r.Out, "Date,Begin,End,Session Time,Active "
                     "Time,Characters,Commands,Project,Language,Editor,Machine\n"
                     ",,,,,,,,,,\n"
                     "Total:,,,00:00:00,00:00:00,0,0,,,,\n"
                     "Average:,,,00:00:00,00:00:00,0,0,,,,\n"
                     "Max:,,,00:00:00,00:00:00,0,0,,,,\n"
                     ",,,,,,,,,,\n"
                     "Sessions:,0,,,,,,,,,\n"
                     ",,,,,,,,,,\n");
    std::vector<std::string> json = range;
    json.insert(json.end(), {"--format", "json"});
    const TRunResult j = Run(json);
    EXPECT_EQ(j.Status, 0) << j.Err;
    // The list is still written, as an empty array, so a script can read the same keys whether or
    // not the period holds sessions.
    EXPECT_NE(j.Out.find("\"sessions\": [],"), std::string::npos) << j.Out;
    EXPECT_NE(j.Out.find("\"count\": 0,"), std::string::npos) << j.Out;
}

// The numbers must be those of the full report; only the session rows go. Each format is compared
// whole, so that a stray session row or a lost blank row shows up.
TEST_F(ReportToolTest, SummaryPrintsOnlyTheSummaryRows) {
    const TRunResult csv = Run({"--summary", "--format", "csv"});
    EXPECT_EQ(csv.Status, 0) << csv.Err;
    EXPECT_EQ(csv.Out, "Date,Begin,End,Session Time,Active "
                       "Time,Characters,Commands,Project,Language,Editor,Machine\n"
                       ",,,,,,,,,,\n"
                       "Total:,,,01:01:38,00:00:27,115,7,,,,\n"
                       "Average:,,,00:20:32,00:00:09,38,2,,,,\n"
                       "Max:,,,01:01:01,00:00:30,100,5,,,,\n"
                       ",,,,,,,,,,\n"
                       "Sessions:,3,,,,,,,,,\n"
                       ",,,,,,,,,,\n");

    const TRunResult text = Run({"--summary"});
    EXPECT_EQ(text.Status, 0) << text.Err;
    // The columns are narrower than in the full table because their widths come from the rows
    // printed. Begin shrinks from the 11 characters of "11:59:59 PM" to the 5 of its header, while
    // the first column keeps the 9 of "Sessions:".
    EXPECT_EQ(text.Out, "Date       Begin  End  Session Time  Active Time  Characters  Commands\n"
                        "\n"
                        "Total:                     01:01:38     00:00:27         115         7\n"
                        "Average:                   00:20:32     00:00:09          38         2\n"
                        "Max:                       01:01:01     00:00:30         100         5\n"
                        "\n"
                        "Sessions:      3\n"
                        "\n");

    const TRunResult json = Run({"--summary", "--format", "json"});
    EXPECT_EQ(json.Status, 0) << json.Err;
    // This shows the bounds of "all": it begins at the very second of the earliest session,
    // 23:59:59, and ends at tomorrow's midnight. The earliest session is the log's third, so the
    // begin is a minimum and not the first line's time.
    EXPECT_EQ(
        json.Out,
        "{\n"
        "  \"period\": {\"begin\": \"1999-12-20T23:59:59\", \"end\": \"2000-01-06T00:00:00\"},\n"
        "  \"summary\": {\"count\": 3,\n"
        "    \"totals\": {\"sessionSeconds\": 3698, \"activeSeconds\": 27, "
        "\"typedCharacters\": 115, \"executedCommands\": 7},\n"
        "    \"averages\": {\"sessionSeconds\": 1232, \"activeSeconds\": 9, "
        "\"typedCharacters\": 38, \"executedCommands\": 2},\n"
        "    \"maxima\": {\"sessionSeconds\": 3661, \"activeSeconds\": 30, "
        "\"typedCharacters\": 100, \"executedCommands\": 5}}\n"
        "}\n");
}

// One period and the number of sessions that begin in it. Name becomes part of the test's name,
// where GoogleTest accepts only letters, digits and underscores. Args follow the ones that Run
// adds, so a case may give its own --today.
struct TPeriodCase {
    std::string Name;
    std::vector<std::string> Args;
    int Sessions;
};

// ReportToolTest already derives from testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second testing::Test base.
class ReportToolPeriods : public ReportToolTest, public testing::WithParamInterface<TPeriodCase> {};

// Each case is judged by the count in the summary alone, which keeps the table below to one number
// per range.
TEST_P(ReportToolPeriods, CountTheSessionsOfTheRange) {
    std::vector<std::string> args = GetParam().Args;
    args.insert(args.end(), {"--summary", "--format", "csv"});
    const TRunResult r = Run(args);
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The line break before the caption and the commas after the number pin the whole row, so an
    // expected 3 cannot match a count of 30. Nine commas follow because the count is the second of
    // eleven cells.
    EXPECT_NE(r.Out.find("\nSessions:," + std::to_string(GetParam().Sessions) + ",,,,,,,,,\n"),
              std::string::npos)
        << r.Out;
}

// The log's sessions begin on 20 December, 3, 5 and 6 January. The calendar ranges run past today,
// so this-week counts 6 January, and this-year asked in June 1999 counts December. The begin
// decides: 30 days before 19 January is 20 December, which gives 4, but one day later the period
// starts on the 21st and gives 3, although the December session ends on the 21st at 00:00:01.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ReportToolPeriods,
    testing::Values(
        TPeriodCase{"AllFromTheEarliestToTomorrow", {}, 3},
        TPeriodCase{"AllTakesTheLaterToday", {"--today", "2000-01-06"}, 4},
        TPeriodCase{"ThisWeekRunsToTheNextMonday", {"--range", "this-week"}, 3},
        TPeriodCase{"ThisMonth", {"--range", "this-month"}, 3},
        TPeriodCase{"ThisYear", {"--range", "this-year", "--today", "1999-06-01"}, 1},
        TPeriodCase{"Last7Days", {"--range", "last-7-days"}, 2},
        TPeriodCase{
            "Last14DaysFromAMonday", {"--range", "last-14-days", "--today", "2000-01-03"}, 2},
        TPeriodCase{"Last30DaysFirstDay", {"--range", "last-30-days", "--today", "2000-01-19"}, 4},
        TPeriodCase{"Last30DaysDayBefore", {"--range", "last-30-days", "--today", "2000-01-20"}, 3},
        TPeriodCase{"SpecifiedEndDayExcluded",
                    {"--range", "specified", "--begin", "2000-01-03", "--end", "2000-01-05"},
                    1},
        TPeriodCase{"SpecifiedDefaultsEarliestDayToTomorrow", {"--range", "specified"}, 3},
        TPeriodCase{"SpecifiedEqualDatesIsEmpty",
                    {"--range=specified", "--begin=2000-01-03", "--end=2000-01-03"},
                    0},
        TPeriodCase{"SessionLineCountsToo", {"--session", "946890100,946890110,1,1,1"}, 4},
        // The log's session of the same begin is the one counted.
        TPeriodCase{
            "SessionLineHeldByTheLogCountsOnce", {"--session", "946890000,946890010,1,1,1"}, 3},
        TPeriodCase{
            "QuotedSessionLineIsDropped", {"--session", "\"946890000,946890010,1,1,1\""}, 3}),
    [](const testing::TestParamInfo<TPeriodCase>& param) { return param.param.Name; });

// The text before the padding has 24 characters and the padding 490, so "77" begins at character
// 515, past the 511 that are read.
TEST_F(ReportToolTest, SessionLineIsReadToItsFirst511Characters) {
    // The active seconds stand beyond the 511th character, so they are not read.
    const std::string line = "946890100,946890110,1,1," + std::string(490, ' ') + "77";
    const TRunResult r = Run({"--session", line, "--range", "specified", "--begin", "2000-01-03",
                              "--end", "2000-01-04", "--format", "csv"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The line still gives a session although its last field was cut to spaces: that field reads
    // as zero, 00:00:00, instead of 00:01:17. Its end of 9:01:50 proves that the fields before the
    // cut were read.
    EXPECT_NE(r.Out.find("\n1/3/00,9:01:40 AM,9:01:50 AM,00:00:10,00:00:00,1,1,,,,\n"),
              std::string::npos)
        << r.Out;
}

// LC_ALL overrides LANG and the single categories, so each run empties it first; otherwise a value
// inherited from the tests' own environment would hide the setting under test.
TEST_F(ReportToolTest, DatesAndTimesFollowTheRegionalSettings) {
    const TRunResult german = Run({"--format", "csv", "--range", "last-7-days"},
                                  {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}});
    EXPECT_NE(german.Out.find("\n05.01.00,13:02:03,14:03:04,01:01:01"), std::string::npos)
        << german.Out;
    // LC_TIME alone must be enough for the dates and times, with LANG still English: the category
    // is followed, not just the general language.
    const TRunResult timeOnly =
        Run({"--format", "csv", "--range", "last-7-days"},
            {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}});
    EXPECT_NE(timeOnly.Out.find("\n05.01.00,13:02:03,14:03:04,01:01:01"), std::string::npos)
        << timeOnly.Out;
}

TEST_F(ReportToolTest, ChartPointsAsTextCsvAndJson) {
    // A bar to each value, 71 cells for the largest: 80 columns, less the label, the value,
    // their spaces and the last column.
    const TRunResult text = Run({"--chart", "day-of-week", "--measure", "sessions"});
    EXPECT_EQ(text.Status, 0) << text.Err;
    // The Mondays of 20 December and 3 January share the first bar, the largest, which fills the
    // 71 cells. Wednesday's half of that is 35.5 cells: 35 whole blocks and the half block U+258C.
    // Days at zero keep their line, with no bar and no trailing spaces.
    EXPECT_EQ(text.Out, "Sessions by Day of Week\n"
                        "Mon  2  " +
                            Blocks(71) +
                            "\n"
                            "Tue  0\n"
                            "Wed  1  " +
                            Blocks(35) +
                            "\u258C\n"
                            "Thu  0\n"
                            "Fri  0\n"
                            "Sat  0\n"
                            "Sun  0\n");

    // Time in hours, in the shortest form that reads back as the same number.
    const TRunResult csv = Run({"--chart", "month-of-year", "--format", "csv"});
    EXPECT_EQ(csv.Status, 0) << csv.Err;
    // January is (35 + 3661) / 3600 hours and December 2 / 3600. CSV keeps the full precision,
    // where the text form rounds, so that scripts can add the values up again.
    EXPECT_EQ(csv.Out, "label,value\n"
                       "Jan,1.0266666666666666\n"
                       "Feb,0\nMar,0\nApr,0\nMay,0\nJun,0\nJul,0\nAug,0\nSep,0\nOct,0\nNov,0\n"
                       "Dec,0.0005555555555555556\n");

    const TRunResult json = Run({"--chart", "week", "--measure", "commands", "--format", "json"});
    EXPECT_EQ(json.Status, 0) << json.Err;
    // Weeks are dated by their Monday. The week without sessions stays as a zero, and so does the
    // one that begins after today. The week of 3 January is 5 - 1 = 4; it would be 5 if the
    // session of 6 January, outside the period, had been counted.
    EXPECT_EQ(json.Out, "{\n"
                        "  \"title\": \"Executed Commands by Week Increment\",\n"
                        "  \"points\": [\n"
                        "    {\"label\": \"12/20/99\", \"value\": 3, \"date\": \"1999-12-20\"},\n"
                        "    {\"label\": \"12/27/99\", \"value\": 0, \"date\": \"1999-12-27\"},\n"
                        "    {\"label\": \"1/3/00\", \"value\": 4, \"date\": \"2000-01-03\"},\n"
                        "    {\"label\": \"1/10/00\", \"value\": 0, \"date\": \"2000-01-10\"}\n"
                        "  ]\n"
                        "}\n");

    // The fixed groupings carry no date.
    const TRunResult hours = Run({"--chart", "hour-of-day", "--format", "json"});
    EXPECT_EQ(hours.Status, 0) << hours.Err;
    EXPECT_EQ(hours.Out.find("\"date\""), std::string::npos) << hours.Out;
    EXPECT_NE(hours.Out.find("\"title\": \"Time by Hour of Day\""), std::string::npos);

    // Inactive time has a name of its own here, unlike in the window's titles.
    const TRunResult inactive = Run({"--chart", "day-of-week", "--measure", "inactive-time"});
    EXPECT_EQ(inactive.Status, 0) << inactive.Err;
    EXPECT_EQ(inactive.Out.substr(0, inactive.Out.find('\n')), "Inactive Time by Day of Week");
}

TEST_F(ReportToolTest, ChartTextFollowsTheLocale) {
    // German separators; the bars of a negative value left of the zero mark. The words stay
    // English (LC_MESSAGES): the formats alone are under test here.
    const TRunResult german =
        Run({"--chart", "month-of-year"},
            {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}});
    EXPECT_EQ(german.Status, 0) << german.Err;
    // The nested find takes the first two lines. January's 1.02667 hours are rounded to three
    // decimals with the German comma. Label, value and spaces use 14 columns and the last stays
    // free, so 65 of the 80 are left for the bar.
    EXPECT_EQ(german.Out.substr(0, german.Out.find('\n', german.Out.find('\n') + 1)),
              "Time by month of Year\nJan.   1,027  " + Blocks(65));
    // 2 seconds are 0.00056 hours, which rounds up to 0,001, but against January's bar they are
    // far less than the smallest step, so the line ends after the number.
    EXPECT_NE(german.Out.find("\nDez.   0,001\n"), std::string::npos) << german.Out;

    // Without UTF-8: '#' steps and a plain zero mark.
    const TRunResult ascii =
        Run({"--chart", "day-of-week", "--measure", "commands"}, {{"LC_ALL", "C"}});
    EXPECT_EQ(ascii.Status, 0) << ascii.Err;
    // One negative value makes room on both sides of the zero mark. 69 cells are shared by a span
    // of 9, from -1 to 8, or about 7.67 cells for each command: 8 to the left for Wednesday and 61
    // to the right for Monday. The zero mark stands on every line, with or without a bar.
    EXPECT_EQ(ascii.Out, "Executed Commands by Day of Week\n"
                         "Mon   8          |" +
                             std::string(61, '#') +
                             "\n"
                             "Tue   0          |\n"
                             "Wed  -1  ########|\n"
                             "Thu   0          |\n"
                             "Fri   0          |\n"
                             "Sat   0          |\n"
                             "Sun   0          |\n");
}

// Stamps of the log in cells: Monday 09:00:00 for 35 seconds; Wednesday 13:02:03 for 3661
// seconds, 3477 of them in hour 13; Monday 1999-12-20 23:59:59 for 2 seconds, into Tuesday.
TEST_F(ReportToolTest, WeekdayHourAsHeatMapCsvAndJson) {
    const TRunResult text = Run({"--chart", "weekday-hour", "--measure", "sessions"});
    EXPECT_EQ(text.Status, 0) << text.Err;
    // An hour is two characters wide, so each shade is doubled, and a space parts the columns. The
    // cell of hour h therefore starts at column 5 + 3h, which the computed paddings below follow.
    const std::string full = "\u2588\u2588";
    const std::string half = "\u2592\u2592";
    // A session is shared out over the hours it touches. The 2 seconds around Monday's midnight
    // give half a session to Monday 23 and half to Tuesday 00. Wednesday's session has 3477 of its
    // 3661 seconds in hour 13, about 0.95, which still gets the full block, and 0.05 in hour 14,
    // the lightest shade. Rows stop at their last shaded cell.
    EXPECT_EQ(text.Out,
              "Sessions by Day of Week and Hour\n"
              "     00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23\n"
              "Mon" +
                  std::string(2 + 9 * 3, ' ') + full + std::string(1 + 13 * 3, ' ') + half +
                  "\n"
                  "Tue  " +
                  half +
                  "\n"
                  "Wed" +
                  std::string(2 + 13 * 3, ' ') + full +
                  " \u2591\u2591\n"
                  "Thu\nFri\nSat\nSun\n"
                  "Largest: 1 (Mon 9:00:00 AM)\n");

    const TRunResult csv =
        Run({"--chart", "weekday-hour", "--measure", "sessions", "--format", "csv"});
    EXPECT_EQ(csv.Status, 0) << csv.Err;
    // The tail of a row without sessions, one zero for each hour of the day; the weekday's name is
    // put before it.
    const std::string zeros = ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
    // The header's first cell is empty, as it stands above the weekday names. The two shares of
    // each split session add up to 1, so the sum over the grid is still the number of sessions.
    EXPECT_EQ(csv.Out,
              ",12:00:00 AM,1:00:00 AM,2:00:00 AM,3:00:00 AM,4:00:00 AM,5:00:00 AM,6:00:00 AM,"
              "7:00:00 AM,8:00:00 AM,9:00:00 AM,10:00:00 AM,11:00:00 AM,12:00:00 PM,1:00:00 PM,"
              "2:00:00 PM,3:00:00 PM,4:00:00 PM,5:00:00 PM,6:00:00 PM,7:00:00 PM,8:00:00 PM,"
              "9:00:00 PM,10:00:00 PM,11:00:00 PM\n"
              "Mon,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0.5\n"
              "Tue,0.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
              "Wed,0,0,0,0,0,0,0,0,0,0,0,0,0,0.9497405080579076,0.05025949194209232,0,0,0,0,0,0,"
              "0,0,0\n"
              "Thu" +
                  zeros + "Fri" + zeros + "Sat" + zeros + "Sun" + zeros);

    const TRunResult json = Run({"--chart", "weekday-hour", "--format", "json"});
    EXPECT_EQ(json.Status, 0) << json.Err;
    const std::string& j = json.Out;
    EXPECT_EQ(j.substr(0, j.find("\n  \"columns\"")),
              "{\n  \"title\": \"Time by Day of Week and Hour\",\n"
              "  \"rows\": [\"Mon\", \"Tue\", \"Wed\", \"Thu\", \"Fri\", \"Sat\", \"Sun\"],");
    EXPECT_NE(j.find("\n  \"columns\": [\"12:00:00 AM\", \"1:00:00 AM\", "), std::string::npos);
    EXPECT_NE(j.find("\"10:00:00 PM\", \"11:00:00 PM\"],\n  \"values\": [\n    [0, "),
              std::string::npos)
        << j;
    // Time in hours, in full: 3477 seconds of Wednesday's hour 13.
    EXPECT_NE(j.find("\n    [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.9658333333333333, "
                     "0.051111111111111114, 0, 0, 0, 0, 0, 0, 0, 0, 0],\n"),
              std::string::npos)
        << j;
    // Three arrays for rows, columns and values, and one more for each of the seven weekdays
    // inside values, make ten brackets.
    EXPECT_EQ(std::count(j.begin(), j.end(), '['), 10);
    EXPECT_TRUE(j.ends_with(", 0]\n  ]\n}\n")) << j;
}

// Unlike equal dates, these bounds are reversed, from 5 back to 3 January. The grid is then left
// out altogether instead of being drawn with zeros, and the run still succeeds. The shared
// arguments end in --format, so each run has to add its value.
TEST_F(ReportToolTest, WeekdayHourOfAPeriodThatEndsBeforeItBegins) {
    const std::vector<std::string> backwards = {"--range",    "specified",    "--begin",
                                                "2000-01-05", "--end",        "2000-01-03",
                                                "--chart",    "weekday-hour", "--format"};
    std::vector<std::string> json = backwards;
    json.push_back("json");
    const TRunResult j = Run(json);
    EXPECT_EQ(j.Status, 0) << j.Err;
    EXPECT_EQ(j.Out, "{\n  \"title\": \"Time by Day of Week and Hour\",\n  \"rows\": [],\n"
                     "  \"columns\": [],\n  \"values\": []\n}\n");
    std::vector<std::string> text = backwards;
    text.push_back("text");
    // The text form shrinks to its title line: no hour header, no weekday names and no line for
    // the largest value.
    EXPECT_EQ(Run(text).Out, "Time by Day of Week and Hour\n");
}

// --kind and --flat are valid with any image, so they are accepted here and do not turn the grid
// into an area chart.
TEST_F(ReportToolTest, WeekdayHourImageIsAHeatMapWhateverTheKind) {
    const fs::path image = m_dir.Path() / "week.svg";
    const TRunResult r = Run({"--chart", "weekday-hour", "--measure", "characters", "--output",
                              image.string(), "--kind", "area", "--flat", "--size", "900x400"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    const std::string svg = test::ReadFile(image);
    EXPECT_NE(svg.find("viewBox=\"0 0 900 400\""), std::string::npos);
    EXPECT_NE(svg.find("Typed Characters by Day of Week and Hour"), std::string::npos);
    // A weekday name as a text of its own is the mark of the heat map's row labels. The check
    // needs the English names, so the run must not be in another language.
    EXPECT_NE(svg.find(">Sun<"), std::string::npos);
}

// Under cron, a service or a container Qt has no XDG_RUNTIME_DIR and no display, and would say
// so on standard error, which carries only the tool's own messages.
TEST_F(ReportToolTest, ChartImageSaysNothingOfQtsOwn) {
    // The extension is the one thing that changes between the runs, and each format has to stay
    // equally silent.
    for (const char* type : {"png", "svg", "pdf"}) {
        SCOPED_TRACE(type);
        const fs::path image = m_dir.Path() / (std::string("chart.") + type);
        // The empty values stand for a session without a desktop. HOME is the scratch folder, so
        // the result does not depend on the home folder of whoever runs the tests.
        const TRunResult r = RunProgram(
            kProgram, {"--log", m_log.string(), "--chart", "day", "--output", image.string()},
            {{"XDG_RUNTIME_DIR", ""},
             {"DISPLAY", ""},
             {"WAYLAND_DISPLAY", ""},
             {"QT_QPA_PLATFORM", ""},
             {"HOME", m_dir.Path().string()}});
        EXPECT_EQ(r.Status, 0);
        EXPECT_EQ(r.Err, "");
        EXPECT_EQ(r.Out, "");
        // Silence alone would also fit a run that did nothing, so the image itself must be there.
        EXPECT_TRUE(fs::exists(image));
    }
}

TEST_F(ReportToolTest, ChartImageTakesTheDrawingOptions) {
    const fs::path image = m_dir.Path() / "chart.svg";
    // The size can be read back from the SVG's viewBox; for the other options this test asks that
    // the tool takes them together and still draws.
    const TRunResult r = Run({"--chart", "day", "--output", image.string(), "--size", "640x400",
                              "--flat", "--no-labels", "--kind", "line"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(test::ReadFile(image).find("viewBox=\"0 0 640 400\""), std::string::npos);

    // A file that cannot be written is a failure, with the reason on standard error.
    const TRunResult failed = Run({"--chart", "day", "--output", "/nonexistent/chart.svg"});
    EXPECT_EQ(failed.Status, 1);
    // The whole of standard error is compared: a failed run, unlike a usage error, ends without
    // the hint about --help.
    EXPECT_EQ(failed.Err,
              "qelstat-report: cannot write /nonexistent/chart.svg: the folder does not exist\n");
}

// The drawing is a module beside the program, loaded only for an image: without it every
// other output still works, and an image is a failure that names the module.
TEST_F(ReportToolTest, ImagesNeedTheModuleBesideTheProgram) {
    const fs::path alone = m_dir.Path() / "alone";
    fs::create_directory(alone);
    const fs::path program = alone / "qelstat-report";
    // Just the program is copied. It looks for the drawing module from its own folder, so the copy
    // cannot find the one that lies beside the built program.
    fs::copy_file(kProgram, program);
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--log", m_log.string(), "--today", "2000-01-05"});
        return RunProgram(program.string(), args);
    };
    const TRunResult summary = run({"--summary", "--format", "csv"});
    EXPECT_EQ(summary.Status, 0) << summary.Err;
    // Run uses the program in its usual place, so this compares a copy without the module to one
    // that has it: the text outputs must not differ.
    EXPECT_EQ(summary.Out, Run({"--summary", "--format", "csv"}).Out);

    const TRunResult image = run({"--chart", "day", "--output", (alone / "chart.svg").string()});
    EXPECT_EQ(image.Status, 1);
    EXPECT_NE(image.Err.find("qelstat-report: cannot load the chart drawing"), std::string::npos)
        << image.Err;
    EXPECT_NE(image.Err.find("qelstat-report-images.so"), std::string::npos) << image.Err;
    // The failure comes before any drawing, so no empty or partial image may be left behind.
    EXPECT_FALSE(fs::exists(alone / "chart.svg"));
}

// Installed, the module lies in a private folder at a relative path from the program's.
TEST_F(ReportToolTest, ImagesFindTheInstalledModule) {
    const fs::path prefix = m_dir.Path() / "staged";
    const fs::path program = prefix / "bin" / "qelstat-report";
    // The relative folder is set by the build and is joined to the program's own folder. The path
    // is normalised as text because the tool's message is searched for exactly this string,
    // without steps such as "bin/..".
    const fs::path module =
        (prefix / "bin" / QELSTAT_MODULE_RELATIVE_DIR / "qelstat-report-images.so")
            .lexically_normal();
    fs::create_directories(program.parent_path());
    fs::create_directories(module.parent_path());
    fs::copy_file(kProgram, program);
    const fs::path image = prefix / "chart.svg";
    const std::vector<std::string> args = {"--log", m_log.string(), "--chart",
                                           "day",   "--output",     image.string()};
    // Run before the module is installed: the message has to name the private folder, which shows
    // that the tool looks there and not just beside itself.
    const TRunResult missing = RunProgram(program.string(), args);
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find(module.string()), std::string::npos) << missing.Err;

    // The same command now succeeds, so the missing module was the only obstacle and its path was
    // the right one.
    fs::copy_file(QELSTAT_IMAGE_MODULE_PATH, module);
    const TRunResult drawn = RunProgram(program.string(), args);
    EXPECT_EQ(drawn.Status, 0) << drawn.Err;
    EXPECT_NE(test::ReadFile(image).find("<svg"), std::string::npos);
}

// A command line that must fail. Status is 1 when the run itself fails, such as on a log that
// cannot be read, and 2 when the command line is refused.
struct TErrorCase {
    std::string Name;
    std::vector<std::string> Args;
    int Status;
    std::string Message; // the first line of standard error
};

class ReportToolErrors : public ReportToolTest, public testing::WithParamInterface<TErrorCase> {};

// The arguments are run exactly as the case gives them, without the --log and --today that Run
// would add, since several cases are about these very options.
TEST_P(ReportToolErrors, NameTheProblemAndExit) {
    const TErrorCase& c = GetParam();
    const TRunResult r = RunProgram(kProgram, c.Args);
    EXPECT_EQ(r.Status, c.Status) << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err.substr(0, r.Err.find('\n')), c.Message);
    // A usage error is its one line and a hint, as GNU tools print them.
    if (c.Status == 2) {
        // What follows the first line break must be the hint and nothing else, so a second message
        // or the full usage text would fail here.
        EXPECT_EQ(r.Err.substr(r.Err.find('\n') + 1),
                  "Try 'qelstat-report --help' for more information.\n");
    }
}

// A raw string, because the message holds double quotes. The file name in it is fixed; the path
// that was really tried is put in front by EmptyLogMessage.
const std::string kEmptyLogMessage =
    R"(Cannot open the "stats.log" file or "stats.log" file is empty)";

// The message about a log that cannot be read, naming the log.
std::string EmptyLogMessage(const std::string& path) {
    // No line break at the end: the error cases compare first lines, and callers that compare the
    // whole of standard error add it themselves.
    return "qelstat-report: " + path + ": " + kEmptyLogMessage;
}

// Most cases name no log and still expect status 2, so the command line must be judged before a
// log is opened. A --session line does not make up for a log that cannot be opened. Among the
// values, 2001 is no leap year, 2000-1-5 lacks its two-digit month and day, and 0x500 has the
// right form but a width of zero.
INSTANTIATE_TEST_SUITE_P(
    Usage, ReportToolErrors,
    testing::Values(
        TErrorCase{"MissingLog",
                   {"--log", "/nonexistent/stats.log"},
                   1,
                   EmptyLogMessage("/nonexistent/stats.log")},
        TErrorCase{"MissingLogIgnoresTheSessionLine",
                   {"--log", "/nonexistent/stats.log", "--session", "946890000,946890010,1,1,1"},
                   1,
                   EmptyLogMessage("/nonexistent/stats.log")},
        TErrorCase{
            "UnknownOption", {"--frobnicate"}, 2, "qelstat-report: unknown option '--frobnicate'"},
        TErrorCase{"ImpossibleDate",
                   {"--today", "2001-02-29"},
                   2,
                   "qelstat-report: --today: '2001-02-29' is not a date of the form YYYY-MM-DD"},
        TErrorCase{"MalformedDate",
                   {"--begin=2000-1-5"},
                   2,
                   "qelstat-report: --begin: '2000-1-5' is not a date of the form YYYY-MM-DD"},
        TErrorCase{"UnknownRange",
                   {"--range", "yesterday"},
                   2,
                   "qelstat-report: unknown range 'yesterday'"},
        TErrorCase{"UnknownFormat", {"--format", "xml"}, 2, "qelstat-report: unknown format 'xml'"},
        TErrorCase{
            "UnknownGrouping", {"--chart", "year"}, 2, "qelstat-report: unknown chart 'year'"},
        TErrorCase{"UnknownMeasure",
                   {"--chart", "day", "--measure", "words"},
                   2,
                   "qelstat-report: unknown measure 'words'"},
        TErrorCase{"MissingValue", {"--log"}, 2, "qelstat-report: --log needs a value"},
        TErrorCase{
            "ValueOnAFlag", {"--summary=yes"}, 2, "qelstat-report: --summary takes no value"},
        TErrorCase{"DatesWithoutSpecifiedRange",
                   {"--end", "2000-01-01"},
                   2,
                   "qelstat-report: --end needs --range specified"},
        TErrorCase{"MeasureWithoutChart",
                   {"--measure", "time"},
                   2,
                   "qelstat-report: --measure needs --chart"},
        TErrorCase{"OutputWithoutChart",
                   {"--output", "chart.svg"},
                   2,
                   "qelstat-report: --output needs --chart"},
        TErrorCase{"DrawingOptionWithoutOutput",
                   {"--chart", "day", "--flat"},
                   2,
                   "qelstat-report: --flat needs --output"},
        TErrorCase{"BadSize",
                   {"--chart", "day", "--output", "c.png", "--size", "0x500"},
                   2,
                   "qelstat-report: --size: '0x500' is not a size of the form WIDTHxHEIGHT in "
                   "pixels"},
        TErrorCase{"UnknownKind",
                   {"--chart", "day", "--output", "c.png", "--kind", "pie"},
                   2,
                   "qelstat-report: unknown kind 'pie'"},
        TErrorCase{"CheckWithAReportOption",
                   {"--check", "--format", "csv"},
                   2,
                   "qelstat-report: --check and --format cannot be combined"},
        TErrorCase{"WeekdayHourWithoutInactiveTime",
                   {"--chart", "weekday-hour", "--measure", "inactive-time"},
                   2,
                   "qelstat-report: --measure inactive-time cannot be shown by --chart "
                   "weekday-hour"},
        TErrorCase{"SummaryWithChart",
                   {"--summary", "--chart", "day"},
                   2,
                   "qelstat-report: --summary and --chart cannot be combined"}),
    [](const testing::TestParamInfo<TErrorCase>& param) { return param.param.Name; });

TEST_F(ReportToolTest, LogWithoutAValidSessionIsAnError) {
    // A comment, a blank line and a line whose begin time is 0: the last looks like a session, but
    // a begin time has to be above 0.
    test::WriteFile(m_log, "; only a comment\n\n0,5,1,1,1\n");
    const TRunResult r = Run({});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, EmptyLogMessage(m_log.string()) + "\n");
    // The command-line session alone makes a log that opens worth reporting.
    const TRunResult withSession = Run({"--session", "946890000,946890010,1,1,1", "--summary"});
    // The difference from a missing log: this one opens, so the session from the command line is
    // added to it and is enough for a report.
    EXPECT_EQ(withSession.Status, 0) << withSession.Err;
}

// Every output reads the log the same way: a log that cannot be read or holds no session
// ends each of them with the same message, naming the log, and the same exit status. --check
// still says what a log that opened held.
TEST_F(ReportToolTest, EveryOutputFailsAlikeOnALogWithoutSessions) {
    const fs::path empty = m_dir.Path() / "empty.log";
    test::WriteFile(empty, "; only a comment\n\n");
    const fs::path folder = m_dir.Path() / "folder";
    fs::create_directory(folder);
    // Three logs that fail alike on standard error. Only the one that opens makes --check print
    // its counts; for the missing file and for the folder there was nothing to count, so its
    // output stays empty.
    const struct {
        fs::path Log;
        std::string CheckOut;
    } logs[] = {
        {empty, "0 sessions, 0 lines skipped\n"}, {m_dir.Path() / "missing.log", ""}, {folder, ""}};
    const std::vector<std::vector<std::string>> outputs = {
        {"--check"}, {"--insights"}, {"--summary"}, {"--chart", "day"}};
    for (const auto& log : logs)
        for (std::vector<std::string> args : outputs) {
            SCOPED_TRACE(log.Log.string() + ' ' + args.front());
            const bool check = args.front() == "--check";
            // The log is given here and not through Run, whose --today --check would refuse. The
            // inner loop copies the arguments, so one log's path does not stay in the list for the
            // next.
            args.insert(args.end(), {"--log", log.Log.string()});
            const TRunResult r = RunProgram(kProgram, args);
            EXPECT_EQ(r.Status, 1);
            EXPECT_EQ(r.Out, check ? log.CheckOut : "");
            EXPECT_EQ(r.Err, EmptyLogMessage(log.Log.string()) + "\n");
        }
}

// A log's contents, any further arguments, and the complete outputs that --check must give. Status
// is 0 when no line was skipped, 3 when some were, and 1 when there is no session at all or the
// log cannot be opened.
struct TCheckCase {
    std::string Name;
    std::string Log;
    std::vector<std::string> Args;
    int Status;
    std::string Out;
    std::string Err; // "{log}" stands for the log's path
};

class ReportToolCheck : public ReportToolTest, public testing::WithParamInterface<TCheckCase> {};

// --check lists the lines that give no session, in the reader's words, and says by its exit
// status whether there were any.
TEST_P(ReportToolCheck, ListsTheSkippedLines) {
    const TCheckCase& c = GetParam();
    test::WriteFile(m_log, c.Log);
    std::vector<std::string> args = {"--check", "--log", m_log.string()};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TRunResult r = RunProgram(kProgram, args);
    EXPECT_EQ(r.Status, c.Status) << r.Err;
    EXPECT_EQ(r.Out, c.Out);
    std::string err = c.Err;
    // The cases are built before any scratch folder exists, so they cannot hold the log's path.
    // The five characters of the placeholder are replaced here, once; most cases expect no error
    // text and have none.
    if (const std::size_t at = err.find("{log}"); at != std::string::npos)
        err.replace(at, 5, m_log.string());
    EXPECT_EQ(r.Err, err);
}

// 120 characters: the 20 of two valid times and their commas, then a number of 100 digits. It
// serves both as a number too large for its field and as a line too long to be quoted in full,
// since the report shows its first 80 characters.
const std::string kLong = "946890000,946890035," + std::string(100, '9');

INSTANTIATE_TEST_SUITE_P(
    Logs, ReportToolCheck,
    testing::Values(
        TCheckCase{"Clean",
                   "; c\n946890000,946890035,100,5,30\n\n",
                   {},
                   0,
                   "1 session, 0 lines skipped\n",
                   ""},
        TCheckCase{"OneSkipped",
                   kLog,
                   {"--session", "946890100,946890110,1,1,1"},
                   3,
                   "3: no begin time above 0: not a session\n5 sessions, 1 line skipped\n",
                   ""},
        TCheckCase{"EveryReason",
                   "; comment\n\n"
                   "946890000,946890035,100,5,30\n"
                   "hello\n"
                   "0,946890035\n"
                   "  946890000\r\n"
                   "946890035,946890000\n"
                   "999999999999,999999999999\n"
                   "946890000,999999999999\n"
                   "946890000,946890035,2147483648\n" +
                       kLong + "\n" +
                       "946890000,946890035,\x1b[31m\tred\n"
                       "94689",
                   {},
                   3,
                   "4: no begin time above 0: hello\n"
                   "5: no begin time above 0: 0,946890035\n"
                   "6: no end time above 0:   946890000\\r\n"
                   "7: ends before it begins: 946890035,946890000\n"
                   "8: begin time out of range: 999999999999,999999999999\n"
                   "9: end time out of range: 946890000,999999999999\n"
                   "10: a number too large for its field: 946890000,946890035,2147483648\n"
                   "11: a number too large for its field: " +
                       kLong.substr(0, 80) +
                       "\n"
                       "13: no end time above 0: 94689\n"
                       "2 sessions, 9 lines skipped\n",
                   ""},
        TCheckCase{"SessionLineSkipped",
                   kLog,
                   {"--session", "\"946890100,946890110,1,1,1\""},
                   3,
                   "3: no begin time above 0: not a session\n"
                   "--session: no begin time above 0: \"946890100,946890110,1,1,1\"\n"
                   "4 sessions, 2 lines skipped\n",
                   ""},
        // Listed all the same; the exit status says that there is no session at all.
        TCheckCase{"NoSession",
                   "x\n;c\n",
                   {},
                   1,
                   "1: no begin time above 0: x\n0 sessions, 1 line skipped\n",
                   EmptyLogMessage("{log}") + "\n"},
        TCheckCase{
            "Empty", "", {}, 1, "0 sessions, 0 lines skipped\n", EmptyLogMessage("{log}") + "\n"}),
    [](const testing::TestParamInfo<TCheckCase>& param) { return param.param.Name; });

// No counts are printed, unlike for an empty log: the file was never opened, and "0 sessions"
// would say that it was.
TEST_F(ReportToolTest, CheckOfAMissingLogIsAnError) {
    const TRunResult r = RunProgram(kProgram, {"--check", "--log", "/nonexistent/stats.log"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, EmptyLogMessage("/nonexistent/stats.log") + "\n");
}

TEST_F(ReportToolTest, CheckReadsStandardInput) {
    // The last argument is the file that the program gets as its standard input. The result must
    // match that of the named file: the third line is skipped, and the session after today counts
    // because --check knows no period.
    const TRunResult r = RunProgram(kProgram, {"--check", "--log", "-"}, {}, m_log.string());
    EXPECT_EQ(r.Status, 3) << r.Err;
    EXPECT_EQ(r.Out, "3: no begin time above 0: not a session\n4 sessions, 1 line skipped\n");
}

// Only a regular file is a log; standard input is one when named "-", read to its end.
TEST_F(ReportToolTest, LogThatIsNoRegularFileCannotBeOpened) {
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends. A tool
    // that did not look at the kind of file first would hang on either, and this test with it.
    const fs::path fifo = m_dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_dir.Path() / "zero");
    for (const fs::path& path : {m_dir.Path(), fifo, m_dir.Path() / "zero"}) {
        SCOPED_TRACE(path.string());
        // The session line is valid, so a tool that took one of these for an empty log would
        // succeed; the expected failure shows that none of them counted as opened.
        const TRunResult r = RunProgram(
            kProgram, {"--log", path.string(), "--session", "946890000,946890010,1,1,1"});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, EmptyLogMessage(path.string()) + "\n");
    }
}

// The log is named "-" and fed from the file; the remaining arguments match those of Run, so any
// difference in the outputs comes from the way the log was read.
TEST_F(ReportToolTest, DashReadsTheLogFromStandardInput) {
    const TRunResult fromFile = Run({"--summary", "--format", "csv"});
    const TRunResult fromInput = RunProgram(
        kProgram, {"--log", "-", "--today", "2000-01-05", "--summary", "--format", "csv"}, {},
        m_log.string());
    EXPECT_EQ(fromInput.Status, 0) << fromInput.Err;
    EXPECT_EQ(fromInput.Out, fromFile.Out);
}

TEST_F(ReportToolTest, HelpPrintsTheUsage) {
    const TRunResult r = RunProgram(kProgram, {"--help"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out.substr(0, 22), "Usage: qelstat-report ");
    // Stops the test here if nothing was printed, because back() on an empty string is undefined.
    ASSERT_FALSE(r.Out.empty());
    EXPECT_EQ(r.Out.back(), '\n');
    EXPECT_EQ(r.Err, "");
    // Every option has its line in the list, with its help beside it.
    for (const char* option :
         {"--log FILE", "--session LINE", "--today DATE", "--range NAME", "--begin DATE",
          "--end DATE", "--format NAME", "--summary", "--chart GROUPING", "--measure NAME",
          "--output FILE", "--kind NAME", "--flat", "--no-labels", "--size WxH", "--check",
          "-h, --help", "--version"})
        EXPECT_NE(r.Out.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    // The names a value takes come from their tables.
    EXPECT_NE(r.Out.find("[--chart day-of-week|hour-of-day|month-of-year|day|week|month|"
                         "weekday-hour|calendar|project|language|editor|machine\n"),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("[--measure time|active-time|sessions|characters|commands|"
                         "inactive-time]"),
              std::string::npos)
        << r.Out;
    // The short form must print the same bytes, so the checks above hold for it as well.
    EXPECT_EQ(RunProgram(kProgram, {"-h"}).Out, r.Out);
}

// In the second run --version follows a log that does not exist: it answers before any log is
// opened, so the run still succeeds.
TEST_F(ReportToolTest, VersionPrintsTheProjectsVersion) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"--log", "/nonexistent", "--version"}}) {
        const TRunResult r = RunProgram(kProgram, args);
        EXPECT_EQ(r.Status, 0);
        EXPECT_EQ(r.Out, "qelstat-report " QELSTAT_VERSION "\n");
        EXPECT_EQ(r.Err, "");
    }
    const TRunResult withValue = RunProgram(kProgram, {"--version=1"});
    EXPECT_EQ(withValue.Status, 2);
    EXPECT_EQ(withValue.Err, "qelstat-report: --version takes no value\n"
                             "Try 'qelstat-report --help' for more information.\n");
}

TEST_F(ReportToolTest, ReadsStatsLogBesideTheProgramByDefault) {
    const fs::path copy = m_dir.Path() / "qelstat-report";
    // The copy lands in the scratch folder, where the fixture's stats.log already lies, so the two
    // are side by side without any --log.
    fs::copy_file(kProgram, copy);
    // The user's data folder is set to one that does not exist. The three sessions can then come
    // only from the log beside the program, not from a log of the person who runs the tests.
    const TRunResult r = RunProgram(copy.string(), {"--today", "2000-01-05", "--summary"},
                                    {{"XDG_DATA_HOME", (m_dir.Path() / "data").string()}});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find("\nSessions:      3\n"), std::string::npos) << r.Out;
}

// Without stats.log beside the program, the log is the user's, where an installed editor keeps
// it; a message about it names the path tried.
TEST_F(ReportToolTest, ReadsTheUsersLogWhenNoneIsBesideTheProgram) {
    // A folder of its own, so that the fixture's stats.log is not beside this copy of the program
    // and the search has to go on to the user's log.
    const fs::path bin = m_dir.Path() / "bin";
    fs::create_directory(bin);
    const fs::path program = bin / "qelstat-report";
    fs::copy_file(kProgram, program);
    const fs::path data = m_dir.Path() / "data";
    const fs::path userLog = data / "qel-text-editor" / "stats.log";

    // Run before the user's log is created. The error is the way to see which path was tried,
    // since nothing else prints it.
    const TRunResult missing =
        RunProgram(program.string(), {"--summary"}, {{"XDG_DATA_HOME", data.string()}});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Err, EmptyLogMessage(userLog.string()) + "\n");

    fs::create_directories(userLog.parent_path());
    fs::copy_file(m_log, userLog);
    const std::vector<std::string> summary = {"--today", "2000-01-05", "--summary"};
    const TRunResult found =
        RunProgram(program.string(), summary, {{"XDG_DATA_HOME", data.string()}});
    EXPECT_EQ(found.Status, 0) << found.Err;
    // The user's log is a copy of the fixture's, so the output must equal that of a run which
    // names the log with --log.
    EXPECT_EQ(found.Out, Run({"--summary"}).Out);
    // Unset or relative: ~/.local/share.
    for (const std::string& xdg : {std::string(), std::string("relative/data")}) {
        // This home folder is never created. Both runs must fail, and the path in their message
        // shows the fallback. A relative XDG_DATA_HOME is passed over, not resolved against the
        // current folder.
        const fs::path home = m_dir.Path() / "home";
        const fs::path homeLog = home / ".local/share/qel-text-editor/stats.log";
        const TRunResult r = RunProgram(program.string(), summary,
                                        {{"XDG_DATA_HOME", xdg}, {"HOME", home.string()}});
        EXPECT_EQ(r.Err, EmptyLogMessage(homeLog.string()) + "\n") << xdg;
    }
    // --log still chooses.
    const TRunResult chosen = RunProgram(
        program.string(), {"--log", m_log.string(), "--summary", "--today", "2000-01-05"},
        {{"XDG_DATA_HOME", "/nonexistent"}});
    // The data folder given here does not exist, so equal output means that --log was used and the
    // search was not.
    EXPECT_EQ(chosen.Out, found.Out);
}

// Standard input through a pipe, read once, gives the bytes that the file gives, for every
// output, including the ones whose head waits for the whole log.
TEST_F(ReportToolTest, StandardInputGivesWhatTheFileGives) {
    // Enough sessions for several blocks of the reader and a wide column.
    std::string log = kLog;
    // Sessions start ten minutes apart and last from 5 minutes to about two hours, so they
    // overlap. They run from October 1999 to May 2000, past the fixed today, so the periods have
    // something to leave out. The file comes to about a megabyte, far more than a pipe usually
    // holds at once, and the command counts reach five digits.
    for (int i = 0; i < 30000; ++i) {
        const long begin = 940000000L + i * 600L;
        log += std::to_string(begin) + "," + std::to_string(begin + 300 + i % 7000) + "," +
               std::to_string(i % 300) + "," + std::to_string(i * 37 % 100000) + "," +
               std::to_string(i % 50) + "\n";
    }
    test::WriteFile(m_log, log);
    const std::vector<std::vector<std::string>> outputs = {
        {},
        {"--format", "csv"},
        {"--format", "json"},
        {"--format", "json", "--range", "last-30-days"},
        {"--range", "specified", "--begin", "1999-11-01", "--end", "1999-12-01"},
        {"--summary"},
        {"--summary", "--format", "json"},
        {"--chart", "week"},
        {"--chart", "weekday-hour", "--format", "json"},
        {"--chart", "day", "--measure", "characters", "--format", "csv"},
        {"--insights"},
        {"--insights", "--format", "json", "--range", "last-30-days"},
        {"--chart", "week", "--trend", "--format", "json"},
        {"--chart", "calendar"},
        {"--chart", "calendar", "--measure", "sessions", "--format", "json"},
    };
    // The log goes through a real pipe from cat, which cannot be rewound, whereas RunProgram's own
    // input argument names a file. The shell returns the status of the last command in the pipe,
    // which is the tool's. Arguments are put in single quotes, so none of them may contain one.
    const auto piped = [&](const std::vector<std::string>& args) {
        std::string command =
            "cat '" + m_log.string() + "' | '" + kProgram + "' --log - --today 2000-01-05";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        return RunProgram("/bin/sh", {"-c", command});
    };
    for (const auto& args : outputs) {
        SCOPED_TRACE(testing::PrintToString(args));
        const TRunResult fromFile = Run(args);
        const TRunResult fromInput = piped(args);
        EXPECT_EQ(fromFile.Status, 0) << fromFile.Err;
        EXPECT_EQ(fromInput.Status, 0) << fromInput.Err;
        // Guards the comparison: two empty outputs would be equal as well.
        EXPECT_GT(fromFile.Out.size(), 100u);
        // Compared inside EXPECT_TRUE, so that a difference does not print two outputs that can
        // hold thousands of lines each.
        EXPECT_TRUE(fromInput.Out == fromFile.Out);
    }
    for (const char* image : {"chart.png", "chart.svg"}) {
        SCOPED_TRACE(image);
        const fs::path fromFile = m_dir.Path() / (std::string("file-") + image);
        const fs::path fromInput = m_dir.Path() / (std::string("input-") + image);
        const std::vector<std::string> drawing = {"--chart", "month", "--kind", "area"};
        std::vector<std::string> args = drawing;
        args.insert(args.end(), {"--output", fromFile.string()});
        EXPECT_EQ(Run(args).Status, 0);
        args = drawing;
        args.insert(args.end(), {"--output", fromInput.string()});
        EXPECT_EQ(piped(args).Status, 0);
        // As above, a size that a real image easily passes keeps two empty files from counting as
        // equal. The images must then match byte for byte, so nothing in them may depend on their
        // own file name.
        EXPECT_GT(fs::file_size(fromFile), 1000u);
        EXPECT_TRUE(test::ReadFile(fromFile) == test::ReadFile(fromInput));
    }
}

TEST_F(ReportToolTest, NeverWritesTheLog) {
    // The mode makes an attempt to write fail for an ordinary user. Root may write all the same,
    // so the contents and times are checked afterwards too.
    ASSERT_EQ(::chmod(m_log.c_str(), 0444), 0);
    struct stat before {};
    ASSERT_EQ(::stat(m_log.c_str(), &before), 0);
    const std::vector<std::vector<std::string>> runs = {
        {}, {"--format", "csv"}, {"--format", "json"}, {"--summary"}, {"--chart", "day"}};
    for (const auto& args : runs)
        EXPECT_EQ(Run(args).Status, 0);
    struct stat after {};
    ASSERT_EQ(::stat(m_log.c_str(), &after), 0);
    EXPECT_EQ(test::ReadFile(m_log), kLog);
    // Writing the same bytes back would leave the contents equal but move the modification time,
    // so seconds and nanoseconds are both compared.
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // The log must be the folder's single entry: no lock, cache or temporary file may be left
    // beside it. This is why none of the runs above writes an image there.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.Path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace qel

namespace qel {
namespace {

// The "key": number pairs of a JSON output's lines, in order, for the keys asked.
std::vector<std::vector<std::string>> JsonFields(const std::string& json,
                                                 const std::vector<std::string>& keys) {
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    while (at < json.size()) {
        // The last line may lack its line break. find then gives npos, and the smaller value, the
        // size, ends the line there.
        const std::size_t end = std::min(json.find('\n', at), json.size());
        const std::string line = json.substr(at, end - at);
        at = end + 1;
        std::vector<std::string> row;
        for (const std::string& key : keys) {
            const std::size_t k = line.find("\"" + key + "\": ");
            if (k == std::string::npos)
                break;
            // Skips the key and the four characters around it: two quotes, the colon and the
            // space.
            std::size_t from = k + key.size() + 4;
            if (line[from] == '"')
                ++from;
            // The value ends at the next quote, comma or brace, so "2000-01-03" gives the bare
            // date and null} gives null. A text that itself holds one of these characters would be
            // cut there; dates and numbers do not.
            row.push_back(line.substr(from, line.find_first_of("\",}", from) - from));
        }
        // Lines that lack one of the keys, such as the title or a closing bracket, give no row. A
        // row's values stand in the order of the keys asked, not in the order of the line.
        if (row.size() == keys.size())
            rows.push_back(row);
    }
    return rows;
}

TEST_F(ReportToolTest, TrendIsAColumnAFieldAndAMark) {
    const TRunResult csv =
        Run({"--chart", "week", "--trend", "--measure", "characters", "--format", "csv"});
    EXPECT_EQ(csv.Status, 0) << csv.Err;
    // The mean is over up to four weeks, fewer at the start: 8, then (8 + 0) / 2 = 4, then (8 + 0
    // + 107) / 3. The last week begins after today and has no trend, which is an empty cell and
    // not a 0.
    EXPECT_EQ(csv.Out, "label,value,trend\n"
                       "12/20/99,8,8\n"
                       "12/27/99,0,4\n"
                       "1/3/00,107,38.333333333333336\n"
                       "1/10/00,0,\n");
    const TRunResult json =
        Run({"--chart", "week", "--trend", "--measure", "characters", "--format", "json"});
    // The same values with the same digits as in the CSV; the trend that does not exist yet is
    // null here, so the key is present on each point.
    EXPECT_NE(json.Out.find("{\"label\": \"1/3/00\", \"value\": 107, \"date\": \"2000-01-03\", "
                            "\"trend\": 38.333333333333336},\n"
                            "    {\"label\": \"1/10/00\", \"value\": 0, \"date\": \"2000-01-10\", "
                            "\"trend\": null}"),
              std::string::npos)
        << json.Out;
    // COLUMNS narrows the chart to 40 columns. The heading names the mark that the trend is drawn
    // with, so it must be there at this width too.
    const TRunResult text =
        Run({"--chart", "week", "--trend", "--measure", "characters"}, {{"COLUMNS", "40"}});
    EXPECT_EQ(text.Status, 0) << text.Err;
    EXPECT_NE(text.Out.find("Typed Characters by Week Increment\nTrend: 4-week average (\u2506)\n"),
              std::string::npos)
        << text.Out;
    EXPECT_NE(text.Out.find("12/27/99    0       4"), std::string::npos) << text.Out;
    // The week after today's has no trend yet: neither a value nor a mark.
    EXPECT_NE(text.Out.find("\n1/10/00     0\n"), std::string::npos) << text.Out;
    // Without the trend the outputs stay as they were.
    EXPECT_EQ(Run({"--chart", "week", "--format", "csv"}).Out.rfind("label,value\n", 0), 0U);
}

TEST_F(ReportToolTest, CalendarIsEveryDayOfThePeriod) {
    // Ends in --measure, so each use below has to add the measure's name before anything else.
    const std::vector<std::string> week = {"--range", "this-week", "--chart", "calendar",
                                           "--measure"};
    auto args = week;
    args.insert(args.end(), {"characters", "--format", "csv"});
    const TRunResult csv = Run(args);
    EXPECT_EQ(csv.Status, 0) << csv.Err;
    // this-week runs to the next Monday and lists it, eight days in all. Days without sessions are
    // listed as 0, and 6 January counts although it is after today.
    EXPECT_EQ(csv.Out, "date,value\n2000-01-03,100\n2000-01-04,0\n2000-01-05,7\n2000-01-06,1\n"
                       "2000-01-07,0\n2000-01-08,0\n2000-01-09,0\n2000-01-10,0\n");
    args = week;
    args.insert(args.end(), {"commands", "--format", "json"});
    const TRunResult json = Run(args);
    EXPECT_EQ(json.Out, "{\n  \"title\": \"Executed Commands by Calendar Day\",\n  \"days\": [\n"
                        "    {\"date\": \"2000-01-03\", \"value\": 5},\n"
                        "    {\"date\": \"2000-01-04\", \"value\": 0},\n"
                        "    {\"date\": \"2000-01-05\", \"value\": -1},\n"
                        "    {\"date\": \"2000-01-06\", \"value\": 1},\n"
                        "    {\"date\": \"2000-01-07\", \"value\": 0},\n"
                        "    {\"date\": \"2000-01-08\", \"value\": 0},\n"
                        "    {\"date\": \"2000-01-09\", \"value\": 0},\n"
                        "    {\"date\": \"2000-01-10\", \"value\": 0}\n  ]\n}\n");
    args = week;
    args.push_back("characters");
    const TRunResult text = Run(args);
    // The largest day gets the full block; 7 and 1 characters, against 100, both get the lightest
    // shade, so a little work still differs from none. Days at zero stay blank, and so does the
    // following week, which leaves no trailing spaces.
    EXPECT_EQ(text.Out, "Typed Characters by Calendar Day\n"
                        "2000  Jan\n"
                        "Mon   \u2588\nTue\nWed   \u2591\nThu   \u2591\nFri\nSat\nSun\n"
                        "Largest: 100 (1/3/00)\n");
}

// The text lays out the period's own weeks, a block per year where it spans two: from Monday 29
// November, whose week December's name takes as it begins there, to Thursday 6 January.
TEST_F(ReportToolTest, CalendarTextLaysOutThePeriodsWeeks) {
    const TRunResult text = Run({"--range", "specified", "--begin", "1999-11-29", "--end",
                                 "2000-01-07", "--chart", "calendar", "--measure", "characters"});
    EXPECT_EQ(text.Status, 0) << text.Err;
    // Each week is one column. In the first block, 20 December is the fourth week from 29
    // November, hence three columns further right. The week from 27 December belongs to both
    // years, so the second block starts with it and 3 January stands in its second column. One
    // scale covers both blocks: December's 8 is light against January's 100.
    EXPECT_EQ(text.Out, "Typed Characters by Calendar Day\n"
                        "1999  Dec\n"
                        "Mon      \u2591\nTue\nWed\nThu\nFri\nSat\nSun\n"
                        "2000  Jan\n"
                        "Mon    \u2588\nTue\nWed    \u2591\nThu    \u2591\nFri\nSat\nSun\n"
                        "Largest: 100 (1/3/00)\n");
}

// "All" ends at tomorrow's midnight and a specified period at its end date's: neither day is
// in the period, so neither is a calendar day, as --insights counts them.
TEST_F(ReportToolTest, CalendarEndsOnThePeriodsLastDay) {
    // 6 January has a session with one character in the log, so a calendar that ran a day too far
    // would end in 2000-01-06,1. For "all" only the tail is given, since its list begins on 20
    // December; the other case gives the complete output with its header.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "2000-01-03,100\n2000-01-04,0\n2000-01-05,7\n"},
        {{"--range", "specified", "--begin", "2000-01-04", "--end", "2000-01-06"},
         "date,value\n2000-01-04,0\n2000-01-05,7\n"},
    };
    for (const auto& [period, ending] : cases) {
        SCOPED_TRACE(testing::PrintToString(period));
        auto args = period;
        args.insert(args.end(),
                    {"--chart", "calendar", "--measure", "characters", "--format", "csv"});
        const TRunResult r = Run(args);
        EXPECT_EQ(r.Status, 0) << r.Err;
        // The subtraction below is unsigned: on an output shorter than the expected ending it
        // would wrap around, and substr would throw.
        ASSERT_GE(r.Out.size(), ending.size());
        EXPECT_EQ(r.Out.substr(r.Out.size() - ending.size()), ending) << r.Out;
    }
}

TEST_F(ReportToolTest, NewOptionsRefuseWhatMakesNoSense) {
    // Each pair is a command line and the message it must give, without the program's name and the
    // hint that are added below. No log is named, as these are refused before one is read.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--insights", "--chart", "day"}, "--insights and --chart cannot be combined"},
        {{"--insights", "--summary"}, "--insights and --summary cannot be combined"},
        {{"--insights", "--measure", "time"}, "--measure needs --chart"},
        {{"--insights", "--output", "x.png"}, "--output needs --chart"},
        {{"--check", "--insights"}, "--check and --insights cannot be combined"},
        {{"--trend"}, "--trend needs --chart day, week or month"},
        {{"--chart", "hour-of-day", "--trend"}, "--trend needs --chart day, week or month"},
        {{"--chart", "calendar", "--trend"}, "--trend needs --chart day, week or month"},
        {{"--chart", "calendar", "--measure", "inactive-time"},
         "--measure inactive-time cannot be shown by --chart calendar"},
        {{"--chart", "weekday-hour", "--measure", "inactive-time"},
         "--measure inactive-time cannot be shown by --chart weekday-hour"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const TRunResult r = RunProgram(kProgram, args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, "qelstat-report: " + message +
                             "\nTry 'qelstat-report --help' for more information.\n");
    }
}

// On a generated log of a year and more: a calendar day is the Day Increment point of its
// date for every measure the calendar takes, and the trend is the trailing mean of its window.
TEST_F(ReportToolTest, CalendarDaysAreTheDayPointsAndTrendsTrailingMeans) {
    std::string log;
    // Begins lie 2.5 hours apart, moved by up to 12 hours in a cycle of 13, so the lines are not
    // in order of time. Lengths go up to about 84 minutes, which takes some sessions across
    // midnight. Commands go down to -50 and active seconds to -2, so the sums include negative
    // values. The log reaches into August 2000, well past today.
    for (int i = 0; i < 4000; ++i) {
        const long begin = 930000000L + i * 9000L + (i % 13) * 3600L;
        log += std::to_string(begin) + "," + std::to_string(begin + 60 + i % 5000) + "," +
               std::to_string(i % 200) + "," + std::to_string(i * 37 % 1000 - 50) + "," +
               std::to_string(i % 9 - 2) + "\n";
    }
    test::WriteFile(m_log, log);
    for (const char* measure : {"time", "active-time", "sessions", "characters", "commands"}) {
        SCOPED_TRACE(measure);
        const TRunResult day = Run({"--chart", "day", "--measure", measure, "--format", "json"});
        const TRunResult calendar =
            Run({"--chart", "calendar", "--measure", measure, "--format", "json"});
        ASSERT_EQ(calendar.Status, 0) << calendar.Err;
        const auto points = JsonFields(day.Out, {"date", "value"});
        // Read with the date first and then turned round by the swap below, so that its rows can
        // be compared to those read as value and date.
        auto days = JsonFields(calendar.Out, {"date", "value"});
        // The period holds more than 150 days, so the equality below says something; an output
        // that could not be parsed would give no rows and fail here.
        ASSERT_GT(points.size(), 150U);
        for (auto& row : days) // the day chart's order of fields
            std::swap(row[0], row[1]);
        std::vector<std::vector<std::string>> pointsByDate;
        for (const auto& row : JsonFields(day.Out, {"value", "date"}))
            pointsByDate.push_back(row);
        // The day chart has a bucket for the end's day, tomorrow, which the period does not
        // hold and the calendar does not list.
        ASSERT_FALSE(pointsByDate.empty());
        pointsByDate.pop_back();
        // The values are compared as printed, so the two charts must agree to the last digit and
        // not merely closely.
        EXPECT_EQ(days, pointsByDate);
    }
    // The buckets that begin after today (2000-01-05) have no trend: tomorrow's day, which "all"
    // runs to, and the week after this one.
    for (const auto& [grouping, window] :
         std::vector<std::pair<std::string, std::size_t>>{{"day", 7}, {"week", 4}, {"month", 3}}) {
        SCOPED_TRACE(grouping);
        const TRunResult r = Run({"--chart", grouping, "--trend", "--format", "json"});
        auto rows = JsonFields(r.Out, {"value", "date", "trend"});
        ASSERT_GT(rows.size(), 3U);
        // The rows are in order of date, which partition_point needs, and dates of this form sort
        // as text the way they sort in time. The result is the first bucket that begins after
        // today.
        const auto toCome = std::partition_point(
            rows.begin(), rows.end(), [](const auto& row) { return row[1] <= "2000-01-05"; });
        // Checked in both directions: each bucket up to today has a trend, and each one after it
        // has null.
        for (auto row = rows.begin(); row != rows.end(); ++row)
            EXPECT_EQ(row->at(2) == "null", row >= toCome) << row->at(1);
        // Removes the rows without a trend, because std::stod throws on "null".
        rows.erase(toCome, rows.end());
        std::vector<double> values;
        for (const auto& row : rows) {
            values.push_back(std::stod(row[0]));
            // The window ends at the current value and is cut at the start of the series. With a
            // window of 7, the third value averages values 0 to 2 and divides by 3; the tenth
            // averages values 3 to 9.
            const std::size_t first = values.size() > window ? values.size() - window : 0;
            double sum = 0.0;
            for (std::size_t i = first; i < values.size(); ++i)
                sum += values[i];
            // The tool may add the values in another order than this loop, so the last digits can
            // differ. The tolerance grows with the sum and stays above zero when the sum is 0.
            EXPECT_NEAR(std::stod(row[2]), sum / static_cast<double>(values.size() - first),
                        1e-9 * (1.0 + std::abs(sum)));
        }
    }
}

} // namespace
} // namespace qel
