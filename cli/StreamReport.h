// qelstat-report's outputs computed while the log is read, with no record kept per session:
// memory does not grow with the log (but for the rows' texts that the text table and a JSON
// table beginning at the earliest session keep when the log comes from standard input), and a
// large log is read and rendered by two threads at once.
#pragma once

#include "cli/ExitCode.h"
#include "cli/LogReading.h"
#include "cli/Output.h"
#include "cli/ReportOptions.h"
#include "log/SessionStream.h"

#include <cstdio>
#include <string>

namespace qel {

class TTranslations;

// Writes the report the options ask for (the table, the summary, a chart's points or its image)
// from the log at logPath ("-": standard input, which is read once only); returns the exit
// status, messages go to err in the language of translations (nullptr: English).
TExitCode StreamReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                       std::FILE* err, const TStreamOptions& streamOptions = {},
                       const TTranslations* translations = nullptr);

} // namespace qel
