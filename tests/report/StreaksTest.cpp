/*
 * Tests a set of day numbers and the two streaks read from it. SetOf builds a TDaySet one insert
 * at a time; two tests check what the set holds after inserts and merges, and a table of cases
 * passes such sets to LongestStreak and CurrentStreak. Today is part of each case, so no result
 * depends on the clock.
 */
#include "report/Streaks.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

TDaySet SetOf(const std::vector<std::int64_t>& days) {
    TDaySet set;
    for (const std::int64_t day : days)
        set.Insert(day);
    return set;
}

TEST(DaySet, HoldsDaysInsertedInAnyOrderAcrossWordsAndBelowDayZero) {
    // Backwards, forwards and far apart: the span grows on both sides.
    const std::vector<std::int64_t> days = {46000, 45999, 46063, 46064,   100, -1,
                                            -64,   -65,   46000, 2958465, 63,  64};
    // 46000 is listed twice, so the 12 inserts leave 11 days.
    const TDaySet set = SetOf(days);
    for (const std::int64_t day : days)
        EXPECT_TRUE(set.Contains(day)) << day;
    // Each of these is the direct neighbour of a held day, so an insert landing one place off
    // would show.
    for (const std::int64_t day : {45998LL, 46001LL, 46065LL, 0LL, -2LL, -63LL, -66LL, 65LL})
        EXPECT_FALSE(set.Contains(day)) << day;
    EXPECT_EQ(set.Count(), 11);
    EXPECT_EQ(set.FirstDay(), -65);
    EXPECT_EQ(set.LastDay(), 2958465);
}

TEST(DaySet, MergeJoinsSetsOfDifferentSpans) {
    TDaySet set = SetOf({10, 500});
    set.Merge(SetOf({-300, 10, 11, 9000}));
    // Merging an empty set must change nothing. The day 10 is in both earlier sets, so 2 + 4 days
    // give 5.
    set.Merge(TDaySet{});
    EXPECT_EQ(set.Count(), 5);
    for (const std::int64_t day : {-300LL, 10LL, 11LL, 500LL, 9000LL})
        EXPECT_TRUE(set.Contains(day)) << day;

    TDaySet empty;
    empty.Merge(SetOf({7}));
    EXPECT_TRUE(empty.Contains(7));
    EXPECT_EQ(empty.Count(), 1);
}

// A TStreak reads as length, first day, last day; an empty one stands for no run.
struct TStreakCase {
    std::string Name;
    std::vector<std::int64_t> Days;
    TStreak Longest;
    std::int64_t Today;
    TStreak Current;
};

class Streaks : public testing::TestWithParam<TStreakCase> {};

TEST_P(Streaks, AreTheLongestRunAndTheRunEndingTodayOrYesterday) {
    const TStreakCase& c = GetParam();
    const TDaySet set = SetOf(c.Days);
    EXPECT_EQ(LongestStreak(set), c.Longest);
    EXPECT_EQ(CurrentStreak(set, c.Today), c.Current);
}

// With today at 100, a run ending on 99 is still current, while one ending on 98 gives an empty
// streak.
INSTANTIATE_TEST_SUITE_P(
    Cases, Streaks,
    testing::Values(
        TStreakCase{"None", {}, {}, 100, {}},
        TStreakCase{"OneDay", {100}, {1, 100, 100}, 100, {1, 100, 100}},
        TStreakCase{"EndingToday", {97, 98, 99, 100}, {4, 97, 100}, 100, {4, 97, 100}},
        TStreakCase{"EndingYesterday", {96, 97, 98, 99}, {4, 96, 99}, 100, {4, 96, 99}},
        TStreakCase{"EndedTheDayBeforeYesterday", {97, 98}, {2, 97, 98}, 100, {}},
        // The latest of two equally long runs.
        TStreakCase{"TieTakesTheLatest", {1, 2, 3, 10, 11, 12, 20}, {3, 10, 12}, 20, {1, 20, 20}},
        TStreakCase{"LongerEarlierRun", {1, 2, 3, 4, 10, 11}, {4, 1, 4}, 11, {2, 10, 11}},
        // Days after today do not carry the current streak.
        TStreakCase{"FutureDaysIgnored", {99, 100, 101, 102}, {4, 99, 102}, 100, {2, 99, 100}},
        TStreakCase{"AcrossWords",
                    {60, 61, 62, 63, 64, 65, 66, 67, 127, 128},
                    {8, 60, 67},
                    128,
                    {2, 127, 128}}),
    test::CaseName{});

} // namespace
} // namespace qel
