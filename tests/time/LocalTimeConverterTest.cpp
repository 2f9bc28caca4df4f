/*
 * Checks that TLocalTimeConverter agrees with SecondsToDateTime on the same stamps in three time
 * zones. Truth and Shortcut turn the two results into optional bit patterns, so a match needs both
 * to refuse the stamp or both to give the same bits. What a converter has cached depends on the
 * stamps before, so the tests walk forward, backward, at random and across the ends of the range.
 * Each test sets its zone before creating a converter.
 */
#include "time/LocalTimeConverter.h"

#include "tests/support/TimeZoneScope.h"

#include <bit>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace qel {
namespace {

using test::TimeZoneScope;
using test::UtcStamp;

// Plain localtime_r per stamp, the source of truth the shortcut must match.
std::optional<std::uint64_t> Truth(std::int64_t t) {
    const std::optional<DateTime> value = SecondsToDateTime(t);
    if (!value)
        return std::nullopt;
    return std::bit_cast<std::uint64_t>(*value);
}

std::optional<std::uint64_t> Shortcut(TLocalTimeConverter& converter, std::int64_t t) {
    const std::optional<DateTime> value = converter.ToDateTime(t);
    if (!value)
        return std::nullopt;
    return std::bit_cast<std::uint64_t>(*value);
}

long Offset(std::int64_t t) {
    const std::time_t stamp = static_cast<std::time_t>(t);
    std::tm fields{};
    localtime_r(&stamp, &fields);
    return fields.tm_gmtoff;
}

// The first second of each offset change between two stamps, found with plain localtime_r.
std::vector<std::int64_t> Transitions(std::int64_t from, std::int64_t to) {
    std::vector<std::int64_t> found;
    for (std::int64_t t = from; t < to; t += 1800) {
        // Only a half hour whose two ends differ in offset is searched, so this relies on at most
        // one change per half hour.
        if (Offset(t) == Offset(t + 1800))
            continue;
        std::int64_t low = t;
        std::int64_t high = t + 1800;
        // low keeps the old offset and high the new one; halving 1800 seconds down to 1 leaves
        // high on the first second of the new offset.
        while (high - low > 1) {
            const std::int64_t mid = low + (high - low) / 2;
            (Offset(mid) == Offset(t) ? low : high) = mid;
        }
        found.push_back(high);
    }
    return found;
}

class LocalTimeConverterTest : public testing::TestWithParam<const char*> {};

// Every second from two hours before to two hours after each change of 2023 to 2026, walked
// forward with one converter (cache hits) and visited backward with a fresh one (misses first).
TEST_P(LocalTimeConverterTest, MatchesLocaltimeAroundEveryChange) {
    const TimeZoneScope zone(GetParam());
    const std::vector<std::int64_t> changes =
        Transitions(UtcStamp(2023, 1, 1), UtcStamp(2027, 1, 1));
    // Keeps the test from passing on an empty list, as when an unknown zone falls back to UTC.
    // Four years with two changes each make 8.
    ASSERT_GE(changes.size(), 8u) << "the zone should change its offset twice a year";
    TLocalTimeConverter forward;
    for (const std::int64_t change : changes) {
        TLocalTimeConverter backward;
        for (std::int64_t t = change - 7200; t <= change + 7200; ++t)
            ASSERT_EQ(Shortcut(forward, t), Truth(t)) << "stamp " << t;
        // Steps of 7 seconds go from change + 4 straight to change - 3, so the backward walk
        // crosses the change itself.
        for (std::int64_t t = change + 7200; t >= change - 7200; t -= 7)
            ASSERT_EQ(Shortcut(backward, t), Truth(t)) << "stamp " << t;
    }
}

TEST_P(LocalTimeConverterTest, MatchesLocaltimeForRandomStamps) {
    const TimeZoneScope zone(GetParam());
    std::mt19937_64 random(20260801);
    // The upper bound lies a day into year 10000, so stamps that must be refused can be drawn too.
    std::uniform_int_distribution<std::int64_t> anyStamp(1, UtcStamp(10000, 1, 2));
    TLocalTimeConverter converter;
    for (int i = 0; i < 200'000; ++i) {
        const std::int64_t t = anyStamp(random);
        ASSERT_EQ(Shortcut(converter, t), Truth(t)) << "stamp " << t;
    }
}

// The edges of the accepted range, where the zone decides whether a stamp is still in 9999.
TEST_P(LocalTimeConverterTest, MatchesLocaltimeAtTheEdgesOfTheRange) {
    const TimeZoneScope zone(GetParam());
    TLocalTimeConverter converter;
    for (std::int64_t t = 1; t < 4 * 3600; t += 13)
        ASSERT_EQ(Shortcut(converter, t), Truth(t)) << "stamp " << t;
    const std::int64_t end = UtcStamp(10000, 1, 1);
    // 16 hours either side take in the local new year of each zone: an hour before end in Berlin,
    // five hours after it in New York.
    for (std::int64_t t = end - 16 * 3600; t < end + 16 * 3600; t += 11)
        ASSERT_EQ(Shortcut(converter, t), Truth(t)) << "stamp " << t;
    EXPECT_FALSE(converter.ToDateTime(0));
    EXPECT_FALSE(converter.ToDateTime(-1));
    EXPECT_FALSE(converter.ToDateTime(INT64_MAX));
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeConverterTest,
                         testing::Values("Europe/Berlin", "America/New_York",
                                         "Australia/Lord_Howe"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so Europe/Berlin becomes Europe_Berlin.
                             std::string name = param.param;
                             for (char& c : name)
                                 if (c == '/')
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace qel
