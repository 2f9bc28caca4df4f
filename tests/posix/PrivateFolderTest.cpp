// The private folders: made with mode 0700 where missing, left alone where they are, and
// checked, more strictly where another user could have been first.
#include "posix/PrivateFolder.h"

#include "posix/ErrorText.h"
#include "tests/log/TempFile.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qel {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(PrivateFolder, MakesTheMissingFoldersForTheUserAlone) {
    const test::TempFolder temp;
    const fs::path folder = temp.Path() / "state" / "qel-text-editor" / "open";
    EXPECT_EQ(MakePrivateFolders(folder.string()), std::nullopt);
    for (const fs::path& made :
         {temp.Path() / "state", temp.Path() / "state" / "qel-text-editor", folder})
        EXPECT_EQ(ModeOf(made), 0700u) << made;
    // Once more: nothing to make, nothing wrong.
    EXPECT_EQ(MakePrivateFolders(folder.string()), std::nullopt);
}

TEST(PrivateFolder, LeavesAFolderThatIsThereAsItIs) {
    const test::TempFolder temp;
    const fs::path shared = temp.Path() / "shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
    EXPECT_EQ(MakePrivateFolders((shared / "own").string()), std::nullopt);
    EXPECT_EQ(ModeOf(shared), 0755u);
    EXPECT_EQ(ModeOf(shared / "own"), 0700u);
}

TEST(PrivateFolder, AFileInTheWayIsAFaultNamingItsPlace) {
    const test::TempFolder temp;
    const std::string file = temp.Write("log", "1,2,3,4,5\n");
    const auto atTheEnd = MakePrivateFolders(file);
    ASSERT_TRUE(atTheEnd);
    EXPECT_EQ(atTheEnd->Path, file);
    EXPECT_EQ(atTheEnd->Reason, ErrorText(ENOTDIR));

    const std::string below = file + "/open";
    const auto inTheMiddle = MakePrivateFolders(below);
    ASSERT_TRUE(inTheMiddle);
    EXPECT_EQ(inTheMiddle->Path, below);
    EXPECT_EQ(inTheMiddle->Reason, ErrorText(ENOTDIR));
}

// Where another user could have made the folder first, only a folder itself, of this user and
// closed to everyone else, passes; a link passes only the plain check.
TEST(PrivateFolder, TheStrictCheckRefusesOpenFoldersAndLinks) {
    const test::TempFolder temp;
    const fs::path open = temp.Path() / "open";
    ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
    const auto refused = MakePrivateFolders(open.string(), TFolderCheck::UserAlone);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Path, open.string());

    const fs::path own = temp.Path() / "own";
    EXPECT_EQ(MakePrivateFolders(own.string(), TFolderCheck::UserAlone), std::nullopt);
    const fs::path link = temp.Path() / "link";
    fs::create_directory_symlink(own, link);
    EXPECT_TRUE(MakePrivateFolders(link.string(), TFolderCheck::UserAlone));
    EXPECT_EQ(MakePrivateFolders(link.string(), TFolderCheck::IsFolder), std::nullopt);
}

} // namespace
} // namespace qel
