// The indexes a period's pass looks at hold every session of the period, whatever the order of
// the log, the command line, the reading by two threads and the updates; they are few when the log
// is in the order of its begins.
#include "log/StatLog.h"
#include "tests/log/TempFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/TimeZoneScope.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::TempFolder;
using test::TimeZoneScope;

// A session of 2000-01-01 beginning hour hours after midnight.
std::string Line(int hour) {
    const long begin = 946684800L + 3600L * hour;
    return std::to_string(begin) + "," + std::to_string(begin + 1800) + ",1,2,3\n";
}

std::string Lines(const std::vector<int>& hours) {
    std::string text;
    for (const int hour : hours)
        text += Line(hour);
    return text;
}

// The DateTime of 2000-01-01 plus hours.
DateTime At(double hours) {
    return 36526.0 + hours / 24.0;
}

struct RangeCase {
    const char* Name;
    std::vector<int> Log;
    std::vector<int> Appended; // added to the file and read by an update; none when empty
    std::string CommandLine;
    bool Tight; // the range holds no session outside the period
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.Name;
}

class StatLogPeriodRangeTest : public testing::TestWithParam<RangeCase> {
protected:
    TimeZoneScope m_zone{"UTC"};
};

TEST_P(StatLogPeriodRangeTest, HoldsEveryBeginOfThePeriod) {
    const RangeCase& c = GetParam();
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", Lines(c.Log));
    // Read by two threads in small blocks, so that their joins are looked at too.
    TStatLog store(path, c.CommandLine, TStreamOptions{1, 256});
    if (!c.Appended.empty()) {
        std::ofstream(path, std::ios::app | std::ios::binary) << Lines(c.Appended);
        ASSERT_EQ(store.Update(path), TUpdateResult::Appended);
    }
    const TStatSessionCont& sessions = store.Sessions();
    for (const double from : {-1.0, 0.0, 0.5, 3.0, 7.0, 20.0, 99.0}) {
        for (const double to : {0.0, 1.0, 4.0, 7.5, 30.0, 1000.0}) {
            const TIndexRange range = store.MayBeginIn(At(from), At(to));
            ASSERT_LE(range.First, range.Last);
            ASSERT_LE(range.Last, sessions.size());
            for (std::size_t i = 0; i < sessions.size(); ++i) {
                const bool member = sessions[i].Begin >= At(from) && sessions[i].Begin < At(to);
                const bool inRange = i >= range.First && i < range.Last;
                if (member) {
                    EXPECT_TRUE(inRange)
                        << "session " << i << " in [" << from << ", " << to << ") lies outside ["
                        << range.First << ", " << range.Last << ")";
                } else if (c.Tight) {
                    EXPECT_FALSE(inRange) << "session " << i << " outside [" << from << ", " << to
                                          << ") was looked at";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Logs, StatLogPeriodRangeTest,
    testing::Values(
        RangeCase{"InOrder", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, "", true},
        RangeCase{"EqualBegins", {1, 3, 3, 3, 5, 7, 7}, {}, "", true},
        RangeCase{"OutOfOrder", {0, 1, 5, 2, 3, 8}, {}, "", false},
        RangeCase{"OutOfOrderAtTheEnd", {0, 1, 2, 3, 4, 5, 6, 7, 1}, {}, "", false},
        // The halves are each in order, but not the one after the other.
        RangeCase{"HalvesOutOfOrder", {5, 6, 7, 8, 9, 0, 1, 2, 3}, {}, "", false},
        RangeCase{
            "CommandLineInThePeriod", {0, 1, 2, 3, 8, 9}, {}, "946702800,946704600,1,2,3", false},
        RangeCase{
            "CommandLineBeforeTheLog", {10, 11, 12, 30}, {}, "946684800,946686600,1,2,3", false},
        RangeCase{"AppendedInOrder", {0, 1, 2, 3}, {4, 5, 9, 20}, "", true},
        RangeCase{"AppendedBeforeTheLast", {0, 1, 2, 8}, {4, 5, 9}, "", false},
        RangeCase{"AppendedOutOfOrder", {0, 1, 2, 3}, {9, 4, 30}, "", false},
        RangeCase{
            "AppendedWithCommandLine", {0, 1, 4}, {5, 8}, "946710000,946711800,1,2,3", false}),
    test::CaseName());

TEST(StatLogPeriodRange, FewIndexesForAPeriodOfAnOrderedLog) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    std::vector<int> hours;
    for (int hour = 0; hour < 1000; ++hour)
        hours.push_back(hour);
    const TStatLog store(folder.Write("stats.log", Lines(hours)), "", TStreamOptions{1, 256});
    const TIndexRange range = store.MayBeginIn(At(500), At(510));
    EXPECT_EQ(range.First, 500U);
    EXPECT_EQ(range.Last, 510U);
    const TIndexRange after = store.MayBeginIn(At(2000), At(3000));
    EXPECT_EQ(after.First, after.Last);
}

} // namespace
} // namespace qel
