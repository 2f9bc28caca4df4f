// Two stores compared as a caller sees them: every record bit for bit, the counts, the
// earliest begin, the command line's place and how far the file was read.
#pragma once

#include "log/StatLog.h"

#include <cstring>
#include <gtest/gtest.h>

namespace qel::test {

inline bool SameRecord(const TStatSessionDesc& a, const TStatSessionDesc& b) {
    // Bit for bit: the times are compared exactly everywhere else.
    return std::memcmp(&a.Begin, &b.Begin, sizeof a.Begin) == 0 &&
           std::memcmp(&a.End, &b.End, sizeof a.End) == 0 && a.ElapsedSeconds == b.ElapsedSeconds &&
           a.ActiveSeconds == b.ActiveSeconds && a.TypedCharacters == b.TypedCharacters &&
           a.ExecutedCommands == b.ExecutedCommands;
}

inline void ExpectSameStore(const TStatLog& expected, const TStatLog& actual) {
    EXPECT_EQ(actual.Status(), expected.Status());
    ASSERT_EQ(actual.Count(), expected.Count());
    EXPECT_EQ(actual.EarliestBegin(), expected.EarliestBegin());
    EXPECT_EQ(actual.SkippedLines(), expected.SkippedLines());
    EXPECT_EQ(actual.CommandLineCounted(), expected.CommandLineCounted());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < expected.Sessions().size(); ++i)
        differing += SameRecord(expected.Sessions()[i], actual.Sessions()[i]) ? 0 : 1;
    EXPECT_EQ(differing, 0U);
    const TLogReadState& want = expected.ReadState();
    const TLogReadState& got = actual.ReadState();
    EXPECT_EQ(got.Known, want.Known);
    EXPECT_EQ(got.End, want.End);
    EXPECT_EQ(got.TailStart, want.TailStart);
    EXPECT_EQ(got.Tail, want.Tail);
    EXPECT_EQ(got.LastBytes, want.LastBytes);
}

} // namespace qel::test
