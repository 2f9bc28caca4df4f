// The chart's buckets carried on from one refresh to the next give, point for point and bit for
// bit, what a fresh fill gives, while the log grows, its last line is completed, the command
// line changes, and the log is read again whole.
#include "charts/ChartBucketCache.h"

#include "AggregationTestSupport.h"
#include "charts/ChartAggregation.h"
#include "tests/log/TempFile.h"
#include "tests/support/FixedLocaleFormat.h"
#include "tests/support/TimeZoneScope.h"
#include "tools/LogGenerator.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::RecordingSeries;

// ASSERT_EQ returns from this helper alone, so a size mismatch records a failure, skips the
// indexing below and lets the caller go on to its next series. Differing points are counted and
// reported once instead of one failure per point.
void ExpectSamePoints(const RecordingSeries& fresh, const RecordingSeries& carried) {
    ASSERT_EQ(carried.Points().size(), fresh.Points().size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < fresh.Points().size(); ++i) {
        const RecordingSeries::Point& a = fresh.Points()[i];
        const RecordingSeries::Point& b = carried.Points()[i];
        // memcmp is stricter than ==: 0.0 and -0.0 differ, and a NaN matches only the same bit
        // pattern.
        differing += std::memcmp(&a.Value, &b.Value, sizeof a.Value) == 0 && a.Label == b.Label &&
                             a.LabelDate == b.LabelDate
                         ? 0
                         : 1;
    }
    EXPECT_EQ(differing, 0U);
}

std::string Generated(std::int64_t lines, std::uint64_t seed) {
    TGenLogOptions options;
    options.Lines = lines;
    options.Seed = seed;
    options.StartStamp = 1'600'000'000;
    options.Days = 400;
    options.Comments = 0.05;
    options.Invalid = 0.05;
    CompleteGenLogOptions(options);
    return GenerateLogText(options);
}

// The parameter is the grouping under test. The zone and locale are members so that they are in
// place before the test body runs; Berlin changes its clocks, and the periods used below span such
// changes.
class ChartBucketCacheTest : public testing::TestWithParam<TGrouping> {
protected:
    test::TimeZoneScope m_zone{"Europe/Berlin"};
    test::FixedLocaleFormat m_locale;
};

TEST_P(ChartBucketCacheTest, CarriesOnAsAFreshFillWould) {
    const TGrouping grouping = GetParam();
    const test::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "stats.log";
    const std::string first = Generated(2000, 3);
    const std::string second = Generated(500, 4);
    // The log is written in pieces that end inside a line.
    const std::vector<std::string> pieces = {first.substr(0, first.size() - 20),
                                             first.substr(first.size() - 20), second.substr(0, 37),
                                             second.substr(37)};
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the log opens it. Binary mode keeps line ends as generated.
    std::ofstream(path, std::ios::binary) << pieces[0];
    // This command line session lasts 3600 seconds and ends before the charted period begins at
    // 1'600'500'000; the ones set later fall inside it.
    TStatLog log(path.string(), "1600100000,1600103600,7,8,9");

    TChartBucketCache cache;
    // A period inside the log's span, so that sessions fall on both sides of it.
    const DateTime begin = SecondsToDateTime(1'600'500'000).value();
    const DateTime end = SecondsToDateTime(1'620'000'000).value();
    // Two measures are filled by one cache call, then each is compared with its own fresh fill.
    // The series are new at every step, while the cache and log are captured by reference and
    // carry their state from step to step.
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        RecordingSeries time;
        RecordingSeries characters;
        const TSeriesFill fills[] = {{&time, MeasureTime}, {&characters, MeasureCharacters}};
        cache.Fill(log, grouping, begin, end, fills, m_locale);
        for (const TSeriesFill& fill : fills) {
            RecordingSeries fresh;
            FillChartSeries(log, fresh, begin, end, grouping, fill.Measure, m_locale);
            // The fill holds its series by a more general type; the cast is valid because both
            // entries point to the RecordingSeries declared above.
            ExpectSamePoints(fresh, static_cast<const RecordingSeries&>(*fill.Series));
        }
    };

    check("first reading");
    check("nothing changed");
    // Piece 0 is already in the file, so appending starts at 1.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        std::ofstream(path, std::ios::binary | std::ios::app) << pieces[i];
        ASSERT_EQ(log.Update(path.string()), TUpdateResult::Appended);
        check("appended");
        // The begin stays the same while the end moves with each pass, 1605000100, 1605000200,
        // 1605000300, so a share left over from the previous command line would show up as a
        // difference.
        ASSERT_TRUE(log.SetCommandLine("1605000000," + std::to_string(1605000000 + 100 * i) +
                                       ",1,2," + std::to_string(i)));
        check("new command line");
    }
    // The command line's session reaches the log: it is counted once.
    std::ofstream(path, std::ios::binary | std::ios::app) << "1605000000,1605009999,1,1,1\n";
    ASSERT_EQ(log.Update(path.string()), TUpdateResult::Appended);
    // The appended line shares the begin 1605000000 but ends at 1605009999, not 1605000300; the
    // command line's session must still give way to it.
    ASSERT_FALSE(log.CommandLineCounted());
    check("command line held by the log");

    std::ofstream(path, std::ios::binary | std::ios::trunc) << second;
    ASSERT_EQ(log.Update(path.string()), TUpdateResult::Reloaded);
    // The kept buckets were built from sessions the file no longer holds, so they are dropped
    // after the reload and before the next fill.
    cache.Forget();
    check("read again whole");
}

// Another period or grouping is filled anew, whatever was kept.
TEST_P(ChartBucketCacheTest, AnotherPeriodIsFilledAnew) {
    const TStatLog log = TStatLog::FromText(Generated(1000, 5), "");
    TChartBucketCache cache;
    const DateTime begin = SecondsToDateTime(1'600'000'000).value();
    // A DateTime counts in days, so these are period lengths. Going back to 30 after 200 shows
    // that neither the longer period's buckets nor the earlier ones distort the result.
    for (const double days : {30.0, 200.0, 30.0}) {
        RecordingSeries carried;
        const TSeriesFill fill[] = {{&carried, MeasureSessions}};
        cache.Fill(log, GetParam(), begin, begin + days, fill, m_locale);
        RecordingSeries fresh;
        FillChartSeries(log, fresh, begin, begin + days, GetParam(), MeasureSessions, m_locale);
        ExpectSamePoints(fresh, carried);
    }
}

std::string GroupingName(const testing::TestParamInfo<TGrouping>& param) {
    // Indexed by the grouping's numeric value, so the order must follow the enumeration, and a
    // grouping added to the suite needs its name at that position. GoogleTest requires these names
    // to be unique and free of spaces.
    static constexpr const char* kNames[] = {"DayOfWeek", "HourOfDay", "MonthOfYear",     "Day",
                                             "Week",      "Month",     "DayOfWeekAndHour"};
    return kNames[param.param];
}

INSTANTIATE_TEST_SUITE_P(Groupings, ChartBucketCacheTest,
                         testing::Values(GroupingDayOfWeek, GroupingHourOfDay, GroupingMonthOfYear,
                                         GroupingDayIncrement, GroupingWeekIncrement,
                                         GroupingMonthIncrement, GroupingDayOfWeekAndHour),
                         GroupingName);

} // namespace
} // namespace qel
