// The session store: every valid session of the log in file order, the command-line session
// last. Filled once, read-only afterwards.
#pragma once

#include "log/DateTime.h"
#include "log/SessionStream.h"
#include "log/StatSessionCont.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

class TStatLog {
public:
    // The longest part of a line that is read; the rest of a longer line is discarded.
    static constexpr std::size_t kMaxLineLength = 1022;

    // Loads the file at path, then the command-line text as one more session line. Never
    // throws: a path that cannot be opened or is not a regular file gives an empty store and
    // the status CannotOpen, and memory running out keeps the sessions read before. A large
    // file is read by two threads at once (see StreamLogFile), which gives the same store.
    TStatLog(const std::string& path, std::string_view commandLine,
             const TStreamOptions& options = {});

    // Loads a log from an open stream (a pipe, say) to its end, then the command-line text.
    // The caller keeps the descriptor and closes it.
    static TStatLog FromStream(int fd, std::string_view commandLine);

    // Loads a whole log held in memory, as if read from a file.
    static TStatLog FromText(std::string_view text, std::string_view commandLine,
                             const TStreamOptions& options = {});

    TStatLog(TStatLog&&) noexcept = default;
    TStatLog& operator=(TStatLog&&) noexcept = default;

    std::int64_t Count() const { return static_cast<std::int64_t>(m_sessions.size()); }
    // Sessions whose Begin lies in [a, b).
    std::int64_t CountInPeriod(DateTime a, DateTime b) const;
    // Begin of the first session in store order; 1999-11-01 00:00 for an empty store.
    DateTime FirstBegin() const;
    // The earliest Begin of all sessions, whatever their order; 1999-11-01 for an empty store.
    DateTime EarliestBegin() const;
    const TStatSessionCont& Sessions() const { return m_sessions; }
    TLoadStatus Status() const { return m_status; }

private:
    friend class TStoreSink;
    TStatLog() = default;

    TStatSessionCont m_sessions;
    DateTime m_earliestBegin = 0.0;
    TLoadStatus m_status = TLoadStatus::Loaded;
};

// 1999-11-01 00:00: the first and earliest begin of an empty store.
inline constexpr DateTime kEmptyStoreBegin = 36465.0;

} // namespace qel
