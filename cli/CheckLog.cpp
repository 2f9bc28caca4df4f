#include "cli/CheckLog.h"

#include "cli/RunReport.h"
#include "cli/StreamReport.h"
#include "cli/TextEscape.h"
#include "log/LogTexts.h"
#include "log/StatLog.h"
#include "report/StoreCountText.h"

#include <unistd.h>

namespace qel {

int RunCheck(const std::string& logPath, const std::string& sessionLine, TOutput& out,
             std::FILE* err) {
    std::int64_t sessionLineSkipped = 0;
    const TSkippedLineSink list = [&](const TSkippedLine& line) {
        std::string& buffer = out.Buffer();
        if (line.Number == 0) {
            buffer += "--session";
            ++sessionLineSkipped;
        } else {
            buffer += std::to_string(line.Number);
        }
        buffer += ": ";
        buffer += line.Reason;
        buffer += ": ";
        AppendEscapedLine(buffer, line.Text, kCheckTextLength);
        buffer += '\n';
        out.Flush();
    };
    // "-" is standard input, as for the report.
    const TStatLog log = logPath == kStandardInput
                             ? TStatLog::FromStream(STDIN_FILENO, sessionLine, &list)
                             : TStatLog(logPath, sessionLine, list);
    const auto logMessage = [&](std::string_view text) {
        std::fprintf(err, "%s\n", LogReadingMessage(logPath, text).c_str());
    };
    if (log.Status() == TLoadStatus::CannotOpen) {
        logMessage(kEmptyLogMessage);
        return kExitFailure;
    }
    if (log.Status() == TLoadStatus::OutOfMemory) {
        logMessage("out of memory while reading the log");
        return kExitFailure;
    }
    const std::int64_t skipped = log.SkippedLines() + sessionLineSkipped;
    out << StoreCountText(log.Count(), skipped, true) << '\n';
    if (!out.Finish()) {
        std::fputs("qelstat-report: cannot write the output\n", err);
        return kExitFailure;
    }
    if (log.Count() == 0) {
        logMessage(kEmptyLogMessage);
        return kExitFailure;
    }
    return skipped == 0 ? kExitSuccess : kExitSkippedLines;
}

} // namespace qel
