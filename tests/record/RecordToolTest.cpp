// Runs the built qelstat-record as the editors' recorders do: appends, refusals, logs it must
// not write, checkpoints, and their recovery, also by runs at the same time.
#include "tests/cli/ToolRunner.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TRunResult;
using test::TScratchDir;
using test::WriteFile;

constexpr const char* kLine = "1785675797,1785684565,9082,310,7901";

// A line of its own for each number, so that lost or doubled lines show.
std::string LineNumber(int n) {
    return "1785675797,1785684565," + std::to_string(n) + ",1,60";
}

// The pid of a process that has ended and been collected.
std::int64_t EndedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

class RecordToolTest : public testing::Test {
protected:
    TRunResult Record(std::vector<std::string> args) const {
        return test::RunProgram(QELSTAT_RECORD_PATH, args,
                                {{"XDG_STATE_HOME", State().string()},
                                 {"XDG_DATA_HOME", (m_dir.Path() / "data").string()}});
    }
    TRunResult RecordTo(const fs::path& log, std::vector<std::string> args) const {
        args.insert(args.begin(), {"--log", log.string()});
        return Record(args);
    }
    fs::path Log() const { return m_dir.Path() / "logs" / "stats.log"; }
    fs::path State() const { return m_dir.Path() / "state"; }
    fs::path Open() const { return State() / "qel-text-editor" / "open"; }
    std::vector<std::string> OpenIds() const {
        std::vector<std::string> ids;
        if (fs::exists(Open()))
            for (const auto& entry : fs::directory_iterator(Open()))
                ids.push_back(entry.path().filename().string());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // A checkpoint file as another run would have left it.
    void PutCheckpoint(const std::string& id, const std::string& host, std::int64_t pid,
                       const std::string& start, const std::string& line = kLine) const {
        fs::create_directories(Open());
        WriteFile(Open() / id, "qelstat-checkpoint 1\nline=" + line + "\nhost=" + HostName() +
                                   host + "\npid=" + std::to_string(pid) + "\nstart=" + start +
                                   "\nlog=" + Log().string() + "\n");
    }
    static std::string HostName() {
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        return name;
    }

    TScratchDir m_dir;
};

TEST_F(RecordToolTest, AppendsLinesToANewPrivateLog) {
    ASSERT_EQ(RecordTo(Log(), {"append", kLine}).Status, 0);
    const TRunResult second = RecordTo(Log(), {"append", LineNumber(1)});
    EXPECT_EQ(second.Status, 0);
    EXPECT_EQ(second.Out + second.Err, "");
    EXPECT_EQ(ReadFile(Log()), std::string(kLine) + "\n" + LineNumber(1) + "\n");
    EXPECT_EQ(fs::status(Log()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(Log().parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(RecordToolTest, WithoutLogOptionWritesTheUsersLog) {
    ASSERT_EQ(Record({"append", kLine}).Status, 0);
    EXPECT_EQ(ReadFile(m_dir.Path() / "data" / "qel-text-editor" / "stats.log"),
              std::string(kLine) + "\n");
}

TEST_F(RecordToolTest, RefusesInvalidLinesAndIdsAndLeavesTheLogAlone) {
    fs::create_directories(Log().parent_path());
    WriteFile(Log(), "1,2,3,4,5\n");
    const std::vector<std::vector<std::string>> refused = {
        {"append", "1785684565,1785675797,1,2,3"}, // ends before it begins
        {"append", "0,1785675797,1,2,3"},
        {"append", "1785675797,1785684565,1,2"},
        {"append", "1785675797,1785684565,1,2,3\n1,2,3,4,5"},
        {"append", "1785675797,1785684565,-1,2,3"},
        {"append", "1785675797,1785684565,1,2,3 "},
        {"append"},
        {"append", kLine, kLine},
        {"checkpoint", ".hidden", kLine},
        {"checkpoint", "../escape", kLine},
        {"checkpoint", "a/b", kLine},
        {"checkpoint", std::string(65, 'x'), kLine},
        {"checkpoint", "", kLine},
        {"end", "vim 1", kLine},
        {"end", "vim-1", "garbage"},
        {"--owner", "x", "checkpoint", "vim-1", kLine},
        {"--owner", "0", "checkpoint", "vim-1", kLine},
        {"--unknown", "append", kLine},
        {"remove", kLine},
        {},
    };
    for (const auto& args : refused) {
        std::string shown;
        for (const std::string& arg : args)
            shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        const TRunResult result = RecordTo(Log(), args);
        EXPECT_EQ(result.Status, 2);
        EXPECT_TRUE(result.Err.starts_with("qelstat-record: ")) << result.Err;
        EXPECT_NE(result.Err.find("--help"), std::string::npos);
    }
    EXPECT_EQ(ReadFile(Log()), "1,2,3,4,5\n");
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
}

TEST_F(RecordToolTest, ShowsControlCharactersOfARefusedArgumentEscaped) {
    const TRunResult result = RecordTo(Log(), {"append", "1\x1b]0;x\a"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_NE(result.Err.find("1\\x1b]0;x\\x07"), std::string::npos) << result.Err;
}

TEST_F(RecordToolTest, StartsANewLineAfterALogWithoutFinalLineFeed) {
    fs::create_directories(Log().parent_path());
    WriteFile(Log(), "1,2,3,4,5\n1785675797,17856");
    ASSERT_EQ(RecordTo(Log(), {"append", kLine}).Status, 0);
    EXPECT_EQ(ReadFile(Log()), "1,2,3,4,5\n1785675797,17856\n" + std::string(kLine) + "\n");
}

TEST_F(RecordToolTest, RefusesWhatIsNoRegularFileWithoutBlocking) {
    const fs::path fifo = m_dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = m_dir.Path() / "folder";
    fs::create_directories(folder);
    for (const fs::path& log : {fs::path("/dev/full"), folder, fifo}) {
        SCOPED_TRACE(log);
        const TRunResult result = RecordTo(log, {"append", kLine});
        EXPECT_EQ(result.Status, 1);
        EXPECT_EQ(result.Err, "qelstat-record: " + log.string() + ": not a regular file\n");
    }
    // A FIFO with a reader is refused as well, and gets nothing.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(RecordTo(fifo, {"append", kLine}).Status, 1);
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

TEST_F(RecordToolTest, AFullDiskIsAFailureAndLeavesNoPartOfTheLine) {
    fs::create_directories(Log().parent_path());
    const std::string before(1000, '#');
    WriteFile(Log(), before + "\n");
    // The file size limit stands in for a full disk: the write fails with EFBIG part way.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1020;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const TRunResult result = RecordTo(Log(), {"append", kLine});
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(result.Status, 1);
    EXPECT_TRUE(result.Err.starts_with("qelstat-record: " + Log().string() + ": ")) << result.Err;
    EXPECT_EQ(ReadFile(Log()), before + "\n");
}

TEST_F(RecordToolTest, AReadOnlyFolderIsAFailureNamingThePath) {
    const fs::path folder = m_dir.Path() / "readonly";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path log = folder / "stats.log";
    // root writes anywhere: the run then drops to nobody, who may not write the folder either.
    std::vector<std::string> args = {"--log", log.string(), "append", kLine};
    TRunResult result;
    if (::geteuid() == 0) {
        fs::permissions(m_dir.Path(), fs::perms::others_exec, fs::perm_options::add);
        args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                   QELSTAT_RECORD_PATH});
        result = test::RunProgram("/usr/bin/setpriv", args, {{"XDG_STATE_HOME", State().string()}});
    } else {
        result = Record(args);
    }
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Err, "qelstat-record: " + log.string() + ": Permission denied\n");
    EXPECT_FALSE(fs::exists(log));
}

TEST_F(RecordToolTest, ConcurrentAppendsKeepEveryLineWhole) {
    constexpr int kWriters = 8;
    constexpr int kLinesEach = 500;
    std::vector<std::thread> writers;
    std::vector<int> failures(kWriters, 0);
    for (int writer = 0; writer < kWriters; ++writer)
        writers.emplace_back([&, writer] {
            for (int i = 0; i < kLinesEach; ++i)
                if (RecordTo(Log(), {"append", LineNumber(writer * kLinesEach + i)}).Status != 0)
                    ++failures[writer];
        });
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(failures, std::vector<int>(kWriters, 0));
    const std::string log = ReadFile(Log());
    std::set<std::string> lines;
    std::size_t count = 0;
    for (std::size_t start = 0; start < log.size();) {
        const std::size_t end = log.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "the log must end with a line feed";
        lines.insert(log.substr(start, end - start));
        ++count;
        start = end + 1;
    }
    EXPECT_EQ(count, std::size_t{kWriters * kLinesEach});
    std::set<std::string> expected;
    for (int n = 0; n < kWriters * kLinesEach; ++n)
        expected.insert(LineNumber(n));
    EXPECT_EQ(lines, expected);
    const TRunResult check =
        test::RunProgram(QELSTAT_REPORT_PATH, {"--check", "--log", Log().string()});
    EXPECT_EQ(check.Status, 0) << check.Out << check.Err;
}

TEST_F(RecordToolTest, CheckpointThenEndAppendsOnlyTheFinalLine) {
    const std::string owner = std::to_string(::getpid());
    ASSERT_EQ(RecordTo(Log(), {"--owner", owner, "checkpoint", "vim-1-2", LineNumber(1)}).Status,
              0);
    ASSERT_EQ(RecordTo(Log(), {"--owner", owner, "checkpoint", "vim-1-2", LineNumber(2)}).Status,
              0);
    EXPECT_EQ(OpenIds(), std::vector<std::string>{"vim-1-2"});
    EXPECT_EQ(fs::status(Open()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(Open() / "vim-1-2").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(Log()));
    ASSERT_EQ(RecordTo(Log(), {"end", "vim-1-2", LineNumber(3)}).Status, 0);
    EXPECT_EQ(ReadFile(Log()), LineNumber(3) + "\n");
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
}

TEST_F(RecordToolTest, EndThatCannotWriteKeepsTheSessionForALaterRun) {
    // The log's place is taken by a folder: end fails, and keeps the final line.
    fs::create_directories(Log());
    const std::string dead = std::to_string(EndedProcess());
    const TRunResult failed = RecordTo(Log(), {"--owner", dead, "end", "emacs-5-6", kLine});
    EXPECT_EQ(failed.Status, 1);
    EXPECT_EQ(failed.Err, "qelstat-record: " + Log().string() + ": not a regular file\n");
    EXPECT_EQ(OpenIds(), std::vector<std::string>{"emacs-5-6"});
    // Once the log can be written, any run appends it there, whatever log it names itself.
    fs::remove(Log());
    const TRunResult recovered = RecordTo(m_dir.Path() / "other.log", {"recover"});
    EXPECT_EQ(recovered.Status, 0) << recovered.Err;
    EXPECT_EQ(ReadFile(Log()), std::string(kLine) + "\n");
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(m_dir.Path() / "other.log"));
}

TEST_F(RecordToolTest, RecoversTheCheckpointOfAnEndedOwnerOnce) {
    ASSERT_EQ(RecordTo(Log(), {"--owner", std::to_string(EndedProcess()), "checkpoint", "nvim-1-1",
                               LineNumber(7)})
                  .Status,
              0);
    ASSERT_EQ(RecordTo(Log(), {"append", LineNumber(8)}).Status, 0);
    ASSERT_EQ(RecordTo(Log(), {"recover"}).Status, 0);
    EXPECT_EQ(ReadFile(Log()), LineNumber(7) + "\n" + LineNumber(8) + "\n");
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
}

TEST_F(RecordToolTest, KeepsCheckpointsOfLivingOwnersAndOtherHosts) {
    const std::int64_t self = ::getpid();
    ASSERT_EQ(
        RecordTo(Log(), {"--owner", std::to_string(self), "checkpoint", "vim-1-1", kLine}).Status,
        0);
    PutCheckpoint("vim-2-2", ".elsewhere", EndedProcess(), "0");
    // The test's own pid with another start time: the id was given to another process since.
    PutCheckpoint("vim-3-3", "", self, "1", LineNumber(3));
    ASSERT_EQ(RecordTo(Log(), {"recover"}).Status, 0);
    EXPECT_EQ(OpenIds(), (std::vector<std::string>{"vim-1-1", "vim-2-2"}));
    EXPECT_EQ(ReadFile(Log()), LineNumber(3) + "\n");
}

TEST_F(RecordToolTest, TwoRunsAtOnceRecoverEachCheckpointOnce) {
    for (int round = 0; round < 5; ++round) {
        fs::remove(Log());
        for (int n = 0; n < 20; ++n)
            PutCheckpoint("vim-" + std::to_string(n), "", EndedProcess(), "0", LineNumber(n));
        std::vector<int> status(2, -1);
        std::vector<std::thread> runs;
        for (int run = 0; run < 2; ++run)
            runs.emplace_back([&, run] { status[run] = RecordTo(Log(), {"recover"}).Status; });
        for (std::thread& run : runs)
            run.join();
        EXPECT_EQ(status, std::vector<int>(2, 0));
        const std::string log = ReadFile(Log());
        for (int n = 0; n < 20; ++n) {
            const std::string line = LineNumber(n) + "\n";
            std::size_t found = 0;
            for (std::size_t at = log.find(line); at != std::string::npos;
                 at = log.find(line, at + 1))
                ++found;
            EXPECT_EQ(found, 1U) << "round " << round << ", line " << n;
        }
        EXPECT_EQ(OpenIds(), std::vector<std::string>{});
    }
}

TEST_F(RecordToolTest, MovesADamagedCheckpointAsideAndSaysSoOnce) {
    fs::create_directories(Open());
    WriteFile(Open() / "vim-9-9", "qelstat-checkpoint 1\nline=garbage\n");
    const TRunResult first = RecordTo(Log(), {"recover"});
    EXPECT_EQ(first.Status, 0);
    EXPECT_TRUE(first.Err.starts_with("qelstat-record: " + (Open() / "vim-9-9").string() +
                                      ": damaged checkpoint, moved to " +
                                      (State() / "qel-text-editor" / "damaged").string()))
        << first.Err;
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
    const fs::path damaged = State() / "qel-text-editor" / "damaged";
    ASSERT_EQ(std::distance(fs::directory_iterator(damaged), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadFile(fs::directory_iterator(damaged)->path()),
              "qelstat-checkpoint 1\nline=garbage\n");
    const TRunResult second = RecordTo(Log(), {"recover"});
    EXPECT_EQ(second.Status, 0);
    EXPECT_EQ(second.Err, "");
    EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(RecordToolTest, HelpAndVersion) {
    const TRunResult help = Record({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.starts_with("Usage: qelstat-record [--log FILE] append LINE\n"));
    const TRunResult version = Record({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "qelstat-record " QELSTAT_VERSION "\n");
}

} // namespace
} // namespace qel
