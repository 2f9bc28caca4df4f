// Who owns an open session: this host's name and a process's start time from /proc, so that
// a process id that the system gave again to another process is not taken for the owner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qel {

std::string HostName();

// The start time of the process (field 22 of /proc/PID/stat, clock ticks after boot); no
// value when there is no such process or it has ended (a zombie).
std::optional<std::uint64_t> ProcessStartTime(std::int64_t pid);

// Whether the process that started at start (0: any start) still runs.
bool ProcessLives(std::int64_t pid, std::uint64_t start);

} // namespace qel
