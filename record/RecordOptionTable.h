// The commands and options of qelstat-record, one row each: the one source that the parser
// reads, --help lists and the shells' completions are written from.
#pragma once

#include "cli/CompletionScripts.h"
#include "cli/ManPage.h"
#include "record/RecordRequest.h"

#include <array>
#include <string_view>

namespace qel {

enum class TRecordOptionId {
    Log,
    Owner,
    Begin,
    End,
    Characters,
    Commands,
    Active,
    Project,
    Language,
    Editor,
    Machine,
    Help,
    Version
};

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
    bool TakesLine;   // LINE, unless the session is given by its named values
    bool TakesValues; // the named values (--begin, --end, ...)
    bool TakesOwner;  // --owner: the process whose life the checkpoint follows
    std::string_view Help;
    std::string_view Summary;
};

inline constexpr std::array<TRecordOptionDesc, 13> kRecordOptions = {{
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
    {TRecordOptionId::Begin, "--begin", "", "SECONDS", "the session's begin, in Unix seconds",
     "the session's begin", "begin (Unix seconds)", TValueCompletion::FreeText,
     R"man(The session's begin in Unix seconds, greater than 0.
Needed with the named values.)man"},
    {TRecordOptionId::End, "--end", "", "SECONDS", "the session's end, in Unix seconds",
     "the session's end", "end (Unix seconds)", TValueCompletion::FreeText,
     R"man(The session's end in Unix seconds; an end before the begin is the begin.
Needed with the named values.)man"},
    {TRecordOptionId::Characters, "--characters", "", "N", "the characters typed; default 0",
     "the characters typed", "characters typed", TValueCompletion::FreeText,
     R"man(The characters typed; 0 when not given.)man"},
    {TRecordOptionId::Commands, "--commands", "", "N", "the commands executed; default 0",
     "the commands executed", "commands executed", TValueCompletion::FreeText,
     R"man(The commands executed; 0 when not given.)man"},
    {TRecordOptionId::Active, "--active", "", "SECONDS", "the active seconds; default 0",
     "the active seconds", "active seconds", TValueCompletion::FreeText,
     R"man(The active seconds; 0 when not given, and at most the seconds from the begin to the
end.)man"},
    {TRecordOptionId::Project, "--project", "", "NAME", "the project the session worked on",
     "the session's project", "project name", TValueCompletion::FreeText,
     R"man(The project the session worked on: the recorders give the name of the folder at the
root of the version-control work tree that holds the edited file.)man"},
    {TRecordOptionId::Language, "--language", "", "NAME",
     "the language's name, as the language table gives it", "the session's language",
     "language name", TValueCompletion::FreeText,
     R"man(The language's name as the language table gives it
.RB ( C++ ,
.BR Markdown ,
.BR Text );
the recorders map their editor's id of the buffer's language to it.)man"},
    {TRecordOptionId::Editor, "--editor", "", "NAME", "the editor the session was in",
     "the session's editor", "editor name", TValueCompletion::FreeText,
     R"man(The editor the session was in:
.BR Vim ,
.BR Neovim ,
.B Emacs
or
.BR "VS Code" .)man"},
    {TRecordOptionId::Machine, "--machine", "", "NAME",
     "the machine the session was on; default this host's name", "the session's machine",
     "machine name", TValueCompletion::FreeText,
     R"man(The machine the session was on; by default this host's name.)man"},
    {TRecordOptionId::Help, "--help", "-h", "", "print this help and exit", "show the usage", "",
     TValueCompletion::Flag, R"man(Prints the usage and exits.)man"},
    {TRecordOptionId::Version, "--version", "", "", "print the version and exit",
     "print the version", "", TValueCompletion::Flag, R"man(Prints the version and exits.)man"},
}};

inline constexpr std::array<TRecordCommandDesc, 5> kRecordCommands = {{
    {TRecordCommand::Append, "append", false, true, true, false, "append the session to the log",
     "append a session line"},
    {TRecordCommand::Checkpoint, "checkpoint", true, true, true, true,
     "keep the session as the latest state of the open session ID", "keep the open session"},
    {TRecordCommand::End, "end", true, true, true, false,
     "append the session and remove the checkpoint of ID",
     "append the line and remove the checkpoint"},
    {TRecordCommand::Line, "line", false, false, true, false,
     "print the line that append would write, and write nothing", "print the session's line"},
    {TRecordCommand::Recover, "recover", false, false, false, false,
     "only recover sessions whose editor has ended", "only recover ended sessions"},
}};

// Whether the option is one of the session's named values (--begin to --machine).
bool IsNamedValueOption(TRecordOptionId id);

// The row of an option by its name or alias; null for one no row has.
const TRecordOptionDesc* FindRecordOption(std::string_view name);

// The man page's synopsis (a line per command) and option list, from the tables.
TManPageSource RecordManPageSource();

// What the shells complete for qelstat-record, from the tables.
TCompletionSource RecordCompletionSource();

} // namespace qel
