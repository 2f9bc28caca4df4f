// Narrowing by labels: which sessions a choice of names keeps, resolved against a label table
// (kept when the table grows), handed on by the stream's narrowing sink, and the narrowed
// store.
#include "log/LabelFilter.h"

#include "log/StatLog.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qel {
namespace {

// Project, language, editor, machine.
const std::vector<TSessionLabels> kCombos = {
    {{"", "", "", ""}},
    {{"qelstat", "C++", "Vim", "laptop"}},
    {{"qelstat", "Python", "Emacs", "laptop"}},
    {{"site", "C++", "Vim", "server"}},
    {{"a,b", "", "Vim", "laptop"}},
    {{"", "Text", "Emacs", "server"}},
};

TLabelTable Table() {
    TLabelTable table;
    for (const TSessionLabels& labels : kCombos)
        table.AddLabels(labels);
    return table;
}

struct FilterCase {
    const char* Name;
    std::vector<std::pair<TLabelKey, std::string>> Chosen;
    std::vector<bool> Expected; // per combination of kCombos
};

class LabelFilterCases : public testing::TestWithParam<FilterCase> {};

TEST_P(LabelFilterCases, ChoosesSessionsByTheirLabels) {
    const FilterCase& c = GetParam();
    TLabelFilter filter;
    for (const auto& [key, name] : c.Chosen)
        filter.Add(key, name);
    const TLabelTable table = Table();
    const TLabelMatch match(filter, table);
    EXPECT_EQ(match.Narrows(), !c.Chosen.empty());
    for (std::size_t i = 0; i < kCombos.size(); ++i) {
        SCOPED_TRACE(i);
        const std::optional<TLabelComboId> combo = [&]() -> std::optional<TLabelComboId> {
            for (TLabelComboId id = 0; id < table.ComboCount(); ++id)
                if (table.Labels(id) == kCombos[i])
                    return id;
            return std::nullopt;
        }();
        ASSERT_TRUE(combo);
        EXPECT_EQ(match.Matches(*combo), c.Expected[i]);
        EXPECT_EQ(filter.Matches(kCombos[i]), c.Expected[i]); // the command line's way
    }
}

using enum TLabelKey;
INSTANTIATE_TEST_SUITE_P(
    Narrowing, LabelFilterCases,
    testing::Values(
        FilterCase{"NothingChosenKeepsAll", {}, {true, true, true, true, true, true}},
        FilterCase{"OneProject", {{Project, "qelstat"}}, {false, true, true, false, false, false}},
        FilterCase{"RepeatedNameCountsOnce",
                   {{Project, "site"}, {Project, "site"}},
                   {false, false, false, true, false, false}},
        FilterCase{"EitherOfTwoNames",
                   {{Project, "site"}, {Project, "a,b"}},
                   {false, false, false, true, true, false}},
        FilterCase{"EmptyNameIsNoLabel", {{Project, ""}}, {true, false, false, false, false, true}},
        FilterCase{"EmptyNameBesideAName",
                   {{Project, ""}, {Project, "site"}},
                   {true, false, false, true, false, true}},
        FilterCase{"KindsCombine",
                   {{Language, "C++"}, {Editor, "Vim"}, {Machine, "laptop"}},
                   {false, true, false, false, false, false}},
        FilterCase{"KindsCombineWithSeveralNames",
                   {{Editor, "Vim"}, {Editor, "Emacs"}, {Machine, "server"}},
                   {false, false, false, true, false, true}},
        FilterCase{"NameWithComma", {{Project, "a,b"}}, {false, false, false, false, true, false}},
        // Exact names: no prefix, no other case.
        FilterCase{"ExactNamesOnly",
                   {{Project, "qel"}, {Project, "QELSTAT"}, {Language, "c++"}},
                   {false, false, false, false, false, false}},
        FilterCase{"UnknownNameChoosesNone",
                   {{Machine, "desktop"}},
                   {false, false, false, false, false, false}}),
    [](const testing::TestParamInfo<FilterCase>& param) { return std::string(param.param.Name); });

// Combinations and values a table gains after the match was made are chosen once it is
// updated, and not before; those it had keep their answers.
TEST(LabelMatch, UpdateTakesInWhatTheTableGained) {
    TLabelTable table = Table();
    TLabelFilter filter;
    filter.Add(Project, "new");
    filter.Add(Project, "qelstat");
    TLabelMatch match(filter, table);
    const TLabelComboId fresh = table.AddLabels({{"new", "Go", "Vim", "laptop"}});
    const TLabelComboId other = table.AddLabels({{"newer", "Go", "Vim", "laptop"}});
    const TLabelComboId old = table.AddLabels({{"qelstat", "Go", "Vim", "server"}});
    EXPECT_FALSE(match.Matches(fresh));
    match.Update(table);
    EXPECT_TRUE(match.Matches(fresh));
    EXPECT_FALSE(match.Matches(other));
    EXPECT_TRUE(match.Matches(old));
    EXPECT_TRUE(match.Matches(1));  // qelstat, as before
    EXPECT_FALSE(match.Matches(0)); // no labels
    EXPECT_FALSE(match.Matches(TLabelComboId{1000}));
    EXPECT_TRUE(TLabelMatch().Matches(TLabelComboId{1000})); // no narrowing chooses all
}

TStatSessionDesc Session(DateTime begin, TLabelComboId combo) {
    TStatSessionDesc session;
    session.Begin = begin;
    session.End = begin;
    session.LabelCombo = combo;
    return session;
}

// Records what reaches it, block by block, and which lane.
class RecordingSink final : public TSessionSink {
public:
    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        Prepared.push_back({lane, Begins(sessions)});
    }
    void Consume(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        Consumed.push_back({lane, Begins(sessions)});
    }
    static std::vector<DateTime> Begins(std::span<const TStatSessionDesc> sessions) {
        std::vector<DateTime> begins;
        for (const TStatSessionDesc& session : sessions)
            begins.push_back(session.Begin);
        return begins;
    }
    std::vector<std::pair<std::size_t, std::vector<DateTime>>> Prepared;
    std::vector<std::pair<std::size_t, std::vector<DateTime>>> Consumed;
};

// Two lanes prepare side by side and are consumed in file order: each hands on its own
// block's chosen sessions; every session counts toward the log's count and earliest begin.
TEST(NarrowingSink, HandsOnChosenSessionsPerLane) {
    const TLabelTable table = Table();
    TLabelFilter filter;
    filter.Add(Project, "qelstat");
    RecordingSink chosen;
    TNarrowingSink sink(chosen, filter);
    const std::vector<TStatSessionDesc> first = {Session(30, 1), Session(10, 0), Session(31, 2)};
    const std::vector<TStatSessionDesc> second = {Session(5, 3), Session(40, 1)};
    sink.Prepare(0, first, table);
    sink.Prepare(1, second, table);
    sink.Consume(0, first, table);
    sink.Consume(1, second, table);
    using Blocks = std::vector<std::pair<std::size_t, std::vector<DateTime>>>;
    EXPECT_EQ(chosen.Prepared, (Blocks{{0, {30, 31}}, {1, {40}}}));
    EXPECT_EQ(chosen.Consumed, (Blocks{{0, {30, 31}}, {1, {40}}}));
    EXPECT_EQ(sink.Count(), 5);
    EXPECT_EQ(sink.EarliestBegin(), 5.0);
}

TEST(NarrowingSink, NothingStreamedIsTheEmptyStoresBegin) {
    RecordingSink chosen;
    const TLabelTable table;
    TNarrowingSink sink(chosen, TLabelFilter{});
    sink.Prepare(0, {}, table);
    sink.Consume(0, {}, table);
    EXPECT_EQ(sink.Count(), 0);
    EXPECT_EQ(sink.EarliestBegin(), kEmptyStoreBegin);
}

// Lines without labels have no project: a narrowing to one chooses none of them, and the
// view then spans the whole log; the empty name chooses them all, the command line too.
TEST(NarrowedStore, ChoosesAndSpansTheLogWhenEmpty) {
    const std::string text = "1700000000,1700003600,5,1,60\n"
                             "1700100000,1700103600,7,2,60\n";
    const TStatLog whole = TStatLog::FromText(text, "1700200000,1700200060,1,1,30");
    ASSERT_EQ(whole.Count(), 3);

    TLabelFilter none;
    none.Add(Project, "qelstat");
    const TStatLog empty = whole.Narrowed(TLabelMatch(none, whole.Labels()));
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_FALSE(empty.CommandLineCounted());
    EXPECT_EQ(empty.EarliestBegin(), kEmptyStoreBegin);
    EXPECT_EQ(NarrowedEarliestBegin(whole, empty), whole.EarliestBegin());
    const TIndexRange nothing = empty.MayBeginIn(0.0, 1e9);
    EXPECT_EQ(nothing.First, nothing.Last);

    TLabelFilter unlabelled;
    unlabelled.Add(Project, "");
    const TStatLog all = whole.Narrowed(TLabelMatch(unlabelled, whole.Labels()));
    EXPECT_EQ(all.Count(), 3);
    EXPECT_TRUE(all.CommandLineCounted());
    EXPECT_EQ(all.EarliestBegin(), whole.EarliestBegin());
    EXPECT_EQ(NarrowedEarliestBegin(whole, all), whole.EarliestBegin());
    EXPECT_EQ(all.StableCount(), whole.StableCount());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(all.Sessions()[i].Begin, whole.Sessions()[i].Begin);
}

} // namespace
} // namespace qel
