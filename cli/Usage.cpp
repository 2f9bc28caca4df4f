#include "cli/Usage.h"

#include "cli/OptionTable.h"

#include <initializer_list>

#ifndef QELSTAT_VERSION
#error "QELSTAT_VERSION comes from the project's version in CMake"
#endif

namespace qel {

namespace {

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

void AppendSynopsis(std::string& out) {
    using enum TOptionId;
    const std::string indent(9, ' ');
    out += "Usage: qelstat-report " + Optionals({Log, Session, Today}) + '\n';
    out += indent + Optionals({Summary, Insights, Goal}) + '\n';
    out += indent + Optional(Range) + '\n';
    out += indent + Optionals({Begin, End, Format}) + '\n';
    out += indent + "[" + OptionWithValue(Chart) + '\n';
    out += indent + ' ' + Optionals({Measure, Trend}) + '\n';
    out += indent + " [" + OptionWithValue(Output) + ' ' + Optionals({Kind, Flat, NoLabels, Size}) +
           "]]\n";
    out +=
        "       qelstat-report " + OptionWithValue(Check) + ' ' + Optionals({Log, Session}) + '\n';
    out += "       qelstat-report " + OptionWithValue(Help) + '|' + OptionWithValue(Version) + '\n';
}

void AppendOptionList(std::string& out) {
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
        for (const char c : option.Help) {
            out += c;
            if (c == '\n')
                out.append(kHelpColumn, ' ');
        }
        out += '\n';
    }
}

} // namespace

std::string ReportUsage() {
    std::string out;
    AppendSynopsis(out);
    out += R"(
Prints the session table of the editor's statistics for a report period, or a chart's points;
with --check, the lines of the log that give no session.

)";
    AppendOptionList(out);
    out += R"(
Dates and times follow the regional settings (LANG, LC_TIME). The log is only read.
Exit status: 0 on success, 1 when the log cannot be read or holds no session, 2 on a usage
error, 3 when --check found lines that give no session.
)";
    return out;
}

std::string ReportVersion() {
    return std::string(kReportProgramName) + " " QELSTAT_VERSION "\n";
}

std::string UsageErrorText(std::string_view fault) {
    std::string text(kReportProgramName);
    text += ": ";
    text += fault;
    text += "\nTry '";
    text += kReportProgramName;
    text += " --help' for more information.\n";
    return text;
}

} // namespace qel
