// The session store: every valid session of the log in file order, the command-line session
// last. Loaded from the file, brought up to date when the file grows or is replaced, and given
// a new command-line session when a later start hands one over.
#pragma once

#include "log/LabelTable.h"
#include "log/LoadStatus.h"
#include "log/LogTexts.h"
#include "log/SessionStream.h"
#include "log/StatSessionCont.h"
#include "time/DateTime.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace qel {

class TLabelMatch;

// What bringing the store up to date with its file did.
enum class TUpdateResult {
    Unchanged,   // the file is the one read before and nothing was added to it
    Appended,    // the file grew: the sessions of its new lines were added
    Reloaded,    // the file was replaced or changed otherwise: it was read again whole
    CannotOpen,  // the file could not be opened: the store is as it was
    OutOfMemory, // memory ran out: the store is as it was
};

// How far a file was read: enough to tell later whether it has only grown since.
struct TLogReadState {
    static constexpr std::size_t kComparedBytes = 64;

    bool Known = false; // false for a log from text or an unopened file: updates read it whole
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t End = 0;       // the bytes read
    std::uint64_t TailStart = 0; // where an unfinished last line begins; End when there is none
    TLineOutcome Tail = TLineOutcome::Ignored; // what that unfinished line gave
    std::string LastBytes;                     // up to kComparedBytes just before End
};

// The "earliest begin" of no session: after every other.
inline constexpr DateTime kNoSessionBegin = std::numeric_limits<DateTime>::infinity();

// Indexes [First, Last) of a store's sessions.
struct TIndexRange {
    std::size_t First = 0;
    std::size_t Last = 0;

    // The part of [from, to) that lies within.
    TIndexRange Within(std::size_t from, std::size_t to) const {
        const std::size_t first = std::max(from, First);
        return {first, std::max(first, std::min(to, Last))};
    }
};

// The sessions of a log file, or of the lines added to it, and what the reading found.
struct TLogPart {
    TStatSessionCont Sessions;
    TLabelTable Labels; // of the sessions' LabelCombo
    DateTime Earliest = kNoSessionBegin;
    DateTime EarliestBeforeLast = kNoSessionBegin; // of all sessions but the last
    std::int64_t Skipped = 0;
    bool HoldsLookedFor = false; // a session begins at the begin the reading looked for
    bool InBeginOrder = true;    // no session begins before the one ahead of it
    TLogReadState Read;
    TLoadStatus Status = TLoadStatus::Loaded;
};

// What has changed in a log file since a store read it, read without touching the store.
class TLogChanges {
public:
    TUpdateResult Result() const { return m_result; }

private:
    friend class TStatLog;
    TUpdateResult m_result = TUpdateResult::Unchanged;
    TLogPart m_part; // the added lines' sessions, or the whole log's
    DateTime m_lookedFor = std::numeric_limits<DateTime>::quiet_NaN(); // begin looked for
};

class TStatLog {
public:
    // The longest part of a line that is read; the rest of a longer line is discarded.
    static constexpr std::size_t kMaxLineLength = kMaxLogLineLength;

    // Loads the file at path, then the command-line text as one more session line. Never
    // throws: a path that cannot be opened or is not a regular file gives an empty store and
    // the status CannotOpen. The session stream reads it (large files on two threads).
    TStatLog(const std::string& path, std::string_view commandLine);
    // The same, read with the given options: the same store whatever they are.
    TStatLog(const std::string& path, std::string_view commandLine, const TStreamOptions& options);

    // Files from this size on are read by two threads at once.
    static constexpr std::uint64_t kSplitFromBytes = TStreamOptions{}.TwoLanesFromBytes;

    // Loads a log from an open stream (a pipe, say) to its end, then the command-line text.
    // The caller keeps the descriptor and closes it. (The lines that give no session are told
    // by the session stream itself: TLogRequest::OnSkipped.)
    static TStatLog FromStream(int fd, std::string_view commandLine);

    // Loads a whole log held in memory, as if read from a file, on the calling thread alone.
    static TStatLog FromText(std::string_view text, std::string_view commandLine);

    TStatLog(TStatLog&&) noexcept = default;
    TStatLog& operator=(TStatLog&&) noexcept = default;

    std::int64_t Count() const { return static_cast<std::int64_t>(m_log.Sessions.size()); }
    // The indexes that hold every session whose Begin lies in [a, b), and maybe others: found
    // by halving when the log's sessions are in the order of their begins, as the editor
    // writes them, else all. A period's pass over a large store looks at these alone.
    TIndexRange MayBeginIn(DateTime a, DateTime b) const;
    // The earliest Begin of all sessions, whatever their order; 1999-11-01 for an empty store.
    DateTime EarliestBegin() const;
    const TStatSessionCont& Sessions() const { return m_log.Sessions; }
    // The labels of the sessions: each session's LabelCombo is an id of this table (see
    // log/LabelTable.h). Appending lines and a new command line add to it and keep its ids; a
    // reading of the whole log (a replaced file) makes a new one.
    const TLabelTable& Labels() const { return m_log.Labels; }
    TLoadStatus Status() const { return m_log.Status; }
    // The sessions at the front that stay as they are, in place, until the store is read
    // again whole: the log's, but for the session of an unfinished last line. Appending and
    // a new command line change only what follows them.
    std::size_t StableCount() const;
    // Lines of the log that were neither sessions, comments nor blank.
    std::int64_t SkippedLines() const { return m_log.Skipped; }

    // The command-line text, and whether its session is the store's last: it is when it is a
    // valid session, the file could be read, and no session of the log begins when it does.
    const std::string& CommandLine() const { return m_commandText; }
    bool CommandLineCounted() const { return m_commandCounted; }
    // Takes text (its first kCommandLineLength characters) as the command line in place of the
    // previous one. False, with the store as it was, when memory runs out.
    bool SetCommandLine(std::string_view text);

    const TLogReadState& ReadState() const { return m_log.Read; }
    // Reads what has changed in the file since the store read from (its ReadState()): only the
    // lines after the ones read when it is the same file, not shorter, and its last bytes read
    // are unchanged, else the whole file. Touches no store, so it may run on another thread;
    // lookedFor is the command-line begin of the store (CommandLineBegin()).
    static TLogChanges ReadChanges(const std::string& path, const TLogReadState& from,
                                   DateTime lookedFor);
    // Brings the store up to date with changes read from its own ReadState(). The store stays
    // as it was when they say that nothing changed or that reading failed.
    TUpdateResult Apply(TLogChanges&& changes);
    // Both at once, on this thread.
    TUpdateResult Update(const std::string& path);
    // The begin that ReadChanges looks for: that of the command-line session, or NaN.
    DateTime CommandLineBegin() const;

    // The store of the sessions match chooses, in the same order, the command-line session
    // too when it counts and is chosen, with the same labels, reading state and skipped
    // lines: what every view of a narrowing takes in place of the whole store
    // (log/LabelFilter.h). A snapshot: made again from the whole store after it changes, never
    // updated itself. Throws std::bad_alloc when memory runs out.
    TStatLog Narrowed(const TLabelMatch& match) const;

private:
    TStatLog() = default;
    void TakeCommandLine(std::string_view text);
    void CountCommandLineIfLoaded();
    bool HoldsCommandLine(const TLogPart& part, DateTime lookedFor) const;
    // The command-line session with its labels as ids of labels.
    TStatSessionDesc CommandSessionIn(TLabelTable& labels) const;
    std::size_t LogCount() const;
    TUpdateResult AppendPart(TLogPart&& part, DateTime lookedFor);
    TUpdateResult ReplaceLog(TLogPart&& part, DateTime lookedFor);

    // Sessions: the log's, then the command line's when it is counted.
    TLogPart m_log;
    std::string m_commandText;
    TStatSessionDesc m_command; // all zero when the text is no session; its LabelCombo is an
                                // id of m_log.Labels once counted
    TSessionLabels m_commandLabels;
    bool m_commandHeld = false; // a session of the log begins when the command line's does
    bool m_commandCounted = false;
};

// 1999-11-01 00:00: the earliest begin of an empty store.
inline constexpr DateTime kEmptyStoreBegin = 36465.0;

} // namespace qel
