// The writer's side of a session line: what qelstat-record takes and writes is read back by
// the log's reader as the same valid session, and anything else is refused.
#include "log/LogTexts.h"
#include "log/SessionLine.h"
#include "log/StatSession.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace qel {
namespace {

using namespace std::string_literals;

// The first accepted line further down is this same text, so a refused case that appends to it can
// fail only because of what was appended.
const std::string kLine = "1785675797,1785684565,9082,310,7901";

struct RefusedCase {
    const char* Name;
    // A std::string because some cases are built by concatenation and one holds a NUL, which a C
    // string would end at.
    std::string Line;
};

class RefusedLineTest : public testing::TestWithParam<RefusedCase> {};

// A refusal is an empty optional, so the test doesn't tell which rule refused the line; each case
// therefore breaks one thing in a line that would otherwise pass.
TEST_P(RefusedLineTest, IsNoLineToWrite) {
    EXPECT_FALSE(ReadLineToWrite(GetParam().Line));
}

// Writing is stricter than reading: unknown keys, repeated keys, empty tokens, blanks before a key
// and a closing carriage return, which the log's reader skips or tolerates, all refuse the line
// here. The numeric cases sit just past a bound: 2147483648 is one more than a 32-bit count holds,
// and the twenty nines exceed 64 bits. In "Nul" the length 28 is the 27 visible characters plus
// the NUL; without it the string would stop before the NUL and be a valid line.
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
                    RefusedCase{"Nul", std::string("1785675797,1785684565,1,2,3\0", 28)},
                    RefusedCase{"LabelWithoutEquals", kLine + ",qelstat"},
                    RefusedCase{"UnknownKey", kLine + ",colour=red"},
                    RefusedCase{"UpperCaseKey", kLine + ",Project=qelstat"},
                    RefusedCase{"EmptyValue", kLine + ",project="},
                    RefusedCase{"RepeatedKey", kLine + ",project=a,language=C,project=b"},
                    RefusedCase{"BlankBeforeLabel", kLine + ", project=a"},
                    RefusedCase{"EmptyToken", kLine + ",,project=a"},
                    RefusedCase{"TrailingComma", kLine + ",project=a,"},
                    RefusedCase{"LabelAfterSpace", kLine + " project=a"},
                    RefusedCase{"BadEscape", kLine + ",project=50%"},
                    RefusedCase{"ControlByte", kLine + ",project=a\tb"},
                    RefusedCase{"CarriageReturn", kLine + ",project=a\r"},
                    RefusedCase{"NotUtf8", kLine + ",project=%FF"},
                    RefusedCase{"RawNotUtf8", kLine + ",project=\xC3"},
                    RefusedCase{"EscapedNul", kLine + ",project=a%00"},
                    RefusedCase{"ValueOverTheLimit", kLine + ",project=" + std::string(101, 'a')},
                    RefusedCase{"LabelsOfAnInvalidSession",
                                "1785684565,1785675797,1,2,3,project=a"}),
    test::CaseName{});

// What the reader takes from a line: its values and its labels.
void ExpectReadBack(const std::string& line, const TSessionLineValues& values,
                    const TSessionLabels& labels) {
    // Numbers and labels are read by separate calls: ReadSessionLine gives the five values, and
    // the label text of the same line goes through ReadLabelTokens.
    const TSessionLineValues read = ReadSessionLine(line);
    EXPECT_EQ(read.Begin, values.Begin);
    EXPECT_EQ(read.End, values.End);
    EXPECT_EQ(read.TypedCharacters, values.TypedCharacters);
    EXPECT_EQ(read.ExecutedCommands, values.ExecutedCommands);
    EXPECT_EQ(read.ActiveSeconds, values.ActiveSeconds);
    EXPECT_EQ(ReadLabelTokens(SessionLineLabelText(line), false), labels);
}

TEST(SessionLineWriteTest, AcceptedLinesAreWrittenAndReadBackAsTheSameSession) {
    // These lines mark the edges of what is accepted. Begin may equal End, and the active seconds
    // may exceed the span: 99999 against 1785684565 - 1785675797 = 8768. Counts reach the 32-bit
    // maximum. A carriage return is accepted when escaped as %0d, and a value may hold spaces, raw
    // UTF-8 and a further equals sign, since the first one ends the key. The last machine value is
    // 3 + 97 = 100 bytes as written and 98 once decoded.
    for (const std::string& line : std::initializer_list<std::string>{
             "1785675797,1785684565,9082,310,7901", "1785675797,1785675797,0,0,0",
             "1,2,2147483647,2147483647,2147483647", "1785675797,1785684565,0,0,99999",
             "1797560247,1797560253,29,6,6,project=qelstat,language=C++,editor=Vim,"
             "machine=laptop",
             kLine + ",language=Python", kLine + ",machine=m,project=p",
             kLine + ",project=a%2cb%0d%25", kLine + ",project=caf\xC3\xA9=1 2",
             kLine + ",editor=" + std::string(100, 'e') + ",machine=%2C" + std::string(97, 'm')}) {
        SCOPED_TRACE(line);
        const std::optional<TLineToWrite> accepted = ReadLineToWrite(line);
        // Must stay an ASSERT: the lines below dereference the optional, which is undefined when
        // it is empty.
        ASSERT_TRUE(accepted);
        ExpectReadBack(line, accepted->Values, accepted->Labels);
        EXPECT_TRUE(TStatSessionDesc(line).IsValid());
        // The writer writes it again, but for the order of the keys and the case of escapes.
        const std::string rewritten = WriteSessionLine(accepted->Values, accepted->Labels);
        const std::optional<TLineToWrite> again = ReadLineToWrite(rewritten);
        ASSERT_TRUE(again);
        // Labels are compared after reading, not as text: ",machine=m,project=p" comes back with
        // project first, and %2c as %2C.
        EXPECT_EQ(again->Labels, accepted->Labels);
        // Without labels only the five numbers are written, so one text comparison covers all the
        // values.
        EXPECT_EQ(WriteSessionLine(accepted->Values), WriteSessionLine(again->Values));
    }
}

TEST(SessionLineWriteTest, WritesLabelsInKeyOrderAfterTheNumbers) {
    TSessionLineValues values{.Begin = 1797560247,
                              .End = 1797560253,
                              .TypedCharacters = 29,
                              .ExecutedCommands = 6,
                              .ActiveSeconds = 6};
    TSessionLabels labels;
    // With no labels the line ends after the fifth number, with no trailing comma.
    EXPECT_EQ(WriteSessionLine(values, labels), "1797560247,1797560253,29,6,6");
    labels[TLabelKey::Machine] = "laptop";
    EXPECT_EQ(WriteSessionLine(values, labels), "1797560247,1797560253,29,6,6,machine=laptop");
    // Set in a different order from the one expected in the output, so the order must come from
    // the keys and not from the assignments.
    labels[TLabelKey::Editor] = "Vim";
    labels[TLabelKey::Language] = "C++";
    labels[TLabelKey::Project] = "qelstat";
    EXPECT_EQ(WriteSessionLine(values, labels),
              "1797560247,1797560253,29,6,6,project=qelstat,language=C++,editor=Vim,"
              "machine=laptop");
    // The s suffix matters: a plain "\0" would assign an empty string, while this is one NUL byte
    // that the writer has to drop.
    labels[TLabelKey::Language] = "\0"s; // nothing kept: no label
    // A comma separates tokens, so inside a value it has to be written as %2C or the rest would
    // read as another token.
    labels[TLabelKey::Project] = "a,b";
    EXPECT_EQ(WriteSessionLine(values, labels),
              "1797560247,1797560253,29,6,6,project=a%2Cb,editor=Vim,machine=laptop");
}

// Values of the most bytes each field can have, and labels far over the limit.
TEST(SessionLineWriteTest, EveryLineWrittenFitsTheCommandLineAndReadsBack) {
    constexpr std::int64_t kStampMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kStampMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int32_t kCountMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kCountMin = std::numeric_limits<std::int32_t>::min();
    TSessionLabels labels;
    // Each value is 50 bytes over the limit. The writer shortens such a value to 100 bytes, where
    // ReadLineToWrite refuses it.
    for (const TLabelKey key : kLabelKeys)
        labels[key] = std::string(150, 'a');
    TSessionLabels kept;
    for (const TLabelKey key : kLabelKeys)
        kept[key] = std::string(100, 'a');
    // The minimum row is the longest, because of its signs: 2 * 20 + 3 * 11 digits and signs plus
    // 4 commas make 77 bytes. Four full labels with their keys and commas add 436, giving 513,
    // which is over the 511 of the command line. The maximum row needs 72 + 436 = 508 and fits.
    for (const TSessionLineValues& values :
         {TSessionLineValues{kStampMax - 1, kStampMax, kCountMax, kCountMax, kCountMax},
          TSessionLineValues{kStampMin, kStampMin, kCountMin, kCountMin, kCountMin},
          TSessionLineValues{1, 1, 0, 0, 0}}) {
        const std::string line = WriteSessionLine(values, labels);
        SCOPED_TRACE(line);
        EXPECT_LE(line.size(), kCommandLineLength);
        const TSessionLabels read = ReadLabelTokens(SessionLineLabelText(line), false);
        // Non-negative numbers leave room for every value to its limit.
        if (values.Begin > 0) {
            // Not checked for the minimum row, where the labels can't all keep 100 bytes.
            EXPECT_EQ(read, kept);
        }
        // Picks the last row alone, whose line must also pass the strict check for lines to write.
        if (values.Begin == 1) {
            const std::optional<TLineToWrite> accepted = ReadLineToWrite(line);
            ASSERT_TRUE(accepted);
            EXPECT_EQ(accepted->Labels, kept);
        }
        // Whatever was kept reads back without a fault.
        std::vector<TIgnoredLabel> ignored;
        // Read a second time for the list of ignored tokens: in the minimum row this is what shows
        // that shortening left no broken token behind.
        ReadLabelTokens(SessionLineLabelText(line), false, &ignored);
        EXPECT_TRUE(ignored.empty());
    }
}

} // namespace
} // namespace qel
