#include "cli/Usage.h"

#include "cli/OptionTable.h"
#include "cli/TextLanguage.h"
#include "time/TextMarker.h"

#include <initializer_list>

#ifndef QELSTAT_VERSION
#error "QELSTAT_VERSION comes from the project's version in CMake"
#endif

namespace qel {

namespace {

constexpr const char* kUsageContext = "ReportUsage";

// The help column of the option list.
constexpr std::size_t kHelpColumn = 20;

// "--range all|specified|..." or "--log FILE" or "--summary".
std::string OptionWithValue(TOptionId id) {
    const TOptionDesc& option = ReportOption(id);
    std::string text(option.Name);
    if (!option.TakesValue())
        return text;
    text += ' ';
    if (option.AcceptedNames != nullptr) {
        const std::vector<std::string_view> names = option.AcceptedNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0)
                text += '|';
            text += names[i];
        }
    } else {
        text += option.SynopsisValue.empty() ? option.ValueName : option.SynopsisValue;
    }
    return text;
}

std::string Optional(TOptionId id) {
    return "[" + OptionWithValue(id) + "]";
}

std::string Optionals(std::initializer_list<TOptionId> ids) {
    std::string text;
    for (const TOptionId id : ids) {
        if (!text.empty())
            text += ' ';
        text += Optional(id);
    }
    return text;
}

// The width of a UTF-8 text on a terminal, one column a character.
std::size_t Columns(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text)
        columns += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    return columns;
}

void AppendSynopsis(std::string& out, const TTranslations* translations) {
    using enum TOptionId;
    const std::string usage =
        InLanguage(translations, kUsageContext, QEL_TRANSLATE_NOOP("ReportUsage", "Usage:")) + ' ';
    // The other forms start under the program's name, the continued lines two further in.
    const std::string formIndent(Columns(usage), ' ');
    const std::string indent = formIndent + "  ";
    out += usage + "qelstat-report " + Optionals({Log, Session, Today}) + '\n';
    out += indent + Optionals({Summary, Insights}) + '\n';
    out += indent + Optional(Range) + '\n';
    out += indent + Optionals({Begin, End, Format}) + '\n';
    out += indent + "[" + OptionWithValue(Chart) + '\n';
    out += indent + ' ' + Optionals({Measure, Trend}) + '\n';
    out += indent + " [" + OptionWithValue(Output) + ' ' + Optionals({Kind, Flat, NoLabels, Size}) +
           "]]\n";
    out += formIndent + "qelstat-report " + OptionWithValue(Check) + ' ' +
           Optionals({Log, Session}) + '\n';
    out += formIndent + "qelstat-report " + OptionWithValue(Help) + '|' + OptionWithValue(Version) +
           '\n';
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
