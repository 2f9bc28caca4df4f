#include "cli/RunReport.h"

#include "cli/CheckLog.h"
#include "cli/StreamInsights.h"
#include "cli/StreamReport.h"
#include "cli/ToolMessages.h"

namespace qel {

TExitCode RunReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                    std::FILE* err, const TTranslations* translations) {
    if (options.Check)
        return RunCheck(logPath, options.SessionLine, out, err, translations);
    const TExitCode status = options.Insights
                                 ? StreamInsights(options, logPath, out, err, {}, translations)
                                 : StreamReport(options, logPath, out, err, {}, translations);
    if (!out.Finish()) {
        TToolMessages(err, translations).Say(kCannotWriteOutput);
        return TExitCode::Failure;
    }
    return status;
}

} // namespace qel
