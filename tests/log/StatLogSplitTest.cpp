// Large logs are read as two halves at once and joined: the store must be the one a reading
// from start to end gives, wherever the halves meet.
#include "log/StatLog.h"
#include "log/StatSessionCont.h"
#include "tests/log/TempFile.h"
#include "tests/support/TimeZoneScope.h"
#include "tools/LogGenerator.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace qel {
namespace {

using test::TempFolder;
using test::TimeZoneScope;

constexpr std::size_t kChunk = TStatSessionCont::kChunkSize;
constexpr std::uint64_t kNeverSplit = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kAlwaysSplit = 1;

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

void ExpectSameStore(const TStatLog& whole, const TStatLog& halves) {
    EXPECT_EQ(halves.Status(), whole.Status());
    ASSERT_EQ(halves.Count(), whole.Count());
    EXPECT_EQ(halves.FirstBegin(), whole.FirstBegin());
    EXPECT_EQ(halves.EarliestBegin(), whole.EarliestBegin());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < whole.Sessions().size(); ++i) {
        const TStatSessionDesc& a = whole.Sessions()[i];
        const TStatSessionDesc& b = halves.Sessions()[i];
        // Bit for bit: the times are compared exactly everywhere else.
        const bool same =
            std::memcmp(&a.Begin, &b.Begin, sizeof a.Begin) == 0 &&
            std::memcmp(&a.End, &b.End, sizeof a.End) == 0 &&
            a.ElapsedSeconds == b.ElapsedSeconds && a.ActiveSeconds == b.ActiveSeconds &&
            a.TypedCharacters == b.TypedCharacters && a.ExecutedCommands == b.ExecutedCommands;
        differing += same ? 0 : 1;
    }
    EXPECT_EQ(differing, 0U);
}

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
