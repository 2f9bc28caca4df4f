// qelstat-report --check: the lines of the log, and the session line, that give no session.
#pragma once

#include "cli/ExitCode.h"
#include "cli/Output.h"

#include <cstdio>
#include <string>

namespace qel {

class TTranslations;

// The most characters of a skipped line that are shown.
inline constexpr std::size_t kCheckTextLength = 80;

// Writes "LINE: REASON: TEXT" for every skipped line of the log in order ("--session" in place
// of the number for the session line), then "N sessions, M lines skipped". Returns the exit
// status: 0 when no line was skipped, 3 when some were, 1 when the log cannot be opened or
// holds no session (with the message on err) or the output cannot be written.
TExitCode RunCheck(const std::string& logPath, const std::string& sessionLine, TOutput& out,
                   std::FILE* err, const TTranslations* translations = nullptr);

} // namespace qel
