#include "cli/RunReport.h"

#include "charts/ChartAggregation.h"
#include "charts/ChartTitle.h"
#include "charts/Groupings.h"
#include "cli/ChartImage.h"
#include "cli/ChartPoints.h"
#include "cli/CheckLog.h"
#include "cli/OptionsPeriod.h"
#include "cli/StreamReport.h"
#include "cli/TableOutput.h"
#include "log/LogTexts.h"
#include "platform/QtLocaleFormat.h"
#include "report/ReportPeriod.h"
#include "report/ReportTable.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace qel {

namespace {

void Message(std::FILE* err, std::string_view text) {
    std::fprintf(err, "%.*s\n", static_cast<int>(text.size()), text.data());
}

// "-" is standard input, read to its end, so that a script can pipe an old log in.
TStatLog LoadLog(const std::string& path, std::string_view sessionLine) {
    if (path == kStandardInput)
        return TStatLog::FromStream(STDIN_FILENO, sessionLine);
    return TStatLog(path, sessionLine);
}

int WriteChart(const TReportOptions& options, const TStatLog& log, const TReportPeriod& period,
               const TLocaleFormat& locale, TOutput& out, std::FILE* err) {
    const TGroupingDesc& grouping = *FindGrouping(*options.Chart);
    if (options.ImagePath) {
        TChartImageRequest request;
        request.OutputPath = *options.ImagePath;
        request.Choices = {options.GraphKind, options.Measure, grouping.Code, options.View3D,
                           options.ShowLabels};
        request.Width = options.ImageWidth;
        request.Height = options.ImageHeight;
        request.Period = period;
        const std::string error = WriteChartImage(request, log, locale);
        if (!error.empty()) {
            Message(err, "qelstat-report: " + error);
            return kExitFailure;
        }
        return kExitSuccess;
    }
    TChartPoints points;
    FillChartSeries(log, points, period.Begin, period.End, grouping.Code, options.Measure, locale);
    WriteChartPoints(out, ChartTitle(options.Measure, grouping.Code), points, grouping,
                     options.Format, locale.NumberSymbols(), StandardOutputTerminal());
    return kExitSuccess;
}

} // namespace

int RunReport(const TReportOptions& options, const std::string& defaultLogPath, TOutput& out,
              std::FILE* err) {
    const std::string logPath = options.LogPath.value_or(defaultLogPath);
    if (options.Check)
        return RunCheck(logPath, options.SessionLine, out, err);
    // Standard input cannot be read twice, as the text table and a JSON table that begins at
    // the earliest session read the log.
    if (options.ImagePath || (logPath == kStandardInput && StreamReadsLogTwice(options)))
        return RunReportFromStore(options, logPath, out, err);
    return StreamReport(options, logPath, out, err);
}

int RunReportFromStore(const TReportOptions& options, const std::string& logPath, TOutput& out,
                       std::FILE* err) {
    const TStatLog log = LoadLog(logPath, options.SessionLine);
    if (log.Status() == TLoadStatus::OutOfMemory) {
        Message(err, "qelstat-report: out of memory while reading the log");
        return kExitFailure;
    }
    if (log.Status() == TLoadStatus::CannotOpen || log.Count() == 0) {
        Message(err, kEmptyLogMessage);
        return kExitFailure;
    }

    const TReportPeriod period =
        OptionsPeriod(options, options.Today.value_or(Date()), log.EarliestBegin());

    const TQtLocaleFormat locale;
    int status = kExitSuccess;
    if (options.Chart)
        status = WriteChart(options, log, period, locale, out, err);
    else if (options.SummaryOnly)
        WriteReportSummary(out, period, SummarizePeriod(log, period), options.Format);
    else
        WriteReportTable(out, TReportTable(log, period), locale, options.Format);

    if (!out.Finish()) {
        Message(err, "qelstat-report: cannot write the output");
        return kExitFailure;
    }
    return status;
}

std::string DefaultLogPath() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::string(kLogFileName);
    return (exe.parent_path() / kLogFileName).string();
}

} // namespace qel
