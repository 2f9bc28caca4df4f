/*
 * Chooses the one run the options ask for, the check before all others, and finishes the output of
 * a report or insights run.
 */
#include "cli/RunReport.h"

#include "cli/CheckLog.h"
#include "cli/StreamInsights.h"
#include "cli/StreamReport.h"

namespace qel {

int RunReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
              std::FILE* err, const TTranslations* translations) {
    if (options.Check)
        return RunCheck(logPath, options.SessionLine, out, err, translations);
    const int status = options.Insights
                           ? StreamInsights(options, logPath, out, err, {}, translations)
                           : StreamReport(options, logPath, out, err, {}, translations);
    // Finish is called even after a failed run, and its own failure replaces that status.
    if (!out.Finish()) {
        std::fputs("qelstat-report: cannot write the output\n", err);
        return kExitFailure;
    }
    return status;
}

} // namespace qel
