// An editor's open session as qelstat-record keeps it between checkpoints: the rule for its
// name, the checkpoint file's text and the folder the files are in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

// The longest name of an open session.
inline constexpr std::size_t kOpenSessionIdLength = 64;

// 1 to 64 characters of [A-Za-z0-9_.-], not starting with '.': the name becomes a file name,
// so no path, no hidden file and nothing a shell would read.
bool IsOpenSessionId(std::string_view id);

// The latest line of an open session, the log it goes to, and the process whose life it
// follows (its host, its process id and its start time, so that a reused id is not taken for
// the owner).
struct TCheckpoint {
    std::string Line;    // a session line, as the log holds it
    std::string LogPath; // absolute
    std::string Host;
    std::int64_t OwnerPid = 0;
    // The owner's start time in clock ticks after boot (/proc/PID/stat); 0 when unknown.
    std::uint64_t OwnerStart = 0;

    bool operator==(const TCheckpoint&) const = default;
};

// The file's text: a first line naming the format, then one "key=value" line each, the log's
// path last, so that it may hold any byte but NUL.
std::string WriteCheckpoint(const TCheckpoint& checkpoint);
// The checkpoint of a file's text; no value for a text that WriteCheckpoint does not give for
// a valid session line, a host, a positive process id and an absolute log path.
std::optional<TCheckpoint> ReadCheckpoint(std::string_view text);

// The folder of open sessions: $XDG_STATE_HOME/qel-text-editor/open, or
// ~/.local/state/qel-text-editor/open when xdgStateHome is null, empty or not absolute. Empty
// when neither gives an absolute path.
std::string OpenSessionFolder(const char* xdgStateHome, const char* home);

} // namespace qel
