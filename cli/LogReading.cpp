/*
 * Picks where the log is read from, and turns a reading without usable sessions into a message and
 * an exit status.
 */
#include "cli/LogReading.h"

#include "cli/ToolMessages.h"

#include <unistd.h>

namespace qel {

TLoadStatus StreamLog(const std::string& logPath, std::string_view sessionLine, TSessionSink& sink,
                      const TStreamOptions& options, const TLogRequest& request) {
    return logPath == kStandardInput
               ? StreamLogDescriptor(STDIN_FILENO, sessionLine, sink, options, request)
               : StreamLogFile(logPath, sessionLine, sink, options, request);
}

std::optional<TExitCode> FailedReading(TLoadStatus status, std::int64_t sessions,
                                       std::string_view logPath, const TToolMessages& messages) {
    // Checked before the count: memory can run out before the first session, which would otherwise
    // be reported as an empty log, or after some, which would pass as a complete reading.
    if (status == TLoadStatus::OutOfMemory) {
        messages.SayAboutLog(logPath, kOutOfMemoryReading);
        return TExitCode::Failure;
    }
    if (status == TLoadStatus::CannotOpen || sessions == 0) {
        messages.SayAboutLog(logPath, kEmptyLog);
        return TExitCode::Failure;
    }
    return std::nullopt;
}

} // namespace qel
