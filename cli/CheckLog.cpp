#include "cli/CheckLog.h"

#include "cli/RunReport.h"
#include "cli/StreamReport.h"
#include "cli/TextEscape.h"
#include "cli/TextLanguage.h"
#include "log/LogTexts.h"
#include "log/StatLog.h"
#include "platform/CoreTexts.h"
#include "report/StoreCountText.h"

#include <unistd.h>

namespace qel {

int RunCheck(const std::string& logPath, const std::string& sessionLine, TOutput& out,
             std::FILE* err, const TTranslations* translations) {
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
        buffer += InLanguage(translations, "SkipReason", line.Reason);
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
        std::fprintf(
            err, "%s\n",
            LogReadingMessage(logPath, InLanguage(translations, "LogTexts", text)).c_str());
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
    if (translations == nullptr)
        out << StoreCountText(log.Count(), skipped, true) << '\n';
    else
        out << TranslatedStoreCountText(TranslatorOf(*translations), log.Count(), skipped, true)
                   .toStdString()
            << '\n';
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
