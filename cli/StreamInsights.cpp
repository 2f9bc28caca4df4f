#include "cli/StreamInsights.h"

#include "cli/InsightsOutput.h"
#include "cli/LogReading.h"
#include "cli/OptionsPeriod.h"
#include "cli/ToolMessages.h"
#include "platform/QtLocaleFormat.h"
#include "report/PeriodInsights.h"

#include <limits>
#include <optional>

namespace qel {

TExitCode StreamInsights(const TReportOptions& options, const std::string& logPath, TOutput& out,
                         std::FILE* err, const TStreamOptions& streamOptions,
                         const TTranslations* translations) {
    const DateTime today = options.Today.value_or(Date());
    // The bounds as far as they are known before the log is read. A period that begins at the
    // earliest session takes every session before its end; its previous period lies before
    // every session, so there is nothing in it to count.
    TReportPeriod membership = OptionsPeriod(options, today, kEmptyStoreBegin);
    std::optional<TReportPeriod> previousMembership =
        PreviousPeriod(options.ReportRange, membership);
    if (BeginsAtEarliestSession(options)) {
        membership.Begin = -std::numeric_limits<DateTime>::infinity();
        previousMembership.reset();
    }

    TInsightsSink sink(membership, previousMembership, today);
    const TLoadStatus status = StreamLog(logPath, options.SessionLine, sink, streamOptions);
    const TInsightsAccumulator counted = sink.Merged();
    if (const std::optional<TExitCode> failure = FailedReading(
            status, counted.SessionCount(), logPath, TToolMessages(err, translations)))
        return *failure;

    const TReportPeriod period = OptionsPeriod(options, today, counted.EarliestBegin());
    const TInsights insights = counted.Result(period, PreviousPeriod(options.ReportRange, period));
    return PrintInsights(insights, options.Format, out, TQtLocaleFormat());
}

TExitCode InsightsFromStore(const TReportOptions& options, const TStatLog& log, TOutput& out) {
    const DateTime today = options.Today.value_or(Date());
    const TReportPeriod period = OptionsPeriod(options, today, log.EarliestBegin());
    return PrintInsights(ComputeInsights(log, options.ReportRange, period, today), options.Format,
                         out, TQtLocaleFormat());
}

} // namespace qel
