// Marks a user-visible text of the core for translation. The core stays free of Qt and keeps
// its English texts (the CSV and JSON outputs and the source texts of the translations); the
// Qt layer translates a marked text where it shows it, with TranslateCore(context, text) in
// platform/Translations.h and the same context. lupdate finds the marks through
// -tr-function-alias QT_TRANSLATE_NOOP+=QEL_TRANSLATE_NOOP (translations/CMakeLists.txt).
//
// The contexts, one per table of texts:
//   "Measures"      measures/Measures.h: list texts, title names, Statistics menu texts
//   "Groupings"     charts/Groupings.cpp: list texts, title suffixes, Statistics menu texts
//   "ChartPlan"     charts/ChartPlan.cpp: the stacked view's legend
//   "ReportRanges"  report/ReportPeriod.h: the report range list
//   "ReportTable"   report/ReportTable.*, measures/Measures.h: column headers and summary captions
//   "InsightPanel"  measures/Measures.h, report/PeriodInsights.h: the insights' figure labels
//   "LogTexts"      log/LogTexts.h: the messages about the log
//   "SkipReason"    log/SkipReason.cpp: why a line gives no session (qelstat-report --check)
//   "ToolMessages"  cli/ToolMessages.h: qelstat-report's messages on standard error
//   "Goals"         report/Goal.cpp, report/GoalTexts.cpp: a goal's faults and texts
//   "ReportUsage"   cli/OptionTable.cpp, cli/Usage.cpp, cli/ReportOptions.cpp,
//                   cli/ReportArguments.cpp: qelstat-report's --help and usage errors
//   "CommandLine"   options/OptionParser.cpp: the parser's own faults (an unknown option, a
//                   value missing or too many), which qelstat-report translates
// The counts of sessions and skipped lines need plural forms, which a marked English text cannot
// give: platform/CoreTexts.cpp holds them ("StoreCount").
#pragma once

// Expands to the text itself, so it stays usable in constexpr tables.
#define QEL_TRANSLATE_NOOP(context, text) text
// The same for a text with plural forms, which the core composes through a TTextCatalog
// (report/TextCatalog.h); lupdate finds it as QT_TRANSLATE_N_NOOP.
#define QEL_TRANSLATE_N_NOOP(context, text) text
