// Runs the built qelstat-record as the editors' recorders do: appends, refusals, logs it must
// not write, checkpoints, and their recovery, also by runs at the same time; sessions given by
// name and the line they make, labels and the machine.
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

// The fields are begin and end in Unix seconds, characters, commands and active seconds. The span
// is 1785684565 - 1785675797 = 8768, so the 7901 active seconds fit in it. It names no machine, so
// a log that gets it by append shows it with this host added.
constexpr const char* kLine = "1785675797,1785684565,9082,310,7901";

// A line of its own for each number, so that lost or doubled lines show.
std::string LineNumber(int n) {
    return "1785675797,1785684565," + std::to_string(n) + ",1,60";
}

std::string ThisHost() {
    // The buffer starts as zeros and gethostname is told one byte less than its size, so the name
    // ends in a zero byte even when it is cut.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// A line as qelstat-record writes it when the line names no machine.
std::string OnThisHost(const std::string& line) {
    // The machine goes last because the writer puts its key after project, language and editor, so
    // this also holds for lines that carry other labels.
    return line + ",machine=" + ThisHost();
}

// The pid of a process that has ended and been collected.
std::int64_t EndedProcess() {
    const pid_t pid = ::fork();
    // The child leaves by _exit, so it neither runs the exit handlers of the test program nor
    // flushes output buffers copied from the parent.
    if (pid == 0)
        ::_exit(0);
    // Until the parent has waited, the ended child remains a zombie whose pid still exists, and a
    // check for a living owner could find it.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

// Googletest makes a new fixture for each test, so each starts with a scratch folder of its own.
// Log, state and data paths all lie below it, and the helpers only derive paths and start
// programs; what passes from one run to the next is the files there.
class RecordToolTest : public testing::Test {
protected:
    // Both XDG folders point into the scratch folder, so a run without --log stays away from the
    // log and the checkpoints of whoever runs the tests.
    TRunResult Record(std::vector<std::string> args) const {
        return test::RunProgram(QELSTAT_RECORD_PATH, args,
                                {{"XDG_STATE_HOME", State().string()},
                                 {"XDG_DATA_HOME", (m_dir.Path() / "data").string()}});
    }
    TRunResult RecordTo(const fs::path& log, std::vector<std::string> args) const {
        // The option goes in front of the command, so args may begin with the command itself or
        // with further options such as --owner.
        args.insert(args.begin(), {"--log", log.string()});
        return Record(args);
    }
    fs::path Log() const { return m_dir.Path() / "logs" / "stats.log"; }
    fs::path State() const { return m_dir.Path() / "state"; }
    fs::path Open() const { return State() / "qel-text-editor" / "open"; }
    // Gives the names of the checkpoint files, which are the session ids. They are sorted because
    // a directory iterator has no fixed order and the tests compare whole lists.
    std::vector<std::string> OpenIds() const {
        std::vector<std::string> ids;
        // Before the first checkpoint the folder need not exist, and iterating a missing folder
        // would throw. No folder counts as no open session.
        if (fs::exists(Open()))
            for (const auto& entry : fs::directory_iterator(Open()))
                ids.push_back(entry.path().filename().string());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // A checkpoint file as another run would have left it.
    void PutCheckpoint(const std::string& id, const std::string& host, std::int64_t pid,
                       const std::string& start, const std::string& line = kLine) const {
        // The host argument is a suffix to this host's name: empty means this machine,
        // ".elsewhere" another one. The line is stored as given, without a machine, so tests that
        // recover it expect it back without one.
        fs::create_directories(Open());
        WriteFile(Open() / id, "qelstat-checkpoint 1\nline=" + line + "\nhost=" + ThisHost() +
                                   host + "\npid=" + std::to_string(pid) + "\nstart=" + start +
                                   "\nlog=" + Log().string() + "\n");
    }

    TScratchDir m_dir;
};

TEST_F(RecordToolTest, AppendsLinesToANewPrivateLog) {
    ASSERT_EQ(RecordTo(Log(), {"append", kLine}).Status, 0);
    const TRunResult second = RecordTo(Log(), {"append", LineNumber(1)});
    EXPECT_EQ(second.Status, 0);
    // Out and Err are joined to check in one step that a successful append prints nothing on
    // either stream.
    EXPECT_EQ(second.Out + second.Err, "");
    EXPECT_EQ(ReadFile(Log()), OnThisHost(kLine) + "\n" + OnThisHost(LineNumber(1)) + "\n");
    // The mask keeps the nine permission bits and drops set-id and sticky bits. The log must be
    // 0600 and the folder made for it 0700.
    EXPECT_EQ(fs::status(Log()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(Log().parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Record passes no --log here, so the path has to come from XDG_DATA_HOME, and the folders below
// it have to be made by the run.
TEST_F(RecordToolTest, WithoutLogOptionWritesTheUsersLog) {
    ASSERT_EQ(Record({"append", kLine}).Status, 0);
    EXPECT_EQ(ReadFile(m_dir.Path() / "data" / "qel-text-editor" / "stats.log"),
              OnThisHost(kLine) + "\n");
}

TEST_F(RecordToolTest, RefusesInvalidLinesAndIdsAndLeavesTheLogAlone) {
    // The log exists beforehand with one line, so the comparison after the loop shows an added
    // line as well as a log cut or replaced.
    fs::create_directories(Log().parent_path());
    WriteFile(Log(), "1,2,3,4,5\n");
    const std::vector<std::vector<std::string>> refused = {
        {"append", "1785684565,1785675797,1,2,3"}, // ends before it begins
        {"append", "0,1785675797,1,2,3"},
        {"append", "1785675797,1785684565,1,2"},
        {"append", "1785675797,1785684565,1,2,3\n1,2,3,4,5"},
        {"append", "1785675797,1785684565,-1,2,3"},
        {"append", "1785675797,1785684565,1,2,3 "},
        // Labels only of the four keys, each once, not empty, well escaped, in the written form.
        {"append", std::string(kLine) + ","},
        {"append", std::string(kLine) + ",project="},
        {"append", std::string(kLine) + ",project=a,project=b"},
        {"append", std::string(kLine) + ",branch=main"},
        {"append", std::string(kLine) + ",project"},
        {"append", std::string(kLine) + ", project=a"},
        {"append", std::string(kLine) + ",project=a%2"},
        {"append", std::string(kLine) + ",project=a%zz"},
        {"append", std::string(kLine) + ",project=%ff"},
        {"append", std::string(kLine) + ",project=a%00b"},
        {"append", std::string(kLine) + ",project=a\tb"},
        {"append", std::string(kLine) + ",project=" + std::string(101, 'x')},
        {"append", std::string(kLine) + ",Project=a"},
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
        // The brackets make empty arguments and trailing spaces visible in the trace of a failing
        // case.
        std::string shown;
        for (const std::string& arg : args)
            shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        const TRunResult result = RecordTo(Log(), args);
        // Status 2 stands for arguments that are refused, and the message then points to --help.
        // Failures with the log file itself give 1, as the tests further down expect.
        EXPECT_EQ(result.Status, 2);
        EXPECT_TRUE(result.Err.starts_with("qelstat-record: ")) << result.Err;
        EXPECT_NE(result.Err.find("--help"), std::string::npos);
    }
    EXPECT_EQ(ReadFile(Log()), "1,2,3,4,5\n");
    // The refused checkpoint and end commands must not leave a session behind either, not even
    // under an id that is valid, such as vim-1 with a garbage line.
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
}

TEST_F(RecordToolTest, ShowsControlCharactersOfARefusedArgumentEscaped) {
    // The argument holds a real ESC and a real BEL, a sequence that sets a terminal's title. The
    // message must show them as the texts \x1b and \x07, so that printing it does not act on the
    // terminal.
    const TRunResult result = RecordTo(Log(), {"append", "1\x1b]0;x\a"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_NE(result.Err.find("1\\x1b]0;x\\x07"), std::string::npos) << result.Err;
}

TEST_F(RecordToolTest, StartsANewLineAfterALogWithoutFinalLineFeed) {
    fs::create_directories(Log().parent_path());
    // The second line stops in the middle of a number, as after a write that was cut short. The
    // run must end it with a line feed first, or the new line would be joined to the fragment and
    // both lost.
    WriteFile(Log(), "1,2,3,4,5\n1785675797,17856");
    ASSERT_EQ(RecordTo(Log(), {"append", kLine}).Status, 0);
    EXPECT_EQ(ReadFile(Log()), "1,2,3,4,5\n1785675797,17856\n" + OnThisHost(kLine) + "\n");
}

TEST_F(RecordToolTest, RefusesWhatIsNoRegularFileWithoutBlocking) {
    const fs::path fifo = m_dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = m_dir.Path() / "folder";
    fs::create_directories(folder);
    // A character device, a directory and a FIFO without a reader. A plain open of that FIFO for
    // writing would wait for a reader, and the test would hang instead of failing.
    for (const fs::path& log : {fs::path("/dev/full"), folder, fifo}) {
        SCOPED_TRACE(log);
        const TRunResult result = RecordTo(log, {"append", kLine});
        EXPECT_EQ(result.Status, 1);
        EXPECT_EQ(result.Err, "qelstat-record: " + log.string() + ": not a regular file\n");
    }
    // A FIFO with a reader is refused as well, and gets nothing.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    // O_NONBLOCK lets this open return although there is no writer, and keeps the read below from
    // waiting.
    ASSERT_GE(reader, 0);
    EXPECT_EQ(RecordTo(fifo, {"append", kLine}).Status, 1);
    char byte = 0;
    // With nothing in the FIFO, read gives 0 when no writer is left, or -1. A result of 1 would
    // mean that part of the line got through.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

TEST_F(RecordToolTest, AFullDiskIsAFailureAndLeavesNoPartOfTheLine) {
    fs::create_directories(Log().parent_path());
    // With its line feed the log is 1001 bytes, so the limit of 1020 leaves room for 19. kLine
    // alone has 35, so the write can succeed only in part and the run has to take that part back.
    const std::string before(1000, '#');
    WriteFile(Log(), before + "\n");
    // The file size limit stands in for a full disk: the write fails with EFBIG part way.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_IGN);
    // An ignored signal stays ignored across exec, so the run gets EFBIG from write instead of
    // being ended by SIGXFSZ. Only the soft limit is lowered, because an unprivileged process
    // could not raise the hard one again.
    rlimit small = old;
    small.rlim_cur = 1020;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The run inherits the limit. The old one is put back right after it, before the checks, so
    // that the test program itself can write freely again.
    const TRunResult result = RecordTo(Log(), {"append", kLine});
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(result.Status, 1);
    EXPECT_TRUE(result.Err.starts_with("qelstat-record: " + Log().string() + ": ")) << result.Err;
    EXPECT_EQ(ReadFile(Log()), before + "\n");
}

TEST_F(RecordToolTest, AReadOnlyFolderIsAFailureNamingThePath) {
    const fs::path folder = m_dir.Path() / "readonly";
    fs::create_directories(folder);
    // Without the write bit the folder can be entered and listed, but no file can be created in
    // it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path log = folder / "stats.log";
    // root writes anywhere: the run then drops to nobody, who may not write the folder either.
    std::vector<std::string> args = {"--log", log.string(), "append", kLine};
    TRunResult result;
    if (::geteuid() == 0) {
        // The other user must be able to pass through the scratch folder to reach the read-only
        // one. Otherwise the refusal would come from the wrong folder.
        fs::permissions(m_dir.Path(), fs::perms::others_exec, fs::perm_options::add);
        // The options for setpriv and the program's path go in front, giving: setpriv
        // --reuid=65534 --regid=65534 --clear-groups -- qelstat-record --log FILE append LINE. The
        // groups are cleared so that none of root's groups grants access.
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
    // 8 writers with 500 lines each make 4000 separate runs of the program on one log, so the
    // appends have to be kept apart between processes, not only between threads.
    constexpr int kWriters = 8;
    constexpr int kLinesEach = 500;
    std::vector<std::thread> writers;
    // Each thread counts in its own element and the vector is not resized while they run, so no
    // lock is needed. The counts are read only after the joins.
    std::vector<int> failures(kWriters, 0);
    for (int writer = 0; writer < kWriters; ++writer)
        writers.emplace_back([&, writer] {
            // Numbers do not overlap between writers: writer 2 appends 1000 to 1499.
            for (int i = 0; i < kLinesEach; ++i)
                if (RecordTo(Log(), {"append", LineNumber(writer * kLinesEach + i)}).Status != 0)
                    ++failures[writer];
        });
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(failures, std::vector<int>(kWriters, 0));
    const std::string log = ReadFile(Log());
    std::set<std::string> lines;
    // The set drops doubled lines, so they are counted here as well. Together, the count of 4000
    // and the equal sets rule out lost, doubled and mixed lines.
    std::size_t count = 0;
    for (std::size_t start = 0; start < log.size();) {
        const std::size_t end = log.find('\n', start);
        // This has to stop the test: with npos, end + 1 would wrap to 0 and the loop would start
        // over from the top of the log without end.
        ASSERT_NE(end, std::string::npos) << "the log must end with a line feed";
        lines.insert(log.substr(start, end - start));
        ++count;
        start = end + 1;
    }
    EXPECT_EQ(count, std::size_t{kWriters * kLinesEach});
    std::set<std::string> expected;
    for (int n = 0; n < kWriters * kLinesEach; ++n)
        expected.insert(OnThisHost(LineNumber(n)));
    EXPECT_EQ(lines, expected);
    // The reading side must accept the log too: the report program checks the same file.
    const TRunResult check =
        test::RunProgram(QELSTAT_REPORT_PATH, {"--check", "--log", Log().string()});
    EXPECT_EQ(check.Status, 0) << check.Out << check.Err;
}

TEST_F(RecordToolTest, CheckpointThenEndAppendsOnlyTheFinalLine) {
    // The owner is the test program itself, which lives throughout, so none of these runs may take
    // the checkpoint for one left behind and append it.
    const std::string owner = std::to_string(::getpid());
    ASSERT_EQ(RecordTo(Log(), {"--owner", owner, "checkpoint", "vim-1-2", LineNumber(1)}).Status,
              0);
    ASSERT_EQ(RecordTo(Log(), {"--owner", owner, "checkpoint", "vim-1-2", LineNumber(2)}).Status,
              0);
    // The second checkpoint under the same id replaces the first instead of adding a file, so only
    // one session is open.
    EXPECT_EQ(OpenIds(), std::vector<std::string>{"vim-1-2"});
    EXPECT_EQ(fs::status(Open()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(Open() / "vim-1-2").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(Log()));
    ASSERT_EQ(RecordTo(Log(), {"end", "vim-1-2", LineNumber(3)}).Status, 0);
    EXPECT_EQ(ReadFile(Log()), OnThisHost(LineNumber(3)) + "\n");
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
}

TEST_F(RecordToolTest, EndThatCannotWriteKeepsTheSessionForALaterRun) {
    // The log's place is taken by a folder: end fails, and keeps the final line.
    fs::create_directories(Log());
    // The owner has already ended, so the session that the failed end keeps is at once one that a
    // later run may recover.
    const std::string dead = std::to_string(EndedProcess());
    const TRunResult failed = RecordTo(Log(), {"--owner", dead, "end", "emacs-5-6", kLine});
    EXPECT_EQ(failed.Status, 1);
    EXPECT_EQ(failed.Err, "qelstat-record: " + Log().string() + ": not a regular file\n");
    EXPECT_EQ(OpenIds(), std::vector<std::string>{"emacs-5-6"});
    // Once the log can be written, any run appends it there, whatever log it names itself.
    fs::remove(Log());
    // The checkpoint records the log it belongs to. This run names other.log, yet the line must go
    // to Log(), and other.log must not even be created.
    const TRunResult recovered = RecordTo(m_dir.Path() / "other.log", {"recover"});
    EXPECT_EQ(recovered.Status, 0) << recovered.Err;
    EXPECT_EQ(ReadFile(Log()), OnThisHost(kLine) + "\n");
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
    EXPECT_EQ(ReadFile(Log()), OnThisHost(LineNumber(7)) + "\n" + OnThisHost(LineNumber(8)) + "\n");
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
}

TEST_F(RecordToolTest, KeepsCheckpointsOfLivingOwnersAndOtherHosts) {
    const std::int64_t self = ::getpid();
    ASSERT_EQ(
        RecordTo(Log(), {"--owner", std::to_string(self), "checkpoint", "vim-1-1", kLine}).Status,
        0);
    // The pid has ended here, but it belongs to another host, where this machine cannot tell
    // whether the process lives. The checkpoint must stay.
    PutCheckpoint("vim-2-2", ".elsewhere", EndedProcess(), "0");
    // The test's own pid with another start time: the id was given to another process since.
    PutCheckpoint("vim-3-3", "", self, "1", LineNumber(3));
    ASSERT_EQ(RecordTo(Log(), {"recover"}).Status, 0);
    // Only vim-3-3 is recovered. The parentheses around the list keep its commas from splitting
    // the macro's arguments.
    EXPECT_EQ(OpenIds(), (std::vector<std::string>{"vim-1-1", "vim-2-2"}));
    // The line comes without a machine, since recovery appends what the checkpoint holds and
    // PutCheckpoint stored it that way.
    EXPECT_EQ(ReadFile(Log()), LineNumber(3) + "\n");
}

TEST_F(RecordToolTest, TwoRunsAtOnceRecoverEachCheckpointOnce) {
    // Whether the two runs meet on the same checkpoint is a matter of timing, so five rounds with
    // 20 checkpoints each give them many chances.
    for (int round = 0; round < 5; ++round) {
        // The log of the round before must go, or its lines would be counted again. In the first
        // round there is none, which remove accepts.
        fs::remove(Log());
        for (int n = 0; n < 20; ++n)
            PutCheckpoint("vim-" + std::to_string(n), "", EndedProcess(), "0", LineNumber(n));
        // The value -1 is no status a successful run gives, so an element that was not set shows
        // up in the comparison.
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
            // A count of 0 would mean that a checkpoint was removed without its line being
            // written, and 2 that both runs appended it.
            EXPECT_EQ(found, 1U) << "round " << round << ", line " << n;
        }
        EXPECT_EQ(OpenIds(), std::vector<std::string>{});
    }
}

TEST_F(RecordToolTest, MovesADamagedCheckpointAsideAndSaysSoOnce) {
    fs::create_directories(Open());
    // The first line is the right one but the session line is not valid, and host, pid, start and
    // log are missing.
    WriteFile(Open() / "vim-9-9", "qelstat-checkpoint 1\nline=garbage\n");
    const TRunResult first = RecordTo(Log(), {"recover"});
    EXPECT_EQ(first.Status, 0);
    // Only the beginning is compared, since the name the file gets inside the damaged folder is
    // not part of what is tested. The count and the content below show that it arrived unchanged.
    EXPECT_TRUE(first.Err.starts_with("qelstat-record: " + (Open() / "vim-9-9").string() +
                                      ": damaged checkpoint, moved to " +
                                      (State() / "qel-text-editor" / "damaged").string()))
        << first.Err;
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
    const fs::path damaged = State() / "qel-text-editor" / "damaged";
    ASSERT_EQ(std::distance(fs::directory_iterator(damaged), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadFile(fs::directory_iterator(damaged)->path()),
              "qelstat-checkpoint 1\nline=garbage\n");
    // The file is no longer among the open checkpoints, so a second run has nothing to report.
    // Otherwise each later run would repeat the message.
    const TRunResult second = RecordTo(Log(), {"recover"});
    EXPECT_EQ(second.Status, 0);
    EXPECT_EQ(second.Err, "");
    EXPECT_FALSE(fs::exists(Log()));
}

// A session given by name and the line it makes: what `line` prints is what `append` writes.
struct TNamedCase {
    // Also used as the name of the test instance, so it must be unique and made of letters and
    // digits only.
    const char* Title;
    std::vector<std::string> Values;
    std::string Line; // without the machine, which is this host unless the case names one
    // True when Line is the complete expected line, either because it ends in its own machine or
    // because an empty --machine asks for none. The host is then not added.
    bool OwnMachine = false;
};

// Googletest finds this by its name and argument type. Without it, failures would show the case as
// raw bytes.
void PrintTo(const TNamedCase& c, std::ostream* out) {
    *out << c.Title;
}

class RecordNamedValuesTest : public RecordToolTest,
                              public testing::WithParamInterface<TNamedCase> {};

TEST_P(RecordNamedValuesTest, LinePrintsWhatAppendWrites) {
    const TNamedCase& c = GetParam();
    const std::string expected = c.OwnMachine ? c.Line : OnThisHost(c.Line);
    std::vector<std::string> line = {"line"};
    line.insert(line.end(), c.Values.begin(), c.Values.end());
    // The line command runs first, while no log exists, so the check below can tell that it
    // created none. The append then makes the log with this single line.
    const TRunResult printed = RecordTo(Log(), line);
    EXPECT_EQ(printed.Status, 0) << printed.Err;
    EXPECT_EQ(printed.Out, expected + "\n");
    EXPECT_EQ(printed.Err, "");
    EXPECT_FALSE(fs::exists(Log())) << "line writes nothing";
    std::vector<std::string> append = {"append"};
    append.insert(append.end(), c.Values.begin(), c.Values.end());
    const TRunResult appended = RecordTo(Log(), append);
    EXPECT_EQ(appended.Status, 0) << appended.Err;
    EXPECT_EQ(ReadFile(Log()), expected + "\n");
    // The limit is without the line feed. The longest case here has 48 bytes up to the active
    // seconds and 432 for its four labels, 480 in all.
    EXPECT_LE(expected.size(), 511U);
}

const std::string kBegin = "1785675797";
const std::string kEnd = "1785684565";
// The most a label's value may have, in bytes as written. The 150 characters given in
// LongNamesCutTo100Bytes come back as these 100, while a finished LINE with 101 is refused above.
const std::string kHundredX(100, 'x');

// Out-of-range values are brought into range rather than refused. Counts below 0 become 0 and
// those above 2147483647 become that, even with more digits than 64 bits hold. An end before the
// begin becomes the begin, and active time is cut to the span: 1785675857 - 1785675797 = 60, so 61
// becomes 60. For the same reason, 60 active seconds become 0 when the end is moved to the begin.
INSTANTIATE_TEST_SUITE_P(
    Sessions, RecordNamedValuesTest,
    testing::Values(
        TNamedCase{
            "OnlyTheTimes", {"--begin", kBegin, "--end", kEnd}, kBegin + "," + kEnd + ",0,0,0"},
        TNamedCase{"Everything",
                   {"--begin", kBegin, "--end", kEnd, "--characters", "9082", "--commands", "310",
                    "--active", "7901", "--project", "qelstat", "--language", "C++", "--editor",
                    "Vim"},
                   kBegin + "," + kEnd + ",9082,310,7901,project=qelstat,language=C++,editor=Vim"},
        TNamedCase{"AnyOrderAndEqualsForm",
                   {"--editor=VS Code", "--active=5", "--language", "Vim Script", "--end=" + kEnd,
                    "--begin=" + kBegin},
                   kBegin + "," + kEnd + ",0,0,5,language=Vim Script,editor=VS Code"},
        TNamedCase{"NegativeCountsAreZero",
                   {"--begin", kBegin, "--end", kEnd, "--characters", "-5", "--commands", "-1",
                    "--active", "-9223372036854775808"},
                   kBegin + "," + kEnd + ",0,0,0"},
        TNamedCase{"CountsAboveTheirFieldAreItsMaximum",
                   {"--begin", "1000000000", "--end", "4000000000", "--characters", "2147483648",
                    "--commands", "99999999999999999999999", "--active", "3000000000"},
                   "1000000000,4000000000,2147483647,2147483647,2147483647"},
        TNamedCase{"EndBeforeBeginIsTheBegin",
                   {"--begin", kEnd, "--end", kBegin, "--active", "60"},
                   kEnd + "," + kEnd + ",0,0,0"},
        TNamedCase{"NegativeEndIsTheBegin",
                   {"--begin", kBegin, "--end", "-1"},
                   kBegin + "," + kBegin + ",0,0,0"},
        TNamedCase{"ActiveAtMostTheSpan",
                   {"--begin", "1785675797", "--end", "1785675857", "--active", "61"},
                   "1785675797,1785675857,0,0,60"},
        TNamedCase{
            "EmptyNamesAreNoLabels",
            {"--begin", kBegin, "--end", kEnd, "--project", "", "--language=", "--editor", ""},
            kBegin + "," + kEnd + ",0,0,0"},
        TNamedCase{"EmptyMachineIsNoMachine",
                   {"--begin", kBegin, "--end", kEnd, "--editor", "Emacs", "--machine", ""},
                   kBegin + "," + kEnd + ",0,0,0,editor=Emacs",
                   true},
        TNamedCase{"AMachineGivenIsKept",
                   {"--begin", kBegin, "--end", kEnd, "--machine", "desk"},
                   kBegin + "," + kEnd + ",0,0,0,machine=desk",
                   true},
        TNamedCase{"Escapes",
                   {"--begin", kBegin, "--end", kEnd, "--project", "50%,done\ttab=ok"},
                   kBegin + "," + kEnd + ",0,0,0,project=50%25%2Cdone%09tab=ok"},
        TNamedCase{"LongNamesCutTo100Bytes",
                   {"--begin", kBegin, "--end", kEnd, "--project", std::string(150, 'x')},
                   kBegin + "," + kEnd + ",0,0,0,project=" + kHundredX},
        TNamedCase{"CutBeforeAWholeCharacter",
                   {"--begin", kBegin, "--end", kEnd, "--language",
                    "x" +
                        [] {
                            // The letter has two bytes in UTF-8, and the string constructor can
                            // only repeat a single char, hence the loop. The value given is 1 + 60
                            // * 2 = 121 bytes.
                            std::string e;
                            for (int i = 0; i < 60; ++i)
                                e += "\xC3\xA9"; // é
                            return e;
                        }()},
                   kBegin + "," + kEnd + ",0,0,0,language=x" +
                       [] {
                           std::string e;
                           // 49 letters make 1 + 49 * 2 = 99 bytes. A 50th would need 101, and
                           // half of it would be invalid UTF-8, so the value ends one byte short
                           // of the limit.
                           for (int i = 0; i < 49; ++i)
                               e += "\xC3\xA9";
                           return e;
                       }()},
        TNamedCase{"CutNeverInsideAnEscape",
                   {"--begin", kBegin, "--end", kEnd, "--editor", "x" + std::string(40, ',')},
                   kBegin + "," + kEnd + ",0,0,0,editor=x" +
                       [] {
                           std::string e;
                           // The limit counts the escaped form, where a comma takes three bytes: 1
                           // + 33 * 3 = 100 fits exactly. The 41 bytes given would be 121 when
                           // escaped.
                           for (int i = 0; i < 33; ++i)
                               e += "%2C";
                           return e;
                       }()},
        TNamedCase{"EveryLabelAtItsLongest",
                   {"--begin", kBegin, "--end", kEnd, "--characters", "2147483647", "--commands",
                    "2147483647", "--active", "2147483647", "--project", std::string(300, '%'),
                    "--language", std::string(300, '%'), "--editor", std::string(300, '%'),
                    "--machine", std::string(300, '%')},
                   [] {
                       std::string cut;
                       // 33 escapes make 99 bytes, and a 34th would make 102, so the cut comes
                       // before it.
                       for (int i = 0; i < 33; ++i)
                           cut += "%25";
                       // The active seconds are cut twice: they fit their field at 2147483647, but
                       // the span from kBegin to kEnd is only 8768.
                       return kBegin + "," + kEnd + ",2147483647,2147483647,8768" +
                              ",project=" + cut + ",language=" + cut + ",editor=" + cut +
                              ",machine=" + cut;
                   }(),
                   true}),
    [](const testing::TestParamInfo<TNamedCase>& param) { return param.param.Title; });

TEST_F(RecordToolTest, RefusesNamedValuesThatMakeNoSessionAndWritesNothing) {
    // Both times are required and the begin must be above 0 and not too large; unlike counts, it
    // is not brought into range. Numbers are plain decimals with at most a minus sign, and an
    // option may be given once. A count that is no number at all is refused, not taken as 0.
    const std::vector<std::vector<std::string>> refused = {
        {"append", "--end", kEnd},
        {"append", "--begin", kBegin},
        {"line"},
        {"line", "--characters", "5"},
        {"append", "--begin", "0", "--end", kEnd},
        {"append", "--begin", "-5", "--end", kEnd},
        {"append", "--begin", "9223372036854775807", "--end", "9223372036854775807"},
        {"append", "--begin", "x", "--end", kEnd},
        {"append", "--begin", kBegin, "--end", kEnd, "--characters", "1.5"},
        {"append", "--begin", kBegin, "--end", kEnd, "--characters", "+5"},
        {"append", "--begin", kBegin, "--end", kEnd, "--characters", " 5"},
        {"append", "--begin", kBegin, "--end", kEnd, "--characters", ""},
        {"append", "--begin", kBegin, "--end", kEnd, "--commands", "-"},
        {"append", "--begin", kBegin, "--begin", kBegin, "--end", kEnd},
        {"append", "--begin", kBegin, "--end", kEnd, "--project", "a", "--project", "b"},
        {"append", "--begin", kBegin, "--end", kEnd, "--project"},
        // LINE and the named values exclude each other.
        {"append", kLine, "--begin", kBegin, "--end", kEnd},
        {"end", "vim-1-1", kLine, "--editor", "Vim"},
        {"line", kLine},
        {"recover", "--begin", kBegin, "--end", kEnd},
        {"checkpoint", "--begin", kBegin, "--end", kEnd},
    };
    for (const auto& args : refused) {
        std::string shown;
        for (const std::string& arg : args)
            shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        const TRunResult result = RecordTo(Log(), args);
        EXPECT_EQ(result.Status, 2);
        // A refused line command must print nothing on standard output, where a caller would take
        // the text for the finished line.
        EXPECT_EQ(result.Out, "");
        EXPECT_TRUE(result.Err.starts_with("qelstat-record: ")) << result.Err;
        EXPECT_NE(result.Err.find("--help"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(Log()));
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
}

TEST_F(RecordToolTest, ALabelledLineIsWrittenInTheWritersFormWithItsMachine) {
    // The comma inside the project name is written as %2C, since a bare one would begin the next
    // label.
    const std::string labelled = std::string(kLine) + ",project=qel%2Cstat,language=C++,editor=Vim";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {labelled, OnThisHost(labelled)},
        {std::string(kLine) + ",machine=desk", std::string(kLine) + ",machine=desk"},
        // The keys in the writer's order, its escapes in upper case.
        {std::string(kLine) + ",machine=desk,editor=Vim,project=qel%2cstat",
         std::string(kLine) + ",project=qel%2Cstat,editor=Vim,machine=desk"},
    };
    // Grows with the cases, so each round compares the whole log and also shows that earlier lines
    // were left as they were.
    std::string expected;
    for (const auto& [given, written] : cases) {
        SCOPED_TRACE(given);
        const TRunResult result = RecordTo(Log(), {"append", given});
        EXPECT_EQ(result.Status, 0) << result.Err;
        expected += written + "\n";
        EXPECT_EQ(ReadFile(Log()), expected);
    }
}

TEST_F(RecordToolTest, ACheckpointKeepsTheLabelledLineAndRecoveryAppendsItAsItIs) {
    // The same values go to checkpoint and later to line, so both must come to the same text.
    const std::vector<std::string> values = {"--begin",      kBegin,   "--end",     kEnd,
                                             "--characters", "12",     "--project", "qelstat",
                                             "--language",   "Python", "--editor",  "Neovim"};
    // The owner has already ended, so any run that recovers would take this checkpoint.
    std::vector<std::string> args = {"--owner", std::to_string(EndedProcess()), "checkpoint",
                                     "nvim-7-1785675797"};
    args.insert(args.end(), values.begin(), values.end());
    ASSERT_EQ(RecordTo(Log(), args).Status, 0);
    // Commands and active seconds are not given and become 0.
    const std::string line =
        OnThisHost(kBegin + "," + kEnd + ",12,0,0,project=qelstat,language=Python,editor=Neovim");
    // The line feeds on both sides make sure that the whole line is stored, with the machine
    // already in it, and not just a part.
    EXPECT_NE(ReadFile(Open() / "nvim-7-1785675797").find("\nline=" + line + "\n"),
              std::string::npos);
    // `line` recovers nothing: the checkpoint of the ended owner stays.
    std::vector<std::string> print = {"line"};
    print.insert(print.end(), values.begin(), values.end());
    EXPECT_EQ(RecordTo(Log(), print).Out, line + "\n");
    EXPECT_EQ(OpenIds(), std::vector<std::string>{"nvim-7-1785675797"});
    // A checkpoint of an older run, without labels, is appended as it was kept.
    PutCheckpoint("vim-8-8", "", EndedProcess(), "0", LineNumber(8));
    ASSERT_EQ(RecordTo(Log(), {"recover"}).Status, 0);
    const std::string log = ReadFile(Log());
    EXPECT_NE(log.find(line + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find(LineNumber(8) + "\n"), std::string::npos) << log;
    // Both lines were found, and the size is theirs plus two line feeds, so the log holds nothing
    // else. The order in which they were recovered is left open.
    EXPECT_EQ(log.size(), line.size() + LineNumber(8).size() + 2);
    EXPECT_EQ(OpenIds(), std::vector<std::string>{});
}

TEST_F(RecordToolTest, HelpAndVersion) {
    const TRunResult help = Record({"--help"});
    EXPECT_EQ(help.Status, 0);
    // Only the first line of the help is fixed here, so the text after it can change without
    // touching this test.
    EXPECT_TRUE(help.Out.starts_with("Usage: qelstat-record [--log FILE] append LINE|VALUES\n"))
        << help.Out;
    const TRunResult version = Record({"--version"});
    EXPECT_EQ(version.Status, 0);
    // QELSTAT_VERSION is a string literal from the build, joined to its neighbours by the
    // compiler.
    EXPECT_EQ(version.Out, "qelstat-record " QELSTAT_VERSION "\n");
}

} // namespace
} // namespace qel
