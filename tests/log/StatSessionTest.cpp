#include "log/StatSession.h"

#include "log/SessionLine.h"
#include "tests/support/CaseName.h"
#include "tests/support/TimeZoneScope.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace qel {
namespace {

using namespace std::string_literals;
using test::TimeZoneScope;
using test::UtcStamp;

struct LineCase {
    const char* Name;
    std::string Line;
    std::int64_t Begin; // expected stamp of Begin, 0 when not set
    std::int64_t End;
    std::int32_t Characters, Commands, Active;
    bool Valid;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.Name;
}

class SessionLineTest : public testing::TestWithParam<LineCase> {};

void ExpectSameValues(const TSessionLineValues& a, const TSessionLineValues& b) {
    EXPECT_EQ(a.Begin, b.Begin);
    EXPECT_EQ(a.End, b.End);
    EXPECT_EQ(a.TypedCharacters, b.TypedCharacters);
    EXPECT_EQ(a.ExecutedCommands, b.ExecutedCommands);
    EXPECT_EQ(a.ActiveSeconds, b.ActiveSeconds);
    EXPECT_EQ(a.Fits, b.Fits);
}

DateTime StampValue(std::int64_t t) {
    return t > 0 ? SecondsToDateTime(t).value() : 0.0;
}

TEST_P(SessionLineTest, ReadsTokensAsStrtokAndAtol) {
    const TimeZoneScope zone("UTC");
    const LineCase& c = GetParam();
    const TStatSessionDesc session(std::string_view{c.Line});
    EXPECT_EQ(session.Begin, StampValue(c.Begin));
    EXPECT_EQ(session.End, StampValue(c.End));
    EXPECT_EQ(session.TypedCharacters, c.Characters);
    EXPECT_EQ(session.ExecutedCommands, c.Commands);
    EXPECT_EQ(session.ActiveSeconds, c.Active);
    EXPECT_EQ(session.IsValid(), c.Valid);
    if (c.Valid) {
        EXPECT_EQ(SessionSeconds(session), c.End - c.Begin);
    }
    // The C-string constructor reads the same.
    const TStatSessionDesc fromCString(c.Line.c_str());
    EXPECT_EQ(fromCString.Begin, session.Begin);
    EXPECT_EQ(fromCString.ActiveSeconds, session.ActiveSeconds);
}

constexpr std::int64_t kY2k = 946'684'800;

INSTANTIATE_TEST_SUITE_P(
    Lines, SessionLineTest,
    testing::Values(
        LineCase{"OneHour", "946684800,946688400,1234,56,3000", kY2k, kY2k + 3600, 1234, 56, 3000,
                 true},
        LineCase{"EmptyFieldSkipped", "100,,200,5,6", 100, 200, 5, 6, 0, true},
        LineCase{"LeadingAndRepeatedCommas", ",,,100,,,,200,,5", 100, 200, 5, 0, 0, true},
        LineCase{"MissingTokensStayZero", "100,200", 100, 200, 0, 0, 0, true},
        LineCase{"ExtraTokensIgnored", "100,200,1,2,3,4,99999999999999999999", 100, 200, 1, 2, 3,
                 true},
        LineCase{"AtolPrefixes", "100abc,200.9,12abc,1.9,abc", 100, 200, 12, 1, 0, true},
        LineCase{"SignsAndWhiteSpace", " \t+100,\v200 ,\f-5,+6,\r\n-7", 100, 200, -5, 6, -7, true},
        LineCase{"BlankTokenIsZero", "100, ,200", 100, 0, 200, 0, 0, false},
        LineCase{"SignWithoutDigits", "100,200,-,+x,--3", 100, 200, 0, 0, 0, true},
        LineCase{"EqualTimesAreValid", "946684800,946684800,1,1,1", kY2k, kY2k, 1, 1, 1, true},
        LineCase{"EndBeforeBegin", "946684800,946684799,1,1,1", kY2k, kY2k - 1, 1, 1, 1, false},
        LineCase{"ZeroBegin", "0,946684800,1,2,3", 0, kY2k, 1, 2, 3, false},
        LineCase{"NegativeEnd", "946684800,-946684800,1,2,3", kY2k, 0, 1, 2, 3, false},
        LineCase{"TextBegin", "abc,946684800,1,2,3", 0, kY2k, 1, 2, 3, false},
        LineCase{"QuotedCommandLine", "\"946684800,946688400,1,2,3\"", 0, kY2k + 3600, 1, 2, 3,
                 false},
        LineCase{"Empty", "", 0, 0, 0, 0, 0, false},
        LineCase{"OnlyCommas", ",,,", 0, 0, 0, 0, 0, false},
        LineCase{"SemicolonsAreNotSeparators", "100;200;1;2;3", 100, 0, 0, 0, 0, false},
        LineCase{"NulEndsTheText", "100,200,7\0,8,9"s, 100, 200, 7, 0, 0, true},
        LineCase{"Int32Limits", "100,200,2147483647,-2147483648,0", 100, 200, 2147483647, INT32_MIN,
                 0, true},
        LineCase{"LeadingZerosAreNoOverflow",
                 "0000000000000000000000100,200,00000000000000000000000000000005", 100, 200, 5, 0,
                 0, true},
        LineCase{"DigitRunsOfEightAndNine", "100,200,12345678,99999999,123456789", 100, 200,
                 12345678, 99999999, 123456789, true},
        LineCase{"HighBytesEndADigitRun", "100\xff\xfe,200\xfa,7\x80", 100, 200, 7, 0, 0, true},
        // A value that does not fit its field makes the line invalid instead of wrapping.
        LineCase{"NineteenDigitCount", "100,200,1000000000000000000,1,1", 0, 0, 0, 0, 0, false},
        LineCase{"LargestStampConvertsNot", "100,9223372036854775807,1,1,1", 100, 0, 1, 1, 1,
                 false},
        LineCase{"StampBeyond64BitsByOne", "100,9223372036854775808,1,1,1", 0, 0, 0, 0, 0, false},
        LineCase{"CountAboveInt32", "100,200,2147483648,1,1", 0, 0, 0, 0, 0, false},
        LineCase{"CountBelowInt32", "100,200,1,-2147483649,1", 0, 0, 0, 0, 0, false},
        LineCase{"StampBeyond64Bits", "100,99999999999999999999,1,1,1", 0, 0, 0, 0, 0, false},
        LineCase{"StampAfter9999", "100,253402300800,1,1,1", 100, 0, 1, 1, 1, false},
        // Not bound to 2038: 64-bit stamps and lengths beyond 32 bits.
        LineCase{"After2038", "4102444800,4102448400,1,1,1", 4102444800, 4102448400, 1, 1, 1, true},
        LineCase{"LongerThan32Bits", "1000000000,4000000000,1,1,1", 1000000000, 4000000000, 1, 1, 1,
                 true}),
    test::CaseName());

// Every line of the table, read by the fast reading of plain lines where it applies, gives what
// the token rules give.
TEST_P(SessionLineTest, PlainReadingAgreesWithTheTokenRules) {
    const LineCase& c = GetParam();
    const TSessionLineValues tokens = ReadSessionLineTokens(c.Line);
    if (const std::optional<TSessionLineValues> plain = ReadPlainSessionLine(c.Line))
        ExpectSameValues(*plain, tokens);
}

struct PlainCase {
    const char* Name;
    std::string Line;
    bool Plain; // the fast reading applies
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.Name;
}

class PlainSessionLineTest : public testing::TestWithParam<PlainCase> {};

// Which lines the fast reading takes, and that it then reads them as the token rules do.
TEST_P(PlainSessionLineTest, TakesOnlyPlainLines) {
    const PlainCase& c = GetParam();
    const std::optional<TSessionLineValues> plain = ReadPlainSessionLine(c.Line);
    EXPECT_EQ(plain.has_value(), c.Plain);
    if (plain)
        ExpectSameValues(*plain, ReadSessionLineTokens(c.Line));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlainSessionLineTest,
    testing::Values(
        PlainCase{"Generated", "1420071711,1420071991,41,21,141", true},
        PlainCase{"TenDigitBeginThenShortEnd", "1420071711,142007199,41,21,141", true},
        PlainCase{"TenDigitBeginNoComma", "1420071711;1420071991,41,21,141", false},
        PlainCase{"Shortest", "1,2,3,4,5", true},
        PlainCase{"UsualShortest", "1420071711,1420071991,4,2,1", true},
        PlainCase{"UsualLongestCounts", "1420071711,1420071991,1234567,1234567,1234567,x", true},
        PlainCase{"UsualCountOfEightDigits", "1420071711,1420071991,12345678,1,1", false},
        PlainCase{"UsualWithSignInACount", "1420071711,1420071991,41,-21,141", false},
        PlainCase{"UsualWithEmptyCount", "1420071711,1420071991,41,,21,141", false},
        PlainCase{"UsualCountEndsTheLine", "1420071711,1420071991,41,21", false},
        PlainCase{"NineDigitStamp", "999999999,1420071991,41,21,141", true},
        PlainCase{"TextInAStamp", "14200717x1,1420071991,41,21,141", false},
        PlainCase{"TextInAStampsLastDigits", "1420071711,14200719x1,41,21,141", false},
        PlainCase{"ShorterThanAWord", "1,2,3,4", false},
        PlainCase{"CarriageReturnAfterTheLast", "946684800,946688400,1,2,3\r", true},
        PlainCase{"AnythingAfterTheLast", "946684800,946688400,1,2,3,4,x y", true},
        PlainCase{"DigitsThenTextInTheLast", "946684800,946688400,1,2,3abc", true},
        PlainCase{"FifteenDigitStamps", "000001420071711,999999999999999,1,2,3", true},
        PlainCase{"SixteenDigitStamp", "0000001420071711,1420071991,1,2,3", false},
        PlainCase{"EightDigitStamps", "12345678,23456789,3456789,4567890,5678901", true},
        PlainCase{"EightDigitCount", "100,200,1,12345678,1", false},
        PlainCase{"LongPlainLine", "000001420071711,000001420071991,4100000,2000000,3000000", true},
        PlainCase{"LongTailAfterTheLast",
                  "1420071711,1420071991,41,21,141" + std::string(2000, 'x'), true},
        PlainCase{"LastCountTooLong", "1420071711,1420071991,41,21," + std::string(30, '7'), false},
        PlainCase{"CountAboveInt32", "100,200,1,2147483648,1", false},
        PlainCase{"EmptyField", "100,,200,5,6", false},
        PlainCase{"LeadingComma", ",100,200,5,6", false},
        PlainCase{"Sign", "100,200,-5,6,7", false}, PlainCase{"Blank", "100, 200,5,6,7", false},
        PlainCase{"BlankBeforeComma", "100 ,200,5,6,7", false},
        PlainCase{"TextInAField", "100,200x,5,6,7", false},
        PlainCase{"NulInAField", "100,2\0 00,5,6,7"s, false},
        PlainCase{"NulAfterTheLast", "100,200,5,6,7\0 ,8"s, true},
        PlainCase{"TooFewFields", "100,200,5,6", false},
        PlainCase{"HighBytes", "100,200,5,6\xff,7", false}),
    test::CaseName());

struct UsualCase {
    const char* Name;
    std::string Line; // without its line feed
    bool Usual;
};

void PrintTo(const UsualCase& c, std::ostream* os) {
    *os << c.Name;
}

class UsualLineTest : public testing::TestWithParam<UsualCase> {};

// A usual line is read alike whether its text ends with it or runs on (the counts are then read
// from one window of bytes), and as the token rules read the line; its length covers the line
// feed or CR LF.
TEST_P(UsualLineTest, ReadAlikeAtTheEndAndWithMoreText) {
    const UsualCase& c = GetParam();
    const std::string alone = c.Line + "\n";
    const std::string runsOn = alone + "1420071711,1420071991,41,21,141\n1420071711,1420071991";
    const std::optional<TUsualLine> atEnd = ReadUsualLine(alone);
    const std::optional<TUsualLine> withMore = ReadUsualLine(runsOn);
    ASSERT_EQ(atEnd.has_value(), c.Usual);
    ASSERT_EQ(withMore.has_value(), c.Usual);
    if (!c.Usual)
        return;
    EXPECT_EQ(atEnd->Length, alone.size());
    EXPECT_EQ(withMore->Length, alone.size());
    const std::string_view line = std::string_view(c.Line).substr(0, c.Line.find('\r'));
    ExpectSameValues(atEnd->Values, ReadSessionLineTokens(line));
    ExpectSameValues(withMore->Values, ReadSessionLineTokens(line));
    EXPECT_EQ(alone.substr(atEnd->LabelsStart, atEnd->LabelsLength), SessionLineLabelText(line));
    EXPECT_EQ(runsOn.substr(withMore->LabelsStart, withMore->LabelsLength),
              SessionLineLabelText(line));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UsualLineTest,
    testing::Values(
        UsualCase{"Generated", "1420071711,1420071991,41,21,141", true},
        UsualCase{"CrLf", "1420071711,1420071991,41,21,141\r", true},
        UsualCase{"ShortestCounts", "1420071711,1420071991,4,2,1", true},
        // Where the third count ends decides whether the counts lie in one window of 16 bytes.
        UsualCase{"LastCountEndsInTheWindow", "1420071711,1420071991,12345,1,1234567", true},
        UsualCase{"LastCountEndsAtTheWindowsEnd", "1420071711,1420071991,123456,1,1234567", true},
        UsualCase{"LongestCounts", "1420071711,1420071991,1234567,1234567,1234567", true},
        UsualCase{"EightDigitFirstCount", "1420071711,1420071991,12345678,1,1", false},
        UsualCase{"EightDigitMiddleCount", "1420071711,1420071991,1,12345678,1", false},
        UsualCase{"EightDigitLastCount", "1420071711,1420071991,1,1,12345678", false},
        UsualCase{"EightDigitLastCountPastTheWindow", "1420071711,1420071991,123456,1,12345678",
                  false},
        UsualCase{"EmptyCount", "1420071711,1420071991,41,,141", false},
        UsualCase{"ColonForAComma", "1420071711,1420071991,41:21,141", false},
        UsualCase{"SlashForAComma", "1420071711,1420071991,41/21,141", false},
        UsualCase{"HighByteInACount", "1420071711,1420071991,4\xb1,21,141", false},
        UsualCase{"NulInACount", "1420071711,1420071991,4\0,21,141"s, false},
        // Tokens after the fifth are the labels, read with the line.
        UsualCase{"FourCounts", "1420071711,1420071991,41,21,141,1", true},
        UsualCase{"Labelled", "1420071711,1420071991,41,21,141,project=a%2Cb,editor=Vim", true},
        UsualCase{"LabelledCrLf", "1420071711,1420071991,41,21,141,machine=m\r", true},
        UsualCase{"EmptyLabels", "1420071711,1420071991,41,21,141,", true},
        // The reader's limit cuts such a line: it is read the long way.
        UsualCase{"LabelsPastTheLimit",
                  "1420071711,1420071991,41,21,141,project=" + std::string(1000, 'p'), false},
        UsualCase{"BlankAfterTheLast", "1420071711,1420071991,41,21,141 ", false},
        UsualCase{"TwoCounts", "1420071711,1420071991,41,21", false}),
    test::CaseName());

TEST(StatSessionTest, NullTextGivesAnInvalidZeroRecord) {
    const TStatSessionDesc session(static_cast<const char*>(nullptr));
    EXPECT_EQ(session.Begin, 0.0);
    EXPECT_EQ(session.End, 0.0);
    EXPECT_EQ(session.TypedCharacters, 0);
    EXPECT_FALSE(session.IsValid());
}

struct DstCase {
    const char* Name;
    const char* Zone;
    std::int64_t Begin, End; // stamps
    DateTime LocalBegin, LocalEnd;
};

class DaylightSavingSessionTest : public testing::TestWithParam<DstCase> {};

// The length is the elapsed time of the stamps, whatever the wall clock did meanwhile.
TEST_P(DaylightSavingSessionTest, LengthIsElapsedTime) {
    const DstCase& c = GetParam();
    const TimeZoneScope zone(c.Zone);
    const std::string line = std::to_string(c.Begin) + "," + std::to_string(c.End) + ",1,2,3";
    const TStatSessionDesc session(std::string_view{line});
    EXPECT_EQ(session.Begin, c.LocalBegin);
    EXPECT_EQ(session.End, c.LocalEnd);
    EXPECT_TRUE(session.IsValid());
    EXPECT_EQ(SessionSeconds(session), c.End - c.Begin);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, DaylightSavingSessionTest,
    testing::Values(
        // 01:30 CET to 03:30 CEST: one hour elapsed, not two.
        DstCase{"BerlinSpring", "Europe/Berlin", UtcStamp(2024, 3, 31, 0, 30),
                UtcStamp(2024, 3, 31, 1, 30), EncodeDate(2024, 3, 31) + EncodeTime(1, 30, 0, 0),
                EncodeDate(2024, 3, 31) + EncodeTime(3, 30, 0, 0)},
        // 00:30 CEST to 02:30 CET: three hours elapsed, not two.
        DstCase{"BerlinAutumn", "Europe/Berlin", UtcStamp(2024, 10, 26, 22, 30),
                UtcStamp(2024, 10, 27, 1, 30), EncodeDate(2024, 10, 27) + EncodeTime(0, 30, 0, 0),
                EncodeDate(2024, 10, 27) + EncodeTime(2, 30, 0, 0)},
        // 01:50 EDT to 01:10 EST: the wall clock goes back, the session lasts 20 minutes.
        DstCase{"NewYorkAutumnEndBeforeBeginOnTheClock", "America/New_York",
                UtcStamp(2024, 11, 3, 5, 50), UtcStamp(2024, 11, 3, 6, 10),
                EncodeDate(2024, 11, 3) + EncodeTime(1, 50, 0, 0),
                EncodeDate(2024, 11, 3) + EncodeTime(1, 10, 0, 0)},
        // Lord Howe moves its clocks by half an hour: 01:45 to 02:45 is 30 minutes.
        DstCase{"LordHoweSpring", "Australia/Lord_Howe", UtcStamp(2024, 10, 5, 15, 15),
                UtcStamp(2024, 10, 5, 15, 45), EncodeDate(2024, 10, 6) + EncodeTime(1, 45, 0, 0),
                EncodeDate(2024, 10, 6) + EncodeTime(2, 45, 0, 0)}),
    test::CaseName());

} // namespace
} // namespace qel
