#include "record/RecordUsage.h"

#ifndef QELSTAT_VERSION
#error "QELSTAT_VERSION comes from the project's version in CMake"
#endif

namespace qel {

std::string RecordUsage() {
    return R"(Usage: qelstat-record [--log FILE] append LINE
       qelstat-record [--log FILE] [--owner PID] checkpoint ID LINE
       qelstat-record [--log FILE] end ID LINE
       qelstat-record [--log FILE] recover
       qelstat-record --help|--version

Appends the editors' session lines to the statistics log, the one program that writes it.
LINE is a session line "begin,end,characters,commands,active" (Unix seconds and three whole
numbers); ID names one open session of one editor (1 to 64 of A-Z a-z 0-9 _ . -).

Commands:
  append LINE         append LINE to the log
  checkpoint ID LINE  keep LINE as the latest state of the open session ID
  end ID LINE         append LINE and remove the checkpoint of ID
  recover             only recover sessions whose editor has ended

Every command first appends the checkpoints of sessions whose editor no longer runs.

Options:
  --log FILE          the session log; default the one the statistics window reads
  --owner PID         the process whose life the checkpoint follows; default the parent
  -h, --help          print this help and exit
  --version           print the version and exit

Exit status: 0 on success, 1 when the log or a checkpoint cannot be written (the session is
then kept as a checkpoint), 2 on a usage error.
)";
}

std::string RecordVersion() {
    return std::string(kRecordProgramName) + " " QELSTAT_VERSION "\n";
}

std::string RecordUsageErrorText(std::string_view fault) {
    std::string text(kRecordProgramName);
    text.append(": ").append(fault);
    text.append("\nTry '").append(kRecordProgramName).append(" --help' for more information.\n");
    return text;
}

} // namespace qel
