// The commands and options of qelstat-record, one row each: the one source that the parser
// reads and that --help, the man page and the shells' completions are written from.
#pragma once

#include "options/CommandLine.h"
#include "options/OptionRow.h"
#include "record/RecordArguments.h"
#include "record/RecordRequest.h"

#include <array>
#include <span>
#include <string_view>

namespace qel {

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

// The options' rows in the order of --help's list.
std::span<const TOptionRow<TRecordArguments>> RecordOptionRows();

// The program, a form of its synopsis per command, its options and its commands, as --help,
// the man page and the completions show them.
TCommandLine RecordCommandLine();

} // namespace qel
