#include "cli/StreamInsights.h"

#include "cli/InsightsOutput.h"
#include "cli/OptionsPeriod.h"
#include "cli/RunReport.h"
#include "log/LogTexts.h"
#include "platform/QtLocaleFormat.h"
#include "report/PeriodInsights.h"

#include <limits>
#include <optional>
#include <unistd.h>

namespace qel {

namespace {

void Message(std::FILE* err, std::string_view text) {
    std::fprintf(err, "%.*s\n", static_cast<int>(text.size()), text.data());
}

} // namespace

int StreamInsights(const TReportOptions& options, const std::string& logPath, TOutput& out,
                   std::FILE* err, const TStreamOptions& streamOptions) {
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
    const TLoadStatus status =
        logPath == "-" ? StreamLogDescriptor(STDIN_FILENO, options.SessionLine, sink, streamOptions)
                       : StreamLogFile(logPath, options.SessionLine, sink, streamOptions);
    const TInsightsAccumulator counted = sink.Merged();
    if (status == TLoadStatus::OutOfMemory) {
        Message(err, "qelstat-report: out of memory while reading the log");
        return kExitFailure;
    }
    if (status == TLoadStatus::CannotOpen || counted.SessionCount() == 0) {
        Message(err, kEmptyLogMessage);
        return kExitFailure;
    }

    const TReportPeriod period = OptionsPeriod(options, today, counted.EarliestBegin());
    const TInsights insights = counted.Result(period, PreviousPeriod(options.ReportRange, period));
    return PrintInsights(insights, options.Format, out, TQtLocaleFormat());
}

int InsightsFromStore(const TReportOptions& options, const TStatLog& log, TOutput& out) {
    const DateTime today = options.Today.value_or(Date());
    const TReportPeriod period = OptionsPeriod(options, today, log.EarliestBegin());
    return PrintInsights(ComputeInsights(log, options.ReportRange, period, today), options.Format,
                         out, TQtLocaleFormat());
}

} // namespace qel
