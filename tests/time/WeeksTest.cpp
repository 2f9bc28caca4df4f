#include "time/Weeks.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// The arithmetic rule agrees with the calendar's weekday on both sides of day 0, where the
// rounding of a negative division would go wrong.
TEST(WeeksTest, WeekdayFromMondayAgreesWithDayOfWeek) {
    for (std::int64_t day = -800; day <= 800; ++day) {
        const int fromMonday = WeekdayFromMonday(day);
        EXPECT_EQ((fromMonday + 1) % 7 + 1, DayOfWeek(static_cast<DateTime>(day))) << day;
        if (day >= 0) { // a negative DateTime's fraction counts away from its day
            EXPECT_EQ(fromMonday, DaysSinceMonday(static_cast<DateTime>(day) + 0.5)) << day;
        }
    }
}

TEST(WeeksTest, MondayAndSundayOfTheWeek) {
    struct Case {
        std::int64_t Day, Monday, Sunday;
    };
    const std::int64_t monday = DayNumber(EncodeDate(2024, 1, 1));
    const Case cases[] = {
        {monday, monday, monday + 6},         // a Monday is its own
        {monday + 6, monday, monday + 6},     // a Sunday is its own
        {monday - 1, monday - 7, monday - 1}, // the Sunday before belongs to the week before
        {1, -5, 1},                           // 1899-12-31, a Sunday
        {-3, -5, 1},                          // before day 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MondayOnOrBefore(c.Day), c.Monday) << c.Day;
        EXPECT_EQ(SundayOnOrAfter(c.Day), c.Sunday) << c.Day;
    }
}

TEST(WeeksTest, WeekIndexCountsWholeWeeksFromAMonday) {
    EXPECT_EQ(WeekIndex(kSomeMonday), 0);
    EXPECT_EQ(WeekIndex(kSomeMonday + 6), 0);
    EXPECT_EQ(WeekIndex(kSomeMonday + 7), 1);
    EXPECT_EQ(WeekIndex(kSomeMonday - 1), -1);
    EXPECT_EQ(WeekIndex(kSomeMonday - 7), -1);
    EXPECT_EQ(WeekIndex(kSomeMonday - 8), -2);
    const std::int64_t monday = DayNumber(EncodeDate(2024, 1, 1));
    EXPECT_EQ(WeekIndex(monday + 20, monday), 2);
    EXPECT_EQ(WeekIndex(monday - 1, monday), -1);
}

// A DateTime half a millisecond before midnight counts as the next day, as DayOfWeek does.
TEST(WeeksTest, DateTimesFollowTheDecodersRounding) {
    const DateTime sunday = EncodeDate(2024, 1, 7);
    const DateTime lastInstant = sunday + 1.0 - 0.4 / static_cast<double>(kMillisecondsPerDay);
    EXPECT_EQ(DaysSinceMonday(sunday), 6);
    EXPECT_EQ(DaysSinceMonday(lastInstant), 0);
    EXPECT_EQ(DaysUntilMonday(sunday), 1);
    EXPECT_EQ(DaysUntilMonday(sunday + 1.0), 0);
    EXPECT_EQ(DaysUntilMonday(sunday - 5.0), 6);
}

} // namespace
} // namespace qel
