// Runs the built qelstat-report as a user would, with a fixed time zone and locale, and
// collects its exit status and output.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts a program, waits for it to end and hands back its exit status with all it wrote.
// RunProgram copies this process's environment into a map, adjusts it there, and turns it and the
// arguments into the null-ended arrays that posix_spawn takes. Output goes to files in a
// TScratchDir, not through pipes, so the child cannot block on a full pipe while the parent waits.
// The files are read after the wait and vanish with the folder on return.
extern char** environ;

namespace qel::test {

// Status stays -1 when the program could not be started, and Err then holds the reason.
struct TRunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// A file that cannot be opened reads as empty text.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier contents. The folder must exist already, since ofstream does not create it.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A scratch folder removed with its contents at the end of the scope.
class TScratchDir {
public:
    TScratchDir() {
        // mkdtemp overwrites the six X in place, so the pattern has to be a writable string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qelstat-report-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~TScratchDir() {
        // The overload with an error code reports failures there, which keeps the destructor from
        // throwing.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TScratchDir(const TScratchDir&) = delete;
    TScratchDir& operator=(const TScratchDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Runs program with args; the environment is this process's with TZ=UTC and an English
// locale, changed by overrides (an empty value removes the variable).
inline TRunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::map<std::string, std::string>& overrides = {},
                             const std::string& inputPath = "/dev/null") {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // Split at the first equals sign only, so "A=b=c" gives the name A and the value "b=c".
        const std::size_t eq = entry.find('=');
        if (eq != std::string::npos)
            env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    // gettext prefers LANGUAGE even to LC_ALL, and an inherited LC_TIME would show through once an
    // override removes LC_ALL.
    env.erase("LANGUAGE");
    env.erase("LC_TIME");
    env["TZ"] = "UTC";
    env["LANG"] = "en_US.UTF-8";
    env["LC_ALL"] = "en_US.UTF-8";
    // Applied last, so that a test can change the fixed zone and locale too.
    for (const auto& [name, value] : overrides) {
        if (value.empty())
            env.erase(name);
        else
            env[name] = value;
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : env)
        envText.push_back(name + '=' + value);
    // Pointers are taken only once envText is complete; adding a string later could move the
    // others and leave these dangling.
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::vector<std::string> argText = {program};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const TScratchDir outputDir;
    const std::string outPath = (outputDir.Path() / "out").string();
    const std::string errPath = (outputDir.Path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    TRunResult result;
    pid_t pid = 0;
    // posix_spawn does not search PATH, and it returns the error number instead of setting errno.
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.Err = std::string("cannot start ") + program + ": " + std::strerror(spawned);
        return result;
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so it is repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by a signal gets 128 plus its number, as in a shell: signal 9 gives 137.
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Out = ReadFile(outPath);
    result.Err = ReadFile(errPath);
    return result;
}

} // namespace qel::test
