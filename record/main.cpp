// qelstat-record: the one program that writes the session log, for the editors' recorders.
#include "log/LogLocation.h"
#include "log/OpenSession.h"
#include "posix/ProgramFolder.h"
#include "record/ProcessIdentity.h"
#include "record/RecordUsage.h"
#include "record/Recorder.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// An absolute path, so that a checkpoint names its log whatever folder a later run is in.
std::string Absolute(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

int Run(const std::vector<std::string_view>& args) {
    const auto parsed = qel::ParseRecordArguments(args);
    if (const auto* usage = std::get_if<qel::TRecordUsageError>(&parsed)) {
        std::fputs(qel::RecordUsageErrorText(usage->Fault).c_str(), stderr);
        return qel::kRecordExitUsage;
    }
    const qel::TRecordRequest& request = std::get<qel::TRecordRequest>(parsed);
    if (request.Command == qel::TRecordCommand::Help ||
        request.Command == qel::TRecordCommand::Version) {
        const std::string text = request.Command == qel::TRecordCommand::Help
                                     ? qel::RecordUsage()
                                     : qel::RecordVersion();
        const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        return written ? qel::kRecordExitSuccess : qel::kRecordExitFailure;
    }
    // The line alone: no log, no checkpoint and no recovery is touched.
    if (request.Command == qel::TRecordCommand::Line) {
        const std::string line = qel::RecordLine(request, qel::HostName()) + '\n';
        const bool written = std::fputs(line.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        if (!written)
            std::fputs("qelstat-record: standard output: cannot be written\n", stderr);
        return written ? qel::kRecordExitSuccess : qel::kRecordExitFailure;
    }
    qel::TRecordPlace place;
    place.LogPath =
        Absolute(request.LogPath ? *request.LogPath : qel::FindLogPath(qel::ProgramFolder()));
    place.OpenFolder = qel::OpenSessionFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    place.Host = qel::HostName();
    place.Owner = request.Owner.value_or(::getppid());
    return qel::RunRecordCommand(request, place, stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    // A file size limit makes a write fail with EFBIG, reported like a full disk, instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return Run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        std::fputs("qelstat-record: out of memory\n", stderr);
        return qel::kRecordExitFailure;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qelstat-record: %s\n", error.what());
        return qel::kRecordExitFailure;
    }
}
