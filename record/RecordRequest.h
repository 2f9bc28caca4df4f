// What one run of qelstat-record is asked to do, as its command line says it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qel {

enum class TRecordCommand { Append, Checkpoint, End, Recover, Help, Version };

struct TRecordRequest {
    TRecordCommand Command = TRecordCommand::Recover;
    std::optional<std::string> LogPath; // --log; the default log otherwise
    std::optional<std::int64_t> Owner;  // --owner; the parent process otherwise
    std::string Id;                     // checkpoint, end
    std::string Line;                   // append, checkpoint, end: a valid session line
};

// A usage error: the fault in one line.
struct TRecordUsageError {
    std::string Fault;
};

std::variant<TRecordRequest, TRecordUsageError>
ParseRecordArguments(std::span<const std::string_view> args);

} // namespace qel
