/*
 * Puts together what the program says about itself. ReportUsage joins the synopsis, a description,
 * the option list and closing notes, with an empty line between the parts; the first and third are
 * made from the same option table, so a new option shows up here by itself. The functions only
 * return strings and leave the printing to the caller.
 */
#include "cli/Usage.h"

#include "cli/OptionTable.h"
#include "options/HelpText.h"
#include "report/CatalogText.h"
#include "time/TextMarker.h"

#ifndef QELSTAT_VERSION
#error "QELSTAT_VERSION comes from the project's version in CMake"
#endif

namespace qel {

namespace {

// Must equal the context written in the QEL_TRANSLATE_NOOP marks below, which need it as a
// literal; otherwise the lookup would use another context than the marks.
constexpr const char* kUsageContext = "ReportUsage";

// The help column of the option list.
constexpr std::size_t kHelpColumn = 20;

} // namespace

std::string ReportUsage(const TTextCatalog* catalog) {
    const TCommandLine commandLine = ReportCommandLine();
    std::string out =
        SynopsisText(commandLine, InCatalog(catalog, kUsageContext,
                                            QEL_TRANSLATE_NOOP("ReportUsage", "Usage:")));
    out += '\n';
    out += InCatalog(
        catalog, kUsageContext,
        QEL_TRANSLATE_NOOP(
            "ReportUsage",
            "Prints the session table of the editor's statistics for a report period, or a "
            "chart's points;\nwith --check, the lines of the log that give no session.\n"));
    out += '\n';
    // The list is laid out from the table's help texts, each translated through this callback.
    out += OptionListText(commandLine, kHelpColumn, [catalog](std::string_view help) {
        return InCatalog(catalog, kUsageContext, help);
    });
    out += '\n';
    out += InCatalog(
        catalog, kUsageContext,
        QEL_TRANSLATE_NOOP(
            "ReportUsage",
            "Dates and times follow the regional settings (LANG, LC_TIME). The log is only read.\n"
            "Exit status: 0 on success, 1 when the log cannot be read or holds no session, 2 on "
            "a usage\nerror, 3 when --check found lines that give no session.\n"));
    return out;
}

std::string ReportVersion() {
    // Adjacent literals are joined at compile time, so QELSTAT_VERSION must be defined as a quoted
    // string.
    return std::string(kReportProgramName) + " " QELSTAT_VERSION "\n";
}

std::string UsageErrorText(std::string_view fault, const TTextCatalog* catalog) {
    // The fault goes in as passed; only the hint is looked up here, its %1 becoming the program's
    // name.
    return std::string(kReportProgramName) + ": " + std::string(fault) + '\n' +
           InCatalog(catalog, kUsageContext,
                     QEL_TRANSLATE_NOOP("ReportUsage", "Try '%1 --help' for more information."),
                     {kReportProgramName}) +
           '\n';
}

} // namespace qel
