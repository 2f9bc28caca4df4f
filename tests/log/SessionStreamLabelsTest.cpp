// The labels of a log's lines as the store and the stream read them: the rules of a line's
// tokens, the line limit, the command line's limit, the same labels whichever lane read a line,
// and a store that keeps its ids while lines are added.
#include "log/LabelFilter.h"
#include "log/SessionStream.h"
#include "log/StatLog.h"
#include "tests/log/TempFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/TimeZoneScope.h"
#include "tools/LogGenerator.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::TempFolder;
using test::TimeZoneScope;

constexpr std::string_view kNumbers = "1797560247,1797560253,29,6,6";

TSessionLabels Labels(std::string project, std::string language = {}, std::string editor = {},
                      std::string machine = {}) {
    TSessionLabels labels;
    labels[TLabelKey::Project] = std::move(project);
    labels[TLabelKey::Language] = std::move(language);
    labels[TLabelKey::Editor] = std::move(editor);
    labels[TLabelKey::Machine] = std::move(machine);
    return labels;
}

// Every session's labels, decoded, in order.
std::vector<TSessionLabels> LabelsOf(const TStatLog& log) {
    std::vector<TSessionLabels> labels;
    log.Sessions().ForEach([&](const TStatSessionDesc& session) {
        labels.push_back(log.Labels().Labels(session.LabelCombo));
    });
    return labels;
}

// Collects the consumed sessions' labels, decoded by the table Consume names, and checks that
// Prepare's table names the same labels for each session.
class TLabelsSink final : public TSessionSink {
public:
    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable& labels) override {
        m_prepared[lane].clear();
        for (const TStatSessionDesc& session : sessions)
            m_prepared[lane].push_back(labels.Labels(session.LabelCombo));
    }
    void Consume(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable& labels) override {
        ASSERT_EQ(sessions.size(), m_prepared[lane].size());
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            Labels.push_back(labels.Labels(sessions[i].LabelCombo));
            EXPECT_EQ(Labels.back(), m_prepared[lane][i]);
        }
    }

    std::vector<TSessionLabels> Labels;

private:
    std::array<std::vector<TSessionLabels>, kLanes> m_prepared;
};

struct LineCase {
    std::string Name;
    std::string Tokens; // after the five numbers
    TSessionLabels Expected;
};

class LabelledLineTest : public ::testing::TestWithParam<LineCase> {};

// Each line read by the store, alone and amid other lines, and by the stream into a table of the
// caller's: the same labels.
TEST_P(LabelledLineTest, ReadsTheLabelsAfterTheNumbers) {
    const TimeZoneScope zone("UTC");
    const LineCase& c = GetParam();
    const std::string line = std::string(kNumbers) + c.Tokens;
    const std::string text =
        "1797560000,1797560100,1,1,1\n" + line + "\n1797570000,1797570100,1,1,1\n";

    const TStatLog log = TStatLog::FromText(text, "");
    ASSERT_EQ(log.Count(), 3);
    EXPECT_EQ(LabelsOf(log), (std::vector{TSessionLabels{}, c.Expected, TSessionLabels{}}));

    TLabelTable table;
    TLabelsSink sink;
    ASSERT_EQ(StreamLogText(text, "", sink, {}, {.Labels = &table}), TLoadStatus::Loaded);
    EXPECT_EQ(sink.Labels, (std::vector{TSessionLabels{}, c.Expected, TSessionLabels{}}));
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, LabelledLineTest,
    ::testing::Values(
        LineCase{"AllFour", ",project=qelstat,language=C++,editor=Vim,machine=laptop",
                 Labels("qelstat", "C++", "Vim", "laptop")},
        LineCase{"AnyOrder", ",machine=m,editor=e,language=l,project=p",
                 Labels("p", "l", "e", "m")},
        LineCase{"FirstOfARepeatedKey", ",project=a,project=b", Labels("a")},
        LineCase{"FirstThatIsNotIgnored", ",project=%zz,project=b", Labels("b")},
        LineCase{"UnknownKeysAndBareTokens", ",Project=X,foo=bar,xyz,project=p", Labels("p")},
        LineCase{"EmptyValueIsNoLabel", ",project=,language=C", Labels("", "C")},
        LineCase{"EscapesInEitherCase", ",project=client%2C inc,machine=100%25%2c",
                 Labels("client, inc", "", "", "100%,")},
        LineCase{"Utf8", ",project=%C3%9Cbung",
                 Labels("\xC3\x9C"
                        "bung")},
        LineCase{"EscapedNulIgnored", ",project=a%00b", Labels("")},
        LineCase{"RawControlByteIgnored",
                 ",project=a\x01"
                 "b,editor=Vim",
                 Labels("", "", "Vim")},
        LineCase{"NotUtf8Ignored", ",project=%FF", Labels("")},
        LineCase{"CarriageReturnEndsTheLastValue", ",machine=m\r", Labels("", "", "", "m")},
        LineCase{"LeadingBlanksSkipped", ", \tproject=p", Labels("p")},
        LineCase{"EmptyTokensSkipped", ",,project=p,,", Labels("p")},
        LineCase{"NoLabels", "", TSessionLabels{}}),
    test::CaseName{});

// Of a line past the limit, the token that the limit cuts is ignored and the ones before it
// count; a line of exactly the limit is whole.
TEST(LabelledLineLimitTest, TheTokenCutByTheLimitIsIgnored) {
    const TimeZoneScope zone("UTC");
    const std::string head = std::string(kNumbers) + ",project=p,";
    const std::string machine = "machine=";
    const std::size_t fill = TStatLog::kMaxLineLength - head.size() - machine.size();
    const std::string exact = head + machine + std::string(fill, 'm');
    ASSERT_EQ(exact.size(), TStatLog::kMaxLineLength);

    for (const auto& [line, expected] :
         {std::pair{exact, Labels("p", "", "", std::string(fill, 'm'))},
          std::pair{exact + "m", Labels("p")}, std::pair{exact + ",editor=Vim", Labels("p")},
          std::pair{exact + std::string(5000, 'x'), Labels("p")}}) {
        for (const std::string_view end : {"\n", ""}) {
            const TStatLog log = TStatLog::FromText(line + std::string(end), "");
            ASSERT_EQ(log.Count(), 1) << line.size();
            EXPECT_EQ(LabelsOf(log).front(), expected) << line.size() << " " << end.size();
        }
    }
}

// The command line takes labels as a line does, within its own limit.
TEST(CommandLineLabelsTest, TheCommandLineCarriesLabels) {
    const TimeZoneScope zone("UTC");
    const std::string log = "1797560000,1797560100,1,1,1,project=a\n";
    const std::string command = std::string(kNumbers) + ",project=b,editor=VS Code";
    const TStatLog store = TStatLog::FromText(log, command);
    EXPECT_EQ(LabelsOf(store), (std::vector{Labels("a"), Labels("b", "", "VS Code")}));

    TLabelTable table;
    TLabelsSink sink;
    ASSERT_EQ(StreamLogText(log, command, sink, {}, {.Labels = &table}), TLoadStatus::Loaded);
    EXPECT_EQ(sink.Labels, (std::vector{Labels("a"), Labels("b", "", "VS Code")}));

    // Cut at 511 characters: the token the cut falls in is ignored.
    const std::string head = std::string(kNumbers) + ",project=b,machine=";
    const std::string longCommand = head + std::string(kCommandLineLength - head.size() + 1, 'm');
    EXPECT_EQ(ReadCommandLineSession(longCommand).Labels, Labels("b"));
    EXPECT_EQ(ReadCommandLineSession(longCommand.substr(0, kCommandLineLength)).Labels,
              Labels("b", "", "", std::string(kCommandLineLength - head.size(), 'm')));

    // A new command line takes the place of the old one with its own labels.
    TStatLog replaced = TStatLog::FromText(log, command);
    ASSERT_TRUE(replaced.SetCommandLine(std::string(kNumbers) + ",project=c"));
    EXPECT_EQ(LabelsOf(replaced), (std::vector{Labels("a"), Labels("c")}));
}

std::string LabelledLog(std::int64_t lines) {
    TGenLogOptions options;
    options.Lines = lines;
    options.Seed = 11;
    options.Comments = 0.02;
    options.Invalid = 0.02;
    options.Labels = true;
    EXPECT_EQ(CompleteGenLogOptions(options), "");
    return GenerateLogText(options);
}

// Two lanes intern labels each into a table of its own; what a sink consumes names the same
// labels as the reading on one thread, wherever the blocks meet, and the store holds them too.
TEST(TwoLaneLabelsTest, EveryLaneGivesTheSameLabels) {
    const TimeZoneScope zone("Europe/Berlin");
    const std::string text = LabelledLog(60'000);
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", text);
    const std::string command = std::string(kNumbers) + ",project=command";

    TLabelTable oneTable;
    TLabelsSink one;
    ASSERT_EQ(StreamLogText(text, command, one, {std::numeric_limits<std::uint64_t>::max()},
                            {.Labels = &oneTable}),
              TLoadStatus::Loaded);
    ASSERT_GT(oneTable.ComboCount(), 20U);
    EXPECT_EQ(one.Labels.back(), Labels("command"));

    for (const std::size_t blockBytes : {std::size_t{4096}, std::size_t{100'000}}) {
        TLabelTable table;
        TLabelsSink two;
        ASSERT_EQ(StreamLogFile(path, command, two, {1, blockBytes}, {.Labels = &table}),
                  TLoadStatus::Loaded);
        EXPECT_EQ(two.Labels, one.Labels) << blockBytes;

        const TStatLog store(path, command, TStreamOptions{1, blockBytes});
        EXPECT_EQ(LabelsOf(store), one.Labels) << blockBytes;
    }

    // Without a table asked for, labels are not read.
    TLabelsSink unread;
    ASSERT_EQ(StreamLogFile(path, command, unread, {1, 4096}), TLoadStatus::Loaded);
    EXPECT_EQ(unread.Labels, std::vector<TSessionLabels>(one.Labels.size()));
}

// The narrowing sink chooses by each lane's table in Prepare and by the stream's in Consume:
// the same sessions as the store narrowed.
TEST(TwoLaneLabelsTest, NarrowingChoosesTheSameSessionsInEveryLane) {
    const TimeZoneScope zone("UTC");
    const std::string text = LabelledLog(30'000);
    TLabelFilter filter;
    filter.Add(TLabelKey::Project, "client, inc");
    filter.Add(TLabelKey::Project, "");
    filter.Add(TLabelKey::Editor, "Vim");

    const TStatLog whole = TStatLog::FromText(text, "");
    const TStatLog narrowed = whole.Narrowed(TLabelMatch(filter, whole.Labels()));
    ASSERT_GT(narrowed.Count(), 100);
    ASSERT_LT(narrowed.Count(), whole.Count() / 2);

    TLabelTable table;
    TLabelsSink chosen;
    TNarrowingSink narrowing(chosen, filter);
    ASSERT_EQ(StreamLogText(text, "", narrowing, {1, 8192}, {.Labels = &table}),
              TLoadStatus::Loaded);
    EXPECT_EQ(chosen.Labels, LabelsOf(narrowed));
    EXPECT_EQ(narrowing.Count(), whole.Count());
}

// Lines added to the log add their labels to the store's table; the ids given before stay, and
// a log replaced is read into a new table.
TEST(StoreLabelsTest, AddedLinesKeepTheIdsOfTheTable) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", "1797560000,1797560100,1,1,1,project=a\n"
                                                       "1797560200,1797560300,1,1,1,project=b\n"
                                                       "1797560400,1797560500,1,1,1,project=a");
    const std::string command = "1797590000,1797590100,1,1,1,project=cmd";
    TStatLog store(path, command);
    const TLabelComboId a = store.Sessions()[0].LabelCombo;
    ASSERT_EQ(store.Labels().Labels(a), Labels("a"));

    // The unfinished last line is read again, with new lines after it.
    {
        std::ofstream out(path, std::ios::app);
        out << ",language=C\n1797560600,1797560700,1,1,1,project=c\n";
    }
    ASSERT_EQ(store.Update(path), TUpdateResult::Appended);
    EXPECT_EQ(store.Sessions()[0].LabelCombo, a);
    EXPECT_EQ(LabelsOf(store), (std::vector{Labels("a"), Labels("b"), Labels("a", "C"), Labels("c"),
                                            Labels("cmd")}));

    folder.Write("stats.log", "1797560000,1797560100,1,1,1,editor=Emacs\n");
    ASSERT_EQ(store.Update(path), TUpdateResult::Reloaded);
    EXPECT_EQ(LabelsOf(store), (std::vector{Labels("", "", "Emacs"), Labels("cmd")}));
}

} // namespace
} // namespace qel
