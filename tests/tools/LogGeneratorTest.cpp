/*
 * Checks the synthetic log generator through its output: the same options must give the same text,
 * the line ends must match the count asked for, and the text must load as sessions through
 * TStatLog. The fixture turns a parameter row into completed options, which the parameterized
 * tests pass on to GenerateLogText. Separate tests try start dates and option sets that are
 * refused, and load the project's sample log from the source tree.
 */
#include "tools/LogGenerator.h"

#include "log/StatLog.h"
#include "tests/support/CaseName.h"
#include "tests/support/TimeZoneScope.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace qel {
namespace {

using test::TimeZoneScope;

struct GeneratorCase {
    const char* Name;
    std::int64_t Lines;
    bool Crlf;
    double Comments, Invalid;
};

class LogGeneratorTest : public testing::TestWithParam<GeneratorCase> {
protected:
    TGenLogOptions Options() const {
        TGenLogOptions options;
        options.Lines = GetParam().Lines;
        options.Seed = 3;
        options.Crlf = GetParam().Crlf;
        options.Comments = GetParam().Comments;
        options.Invalid = GetParam().Invalid;
        // Completion works on the options in place, so it must come before they are returned. An
        // ASSERT would not compile here, as it needs a function returning void.
        EXPECT_EQ(CompleteGenLogOptions(options), "");
        return options;
    }
};

TEST_P(LogGeneratorTest, WritesExactlyTheLinesAskedForTheSameEveryTime) {
    const std::string text = GenerateLogText(Options());
    EXPECT_EQ(text, GenerateLogText(Options()));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), GetParam().Lines);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), GetParam().Crlf ? GetParam().Lines : 0);
    TGenLogOptions otherSeed = Options();
    otherSeed.Seed = 4;
    EXPECT_NE(text, GenerateLogText(otherSeed));
}

TEST_P(LogGeneratorTest, RecordsAreValidSessionsInTimeOrder) {
    const TimeZoneScope zone("UTC");
    const TStatLog log = TStatLog::FromText(GenerateLogText(Options()), "");
    if (GetParam().Comments == 0 && GetParam().Invalid == 0) {
        EXPECT_EQ(log.Count(), GetParam().Lines);
        EXPECT_EQ(log.Sessions().front().Begin, log.EarliestBegin());
    } else {
        EXPECT_LT(log.Count(), GetParam().Lines);
        // A tenth of comments and a fifth of malformed lines leave roughly 3,500 sessions of 5,000
        // lines, so the bound of 2,500 leaves ample room for chance.
        EXPECT_GT(log.Count(), GetParam().Lines / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Options, LogGeneratorTest,
                         testing::Values(GeneratorCase{"Sessions", 5000, false, 0, 0},
                                         GeneratorCase{"Crlf", 5000, true, 0, 0},
                                         GeneratorCase{"CommentsAndMalformed", 5000, false, 0.1,
                                                       0.2}),
                         test::CaseName());

TEST(LogGeneratorOptionsTest, RefusesWhatCannotBeUsed) {
    // 20,666 days after 1970-01-01, times 86,400 seconds.
    EXPECT_EQ(ParseStartDate("2026-08-01"), 1'785'542'400);
    for (const char* bad : {"2026-02-30", "2026-8-01", "20260801", "2026-08-0x", ""})
        EXPECT_FALSE(ParseStartDate(bad)) << bad;

    TGenLogOptions options;
    options.Lines = 10;
    options.Comments = 0.6;
    options.Invalid = 0.6;
    // Each fraction alone would fit, but together they ask for 1.2 times the lines.
    EXPECT_NE(CompleteGenLogOptions(options), "");

    TGenLogOptions late;
    late.Lines = 10;
    late.StartStamp = *ParseStartDate("2040-01-01");
    EXPECT_NE(CompleteGenLogOptions(late), ""); // a default log keeps to 32-bit stamps
    late.Days = 3;
    EXPECT_EQ(CompleteGenLogOptions(late), "");
}

// The sample log shipped with the project: a few hundred sessions over a few months of 2026.
TEST(SampleLogTest, LoadsAsAFewMonthsOfSessions) {
    const TimeZoneScope zone("Europe/Berlin");
    const TStatLog log(QELSTAT_SOURCE_DIR "/data/sample-stats.log", "");
    // Stops the test on failure, since the checks below read the first and last session.
    ASSERT_EQ(log.Status(), TLoadStatus::Loaded);
    EXPECT_GE(log.Count(), 300);
    EXPECT_LE(log.Count(), 500);
    EXPECT_EQ(DecodeDate(log.EarliestBegin()).Year, 2026);
    EXPECT_EQ(DecodeDate(log.Sessions().back().Begin).Year, 2026);
    // The difference of two DateTimes is in days.
    EXPECT_GT(log.Sessions().back().Begin - log.EarliestBegin(), 90.0);
}

} // namespace
} // namespace qel
