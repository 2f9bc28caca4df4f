// The commands of qelstat-record: recovering the checkpoints of sessions whose editor has
// ended, keeping a checkpoint, ending a session and appending a line.
#pragma once

#include "record/RecordRequest.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace qel {

enum TRecordExit { kRecordExitSuccess = 0, kRecordExitFailure = 1, kRecordExitUsage = 2 };

// Where a run writes, and who it is.
struct TRecordPlace {
    std::string LogPath;    // absolute
    std::string OpenFolder; // the checkpoints' folder; empty when the environment names none
    std::string Host;
    std::int64_t Owner = 0; // the process whose life a checkpoint follows
};

// Runs Append, Checkpoint, End or Recover: first the recovery of the checkpoints of this host
// whose owner no longer runs (each appended once and removed), then the command, whose line
// names this host as its machine unless the request names one. Every fault
// is one line "qelstat-record: PATH: reason" on err. kRecordExitFailure when a line or a
// checkpoint could not be written; a session that End could not append stays a checkpoint.
TRecordExit RunRecordCommand(const TRecordRequest& request, const TRecordPlace& place,
                             std::FILE* err);

} // namespace qel
