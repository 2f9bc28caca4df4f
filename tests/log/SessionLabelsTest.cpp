// The labels of a session line: the value codec, one token, and the tokens of a whole line.
#include "log/SessionLabels.h"

#include "log/SessionLine.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

using namespace std::string_literals;

constexpr TLabelFault kNone = TLabelFault::None;

TEST(LabelKeyTest, NamesAndFindsEveryKeyInLowerCaseOnly) {
    for (const TLabelKey key : kLabelKeys)
        EXPECT_EQ(FindLabelKey(LabelKeyName(key)), key);
    EXPECT_EQ(LabelKeyName(TLabelKey::Language), "language");
    EXPECT_FALSE(FindLabelKey("Project"));
    // The name is compared whole, so a trailing blank makes it unknown; nothing is trimmed here.
    EXPECT_FALSE(FindLabelKey("project "));
    EXPECT_FALSE(FindLabelKey(""));
}

// Three outcomes are told apart: a key without a fault is a label that counts, a key with a fault
// is a label ignored for a reason, and no key at all is a token passed over in silence.
struct TokenCase {
    const char* Name;
    std::string Token;
    std::optional<TLabelKey> Key; // none: ignored silently
    TLabelFault Fault;
    // Decoded, and empty in each case where the token does not count, so a faulty token yields no
    // partial value: "project=50%" gives nothing, not "50".
    std::string Value;
};

class LabelTokenTest : public testing::TestWithParam<TokenCase> {};

TEST_P(LabelTokenTest, ReadsKeyValueOrTheFault) {
    const TokenCase& c = GetParam();
    const TLabelToken token = ReadLabelToken(c.Token);
    EXPECT_EQ(token.Key, c.Key);
    EXPECT_EQ(token.Fault, c.Fault);
    EXPECT_EQ(token.Value, c.Value);
    // Both conditions are needed: a silently ignored token has no fault either, so the fault alone
    // would make "colour=red" look like a label.
    EXPECT_EQ(token.Counts(), c.Key.has_value() && c.Fault == kNone);
}

// The key ends at the first equals sign, so "project=a=b" has the value "a=b". An unknown key is
// passed over before its value matters, which is why "colour=50%" has no fault. Control bytes are
// refused only when raw: a carriage return written as %0d decodes, a raw one is a ControlByte
// fault. NUL is refused both ways, raw as ControlByte and escaped as Nul. UTF-8 is judged on the
// decoded bytes, so %C3%A9 is one character and %FF is NotUtf8.
INSTANTIATE_TEST_SUITE_P(
    Tokens, LabelTokenTest,
    testing::Values(
        TokenCase{"Plain", "project=qelstat", TLabelKey::Project, kNone, "qelstat"},
        TokenCase{"LeadingBlanksSkipped", " \t language=C++", TLabelKey::Language, kNone, "C++"},
        TokenCase{"TrailingSpaceKept", "editor=Vim ", TLabelKey::Editor, kNone, "Vim "},
        TokenCase{"SpaceInside", "machine=my laptop", TLabelKey::Machine, kNone, "my laptop"},
        TokenCase{"EqualsInValue", "project=a=b", TLabelKey::Project, kNone, "a=b"},
        TokenCase{"EscapesUpperCase", "project=a%2Cb%25c", TLabelKey::Project, kNone, "a,b%c"},
        TokenCase{"EscapesLowerCase", "project=a%2cb%0d%0a", TLabelKey::Project, kNone, "a,b\r\n"},
        TokenCase{"NeedlessEscape", "project=%41", TLabelKey::Project, kNone, "A"},
        TokenCase{"RawUtf8", "project=caf\xC3\xA9", TLabelKey::Project, kNone, "caf\xC3\xA9"},
        TokenCase{"EscapedUtf8", "project=caf%C3%A9", TLabelKey::Project, kNone, "caf\xC3\xA9"},
        TokenCase{"FourByteUtf8", "language=%F0%9F%98%80", TLabelKey::Language, kNone,
                  "\xF0\x9F\x98\x80"},
        // Ignored silently: room for later keys.
        TokenCase{"NoEquals", "qelstat", std::nullopt, kNone, ""},
        TokenCase{"UnknownKey", "colour=red", std::nullopt, kNone, ""},
        TokenCase{"UpperCaseKey", "Project=qelstat", std::nullopt, kNone, ""},
        TokenCase{"BlankBeforeEquals", "project =qelstat", std::nullopt, kNone, ""},
        TokenCase{"EmptyKey", "=qelstat", std::nullopt, kNone, ""},
        TokenCase{"EmptyValue", "project=", std::nullopt, kNone, ""},
        TokenCase{"OnlyBlanks", " \t", std::nullopt, kNone, ""},
        TokenCase{"UnknownKeyWithBadEscape", "colour=50%", std::nullopt, kNone, ""},
        // Ignored with a fault.
        TokenCase{"PercentAtEnd", "project=50%", TLabelKey::Project, TLabelFault::BadEscape, ""},
        TokenCase{"OneHexDigit", "project=%2", TLabelKey::Project, TLabelFault::BadEscape, ""},
        TokenCase{"NoHexDigit", "project=%G1", TLabelKey::Project, TLabelFault::BadEscape, ""},
        TokenCase{"SecondNoHexDigit", "project=%1G", TLabelKey::Project, TLabelFault::BadEscape,
                  ""},
        TokenCase{"PercentPercent", "project=%%41", TLabelKey::Project, TLabelFault::BadEscape, ""},
        TokenCase{"RawTab", "project=a\tb", TLabelKey::Project, TLabelFault::ControlByte, ""},
        TokenCase{"RawDelete", "project=a\x7F", TLabelKey::Project, TLabelFault::ControlByte, ""},
        TokenCase{"RawNul", "project=a\0b"s, TLabelKey::Project, TLabelFault::ControlByte, ""},
        TokenCase{"RawCarriageReturn", "project=a\r", TLabelKey::Project, TLabelFault::ControlByte,
                  ""},
        TokenCase{"EscapedNul", "project=a%00b", TLabelKey::Project, TLabelFault::Nul, ""},
        TokenCase{"EscapedInvalidByte", "project=%FF", TLabelKey::Project, TLabelFault::NotUtf8,
                  ""},
        TokenCase{"RawInvalidByte", "project=\xC3", TLabelKey::Project, TLabelFault::NotUtf8, ""},
        TokenCase{"Overlong", "project=%C0%AF", TLabelKey::Project, TLabelFault::NotUtf8, ""},
        TokenCase{"Surrogate", "project=%ED%A0%80", TLabelKey::Project, TLabelFault::NotUtf8, ""},
        TokenCase{"AboveUnicode", "project=%F4%90%80%80", TLabelKey::Project, TLabelFault::NotUtf8,
                  ""},
        TokenCase{"CharacterSplitByEnd", "project=%E2%82", TLabelKey::Project, TLabelFault::NotUtf8,
                  ""}),
    test::CaseName{});

// The labels of a whole line, as the reader takes them after the five numbers.
struct LineCase {
    const char* Name;
    std::string Line;
    // True when the line was cut short, so that its last token may be incomplete and must not
    // count.
    bool Cut;
    TSessionLabels Labels;
    // Tokens ignored in silence leave no entry, so this can be shorter than the number of tokens
    // that did not count.
    std::vector<TLabelFault> Faults; // of the ignored tokens of a key, in line order
};

class LineLabelsTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineLabelsTest, ReadsTheTokensAfterTheFifth) {
    const LineCase& c = GetParam();
    std::vector<TIgnoredLabel> ignored;
    // The line passes through two steps: SessionLineLabelText gives what follows the fifth number,
    // and ReadLabelTokens splits that into labels and notes the faults.
    EXPECT_EQ(ReadLabelTokens(SessionLineLabelText(c.Line), c.Cut, &ignored), c.Labels);
    std::vector<TLabelFault> faults;
    for (const TIgnoredLabel& token : ignored)
        faults.push_back(token.Fault);
    EXPECT_EQ(faults, c.Faults);
    // The list of ignored tokens is optional, and leaving it out must not change the labels read.
    EXPECT_EQ(ReadLabelTokens(SessionLineLabelText(c.Line), c.Cut), c.Labels);
}

// An empty argument means that the line gives no label of that key.
TSessionLabels Labels(std::string project, std::string language, std::string editor,
                      std::string machine) {
    return {{std::move(project), std::move(language), std::move(editor), std::move(machine)}};
}

// For "project=50%,project=,project=b" the first token is a BadEscape, the second is passed over
// in silence, and the third sets the project, so one fault is listed. One carriage return at the
// end belongs to the line ending and is dropped; of two, the first stays in the value and makes it
// a ControlByte fault. In a cut line "machine=lapt" is dropped with the fault Cut, since the rest
// of the name may be gone, but a cut right after a comma loses no label.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineLabelsTest,
    testing::Values(
        LineCase{"None", "1797560247,1797560253,29,6,6", false, {}, {}},
        LineCase{"All",
                 "1797560247,1797560253,29,6,6,project=qelstat,language=C++,editor=Vim,"
                 "machine=laptop",
                 false,
                 Labels("qelstat", "C++", "Vim", "laptop"),
                 {}},
        LineCase{"AnyOrder",
                 "1,2,3,4,5,machine=m,editor=e,language=l,project=p",
                 false,
                 Labels("p", "l", "e", "m"),
                 {}},
        LineCase{"Some", "1,2,3,4,5,language=Python", false, Labels("", "Python", "", ""), {}},
        LineCase{"FirstOfRepeatsCounts",
                 "1,2,3,4,5,project=a,project=b",
                 false,
                 Labels("a", "", "", ""),
                 {}},
        LineCase{"FirstThatIsNotIgnoredCounts",
                 "1,2,3,4,5,project=50%,project=,project=b",
                 false,
                 Labels("b", "", "", ""),
                 {TLabelFault::BadEscape}},
        LineCase{"UnknownKeysBetween",
                 "1,2,3,4,5,colour=red,project=p,x,language=l",
                 false,
                 Labels("p", "l", "", ""),
                 {}},
        LineCase{"BlanksBeforeTokens",
                 "1,2,3,4,5, project=p,\t editor=e",
                 false,
                 Labels("p", "", "e", ""),
                 {}},
        LineCase{
            "EmptyTokensSkipped", "1,2,3,4,5,,,project=p,,", false, Labels("p", "", "", ""), {}},
        LineCase{"CarriageReturnEndsTheLastValue",
                 "1,2,3,4,5,project=p,machine=m\r",
                 false,
                 Labels("p", "", "", "m"),
                 {}},
        LineCase{"CarriageReturnWithoutLabels", "1,2,3,4,5\r", false, {}, {}},
        LineCase{"OnlyTheLastCarriageReturn",
                 "1,2,3,4,5,machine=m\r\r",
                 false,
                 {},
                 {TLabelFault::ControlByte}},
        LineCase{
            "NumbersSplitAsStrtok", ",,1,,2,3,,4,5,project=p", false, Labels("p", "", "", ""), {}},
        LineCase{"FifthTokenRunsOn", "1,2,3,4,5 project=p", false, {}, {}},
        LineCase{"FewerThanFiveNumbers", "1,2,project=p", false, {}, {}},
        LineCase{"NulEndsTheNumbers", "1,2,3,4,5\0,project=p"s, false, {}, {}},
        LineCase{"NulInALabel",
                 "1,2,3,4,5,project=a\0b,editor=e"s,
                 false,
                 Labels("", "", "e", ""),
                 {TLabelFault::ControlByte}},
        LineCase{"FaultsOfEachKind",
                 "1,2,3,4,5,project=%FF,language=a%00,editor=\x01,machine=%zz,project=ok",
                 false,
                 Labels("ok", "", "", ""),
                 {TLabelFault::NotUtf8, TLabelFault::Nul, TLabelFault::ControlByte,
                  TLabelFault::BadEscape}},
        LineCase{"CutTokenIgnored",
                 "1,2,3,4,5,project=p,machine=lapt",
                 true,
                 Labels("p", "", "", ""),
                 {TLabelFault::Cut}},
        LineCase{
            "CutUnknownTokenSilent", "1,2,3,4,5,project=p,colo", true, Labels("p", "", "", ""), {}},
        LineCase{"CutAfterTheEquals", "1,2,3,4,5,editor=", true, {}, {TLabelFault::Cut}},
        LineCase{"CutAtAComma", "1,2,3,4,5,project=p,", true, Labels("p", "", "", ""), {}}),
    test::CaseName{});

// What EncodeLabelValue writes, and DecodeLabelValue reads back: what was kept.
struct EncodeCase {
    // Value goes in, Written is the encoded text and Kept is what decoding gives back. Kept
    // differs from Value where a NUL was left out, invalid UTF-8 was replaced, or the text was cut
    // at the limit.
    const char* Name;
    std::string Value;
    std::string Written;
    std::string Kept;
};

class EncodeLabelValueTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeLabelValueTest, WritesAndReadsBackWhatWasKept) {
    const EncodeCase& c = GetParam();
    const std::string written = EncodeLabelValue(c.Value);
    EXPECT_EQ(written, c.Written);
    // The limit holds for the written bytes, not for the value's: a comma is one byte in the value
    // but three as %2C.
    EXPECT_LE(written.size(), kMaxLabelValueBytes);
    const TDecodedLabelValue decoded = DecodeLabelValue(written);
    EXPECT_EQ(decoded.Fault, kNone);
    EXPECT_EQ(decoded.Value, c.Kept);
}

// Lengths just below and at the limit of 100 bytes, to which the cases add pieces of one, two or
// three written bytes.
const std::string k97(97, 'a');
const std::string k98(98, 'a');
const std::string k99(99, 'a');
const std::string k100(100, 'a');
// Two bytes long; the euro sign and the replacement character U+FFFD below take three each.
const std::string kEAcute = "\xC3\xA9";
const std::string kEuro = "\xE2\x82\xAC";
const std::string kReplacement = "\xEF\xBF\xBD";

// A piece is written whole or not at all: 97 letters and %2C make exactly 100 bytes, while 98
// letters and %2C would make 101, so the comma is dropped. Invalid input is replaced by the
// longest valid start of a character: E2 82 is such a start and becomes one replacement, but 80
// cannot follow F0, so F0 80 becomes two. The literal "a\xFF" is closed before "b" because the hex
// escape would otherwise take the b as a further digit.
INSTANTIATE_TEST_SUITE_P(
    Values, EncodeLabelValueTest,
    testing::Values(EncodeCase{"Empty", "", "", ""}, EncodeCase{"Plain", "C++", "C++", "C++"},
                    EncodeCase{"CommaAndPercent", "a,b%c", "a%2Cb%25c", "a,b%c"},
                    EncodeCase{"ControlBytes", "a\tb\r\n\x01\x1F\x7F", "a%09b%0D%0A%01%1F%7F",
                               "a\tb\r\n\x01\x1F\x7F"},
                    EncodeCase{"Utf8StaysRaw", "caf" + kEAcute + kEuro, "caf" + kEAcute + kEuro,
                               "caf" + kEAcute + kEuro},
                    EncodeCase{"NulLeftOut", "a\0b"s, "ab", "ab"},
                    EncodeCase{"OnlyNul", "\0\0"s, "", ""},
                    EncodeCase{"InvalidByte",
                               "a\xFF"
                               "b",
                               "a" + kReplacement + "b", "a" + kReplacement + "b"},
                    EncodeCase{"LoneContinuation", "\x80", kReplacement, kReplacement},
                    EncodeCase{"TruncatedCharacterIsOneReplacement",
                               "\xE2\x82"
                               "b",
                               kReplacement + "b", kReplacement + "b"},
                    EncodeCase{"InvalidSecondByteIsItsOwn", "\xF0\x80", kReplacement + kReplacement,
                               kReplacement + kReplacement},
                    EncodeCase{"Surrogate", "\xED\xA0\x80",
                               kReplacement + kReplacement + kReplacement,
                               kReplacement + kReplacement + kReplacement},
                    EncodeCase{"AtTheLimit", k100, k100, k100},
                    EncodeCase{"OverTheLimit", k100 + "b", k100, k100},
                    EncodeCase{"EscapeAtTheLimit", k97 + ",", k97 + "%2C", k97 + ","},
                    EncodeCase{"EscapeNotSplit", k98 + ",", k98, k98},
                    EncodeCase{"EscapeNotSplitByOne", k99 + "%", k99, k99},
                    EncodeCase{"CharacterAtTheLimit", k98 + kEAcute, k98 + kEAcute, k98 + kEAcute},
                    EncodeCase{"CharacterNotSplit", k99 + kEAcute, k99, k99},
                    EncodeCase{"ReplacementNotSplit", k98 + "\xFF", k98, k98}),
    test::CaseName{});

TEST(EncodeLabelValueTest, CutsToAShorterLimitTheSameWay) {
    // The letters take two bytes and %2C three, five in all, so a limit of 4 drops the comma and a
    // limit of 5 keeps it.
    EXPECT_EQ(EncodeLabelValue("ab,c", 4), "ab");
    EXPECT_EQ(EncodeLabelValue("ab,c", 5), "ab%2C");
    EXPECT_EQ(EncodeLabelValue(kEuro, 2), "");
    // A limit above the general one does not raise it: 1000 still cuts to 100 bytes.
    EXPECT_EQ(EncodeLabelValue(std::string(300, 'x'), 1000), std::string(100, 'x'));
}

TEST(EncodeLabelValueTest, EveryByteReadsBackAsWritten) {
    // Each byte alone and between two letters: what is kept decodes without a fault.
    for (int byte = 0; byte < 256; ++byte) {
        // The s suffix makes this a string concatenation; with a plain literal the first plus
        // would be pointer arithmetic.
        const std::string value = "a"s + static_cast<char>(byte) + "b";
        const std::string written = EncodeLabelValue(value);
        const TDecodedLabelValue decoded = DecodeLabelValue(written);
        EXPECT_EQ(decoded.Fault, kNone) << byte;
        // Only 1 to 127 come back unchanged. NUL is left out, and a byte from 128 up between two
        // letters is not valid UTF-8, so a replacement character takes its place.
        if (byte != 0 && byte < 0x80) {
            EXPECT_EQ(decoded.Value, value) << byte;
        }
        // Commas separate the tokens of a line, so a raw one would end the label early; byte 44,
        // the comma itself, must appear as %2C.
        EXPECT_EQ(written.find(','), std::string::npos) << byte;
    }
}

} // namespace
} // namespace qel
