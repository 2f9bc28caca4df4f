// qelstat-report --insights: the period against the one before, computed while the log is
// read (two lanes, no record kept per session), or from a store.
#pragma once

#include "cli/Output.h"
#include "cli/ReportOptions.h"
#include "log/SessionStream.h"
#include "log/StatLog.h"

#include <cstdio>
#include <string>

namespace qel {

class TTranslations;

// Writes the insights for the options' range, dates, today and format from the log at
// logPath ("-": standard input; one reading is enough); returns the exit status, messages go
// to err.
// translations: the language of the goal's text lines; nullptr for English.
int StreamInsights(const TReportOptions& options, const std::string& logPath, TOutput& out,
                   std::FILE* err, const TStreamOptions& streamOptions = {},
                   const TTranslations* translations = nullptr);

// The same from a store of the whole log; the same bytes.
int InsightsFromStore(const TReportOptions& options, const TStatLog& log, TOutput& out);

} // namespace qel
