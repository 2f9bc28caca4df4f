// qelstat-report: the editor's session statistics for scripts and terminals.
#include "cli/ExitCode.h"
#include "cli/ReportOptions.h"
#include "cli/RunReport.h"
#include "cli/ToolMessages.h"
#include "cli/Usage.h"
#include "log/LogLocation.h"
#include "platform/CoreCatalog.h"
#include "platform/Translations.h"
#include "posix/ProgramFolder.h"

#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    using qel::ExitStatus;
    using qel::TExitCode;
    // Made before anything can run out of memory, so that saying so needs none.
    std::string outOfMemory = qel::TToolMessages(stderr, nullptr).Line(qel::kOutOfMemory) + '\n';
    try {
        // The text format's words, --help and the usage errors follow the locale settings; no
        // dialog needs Qt's own catalog.
        const qel::TTranslations translations =
            qel::TTranslations::ForProcess(qel::TQtCatalog::Skip);
        outOfMemory = qel::TToolMessages(stderr, &translations).Line(qel::kOutOfMemory) + '\n';
        // The command line is read below Qt, through the core's interface to the catalogs.
        const qel::TTranslationsCatalog catalog(translations);
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        const qel::TParsedOptions parsed = qel::ParseReportOptions(args, &catalog);
        if (!parsed.Error.empty()) {
            std::fputs(qel::UsageErrorText(parsed.Error, &catalog).c_str(), stderr);
            return ExitStatus(TExitCode::Usage);
        }
        qel::TOutput out(stdout);
        if (parsed.Options.Help || parsed.Options.Version) {
            out << (parsed.Options.Help ? qel::ReportUsage(&catalog) : qel::ReportVersion());
            return ExitStatus(out.Finish() ? TExitCode::Success : TExitCode::Failure);
        }
        // Only a run that reads the default log looks for it.
        const std::string logPath = parsed.Options.LogPath ? *parsed.Options.LogPath
                                                           : qel::FindLogPath(qel::ProgramFolder());
        return ExitStatus(qel::RunReport(parsed.Options, logPath, out, stderr, &translations));
    } catch (const std::bad_alloc&) {
        std::fputs(outOfMemory.c_str(), stderr);
        return ExitStatus(TExitCode::Failure);
    }
}
