// The writer's side of a session line: what qelstat-record takes and writes is read back by
// the log's reader as the same valid session, and anything else is refused.
#include "log/SessionLine.h"
#include "log/StatSession.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <string>

namespace qel {
namespace {

struct RefusedCase {
    const char* Name;
    std::string Line;
};

class RefusedLineTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLineTest, IsNoLineToWrite) {
    EXPECT_FALSE(ReadLineToWrite(GetParam().Line));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedLineTest,
    testing::Values(RefusedCase{"Empty", ""},
                    RefusedCase{"FourFields", "1785675797,1785684565,1,2"},
                    RefusedCase{"SixFields", "1785675797,1785684565,1,2,3,4"},
                    RefusedCase{"EndBeforeBegin", "1785684565,1785675797,1,2,3"},
                    RefusedCase{"ZeroBegin", "0,1785684565,1,2,3"},
                    RefusedCase{"ZeroEnd", "1785675797,0,1,2,3"},
                    RefusedCase{"NegativeCount", "1785675797,1785684565,-1,2,3"},
                    RefusedCase{"PlusSign", "+1785675797,1785684565,1,2,3"},
                    RefusedCase{"LeadingZero", "1785675797,1785684565,01,2,3"},
                    RefusedCase{"EmptyField", "1785675797,1785684565,,2,3"},
                    RefusedCase{"Space", "1785675797, 1785684565,1,2,3"},
                    RefusedCase{"TrailingSpace", "1785675797,1785684565,1,2,3 "},
                    RefusedCase{"LineFeed", "1785675797,1785684565,1,2,3\n"},
                    RefusedCase{"SecondLine", "1785675797,1785684565,1,2,3\n1,2,3,4,5"},
                    RefusedCase{"Letters", "1785675797,1785684565,1,2,3abc"},
                    RefusedCase{"CountOverflow", "1785675797,1785684565,2147483648,2,3"},
                    RefusedCase{"StampOverflow", "1785675797,99999999999999999999,1,2,3"},
                    RefusedCase{"Nul", std::string("1785675797,1785684565,1,2,3\0", 28)}),
    test::CaseName{});

TEST(SessionLineWriteTest, AcceptedLinesAreWrittenAndReadBackAsTheSameSession) {
    for (const std::string& line : std::initializer_list<std::string>{
             "1785675797,1785684565,9082,310,7901", "1785675797,1785675797,0,0,0",
             "1,2,2147483647,2147483647,2147483647", "1785675797,1785684565,0,0,99999"}) {
        SCOPED_TRACE(line);
        const std::optional<TSessionLineValues> values = ReadLineToWrite(line);
        ASSERT_TRUE(values);
        EXPECT_EQ(WriteSessionLine(*values), line);
        const TSessionLineValues read = ReadSessionLine(line);
        EXPECT_EQ(read.Begin, values->Begin);
        EXPECT_EQ(read.End, values->End);
        EXPECT_EQ(read.TypedCharacters, values->TypedCharacters);
        EXPECT_EQ(read.ExecutedCommands, values->ExecutedCommands);
        EXPECT_EQ(read.ActiveSeconds, values->ActiveSeconds);
        EXPECT_TRUE(TStatSessionDesc(line).IsValid());
    }
}

} // namespace
} // namespace qel
