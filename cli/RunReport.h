// Runs qelstat-report once the command line is understood: checks the log, or reads it and
// writes the table, the summary, the chart's points or the chart's image.
#pragma once

#include "cli/Output.h"
#include "cli/ReportOptions.h"

#include <cstdio>
#include <string>

namespace qel {

class TTranslations;

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1; // no readable log, no session, a failed write
inline constexpr int kExitUsage = 2;
inline constexpr int kExitSkippedLines = 3; // --check found lines that give no session

// Returns the exit status; messages go to err. logPath is --log's value or the default log.
// translations: the language of the text format; nullptr for English.
int RunReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
              std::FILE* err, const TTranslations* translations = nullptr);

} // namespace qel
