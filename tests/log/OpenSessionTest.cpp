// The open sessions' names, checkpoint texts and folder.
#include "log/OpenSession.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <string>

namespace qel {
namespace {

TEST(OpenSessionTest, IdsAreSafeFileNames) {
    // The longest id accepted has 64 characters; the list below has one of 65, which is refused.
    for (const std::string& id : std::initializer_list<std::string>{
             "vim-1234-1785675797", "nvim-1-2", "emacs-77-1", "a", "A_b.c-9", std::string(64, 'x')})
        EXPECT_TRUE(IsOpenSessionId(id)) << id;
    // The explicit length 3 keeps the NUL inside the last string. Without it the string would end
    // at the NUL and be "a", which is a valid id.
    for (const std::string& id : std::initializer_list<std::string>{
             "", ".hidden", "..", ".", "a/b", "../up", "a b", "a\nb", "ä", "a*",
             std::string(65, 'x'), std::string("a\0b", 3)})
        EXPECT_FALSE(IsOpenSessionId(id)) << id;
}

TCheckpoint Sample() {
    TCheckpoint checkpoint;
    checkpoint.Line = "1785675797,1785684565,9082,310,7901";
    // The line feed in the path is there on purpose: a checkpoint is text with a field per line,
    // so the path must be written in a form that reads back whole.
    checkpoint.LogPath = "/home/me/a folder\nwith a line feed/stats.log";
    checkpoint.Host = "workstation";
    checkpoint.OwnerPid = 4242;
    checkpoint.OwnerStart = 987654321;
    return checkpoint;
}

TEST(OpenSessionTest, CheckpointTextReadsBackTheSameCheckpoint) {
    const TCheckpoint checkpoint = Sample();
    const std::optional<TCheckpoint> read = ReadCheckpoint(WriteCheckpoint(checkpoint));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, checkpoint);
}

// One damage to the sample's text: the first occurrence of From becomes To, and the result must no
// longer read as a checkpoint.
struct DamagedCase {
    const char* Name;
    std::string From; // replaced in the sample's text
    std::string To;
};

class DamagedCheckpointTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedCheckpointTest, GivesNoCheckpoint) {
    std::string text = WriteCheckpoint(Sample());
    const std::size_t at = text.find(GetParam().From);
    // Without this check a From that no longer occurs, say after a change of the sample, would
    // show up only as an exception from replace.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().From.size(), GetParam().To);
    EXPECT_FALSE(ReadCheckpoint(text));
}

// InvalidLine turns "9082,310,7901" into "9082,,7901", which leaves four numbers instead of five.
// FieldsSwapped keeps each field intact and changes only their order, so the order is part of the
// format.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedCheckpointTest,
                         testing::Values(DamagedCase{"OtherFormat", "checkpoint 1", "checkpoint 2"},
                                         DamagedCase{"InvalidLine", "9082,310", "9082,"},
                                         DamagedCase{"EmptyHost", "workstation", ""},
                                         DamagedCase{"ZeroPid", "pid=4242", "pid=0"},
                                         DamagedCase{"NegativePid", "pid=4242", "pid=-4"},
                                         DamagedCase{"LetterInStart", "start=987", "start=x87"},
                                         DamagedCase{"RelativeLog", "log=/home", "log=home"},
                                         DamagedCase{"MissingHost", "host=workstation\n", ""},
                                         DamagedCase{"CutOff", "stats.log\n", "stats.l"},
                                         DamagedCase{"FieldsSwapped", "host=workstation\npid=4242",
                                                     "pid=4242\nhost=workstation"}),
                         test::CaseName{});

TEST(OpenSessionTest, FolderFollowsXdgStateHome) {
    EXPECT_EQ(OpenSessionFolder("/state", "/home/me"), "/state/qel-text-editor/open");
    EXPECT_EQ(OpenSessionFolder(nullptr, "/home/me"), "/home/me/.local/state/qel-text-editor/open");
    EXPECT_EQ(OpenSessionFolder("", "/home/me"), "/home/me/.local/state/qel-text-editor/open");
    EXPECT_EQ(OpenSessionFolder("relative", "/home/me"),
              "/home/me/.local/state/qel-text-editor/open");
    // With neither variable usable the result is empty, not a path relative to the current folder.
    EXPECT_EQ(OpenSessionFolder(nullptr, nullptr), "");
    EXPECT_EQ(OpenSessionFolder("relative", ""), "");
}

} // namespace
} // namespace qel
