// The command line and the escapes of qelstat-report, below the level of running it.
#include "cli/KeptRows.h"
#include "cli/OptionTable.h"
#include "cli/ReportOptions.h"
#include "cli/TextEscape.h"
#include "cli/Usage.h"
#include "report/CsvText.h"
#include "report/JsonText.h"
#include "report/ValueText.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

// Calls the text and option functions of the report tool directly and compares the strings and
// values they give, without starting the program. Case tables drive the escapes. The option tests
// parse argument lists and look at Error before the parsed options count, and one of them walks
// the option table so that a row added there is checked against parser, help and synopsis by
// itself. The last tests send rows through TKeptRows, one of them with TMPDIR changed for the
// whole process, which it has to put back.
struct TEscapeCase {
    std::string Name;
    std::string Text;
    std::string Csv;
    std::string Json;
};

class CliEscapes : public testing::TestWithParam<TEscapeCase> {};

TEST_P(CliEscapes, QuoteOnlyWhatNeedsIt) {
    const TEscapeCase& c = GetParam();
    std::string csv;
    // The function appends, so the string has to start empty for the comparison to hold.
    AppendCsvField(csv, c.Text);
    EXPECT_EQ(csv, c.Csv);
    std::string json;
    AppendJsonString(json, c.Text);
    EXPECT_EQ(json, c.Json);
}

// CSV quotes a field for a comma, a quote or a line break, and doubles the quotes inside; a
// backslash or control byte passes unchanged. JSON always quotes and escapes all of these but the
// comma. An empty CSV field stays without quotes.
INSTANTIATE_TEST_SUITE_P(
    Texts, CliEscapes,
    testing::Values(TEscapeCase{"Plain", "1:02:03 PM", "1:02:03 PM", "\"1:02:03 PM\""},
                    TEscapeCase{"Empty", "", "", "\"\""},
                    TEscapeCase{"Comma", "5 Jan, 2000", "\"5 Jan, 2000\"", "\"5 Jan, 2000\""},
                    TEscapeCase{"Quote", "say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \\\"hi\\\"\""},
                    TEscapeCase{"LineBreaks", "a\r\nb", "\"a\r\nb\"", "\"a\\r\\nb\""},
                    TEscapeCase{"ControlAndBackslash", std::string("a\\b\x01", 4), "a\\b\x01",
                                "\"a\\\\b\\u0001\""},
                    TEscapeCase{"Utf8PassesThrough", "오후 1:02:03", "오후 1:02:03",
                                "\"오후 1:02:03\""}),
    [](const testing::TestParamInfo<TEscapeCase>& param) { return param.param.Name; });

struct TLineEscapeCase {
    std::string Name;
    std::string Text;
    std::string Shown;
};

class CliLineEscapes : public testing::TestWithParam<TLineEscapeCase> {};

// A skipped line as --check shows it: nothing in it can move the cursor or change colours,
// and nothing printable is touched.
TEST_P(CliLineEscapes, ControlCharactersEscapedAndCutAt80) {
    std::string shown;
    // The limit of 80 counts characters of the source text, not bytes and not the characters of
    // the escapes written.
    AppendEscapedLine(shown, GetParam().Text, 80);
    EXPECT_EQ(shown, GetParam().Shown);
}

// Bytes that are not valid UTF-8 are escaped one by one, among them a lead byte without its
// follower and an encoded surrogate. U+009B is valid UTF-8 but a control character, so its two
// bytes are escaped as well, while the no-break space passes. Some literals are split because a
// hex or octal escape would otherwise swallow the digit after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, CliLineEscapes,
    testing::Values(TLineEscapeCase{"Plain", "946890000,abc", "946890000,abc"},
                    TLineEscapeCase{"Empty", "", ""},
                    TLineEscapeCase{"TabAndCarriageReturn", "\t1,2\r", "\\t1,2\\r"},
                    TLineEscapeCase{"BackslashDoubled", "a\\t", "a\\\\t"},
                    TLineEscapeCase{"EscapeSequence", "\x1b[2J\x7f", "\\x1B[2J\\x7F"},
                    TLineEscapeCase{"Nul",
                                    std::string("1\0"
                                                "2",
                                                3),
                                    "1\\x002"},
                    TLineEscapeCase{"Utf8PassesThrough", "é – 오후", "é – 오후"},
                    TLineEscapeCase{"InvalidUtf8Bytes", "\xff\xc3(\xed\xa0\x80",
                                    "\\xFF\\xC3(\\xED\\xA0\\x80"},
                    TLineEscapeCase{"C1Control",
                                    "\xc2\x9b"
                                    "1m\xc2\xa0",
                                    "\\xC2\\x9B1m\xc2\xa0"},
                    TLineEscapeCase{"CutAfter80Characters", std::string(79, 'x') + "yz",
                                    std::string(79, 'x') + "y"},
                    TLineEscapeCase{"CutCountsCharactersNotBytes",
                                    std::string(40, 'x') +
                                        [] {
                                            std::string s;
                                            // 40 + 41 make 81 characters, one too many. The
                                            // expected text keeps 40 + 40, which is 120 bytes, so
                                            // a cut by bytes would fail.
                                            for (int i = 0; i < 41; ++i)
                                                s += "é";
                                            return s;
                                        }(),
                                    std::string(40, 'x') +
                                        [] {
                                            std::string s;
                                            for (int i = 0; i < 40; ++i)
                                                s += "é";
                                            return s;
                                        }()},
                    TLineEscapeCase{"AnEscapeIsOneCharacter", std::string(79, 'x') + "\t\t",
                                    std::string(79, 'x') + "\\t"}),
    [](const testing::TestParamInfo<TLineEscapeCase>& param) { return param.param.Name; });

TEST(CliNumbers, ShortestDoubleReadsBackTheSame) {
    const double values[] = {0.0, 2.5, 1.0 / 3.0, 1e21, 1e-7, 123456789.125};
    for (const double value : values) {
        std::string text;
        AppendShortestDouble(text, value);
        // The comparison is exact, without a tolerance: the text must lead back to the same
        // double, even for a third.
        EXPECT_EQ(std::stod(text), value) << text;
    }
    std::string nan;
    AppendShortestDouble(nan, std::numeric_limits<double>::quiet_NaN());
    // JSON has no NaN, so null stands in its place.
    EXPECT_EQ(nan, "null");
}

TEST(CliOptions, ReadValuesInBothSpellingsAndDefaults) {
    const std::vector<std::string_view> args = {
        "--chart=week",        "--measure", "inactive-time", "--output", "c.svg",
        "--kind=line",         "--flat",    "--no-labels",   "--size",   "1024x768",
        "--range=last-14-days"};
    const TParsedOptions parsed = ParseReportOptions(args);
    // The test stops here on an error, because the options below mean something only after a clean
    // parse.
    ASSERT_EQ(parsed.Error, "");
    const TReportOptions& o = parsed.Options;
    // Names are turned into the numbers used by the program: week becomes chart 4, inactive-time
    // measure 101, line kind 2 and last-14-days range 6.
    EXPECT_EQ(o.Chart, 4u);
    EXPECT_EQ(o.Measure, 101);
    EXPECT_EQ(o.ImagePath, "c.svg");
    EXPECT_EQ(o.GraphKind, 2);
    EXPECT_FALSE(o.View3D);
    EXPECT_FALSE(o.ShowLabels);
    EXPECT_EQ(o.ImageWidth, 1024);
    EXPECT_EQ(o.ImageHeight, 768);
    EXPECT_EQ(o.ReportRange, 6);

    const TReportOptions defaults = ParseReportOptions({}).Options;
    EXPECT_EQ(defaults.ReportRange, 1);
    EXPECT_EQ(defaults.Format, TOutputFormat::Text);
    // Chart is an optional; without --chart it stays empty, which differs from any chart number.
    EXPECT_FALSE(defaults.Chart);
    EXPECT_TRUE(defaults.View3D);
    EXPECT_TRUE(defaults.ShowLabels);
    EXPECT_EQ(defaults.ImageWidth, 800);
    EXPECT_EQ(defaults.ImageHeight, 500);
}

// --check reads the log and the session line and nothing else.
TEST(CliOptions, CheckTakesOnlyTheLogAndTheSessionLine) {
    const std::vector<std::string_view> args = {"--check", "--log=x.log", "--session", "1,2"};
    const TParsedOptions parsed = ParseReportOptions(args);
    EXPECT_EQ(parsed.Error, "");
    EXPECT_TRUE(parsed.Options.Check);
    for (const std::string_view other : {"--summary", "--range=all", "--today=2000-01-01",
                                         "--format=csv", "--chart=day", "--flat"}) {
        const std::vector<std::string_view> withOther = {"--check", other};
        // The message names the option without its value. For --summary find gives npos, and
        // substr then returns the whole word.
        EXPECT_EQ(ParseReportOptions(withOther).Error,
                  "--check and " + std::string(other.substr(0, other.find('='))) +
                      " cannot be combined");
    }
}

TEST(CliOptions, DatesAreCheckedAgainstTheCalendar) {
    // 2000 is divisible by 400 and a leap year; 1900, in the list below, is divisible by 100 alone
    // and is not.
    EXPECT_EQ(ParseIsoDate("2000-02-29"), EncodeDate(2000, 2, 29));
    EXPECT_EQ(ParseIsoDate("1999-12-31"), EncodeDate(1999, 12, 31));
    // The shape is strict too: +200-01-01 has ten characters and dashes in the right places, but a
    // sign is no digit.
    for (const char* bad : {"1900-02-29", "2000-13-01", "2000-04-31", "0000-01-01", "2000-1-01",
                            "2000/01/01", "2000-01-01T00", "+200-01-01", ""})
        EXPECT_FALSE(ParseIsoDate(bad)) << bad;
}

// The option table is the parser's, --help's and the synopsis's one source: every option and
// every name it accepts is understood by the parser and shown by --help and the synopsis.
TEST(OptionTableTest, ParserHelpAndSynopsisFollowTheTable) {
    const std::string usage = ReportUsage();
    const TCommandLine commandLine = ReportCommandLine();
    // The words of all synopsis lines are gathered into one list, since an option may stand on any
    // of them.
    std::vector<std::string_view> inSynopsis;
    for (const TSynopsisLine& line : commandLine.Synopsis)
        for (const TSynopsisWord& word : line)
            inSynopsis.push_back(word.Name);
    for (const TOptionRow<TReportArguments>& row : ReportOptionRows()) {
        const TOptionDoc& option = row.Doc;
        SCOPED_TRACE(std::string(option.Long));
        const std::string listed =
            option.Short.empty() ? std::string(option.Long)
                                 : std::string(option.Short) + ", " + std::string(option.Long);
        // The line break and two spaces tie the match to the start of a help entry. For an option
        // with a value the space behind it also keeps a longer name from matching.
        EXPECT_NE(usage.find("\n  " + listed + (option.TakesValue() ? " " : "")),
                  std::string::npos);
        EXPECT_NE(std::find(inSynopsis.begin(), inSynopsis.end(), option.Long), inSynopsis.end());
        if (option.TakesValue()) {
            // The option stands last, so nothing is left that could be its value.
            const std::vector<std::string_view> missing = {option.Long};
            EXPECT_EQ(ParseReportOptions(missing).Error,
                      std::string(option.Long) + " needs a value");
        }
        if (option.Choices == nullptr)
            continue;
        const std::vector<std::string_view> names = option.Choices();
        EXPECT_FALSE(names.empty());
        std::string joined;
        for (const std::string_view name : names) {
            joined += joined.empty() ? "" : "|";
            joined += name;
            // Each name is accepted (with the options it needs beside it).
            std::vector<std::string_view> args = {option.Long, name};
            // Some options are refused on their own: a measure needs a chart, and a kind needs
            // both a chart and an image file. An option added with such a need has to be listed
            // here, or its names will fail.
            if (option.Long == "--measure" || option.Long == "--kind")
                args.insert(args.end(), {"--chart", "day"});
            if (option.Long == "--kind")
                args.insert(args.end(), {"--output", "c.svg"});
            EXPECT_EQ(ParseReportOptions(args).Error, "") << name;
        }
        // The help must list the names in the order of the table, joined by bars exactly as here.
        EXPECT_NE(usage.find(std::string(option.Long) + " " + joined), std::string::npos);
    }
    const std::vector<std::string_view> unknown = {"--frobnicate"};
    EXPECT_EQ(ParseReportOptions(unknown).Error, "unknown option '--frobnicate'");
    const std::vector<std::string_view> shortHelp = {"-h"};
    EXPECT_TRUE(ParseReportOptions(shortHelp).Options.Help);
    const std::vector<std::string_view> version = {"--version"};
    EXPECT_TRUE(ParseReportOptions(version).Options.Version);
}

TEST(OptionTableTest, UsageErrorIsOneLineAndAHint) {
    EXPECT_EQ(UsageErrorText("unknown option '--x'"),
              "qelstat-report: unknown option '--x'\n"
              "Try 'qelstat-report --help' for more information.\n");
}

// Rows kept beyond a block go to a temporary file and come back whole and in order.
TEST(KeptRowsTest, GiveBackWhatWasKept) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1000}, std::size_t{3'500'017}}) {
        std::string expected;
        TKeptRows kept;
        // The loop stops once the size is reached or passed, so the last piece may go beyond it.
        // For size 0 nothing is appended, and nothing may come back.
        for (std::size_t i = 0; expected.size() < size; ++i) {
            // Lengths run from 1 to 997 and the letter changes with each piece, so a lost or
            // swapped piece changes the text.
            const std::string piece(1 + i % 997, static_cast<char>('a' + i % 26));
            expected += piece;
            kept.Append(piece);
        }
        std::string back;
        kept.ForEachPiece([&back](std::string_view piece) { back += piece; });
        EXPECT_EQ(kept.Error(), "");
        // A plain truth check keeps a failure from printing both texts of several megabytes.
        EXPECT_TRUE(back == expected) << size;
    }
}

TEST(KeptRowsTest, SayWhenTheyCannotBeKept) {
    const char* const saved = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer from getenv. After that the
    // pointer serves only to tell whether the variable was set.
    const std::string savedValue = saved != nullptr ? saved : "";
    ::setenv("TMPDIR", "/nonexistent-folder", 1);
    TKeptRows kept;
    // 3 MiB is more than is held in memory, so a temporary file has to be opened and fails in the
    // missing folder.
    kept.Append(std::string(3u << 20, 'x'));
    // The variable is restored before the check, and one that was unset is removed again, so later
    // tests in this process find their temporary folder.
    if (saved != nullptr)
        ::setenv("TMPDIR", savedValue.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    // Append reports nothing itself; the failure is kept and must name the folder.
    EXPECT_NE(kept.Error().find("/nonexistent-folder"), std::string::npos) << kept.Error();
}

} // namespace
} // namespace qel
