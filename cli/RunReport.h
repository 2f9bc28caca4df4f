// Runs qelstat-report once the command line is understood: loads the log, computes the period
// and writes the table, the summary, the chart's points or the chart's image.
#pragma once

#include "cli/Output.h"
#include "cli/ReportOptions.h"

#include <cstdio>
#include <string>

namespace qel {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1; // no readable log, no session, a failed write
inline constexpr int kExitUsage = 2;
inline constexpr int kExitSkippedLines = 3; // --check found lines that give no session

// Returns the exit status; messages go to err. The table, the summary and the chart's points
// are computed while the log is read (StreamReport); a chart image is drawn from the store, and
// so are the outputs that read the log twice when it comes from standard input.
int RunReport(const TReportOptions& options, const std::string& defaultLogPath, TOutput& out,
              std::FILE* err);

// The same, every output from a store of the whole log, as the window holds it.
int RunReportFromStore(const TReportOptions& options, const std::string& logPath, TOutput& out,
                       std::FILE* err);

// stats.log in the folder of the running executable.
std::string DefaultLogPath();

} // namespace qel
