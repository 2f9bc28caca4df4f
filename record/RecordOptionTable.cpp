/*
 * Holds the option rows as constant data, each pairing the texts shown to the user with a function
 * that applies a given value to TRecordArguments, and builds the description of the whole command
 * line from these rows and kRecordCommands. The parser gets the rows through RecordOptionRows; the
 * help text gets them, together with the commands and the synopsis, through RecordCommandLine. The
 * rows for the owner and the named values leave the checks to the members of TRecordArguments,
 * while --log, --help and --version write to the request themselves.
 */
#include "record/RecordOptionTable.h"

#include <utility>

namespace qel {

namespace {

using TRecordOptionRow = TOptionRow<TRecordArguments>;

// Laid out by hand: a row's texts, then its Apply.
// clang-format off
constexpr TRecordOptionRow kRows[] = {
    {.Doc = {.Long = "--log",
             .ValueName = "FILE",
             .Help = "the session log; default the one the statistics window reads",
             .Summary = "the session log",
             .ValueHint = "log file",
             .Completion = TValueCompletion::Files,
             .Manual = R"man(The session log; by default the log that the statistics window reads:
.I stats.log
beside the program when it exists, otherwise
.IR $XDG_DATA_HOME/qel\-text\-editor/stats.log .)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         // An empty name is refused here, so a LogPath that is set has at least one character and
         // leaving the option out is the way to get the default log.
         if (o.Value.empty())
             return TApplied{.Fault = "--log needs a file name"};
         a.Request.LogPath = std::string(o.Value);
         return TApplied{};
     }},
    {.Doc = {.Long = "--owner",
             .ValueName = "PID",
             .Help = "the process whose life the checkpoint follows; default the parent",
             .Summary = "the process whose life the checkpoint follows",
             .ValueHint = "process id",
             .Completion = TValueCompletion::Pids,
             .Manual = R"man(The process whose life the checkpoint follows; by default the parent
process.
The recorders pass the editor's own process id.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         // Without this option Request.Owner stays empty, and main takes the parent process
         // instead.
         return a.Owner(o);
     }},
    // The named values, from --begin to --machine.
    {.Doc = {.Long = "--begin",
             .ValueName = "SECONDS",
             .Help = "the session's begin, in Unix seconds",
             .Summary = "the session's begin",
             .ValueHint = "begin (Unix seconds)",
             .Manual = R"man(The session's begin in Unix seconds, greater than 0.
Needed with the named values.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         // The optional goes in by reference, so that one member serves the five number rows; a
         // new number needs its field in AnyNamedValue as well, or giving it alone would not count
         // as a session by name.
         return a.Number(o, a.Numbers.Begin);
     }},
    {.Doc = {.Long = "--end",
             .ValueName = "SECONDS",
             .Help = "the session's end, in Unix seconds",
             .Summary = "the session's end",
             .ValueHint = "end (Unix seconds)",
             .Manual = R"man(The session's end in Unix seconds; an end before the begin is the
begin.
Needed with the named values.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         // The end is not compared with the begin here, because the options may come in any order;
         // FromNamedValues clamps once all of them are read.
         return a.Number(o, a.Numbers.End);
     }},
    {.Doc = {.Long = "--characters",
             .ValueName = "N",
             .Help = "the characters typed; default 0",
             .Summary = "the characters typed",
             .ValueHint = "characters typed",
             .Manual = R"man(The characters typed; 0 when not given.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         // A given 0 is not the same as no value: "--characters 0" fills the optional, so
         // AnyNamedValue is true and the command no longer takes a LINE.
         return a.Number(o, a.Numbers.Characters);
     }},
    {.Doc = {.Long = "--commands",
             .ValueName = "N",
             .Help = "the commands executed; default 0",
             .Summary = "the commands executed",
             .ValueHint = "commands executed",
             .Manual = R"man(The commands executed; 0 when not given.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         // A count alone already makes the session one by name: "append --commands 5" ends with
         // the fault that --begin and --end are needed.
         return a.Number(o, a.Numbers.Commands);
     }},
    {.Doc = {.Long = "--active",
             .ValueName = "SECONDS",
             .Help = "the active seconds; default 0",
             .Summary = "the active seconds",
             .ValueHint = "active seconds",
             .Manual = R"man(The active seconds; 0 when not given, and at most the seconds from the
begin to the end.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         // The upper limit depends on the begin and the end, so it cannot be applied while this
         // row is read.
         return a.Number(o, a.Numbers.Active);
     }},
    {.Doc = {.Long = "--project",
             .ValueName = "NAME",
             .Help = "the project the session worked on",
             .Summary = "the session's project",
             .ValueHint = "project name",
             .Manual = R"man(The project the session worked on: the recorders give the name of the
folder at the root of the version-control work tree that holds the edited file.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         // The key picks the slot in Labels. An empty name fills the slot too, so a second
         // --project is then refused as given twice.
         return a.Label(o, TLabelKey::Project);
     }},
    {.Doc = {.Long = "--language",
             .ValueName = "NAME",
             .Help = "the language's name, as the language table gives it",
             .Summary = "the session's language",
             .ValueHint = "language name",
             .Manual = R"man(The language's name as the language table gives it
.RB ( C++ ,
.BR Markdown ,
.BR Text );
the recorders map their editor's id of the buffer's language to it.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         return a.Label(o, TLabelKey::Language);
     }},
    {.Doc = {.Long = "--editor",
             .ValueName = "NAME",
             .Help = "the editor the session was in",
             .Summary = "the session's editor",
             .ValueHint = "editor name",
             .Manual = R"man(The editor the session was in:
.BR Vim ,
.BR Neovim ,
.B Emacs
or
.BR "VS Code" .)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         return a.Label(o, TLabelKey::Editor);
     }},
    {.Doc = {.Long = "--machine",
             .ValueName = "NAME",
             .Help = "the machine the session was on; default this host's name",
             .Summary = "the session's machine",
             .ValueHint = "machine name",
             .Manual = R"man(The machine the session was on; by default this host's name.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption& o) {
         // Whether this slot is filled becomes MachineGiven, which decides in RecordLine if the
         // host's name is put in.
         return a.Label(o, TLabelKey::Machine);
     }},
    // The run is about the program itself: the rest of the command line does not matter.
    {.Doc = {.Long = "--help",
             .Short = "-h",
             .Help = "print this help and exit",
             .Summary = "show the usage",
             .Alone = true,
             .Manual = R"man(Prints the usage and exits.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption&) {
         // ParseRecordArguments returns on this command before it looks at the operands, so --help
         // works without a command word.
         a.Request.Command = TRecordCommand::Help;
         return TApplied{.Last = true};
     }},
    {.Doc = {.Long = "--version",
             .Help = "print the version and exit",
             .Summary = "print the version",
             .Alone = true,
             .Manual = R"man(Prints the version and exits.)man"},
     .Apply = [](TRecordArguments& a, const TGivenOption&) {
         a.Request.Command = TRecordCommand::Version;
         return TApplied{.Last = true};
     }},
};
// clang-format on

// What a command's form shows after its name: the open session's id and the session.
std::string_view ArgumentsOf(const TRecordCommandDesc& command) {
    // TakesLine is asked first, as the commands with a LINE take the values too: append shows
    // "LINE|VALUES", checkpoint and end "ID LINE|VALUES", line "VALUES" and recover nothing.
    // TakesId counts only together with TakesLine, so a new command with an id but no LINE would
    // need a case of its own.
    if (command.TakesLine)
        return command.TakesId ? "ID LINE|VALUES" : "LINE|VALUES";
    return command.TakesValues ? "VALUES" : "";
}

} // namespace

std::span<const TOptionRow<TRecordArguments>> RecordOptionRows() {
    // The span points into the constant array, so it stays valid for the whole run.
    return kRows;
}

TCommandLine RecordCommandLine() {
    TCommandLine commandLine;
    commandLine.Program = "qelstat-record";
    // Set before the synopsis is built, because word asks commandLine for each option by its name.
    commandLine.Options = OptionDocs(RecordOptionRows());
    const auto word = [&commandLine](std::string_view name, TSynopsisPlace place = {}) {
        return SynopsisWordOf(commandLine.Option(name), place);
    };
    // Each command gives one entry in the list and one synopsis line, both in the order of
    // kRecordCommands.
    for (const TRecordCommandDesc& command : kRecordCommands) {
        commandLine.Commands.push_back(
            {command.Name, ArgumentsOf(command), command.Help, command.Summary});
        TSynopsisLine line;
        // True for all commands but line, which takes values and no LINE: it only prints, so no
        // log is offered for it.
        if (command.TakesLine || !command.TakesValues)
            line.push_back(word("--log"));
        // Set for checkpoint alone, whose form therefore starts with --log and --owner.
        if (command.TakesOwner)
            line.push_back(word("--owner"));
        // The arguments follow the name only where a LINE is possible. For line they stay empty
        // here, since its values are spelled out below, and recover has none.
        line.push_back({command.Name, command.TakesLine ? ArgumentsOf(command) : "", {}, 0, true});
        // The named values in full where they are the only form; VALUES stands for them.
        if (command.TakesValues && !command.TakesLine)
            line.insert(line.end(),
                        {word("--begin", {.Required = true}), word("--end", {.Required = true}),
                         word("--characters"), word("--commands", {.NewLine = true}),
                         word("--active"), word("--project"), word("--language", {.NewLine = true}),
                         word("--editor"), word("--machine")});
        commandLine.Synopsis.push_back(std::move(line));
    }
    // A form of its own after those of the commands: five commands give five lines, and this is
    // the sixth.
    commandLine.Synopsis.push_back({word("--help", {.Required = true}),
                                    word("--version", {.Required = true, .Alternative = true})});
    return commandLine;
}

} // namespace qel
