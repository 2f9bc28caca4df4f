// How qelstat-report ends: the exit status of every run, one value per outcome that scripts
// can tell apart.
#pragma once

namespace qel {

enum class TExitCode : int {
    Success = 0,
    Failure = 1,      // no readable log, no session, a failed write or drawing
    Usage = 2,        // the command line is not understood
    SkippedLines = 3, // --check found lines that give no session
};

constexpr int ExitStatus(TExitCode code) {
    return static_cast<int>(code);
}

} // namespace qel
