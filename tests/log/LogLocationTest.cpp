/*
 * Checks how the log's path is chosen from the environment and the program's folder. UserLogPath
 * gets both environment values as arguments, so its cases leave the process alone, while
 * FindLogPath is steered through XDG_DATA_HOME, set for the whole process and unset at the end of
 * the test.
 */
#include "log/LogLocation.h"

#include "tests/log/TempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace qel {
namespace {

TEST(UserLogPathTest, FollowsXdgDataHomeOnlyWhenAbsolute) {
    struct TCase {
        const char* XdgDataHome;
        const char* Home;
        const char* Expected;
    };
    const TCase cases[] = {
        {"/data", "/home/ann", "/data/qel-text-editor/stats.log"},
        {nullptr, "/home/ann", "/home/ann/.local/share/qel-text-editor/stats.log"},
        {"", "/home/ann", "/home/ann/.local/share/qel-text-editor/stats.log"},
        {"relative/dir", "/home/ann", "/home/ann/.local/share/qel-text-editor/stats.log"},
        {"/data/", nullptr, "/data/qel-text-editor/stats.log"},
        {nullptr, nullptr, ""},
        {"", "relative", ""},
    };
    for (const TCase& c : cases) {
        // Streaming a null char pointer is undefined, hence the substitute text.
        EXPECT_EQ(UserLogPath(c.XdgDataHome, c.Home), c.Expected)
            << (c.XdgDataHome ? c.XdgDataHome : "(null)") << ", "
            << (c.Home ? c.Home : "(null)");
    }
}

TEST(FindLogPathTest, PrefersTheLogBesideTheProgram) {
    const test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    const std::string data = (dir / "data").string();
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);

    EXPECT_EQ(FindLogPath(dir.string()), data + "/qel-text-editor/stats.log");
    // The temporary stream creates the file and closes it within this statement, so an empty log
    // is there for the next lookup.
    std::ofstream(dir / "stats.log") << "";
    EXPECT_EQ(FindLogPath(dir.string()), (dir / "stats.log").string());

    ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace qel
