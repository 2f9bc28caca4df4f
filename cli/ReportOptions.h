// The command line of qelstat-report, read into one plain value.
#pragma once

#include "charts/ChartCodes.h"
#include "cli/OutputFormat.h"
#include "log/LabelFilter.h"
#include "report/Goal.h"
#include "report/ReportPeriod.h"
#include "time/DateTime.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qel {

class TTextCatalog;

struct TReportOptions {
    bool Help = false;
    bool Version = false;
    std::optional<std::string> LogPath; // default: FindLogPath of the program's folder
    std::string SessionLine;            // at most 511 characters, as the window keeps it
    std::optional<DateTime> Today;      // default: the system's local date
    TReportRange ReportRange = RangeAll;
    std::optional<DateTime> Begin; // of the specified range; default the earliest day
    std::optional<DateTime> End;   // default tomorrow
    TOutputFormat Format = TOutputFormat::Text;
    bool SummaryOnly = false;
    bool LabelColumns = false; // the text table's label columns too
    bool Insights = false;     // the period against the one before instead of the table
    bool Check = false;        // list the lines skipped instead of reporting
    // The sessions chosen by their labels (--project and the like): every report and chart
    // is made of them alone.
    TLabelFilter Labels;

    std::optional<TGrouping> Chart; // print the chart's points
    TMeasure Measure = MeasureTime;
    bool Trend = false; // the increment charts' trailing average beside each point
    // How the period does against a goal: with --insights, and marked on the day or week chart
    // of its measure and span and on the calendar.
    std::optional<TGoal> Goal;

    // Drawing the chart into a file instead of printing its points.
    std::optional<std::string> ImagePath;
    TGraphKind GraphKind = GraphColumn;
    bool View3D = true;
    bool ShowLabels = true;
    int ImageWidth = 800;
    int ImageHeight = 500;
};

struct TParsedOptions {
    TReportOptions Options;
    std::string Error; // one line naming the problem; empty when the line was understood
};

// Reads the arguments after the program name. Options take their value as the next argument
// or after "=" ("--range=all"). A usage error is told in the language of catalog (English
// without), with the options and values as typed.
TParsedOptions ParseReportOptions(std::span<const std::string_view> args,
                                  const TTextCatalog* catalog = nullptr);

// "YYYY-MM-DD" as a date at 00:00; no value for anything else or an impossible date.
std::optional<DateTime> ParseIsoDate(std::string_view text);

struct TImageSize {
    int Width = 0;
    int Height = 0;
};

// "WIDTHxHEIGHT", both positive; no value for anything else.
std::optional<TImageSize> ParseImageSize(std::string_view text);

} // namespace qel
