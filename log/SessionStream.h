// The one reader of the session log: the valid sessions of a log handed on block by block in
// file order, without being stored, and what the other lines were. A large file is read by two
// threads at once: each reads and parses its next block while the blocks before it are
// consumed, one after the other, in file order. The store is one of its sinks.
#pragma once

#include "log/LabelTable.h"
#include "log/LoadStatus.h"
#include "log/StatSession.h"
#include "time/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// A line that is neither a session, a comment nor blank.
struct TSkippedLine {
    std::uint64_t Number = 0; // counted from 1; 0 for the command line
    std::string_view Reason;  // why it is no session, in a few words
    std::string_view Text;    // as read: without its line feed, cut to the longest line read
};
using TSkippedLineSink = std::function<void(const TSkippedLine&)>;

// A label token of a session's line that was ignored for a fault (see ReadLabelTokens).
struct TIgnoredLabelLine {
    std::uint64_t Number = 0; // of the line, counted from 1; 0 for the command line
    TIgnoredLabel Label;
};
using TIgnoredLabelSink = std::function<void(const TIgnoredLabelLine&)>;

// What the last line of a file gave when it had no line feed: that line is read again from
// its beginning when the file grows.
enum class TLineOutcome : std::uint8_t { Ignored, Session, Skipped };

// Takes the sessions of a stream. Each block of sessions goes first to Prepare, on the thread
// that read it and beside the other thread's work, then to Consume once every block before it
// has been consumed: one block at a time, in file order. The lane (below kLanes) names the
// reading thread; a lane's blocks pass Prepare and Consume strictly one after the other, so
// state kept per lane needs no lock. Both may throw: std::bad_alloc ends the stream as memory
// running out, anything else ends it and is thrown on to the caller.
//
// labels is the table that the sessions' LabelCombo ids name. Each lane interns the labels it
// reads into a table of its own, so Prepare's table is the lane's (no other thread touches it
// meanwhile); before Consume the block's ids are turned into ids of the stream's table (the
// one the caller asked for, TLinesRequest::Labels), which Consume gets. A sink that keeps ids
// keeps Consume's. Without a table asked for, labels are not read: every id is kNoLabels.
class TSessionSink {
public:
    static constexpr std::size_t kLanes = 2;

    virtual ~TSessionSink() = default;

    virtual void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                         const TLabelTable& labels) {
        (void)lane;
        (void)sessions;
        (void)labels;
    }
    virtual void Consume(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                         const TLabelTable& labels) = 0;

protected:
    TSessionSink() = default;
    TSessionSink(const TSessionSink&) = default;
    TSessionSink& operator=(const TSessionSink&) = default;
};

struct TStreamOptions {
    // Regular files and texts from this size on are read by two threads (where there are two
    // cores); smaller ones, and pipes, by the calling thread alone.
    std::uint64_t TwoLanesFromBytes = std::uint64_t{4} << 20;
    // The lines that begin in each stretch of this many bytes form one block.
    std::size_t BlockBytes = std::size_t{256} << 10;
};

// What to read of a log's lines besides their sessions.
struct TLinesRequest {
    // Of a regular file: where the first line read begins (the store's update reads on from
    // where it stopped). Other sources are read from where they stand.
    std::uint64_t From = 0;
    // The begin to look for among the sessions (TLinesRead::HoldsLookedFor); NaN: none.
    DateTime LookFor = std::numeric_limits<DateTime>::quiet_NaN();
    // Hears of every skipped line in file order, with its number; the lines are then read by
    // the calling thread alone, so that they can be numbered.
    const TSkippedLineSink* OnSkipped = nullptr;
    // Hears of every label token of a session that was ignored for a fault, with its line's
    // number; like OnSkipped, it has the lines read by the calling thread alone.
    const TIgnoredLabelSink* OnIgnoredLabel = nullptr;
    // The table that the consumed sessions' LabelCombo ids name: the labels read are added to
    // it. None: labels are not read, and every session has kNoLabels.
    TLabelTable* Labels = nullptr;
};

// How a reading of a log's lines ended, and what its lines other than sessions were.
struct TLinesRead {
    TLoadStatus Status = TLoadStatus::Loaded;
    std::int64_t Skipped = 0;    // lines that were neither sessions, comments nor blank
    bool HoldsLookedFor = false; // a session begins at the begin looked for
    std::uint64_t End = 0;       // just past the last byte read, as an offset into the source
    std::uint64_t TailStart = 0; // where an unfinished last line begins; End when there is none
    TLineOutcome Tail = TLineOutcome::Ignored; // what that unfinished line gave
};

// The lines of the log open at fd, without the command line: a regular file from
// request.From, anything else from where it stands. The caller keeps and closes fd. A read
// error ends the lines as the end of the file does.
TLinesRead StreamLogLines(int fd, TSessionSink& sink, const TLinesRequest& request,
                          const TStreamOptions& options = {});
// The same for a whole log held in memory (request.From is not used).
TLinesRead StreamTextLines(std::string_view text, TSessionSink& sink, const TLinesRequest& request,
                           const TStreamOptions& options = {});

// The command-line session: its text's first kCommandLineLength characters read as one session
// line, as a line of the log is read but without the comment and blank rules, labels included.
struct TCommandLineSession {
    TStatSessionDesc Session;    // all zero, and not valid, when the text holds no session
    TSessionLabels Labels;       // of a valid session
    std::string_view SkipReason; // why the text is no session; empty for a session
    std::vector<TIgnoredLabel> IgnoredLabels; // its label tokens ignored for a fault
};
TCommandLineSession ReadCommandLineSession(std::string_view commandLine);

// The rule of the command-line session: it counts, as the last session, after a reading that
// ended well, unless a session of the log begins when it does (then the log holds it already).
inline bool CountsCommandLine(TLoadStatus status, bool isSession, bool heldByLog) {
    return status == TLoadStatus::Loaded && isSession && !heldByLog;
}

// What a reading of a whole log, its lines and then the command line, hands on besides its
// sessions.
struct TLogRequest {
    // The table the consumed sessions' ids name, as TLinesRequest::Labels; none: no labels.
    TLabelTable* Labels = nullptr;
    // Hears of the skipped lines in file order, then of a command line that is not empty and
    // no session (number 0); the lines are then read on the calling thread alone.
    const TSkippedLineSink* OnSkipped = nullptr;
    // Likewise for label tokens ignored for a fault, the command line's last.
    const TIgnoredLabelSink* OnIgnoredLabel = nullptr;
};

// The sessions of the log at path, then the command-line text as one more line (without the
// comment and blank rules), as the store reads them. CannotOpen, with nothing consumed, when
// the path cannot be opened or is not a regular file (see OpenRegularFile). A read error ends
// the file's lines as its end does.
TLoadStatus StreamLogFile(const std::string& path, std::string_view commandLine, TSessionSink& sink,
                          const TStreamOptions& options = {}, const TLogRequest& request = {});

// The same for a log open at fd, read from its start when it is a regular file and from where
// it stands otherwise. The caller keeps and closes fd.
TLoadStatus StreamLogDescriptor(int fd, std::string_view commandLine, TSessionSink& sink,
                                const TStreamOptions& options = {},
                                const TLogRequest& request = {});

// The same for a whole log held in memory.
TLoadStatus StreamLogText(std::string_view text, std::string_view commandLine, TSessionSink& sink,
                          const TStreamOptions& options = {}, const TLogRequest& request = {});

} // namespace qel
