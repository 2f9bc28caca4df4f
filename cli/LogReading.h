// The one way qelstat-report reads its log, for --check, --insights and every report: the
// file at --log's path or the default one, or standard input for "-"; a reading that gives no
// session ends each of them alike, with the same message and exit status.
#pragma once

#include "cli/ExitCode.h"
#include "log/SessionStream.h"
#include "log/StatLog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

class TToolMessages;

// The log path that names standard input.
inline constexpr std::string_view kStandardInput = "-";

// Streams the log's sessions, then the session line's, into sink.
TLoadStatus StreamLog(const std::string& logPath, std::string_view sessionLine, TSessionSink& sink,
                      const TStreamOptions& options = {});

// Loads the log into a store line by line, telling onSkipped of every line that gives no
// session, the session line's last.
TStatLog LoadLog(const std::string& logPath, std::string_view sessionLine,
                 const TSkippedLineSink& onSkipped);

// Nothing when the reading ended with sessions to report. Otherwise (the log cannot be opened
// or is no regular file, memory ran out, or it holds no session) the run fails: the message
// naming the log is said and the exit status returned.
std::optional<TExitCode> FailedReading(TLoadStatus status, std::int64_t sessions,
                                       std::string_view logPath, const TToolMessages& messages);

} // namespace qel
