// What one run of qelstat-record is asked to do, as its command line says it.
#pragma once

#include "log/SessionLabels.h"
#include "log/SessionLine.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qel {

enum class TRecordCommand { Append, Checkpoint, End, Line, Recover, Help, Version };

struct TRecordRequest {
    TRecordCommand Command = TRecordCommand::Recover;
    std::optional<std::string> LogPath; // --log; the default log otherwise
    std::optional<std::int64_t> Owner;  // --owner; the parent process otherwise
    std::string Id;                     // checkpoint, end
    // append, checkpoint, end, line: the session, from LINE or from the named values (clamped).
    TSessionLineValues Values;
    TSessionLabels Labels;
    bool MachineGiven = false; // otherwise the machine is this host
};

// A usage error: the fault in one line.
struct TRecordUsageError {
    std::string Fault;
};

std::variant<TRecordRequest, TRecordUsageError>
ParseRecordArguments(std::span<const std::string_view> args);

// The line that the request appends, keeps or prints, written by the core's writer (each label
// encoded and cut to its length); host is the machine when the request names none.
std::string RecordLine(const TRecordRequest& request, std::string_view host);

} // namespace qel
