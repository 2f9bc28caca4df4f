/*
 * Builds the texts for --help, --version and usage errors as strings that the caller prints. The
 * synopsis and the two lists are made from one TCommandLine, so a new row in the tables appears in
 * them by itself, while the paragraphs between them are fixed text to be kept in step by hand.
 */
#include "record/RecordUsage.h"

#include "options/HelpText.h"
#include "record/RecordOptionTable.h"

#ifndef QELSTAT_VERSION
#error "QELSTAT_VERSION comes from the project's version in CMake"
#endif

namespace qel {

namespace {

// The help column of the command and option lists.
constexpr std::size_t kHelpColumn = 22;

} // namespace

std::string RecordUsage() {
    const TCommandLine commandLine = RecordCommandLine();
    std::string out = SynopsisText(commandLine, "Usage:");
    out += R"(
Appends the editors' session lines to the statistics log, the one program that writes it.
LINE is a session line "begin,end,characters,commands,active" (Unix seconds and three whole
numbers), then labels ",KEY=VALUE" as the log holds them (keys project, language, editor and
machine, each once at most). VALUES are the same by name: --begin and --end, and any of the
other values below; a missing count is 0, a negative number 0, an end before the begin the
begin, the active seconds at most end minus begin, and an empty NAME no label. A session that
names no machine gets this host's name. ID names one open session of one editor (1 to 64 of
A-Z a-z 0-9 _ . -).

Commands:
)";
    // Both lists get the same column, so that their help texts line up.
    out += CommandListText(commandLine, kHelpColumn);
    out += R"(
Every command but line first appends the checkpoints of sessions whose editor no longer runs.

Options:
)";
    out += OptionListText(commandLine, kHelpColumn);
    out += R"(
Exit status: 0 on success, 1 when the log or a checkpoint cannot be written (the session is
then kept as a checkpoint), 2 on a usage error.
)";
    return out;
}

std::string RecordVersion() {
    // The literals are joined at compile time, so QELSTAT_VERSION must be a quoted string.
    return std::string(kRecordProgramName) + " " QELSTAT_VERSION "\n";
}

std::string RecordUsageErrorText(std::string_view fault) {
    std::string text(kRecordProgramName);
    // The fault goes in unchanged; arguments quoted in it have to pass through ShownArgument
    // before.
    text.append(": ").append(fault);
    text.append("\nTry '").append(kRecordProgramName).append(" --help' for more information.\n");
    return text;
}

} // namespace qel
