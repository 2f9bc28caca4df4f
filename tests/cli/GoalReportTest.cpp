// qelstat-report --goal, run as a user would: the goal's lines and fields in every format of
// --insights, its marks on the day, week and calendar charts, and every malformed goal refused
// with its fault named.
#include "ToolRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::RunProgram;
using test::TRunResult;

// QELSTAT_REPORT_PATH has to be a string literal defined by the build; the tests start that binary
// as a separate process and judge it by its exit status and its two output streams.
const std::string kProgram = QELSTAT_REPORT_PATH;

// A session of January 2000 (UTC, as the runner sets TZ).
std::string Session(int day, int hour, long long active, long long characters = 0) {
    // The constant is midnight UTC on 1 January 2000, so day 3 at hour 9 gives 946684800 + 172800
    // + 32400 = 946890000.
    const long long begin = 946'684'800LL + (day - 1) * 86'400LL + hour * 3'600LL;
    // A line holds begin, end, characters, a constant 1 and the active seconds. The end lies a
    // minute beyond the active time, so total and active time differ in every session. Session(3,
    // 9, 3600, 600) becomes 946890000,946893660,600,1,3600.
    return std::to_string(begin) + ',' + std::to_string(begin + active + 60) + ',' +
           std::to_string(characters) + ",1," + std::to_string(active) + '\n';
}

// Today is Monday 10 January 2000. An hour a day is met on the 3rd (exactly), the 6th (in two
// sessions), the 7th and the 9th; missed on the 4th (a second short), 5th and 8th; today is
// not met yet. 1000 characters a week are met in the week of 3 January; the week of 27 December
// lies before a period from 1 January, and this week is not met yet.
const std::string kLog = Session(1, 10, 60, 5000) + Session(3, 9, 3600, 600) + Session(4, 9, 3599) +
                         Session(6, 9, 1800) + Session(6, 20, 1800) + Session(7, 9, 4000) +
                         Session(9, 9, 3600, 400) + Session(10, 9, 100, 100);

// GoogleTest builds a new fixture object for each test, so every test writes and reads a log in
// its own scratch directory.
class GoalReportTest : public testing::Test {
protected:
    void SetUp() override { test::WriteFile(m_dir.Path() / "stats.log", kLog); }

    // The arguments are taken by value because the fixed ones are put in front of them; callers
    // can go on using their own vector.
    TRunResult Run(std::vector<std::string> args,
                   const std::map<std::string, std::string>& env = {}) const {
        // The period runs from the 3rd to the 12th. It leaves out the session of the 1st with its
        // 5000 characters, and it reaches two days past today, so the tests also see how days
        // still to come are treated.
        args.insert(args.begin(),
                    {"--log", (m_dir.Path() / "stats.log").string(), "--today", "2000-01-10",
                     "--range", "specified", "--begin", "2000-01-03", "--end", "2000-01-12"});
        return RunProgram(kProgram, args, env);
    }

    // It is constructed before SetUp runs, which needs its path to write the log.
    test::TScratchDir m_dir;
};

// Seven days count, the 3rd to the 9th: today is not met yet and the 11th and 12th are still to
// come, so none of these lowers the share.
TEST_F(GoalReportTest, InsightsTellTheGoalInEveryFormat) {
    const std::vector<std::string> goal = {"--insights", "--goal", "active-time:1h/day"};
    std::vector<std::string> args = goal;
    TRunResult r = Run(args);
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The met days are the 3rd, 6th, 7th and 9th, and 4 / 7 rounds to 57 %. The 6th and 7th make
    // the longest streak. The current one is the 9th alone, which today's unmet goal does not
    // break.
    const std::string lines = "\nGoal: 1:00 of active time a day\n"
                              "Met on 4 of 7 days (57 %)\n"
                              "Goal streak: 1 day (longest 2)\n";
    // This has to stop the test on short output: the subtraction below is unsigned and would wrap,
    // and substr throws when its start lies past the end.
    ASSERT_GE(r.Out.size(), lines.size());
    EXPECT_EQ(r.Out.substr(r.Out.size() - lines.size()), lines);
    // Without the goal the same text, byte for byte, ends before it.
    EXPECT_EQ(Run({"--insights"}).Out, r.Out.substr(0, r.Out.size() - lines.size()));

    // The goal's rows keep the six columns of the other insight rows, so unused fields stay as
    // empty places between commas. The streak rows put their first and last day in the last two
    // columns.
    args.insert(args.end(), {"--format", "csv"});
    r = Run(args);
    EXPECT_NE(r.Out.find("\ngoal,active-time:1h/day,,,,\ngoalMet,4,,,,\ngoalOf,7,,,,\n"
                         "goalLongestStreak,2,,,2000-01-06,2000-01-07\n"
                         "goalCurrentStreak,1,,,2000-01-09,2000-01-09\n"),
              std::string::npos)
        << r.Out;

    // Start again from the goal's arguments, as args still ends in the csv format.
    args = goal;
    args.insert(args.end(), {"--format", "json"});
    r = Run(args);
    // The csv row repeats the goal as it was typed, while json splits it up and gives the amount
    // in seconds, 1h as 3600. The closing braces in the expected text also pin the goal as the
    // last member of the whole object.
    EXPECT_NE(
        r.Out.find(",\n  \"goal\": {\"measure\": \"active-time\", \"amount\": 3600, \"span\": "
                   "\"day\", \"met\": 4, \"of\": 7, \"longestStreak\": {\"count\": 2, \"first\": "
                   "\"2000-01-06\", \"last\": \"2000-01-07\"}, \"currentStreak\": {\"count\": 1, "
                   "\"first\": \"2000-01-09\", \"last\": \"2000-01-09\"}}\n}\n"),
        std::string::npos)
        << r.Out;
}

TEST_F(GoalReportTest, AWeekGoalCountsTheWeeksThatBeginInThePeriod) {
    // Run() is not used here because it fixes the beginning at 3 January. This period has to begin
    // on Saturday the 1st, in the middle of a week.
    TRunResult r =
        RunProgram(kProgram, {"--log", (m_dir.Path() / "stats.log").string(), "--today",
                              "2000-01-10", "--range", "specified", "--begin", "2000-01-01",
                              "--insights", "--goal", "characters:1000/week", "--format", "json"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The week of 3 January has 600 + 400 = 1000 characters, exactly the amount. The 5000 of the
    // 1st belong to the week of 27 December, which is not counted, and the current week with its
    // 100 is left out while unmet. That makes 1 of 1, and the streak is dated by the Monday on
    // which its week begins.
    EXPECT_NE(r.Out.find("\"goal\": {\"measure\": \"characters\", \"amount\": 1000, \"span\": "
                         "\"week\", \"met\": 1, \"of\": 1, \"longestStreak\": {\"count\": 1, "
                         "\"first\": \"2000-01-03\", \"last\": \"2000-01-03\"}, \"currentStreak\": "
                         "{\"count\": 1, \"first\": \"2000-01-03\", \"last\": \"2000-01-03\"}}"),
              std::string::npos)
        << r.Out;
}

TEST_F(GoalReportTest, TheTextLinesFollowTheLanguage) {
    // The amount is set far above the 1000 characters of the one counted week, so the text shows a
    // goal that was never met. Its five digits also bring out the German thousands separator.
    const TRunResult r = Run({"--insights", "--goal", "characters:20000/week"},
                             {{"LANGUAGE", "de"}, {"LC_ALL", "de_DE.UTF-8"}});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The noun follows the number beside it: "1 Woche" in the singular, "0 Wochen" in the plural.
    EXPECT_NE(r.Out.find("\nZiel: Eingegebene Zeichen, 20.000 pro Woche\n"
                         "Erreicht in 0 von 1 Woche (0 %)\n"
                         "Zielserie: 0 Wochen (längste 0)\n"),
              std::string::npos)
        << r.Out;
}

TEST_F(GoalReportTest, TheDayChartAndTheCalendarOfTheGoalsMeasureMarkEachDay) {
    // These arguments are shared by the csv, json and text runs below; each run adds its own
    // format to a copy, and text needs none.
    const std::vector<std::string> chart = {"--chart",     "day",    "--measure",
                                            "active-time", "--goal", "active-time:1h/day"};
    std::vector<std::string> args = chart;
    args.insert(args.end(), {"--format", "csv"});
    // Chart values are hours: 3599 seconds give 0.99972 and 4000 give 1.11111. Unlike the
    // insights, which leave today and later days out of the count, the chart has a row for each of
    // them, marked false.
    TRunResult r = Run(args);
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The 3rd exactly at the amount, the 4th a second short, the 6th in two sessions.
    EXPECT_EQ(r.Out, "label,value,met\n"
                     "1/3/00,1,true\n"
                     "1/4/00,0.9997222222222222,false\n"
                     "1/5/00,0,false\n"
                     "1/6/00,1,true\n"
                     "1/7/00,1.1111111111111112,true\n"
                     "1/8/00,0,false\n"
                     "1/9/00,1,true\n"
                     "1/10/00,0.027777777777777776,false\n"
                     "1/11/00,0,false\n"
                     "1/12/00,0,false\n");

    args = chart;
    args.insert(args.end(), {"--format", "json", "--trend"});
    r = Run(args);
    // The trend on the 4th is the mean of the two days so far, (1 + 0.99972) / 2 = 0.99986. The
    // mark comes after it, as the last field.
    EXPECT_NE(r.Out.find("{\"label\": \"1/4/00\", \"value\": 0.9997222222222222, \"date\": "
                         "\"2000-01-04\", \"trend\": 0.9998611111111111, \"met\": false},\n"
                         "    {\"label\": \"1/5/00\""),
              std::string::npos)
        << r.Out;

    r = Run(chart);
    EXPECT_NE(r.Out.find("Active Time by Day Increment\nGoal: 1:00 a day (\u2713)\n"),
              std::string::npos)
        << r.Out;
    // In text both days round to 1, so the tick alone tells the met 3rd from the 4th, which is a
    // second short. An unmet day has a blank in the tick's place, which keeps the bars aligned.
    EXPECT_NE(r.Out.find("\n1/3/00       1  \u2713 \u2588"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\n1/4/00       1    \u2588"), std::string::npos) << r.Out;

    // The format has to stay the last argument, because the csv run below swaps it by position.
    args = {"--chart", "calendar",           "--measure", "active-time",
            "--goal",  "active-time:1h/day", "--format",  "json"};
    r = Run(args);
    EXPECT_NE(r.Out.find("{\"date\": \"2000-01-03\", \"value\": 1, \"met\": true},\n"
                         "    {\"date\": \"2000-01-04\", \"value\": 0.9997222222222222, "
                         "\"met\": false}"),
              std::string::npos)
        << r.Out;
    args[args.size() - 1] = "csv";
    r = Run(args);
    // The 36 characters are the header with its newline (15), the row of the 3rd (18) and the
    // first three of the next row.
    EXPECT_EQ(r.Out.substr(0, 36), "date,value,met\n2000-01-03,1,true\n200") << r.Out;
}

TEST_F(GoalReportTest, OnlyTheChartOfTheGoalsSpanAndMeasureChanges) {
    // Each case differs from the goal in one respect: the first has another measure, the others
    // have the goal's measure but group by something other than the day.
    const std::vector<std::vector<std::string>> unmarked = {
        {"--chart", "day", "--measure", "time", "--format", "csv"},
        {"--chart", "week", "--measure", "active-time", "--format", "json"},
        {"--chart", "month", "--measure", "active-time"},
        {"--chart", "hour-of-day", "--measure", "active-time", "--format", "csv"},
    };
    // The loop variable is a copy, since the goal is appended to it between the two runs.
    for (std::vector<std::string> args : unmarked) {
        SCOPED_TRACE(testing::PrintToString(args));
        const TRunResult without = Run(args);
        args.insert(args.end(), {"--goal", "active-time:1h/day"});
        const TRunResult with = Run(args);
        EXPECT_EQ(with.Status, 0) << with.Err;
        // The goal is accepted without an error, yet the output has to stay the same to the last
        // byte.
        EXPECT_EQ(with.Out, without.Out);
    }
    // A week goal marks the week chart: the week of 3 January met its 1000 characters.
    const TRunResult r = Run({"--chart", "week", "--measure", "characters", "--goal",
                              "characters:1000/week", "--format", "csv"});
    // A row is labelled with the first day of its week. The week of the 3rd reaches 600 + 400 =
    // 1000 and is met exactly; the 5000 of the 1st lie before the period.
    EXPECT_EQ(r.Out, "label,value,met\n1/3/00,1000,true\n1/10/00,100,false\n1/17/00,0,false\n");
}

TEST_F(GoalReportTest, AnImageWithTheGoalIsWritten) {
    const std::string path = (m_dir.Path() / "goal.svg").string();
    const TRunResult r = Run({"--chart", "day", "--measure", "active-time", "--goal",
                              "active-time:1h/day", "--output", path},
                             {{"XDG_RUNTIME_DIR", m_dir.Path().string()}});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // Standard error has to be empty, so even a warning printed beside a successful run fails the
    // test.
    EXPECT_EQ(r.Err, "");
    // Finding the svg element shows that an image was written; how the goal is drawn in it is not
    // compared.
    EXPECT_NE(test::ReadFile(path).find("<svg"), std::string::npos);
}

TEST_F(GoalReportTest, AMalformedGoalIsAUsageErrorNamingTheFault) {
    // Each pair is a goal and the exact words that must follow it in the message. "time:2/day"
    // fails for want of a unit, "-3" is reported as not above 0 and not as malformed, and the
    // twenty nines exceed what 64 bits can hold.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"time", "is not of the form MEASURE:AMOUNT/day or MEASURE:AMOUNT/week"},
        {"words:2h/day", "names no measure"},
        {"inactive-time:1h/day", "names a measure that takes no goal"},
        {"time:2/day", "has an amount that is not a whole number (for times: hours and minutes, "
                       "as 2h, 90m or 1h30m)"},
        {"characters:0/day", "has an amount that is not above 0"},
        {"characters:-3/week", "has an amount that is not above 0"},
        {"characters:99999999999999999999/day", "has an amount too large to count"},
        {"time:2h/month", "has a span that is neither day nor week"},
    };
    for (const auto& [goal, fault] : cases) {
        SCOPED_TRACE(goal);
        const TRunResult r = Run({"--insights", "--goal", goal});
        EXPECT_EQ(r.Status, 2);
        // A refused goal prints nothing on standard output, so a script reading it never takes
        // half a report for a result.
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, "qelstat-report: --goal: '" + goal + "' " + fault +
                             "\nTry 'qelstat-report --help' for more information.\n");
    }
    // The goal itself is well formed here. What is refused is giving it without an output that
    // could show it, so the message does not quote it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--goal", "time:1h/day"},
          std::vector<std::string>{"--summary", "--goal", "time:1h/day"}}) {
        const TRunResult r = Run(args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Err, "qelstat-report: --goal needs --insights or --chart\n"
                         "Try 'qelstat-report --help' for more information.\n");
    }
}

} // namespace
} // namespace qel
