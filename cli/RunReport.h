// Runs qelstat-report once the command line is understood: checks the log, or reads it and
// writes the table, the summary, the insights, the chart's points or the chart's image.
#pragma once

#include "cli/ExitCode.h"
#include "cli/Output.h"
#include "cli/ReportOptions.h"

#include <cstdio>
#include <string>

namespace qel {

class TTranslations;

// Returns the exit status; messages go to err. logPath is --log's value or the default log.
// translations: the language of the text format and the messages; nullptr for English.
TExitCode RunReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                    std::FILE* err, const TTranslations* translations = nullptr);

} // namespace qel
