#include "cli/RunReport.h"

#include "charts/ChartAggregation.h"
#include "cli/ChartImage.h"
#include "cli/ChartPoints.h"
#include "cli/OptionsPeriod.h"
#include "cli/StreamReport.h"
#include "cli/TableOutput.h"
#include "platform/QtLocaleFormat.h"
#include "report/ReportPeriod.h"
#include "report/ReportTable.h"

#include <filesystem>
#include <system_error>

namespace qel {

namespace {

void Message(std::FILE* err, std::string_view text) {
    std::fprintf(err, "%.*s\n", static_cast<int>(text.size()), text.data());
}

int WriteChart(const TReportOptions& options, const TStatLog& log, const TReportPeriod& period,
               const TLocaleFormat& locale, TOutput& out, std::FILE* err) {
    const unsigned grouping = *options.Chart;
    if (options.ImagePath) {
        TChartImageRequest request;
        request.OutputPath = *options.ImagePath;
        request.GraphKind = options.GraphKind;
        request.View3D = options.View3D;
        request.ShowLabels = options.ShowLabels;
        request.Width = options.ImageWidth;
        request.Height = options.ImageHeight;
        request.Grouping = grouping;
        request.Measure = options.Measure;
        request.Period = period;
        const std::string error = WriteChartImage(request, log, locale);
        if (!error.empty()) {
            Message(err, "qelstat-report: " + error);
            return kExitFailure;
        }
        return kExitSuccess;
    }
    TChartPoints points;
    FillChartSeries(log, points, period.Begin, period.End, grouping, options.Measure, locale);
    WriteChartPoints(out, ChartPointsTitle(options.Measure, grouping), points.Points(),
                     options.Format, GroupingHasDates(grouping));
    return kExitSuccess;
}

} // namespace

int RunReport(const TReportOptions& options, const std::string& defaultLogPath, TOutput& out,
              std::FILE* err) {
    const std::string logPath = options.LogPath.value_or(defaultLogPath);
    if (options.ImagePath)
        return RunReportFromStore(options, logPath, out, err);
    return StreamReport(options, logPath, out, err);
}

int RunReportFromStore(const TReportOptions& options, const std::string& logPath, TOutput& out,
                       std::FILE* err) {
    const TStatLog log(logPath, options.SessionLine);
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
        return "stats.log";
    return (exe.parent_path() / "stats.log").string();
}

} // namespace qel
