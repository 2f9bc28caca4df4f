// The commands and options of qelstat-record, one row each: the one source that the parser
// reads, --help lists and the shells' completions are written from.
#pragma once

#include "cli/CompletionScripts.h"
#include "cli/ManPage.h"
#include "record/RecordRequest.h"

#include <array>
#include <string_view>

namespace qel {

enum class TRecordOptionId { Log, Owner, Help, Version };

struct TRecordOptionDesc {
    TRecordOptionId Id;
    std::string_view Name;      // "--log"
    std::string_view Alias;     // "-h", or empty
    std::string_view ValueName; // "FILE"; empty for an option without value
    std::string_view Help;      // the line in --help
    std::string_view Summary;   // the completions' few words
    std::string_view ValueHint; // what zsh says the value is
    TValueCompletion Completion;
    std::string_view Manual; // the man page's entry, in roff
};

struct TRecordCommandDesc {
    TRecordCommand Command;
    std::string_view Name;
    bool TakesId;
    bool TakesLine;
    bool TakesOwner; // --owner: the process whose life the checkpoint follows
    std::string_view Help;
    std::string_view Summary;
};

inline constexpr std::array<TRecordOptionDesc, 4> kRecordOptions = {{
    {TRecordOptionId::Log, "--log", "", "FILE",
     "the session log; default the one the statistics window reads", "the session log", "log file",
     TValueCompletion::Files,
     R"man(The session log; by default the log that the statistics window reads:
.I stats.log
beside the program when it exists, otherwise
.IR $XDG_DATA_HOME/qel\-text\-editor/stats.log .)man"},
    {TRecordOptionId::Owner, "--owner", "", "PID",
     "the process whose life the checkpoint follows; default the parent",
     "the process whose life the checkpoint follows", "process id", TValueCompletion::Pids,
     R"man(The process whose life the checkpoint follows; by default the parent process.
The recorders pass the editor's own process id.)man"},
    {TRecordOptionId::Help, "--help", "-h", "", "print this help and exit", "show the usage", "",
     TValueCompletion::Flag, R"man(Prints the usage and exits.)man"},
    {TRecordOptionId::Version, "--version", "", "", "print the version and exit",
     "print the version", "", TValueCompletion::Flag, R"man(Prints the version and exits.)man"},
}};

inline constexpr std::array<TRecordCommandDesc, 4> kRecordCommands = {{
    {TRecordCommand::Append, "append", false, true, false, "append LINE to the log",
     "append a session line"},
    {TRecordCommand::Checkpoint, "checkpoint", true, true, true,
     "keep LINE as the latest state of the open session ID", "keep the open session"},
    {TRecordCommand::End, "end", true, true, false, "append LINE and remove the checkpoint of ID",
     "append the line and remove the checkpoint"},
    {TRecordCommand::Recover, "recover", false, false, false,
     "only recover sessions whose editor has ended", "only recover ended sessions"},
}};

// The row of an option by its name or alias; null for one no row has.
const TRecordOptionDesc* FindRecordOption(std::string_view name);

// The man page's synopsis (a line per command) and option list, from the tables.
TManPageSource RecordManPageSource();

// What the shells complete for qelstat-record, from the tables.
TCompletionSource RecordCompletionSource();

} // namespace qel
