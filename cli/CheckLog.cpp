#include "cli/CheckLog.h"

#include "cli/LogReading.h"
#include "cli/TextEscape.h"
#include "cli/TextLanguage.h"
#include "cli/ToolMessages.h"
#include "platform/CoreTexts.h"
#include "report/StoreCountText.h"

#include <optional>

namespace qel {

TExitCode RunCheck(const std::string& logPath, const std::string& sessionLine, TOutput& out,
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
    const TStatLog log = LoadLog(logPath, sessionLine, list);
    const TToolMessages messages(err, translations);
    // A log that was read says what it holds, even when that is no session.
    if (log.Status() == TLoadStatus::Loaded) {
        const std::int64_t skipped = log.SkippedLines() + sessionLineSkipped;
        if (translations == nullptr)
            out << StoreCountText(log.Count(), skipped, true) << '\n';
        else
            out << TranslatedStoreCountText(TranslatorOf(*translations), log.Count(), skipped, true)
                       .toStdString()
                << '\n';
        if (!out.Finish()) {
            messages.Say(kCannotWriteOutput);
            return TExitCode::Failure;
        }
    }
    if (const std::optional<TExitCode> failure =
            FailedReading(log.Status(), log.Count(), logPath, messages))
        return *failure;
    return log.SkippedLines() + sessionLineSkipped == 0 ? TExitCode::Success
                                                        : TExitCode::SkippedLines;
}

} // namespace qel
