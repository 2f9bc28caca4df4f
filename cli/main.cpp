// qelstat-report: the editor's session statistics for scripts and terminals.
#include "cli/ReportOptions.h"
#include "cli/RunReport.h"
#include "cli/Usage.h"

#include <cstdio>
#include <new>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        const qel::TParsedOptions parsed = qel::ParseReportOptions(args);
        if (!parsed.Error.empty()) {
            std::fprintf(stderr, "qelstat-report: %s\n%.*s", parsed.Error.c_str(),
                         static_cast<int>(qel::kReportUsage.size()), qel::kReportUsage.data());
            return qel::kExitUsage;
        }
        qel::TOutput out(stdout);
        if (parsed.Options.Help) {
            out << qel::kReportUsage;
            return out.Finish() ? qel::kExitSuccess : qel::kExitFailure;
        }
        return qel::RunReport(parsed.Options, qel::DefaultLogPath(), out, stderr);
    } catch (const std::bad_alloc&) {
        std::fputs("qelstat-report: out of memory\n", stderr);
        return qel::kExitFailure;
    }
}
