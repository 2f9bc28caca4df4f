// Large logs are read by two threads, block by block, and joined: the store must be the one a
// reading from start to end gives, wherever the blocks meet.
#include "log/StatLog.h"
#include "log/StatSessionCont.h"
#include "tests/log/StoreCompare.h"
#include "tests/log/TempFile.h"
#include "tests/support/TimeZoneScope.h"
#include "tools/LogGenerator.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace qel {
namespace {

using test::ExpectSameStore;
using test::TempFolder;
using test::TimeZoneScope;

constexpr std::size_t kChunk = TStatSessionCont::kChunkSize;
constexpr TStreamOptions kNeverSplit{std::numeric_limits<std::uint64_t>::max()};
// Two threads and blocks of a few lines: many meeting points between the lanes.
constexpr TStreamOptions kAlwaysSplit{1, 256};

TStatSessionCont Numbered(std::size_t count, std::int32_t first) {
    TStatSessionCont sessions;
    for (std::size_t i = 0; i < count; ++i) {
        TStatSessionDesc session;
        session.ActiveSeconds = first + static_cast<std::int32_t>(i);
        sessions.push_back(session);
    }
    return sessions;
}

struct AppendCase {
    std::size_t Held;
    std::size_t Appended;
};

class AppendTest : public testing::TestWithParam<AppendCase> {};

// Around the chunk size on both sides: the appended records are shifted across chunk borders.
TEST_P(AppendTest, KeepsEveryRecordInOrder) {
    const AppendCase c = GetParam();
    TStatSessionCont held = Numbered(c.Held, 0);
    TStatSessionCont appended = Numbered(c.Appended, static_cast<std::int32_t>(c.Held));
    held.Append(std::move(appended));

    EXPECT_TRUE(appended.empty()); // NOLINT(bugprone-use-after-move): Append leaves it empty
    ASSERT_EQ(held.size(), c.Held + c.Appended);
    std::size_t wrong = 0;
    std::int32_t expected = 0;
    for (const TStatSessionDesc& session : held)
        wrong += session.ActiveSeconds != expected++ ? 1 : 0;
    EXPECT_EQ(wrong, 0U);
    // Indexing agrees with the walk, in particular at the chunk borders.
    for (const std::size_t i : {std::size_t{0}, kChunk - 1, kChunk, held.size() - 1}) {
        if (i < held.size()) {
            EXPECT_EQ(held[i].ActiveSeconds, static_cast<std::int32_t>(i));
        }
    }
    // And the sequence grows on as usual afterwards.
    held.push_back(TStatSessionDesc{});
    EXPECT_EQ(held.size(), c.Held + c.Appended + 1);
}

INSTANTIATE_TEST_SUITE_P(ChunkBorders, AppendTest,
                         testing::Values(AppendCase{0, 0}, AppendCase{0, 5}, AppendCase{5, 0},
                                         AppendCase{1, kChunk - 1}, AppendCase{1, kChunk},
                                         AppendCase{kChunk - 1, 1}, AppendCase{kChunk, 1},
                                         AppendCase{kChunk, kChunk},
                                         AppendCase{100, 2 * kChunk + 7},
                                         AppendCase{kChunk + 3, kChunk - 2}));

struct ReplaceCase {
    std::size_t Held;
    std::size_t Kept;
    std::size_t Appended;
};

class ReplaceFromTest : public testing::TestWithParam<ReplaceCase> {};

// The store takes back an unfinished last line and its command-line session this way: what
// is kept stays at its address, and the sequence grows on as usual across chunk borders.
TEST_P(ReplaceFromTest, KeepsTheFirstRecordsWhereTheyAre) {
    const ReplaceCase c = GetParam();
    constexpr std::int32_t kOther = 1'000'000;
    TStatSessionCont held = Numbered(c.Held, 0);
    const TStatSessionDesc* first = c.Kept > 0 ? &held[0] : nullptr;
    const TStatSessionDesc* lastKept = c.Kept > 0 ? &held[c.Kept - 1] : nullptr;
    held.ReplaceFrom(c.Kept, Numbered(c.Appended, kOther));
    held.push_back(TStatSessionDesc{});

    ASSERT_EQ(held.size(), c.Kept + c.Appended + 1);
    if (c.Kept > 0) {
        EXPECT_EQ(&held[0], first);
        EXPECT_EQ(&held[c.Kept - 1], lastKept);
    }
    std::size_t wrong = 0;
    std::size_t i = 0;
    for (const TStatSessionDesc& session : held) {
        const std::int32_t expected = i < c.Kept ? static_cast<std::int32_t>(i)
                                      : i < c.Kept + c.Appended
                                          ? kOther + static_cast<std::int32_t>(i - c.Kept)
                                          : 0;
        wrong += session.ActiveSeconds != expected ? 1 : 0;
        ++i;
    }
    EXPECT_EQ(wrong, 0U);
}

INSTANTIATE_TEST_SUITE_P(ChunkBorders, ReplaceFromTest,
                         testing::Values(ReplaceCase{0, 0, 3}, ReplaceCase{5, 5, 0},
                                         ReplaceCase{5, 3, 0}, ReplaceCase{5, 4, 2},
                                         ReplaceCase{kChunk, kChunk - 1, 2},
                                         ReplaceCase{kChunk + 1, kChunk, 1},
                                         ReplaceCase{kChunk + 1, kChunk, 0},
                                         ReplaceCase{2 * kChunk + 5, 3, kChunk}));

// Realistic logs with comments, malformed and long lines, CRLF, in a zone with daylight
// saving: each size puts the middle somewhere else.
TEST(StatLogSplit, HalvesGiveTheStoreOfOneReading) {
    const TimeZoneScope zone("Europe/Berlin");
    const TempFolder folder;
    for (const std::int64_t lines : {1, 2, 3, 17, 1000, 150'000}) {
        for (const bool crlf : {false, true}) {
            TGenLogOptions options;
            options.Lines = lines;
            options.Seed = static_cast<std::uint64_t>(lines);
            options.Crlf = crlf;
            options.Comments = 0.05;
            options.Invalid = 0.05;
            ASSERT_EQ(CompleteGenLogOptions(options), "");
            const std::string path = folder.Write("stats.log", GenerateLogText(options));
            SCOPED_TRACE(testing::Message() << lines << " lines, crlf " << crlf);
            ExpectSameStore(TStatLog(path, "946684800,946688400,1,2,3", kNeverSplit),
                            TStatLog(path, "946684800,946688400,1,2,3", kAlwaysSplit));
        }
    }
}

// The edges a reader can get wrong at the meeting point: a line cut at 1022 characters, a NUL,
// a last line without a line feed, and the earliest session in the second half.
TEST(StatLogSplit, LineRulesHoldAcrossTheMiddle) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const std::string late = "1600000000,1600003600,1,1,1\n";
    const std::string early = "1000000000,1000003600,2,2,2\n";
    const std::string longLine = late.substr(0, late.size() - 1) + std::string(5000, '7') + "\n";
    const std::string withNul = std::string("1600000000,16000\0"
                                            "03600,3,3,3\n",
                                            28);
    const std::string texts[] = {
        late + late + early + early,
        longLine + longLine + early,
        late + withNul + withNul + early,
        late + late + late + "1000000000,1000000001,4,4,4", // no final line feed
        std::string(3000, '\n') + early,
    };
    for (const std::string& text : texts) {
        const std::string path = folder.Write("stats.log", text);
        const TStatLog whole(path, "", kNeverSplit);
        const TStatLog halves(path, "", kAlwaysSplit);
        ExpectSameStore(whole, halves);
    }
    const std::string path = folder.Write("stats.log", late + late + early + early);
    EXPECT_EQ(TStatLog(path, "", kAlwaysSplit).EarliestBegin(),
              TStatLog::FromText(early, "").EarliestBegin());
}

} // namespace
} // namespace qel
