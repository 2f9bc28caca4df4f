#include "cli/Usage.h"

#include "cli/OptionTable.h"
#include "cli/TextLanguage.h"
#include "time/TextMarker.h"

#ifndef QELSTAT_VERSION
#error "QELSTAT_VERSION comes from the project's version in CMake"
#endif

namespace qel {

namespace {

constexpr const char* kUsageContext = "ReportUsage";

// The help column of the option list.
constexpr std::size_t kHelpColumn = 20;

void AppendSynopsis(std::string& out, const TTranslations* translations) {
    out += SynopsisText(
        ReportSynopsis(), kReportProgramName,
        InLanguage(translations, kUsageContext, QEL_TRANSLATE_NOOP("ReportUsage", "Usage:")));
}

void AppendOptionList(std::string& out, const TTranslations* translations) {
    for (const TOptionDesc& option : kReportOptionTable) {
        const std::size_t start = out.size();
        out += "  ";
        out += option.Name;
        if (option.TakesValue()) {
            out += ' ';
            out += option.ValueName;
        }
        const std::size_t used = out.size() - start;
        out.append(used < kHelpColumn ? kHelpColumn - used : 1, ' ');
        for (const char c : InLanguage(translations, kUsageContext, option.Help)) {
            out += c;
            if (c == '\n')
                out.append(kHelpColumn, ' ');
        }
        out += '\n';
    }
}

} // namespace

std::string ReportUsage(const TTranslations* translations) {
    std::string out;
    AppendSynopsis(out, translations);
    out += '\n';
    out += InLanguage(
        translations, kUsageContext,
        QEL_TRANSLATE_NOOP(
            "ReportUsage",
            "Prints the session table of the editor's statistics for a report period, or a "
            "chart's points;\nwith --check, the lines of the log that give no session.\n"));
    out += '\n';
    AppendOptionList(out, translations);
    out += '\n';
    out += InLanguage(
        translations, kUsageContext,
        QEL_TRANSLATE_NOOP(
            "ReportUsage",
            "Dates and times follow the regional settings (LANG, LC_TIME). The log is only read.\n"
            "Exit status: 0 on success, 1 when the log cannot be read or holds no session, 2 on "
            "a usage\nerror, 3 when --check found lines that give no session.\n"));
    return out;
}

std::string ReportVersion() {
    return std::string(kReportProgramName) + " " QELSTAT_VERSION "\n";
}

std::string UsageErrorText(std::string_view fault, const TTranslations* translations) {
    std::string text(kReportProgramName);
    text += ": ";
    text += fault;
    text += '\n';
    text += InLanguage(translations, kUsageContext,
                       QEL_TRANSLATE_NOOP("ReportUsage", "Try '%1 --help' for more information."),
                       {kReportProgramName});
    text += '\n';
    return text;
}

} // namespace qel
