#include "log/StatLog.h"

#include "log/LogFile.h"
#include "log/LogTexts.h"
#include "log/SessionLine.h"
#include "log/SkipReason.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qel {

namespace {

constexpr DateTime kLookForNothing = std::numeric_limits<DateTime>::quiet_NaN();

// Reads exactly size bytes at offset; false on an error or a shorter file.
bool ReadAt(int fd, char* to, std::size_t size, std::uint64_t offset) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, to, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        to += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

// The file's identity and the bytes before the end read, once the reading is done.
void CompleteReadState(int fd, TLogReadState& read) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return;
    const std::size_t count =
        static_cast<std::size_t>(std::min<std::uint64_t>(read.End, TLogReadState::kComparedBytes));
    std::string last(count, '\0');
    if (!ReadAt(fd, last.data(), count, read.End - count))
        return;
    read.Known = true;
    read.Device = static_cast<std::uint64_t>(info.st_dev);
    read.Inode = static_cast<std::uint64_t>(info.st_ino);
    read.LastBytes = std::move(last);
}

// The size of the file when it is the one read before, not shorter, and the bytes before the
// end read are the same: then what follows them was added. No value otherwise.
std::optional<std::uint64_t> GrownSize(int fd, const TLogReadState& from) {
    struct stat info {};
    if (!from.Known || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_dev) != from.Device ||
        static_cast<std::uint64_t>(info.st_ino) != from.Inode ||
        static_cast<std::uint64_t>(info.st_size) < from.End)
        return std::nullopt;
    std::string last(from.LastBytes.size(), '\0');
    if (!ReadAt(fd, last.data(), last.size(), from.End - last.size()) || last != from.LastBytes)
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

// Takes the sessions of a reading into a part of a log, in file order, noting the earliest
// begin and whether they keep the order of their begins.
class TLogPartSink final : public TSessionSink {
public:
    explicit TLogPartSink(TLogPart& part) : m_part(part) {}

    void Consume(std::size_t, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        for (const TStatSessionDesc& session : sessions) {
            m_part.Sessions.push_back(session);
            m_part.InBeginOrder = m_part.InBeginOrder && !(session.Begin < m_lastBegin);
            m_lastBegin = session.Begin;
            m_part.EarliestBeforeLast = m_part.Earliest;
            m_part.Earliest = std::min(m_part.Earliest, session.Begin);
        }
    }

private:
    TLogPart& m_part;
    DateTime m_lastBegin = -std::numeric_limits<DateTime>::infinity();
};

void TakeLinesRead(const TLinesRead& read, TLogPart& part) {
    part.Status = read.Status;
    part.Skipped = read.Skipped;
    part.HoldsLookedFor = read.HoldsLookedFor;
    part.Read.End = read.End;
    part.Read.TailStart = read.TailStart;
    part.Read.Tail = read.Tail;
}

// The lines of the regular file at fd from request.From on, read into part by the session
// stream; once they are all read, how far. Memory running out keeps what was read before.
void ReadFilePart(int fd, const TLinesRequest& request, const TStreamOptions& options,
                  TLogPart& part) {
    TLogPartSink sink(part);
    TLinesRequest labelled = request;
    labelled.Labels = &part.Labels;
    TakeLinesRead(StreamLogLines(fd, sink, labelled, options), part);
    if (part.Status != TLoadStatus::Loaded)
        return;
    try {
        CompleteReadState(fd, part.Read);
    } catch (const std::bad_alloc&) {
        part.Status = TLoadStatus::OutOfMemory;
    }
}

// Whether the sessions of back, appended to the first count of front, keep the order of their
// begins.
bool StaysInBeginOrder(const TLogPart& front, std::size_t count, const TLogPart& back) {
    if (!front.InBeginOrder || !back.InBeginOrder)
        return false;
    return count == 0 || back.Sessions.empty() ||
           !(back.Sessions[0].Begin < front.Sessions[count - 1].Begin);
}

} // namespace

TStatLog::TStatLog(const std::string& path, std::string_view commandLine)
    : TStatLog(path, commandLine, TStreamOptions{}) {}

TStatLog::TStatLog(const std::string& path, std::string_view commandLine,
                   const TStreamOptions& options) {
    TakeCommandLine(commandLine);
    const TFileDescriptor file(OpenRegularFile(path));
    if (file.Get() < 0) {
        m_log.Status = TLoadStatus::CannotOpen;
        return;
    }
    ReadFilePart(file.Get(), {.LookFor = CommandLineBegin()}, options, m_log);
    CountCommandLineIfLoaded();
}

// A log that is no file: the next update reads the path given to it whole.
TStatLog TStatLog::FromStream(int fd, std::string_view commandLine) {
    TStatLog log;
    log.TakeCommandLine(commandLine);
    TLogPartSink sink(log.m_log);
    TakeLinesRead(
        StreamLogLines(fd, sink, {.LookFor = log.CommandLineBegin(), .Labels = &log.m_log.Labels}),
        log.m_log);
    log.CountCommandLineIfLoaded();
    return log;
}

// Likewise; read on the calling thread alone, as a caller that holds the text expects.
TStatLog TStatLog::FromText(std::string_view text, std::string_view commandLine) {
    TStatLog log;
    log.TakeCommandLine(commandLine);
    TLogPartSink sink(log.m_log);
    TakeLinesRead(StreamTextLines(text, sink,
                                  {.LookFor = log.CommandLineBegin(), .Labels = &log.m_log.Labels},
                                  {.TwoLanesFromBytes = std::numeric_limits<std::uint64_t>::max()}),
                  log.m_log);
    log.CountCommandLineIfLoaded();
    return log;
}

void TStatLog::TakeCommandLine(std::string_view text) {
    TCommandLineSession command = ReadCommandLineSession(text);
    m_commandText = std::string(text.substr(0, kCommandLineLength));
    m_command = command.Session;
    m_commandLabels = std::move(command.Labels);
}

TStatSessionDesc TStatLog::CommandSessionIn(TLabelTable& labels) const {
    TStatSessionDesc session = m_command;
    session.LabelCombo = labels.AddLabels(m_commandLabels);
    return session;
}

// After a load: the command line counts unless the log holds its begin or was not all read.
void TStatLog::CountCommandLineIfLoaded() {
    m_commandHeld = m_command.IsValid() && m_log.HoldsLookedFor;
    if (!CountsCommandLine(m_log.Status, m_command.IsValid(), m_commandHeld))
        return;
    try {
        m_command = CommandSessionIn(m_log.Labels);
        m_log.Sessions.push_back(m_command);
        m_commandCounted = true;
    } catch (const std::bad_alloc&) {
        m_log.Status = TLoadStatus::OutOfMemory;
    }
}

DateTime TStatLog::CommandLineBegin() const {
    return m_command.IsValid() ? m_command.Begin : kLookForNothing;
}

std::size_t TStatLog::LogCount() const {
    return m_log.Sessions.size() - (m_commandCounted ? 1 : 0);
}

std::size_t TStatLog::StableCount() const {
    return LogCount() - (m_log.Read.Tail == TLineOutcome::Session ? 1 : 0);
}

bool TStatLog::SetCommandLine(std::string_view text) {
    const std::string newText(text.substr(0, kCommandLineLength));
    TCommandLineSession command = ReadCommandLineSession(text);
    TStatSessionDesc& session = command.Session;
    bool held = false;
    const std::size_t logCount = LogCount();
    if (session.IsValid()) {
        std::size_t index = 0;
        m_log.Sessions.ForEachRun([&](const TStatSessionDesc* first, std::size_t count) {
            const std::size_t n = std::min(count, logCount - std::min(logCount, index));
            for (std::size_t i = 0; i < n; ++i)
                held |= first[i].Begin == session.Begin;
            index += count;
        });
    }
    const bool counted = CountsCommandLine(m_log.Status, session.IsValid(), held);
    try {
        TStatSessionCont last;
        if (counted) {
            session.LabelCombo = m_log.Labels.AddLabels(command.Labels);
            last.push_back(session);
        }
        m_log.Sessions.ReplaceFrom(logCount, std::move(last));
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_commandText = newText;
    m_command = session;
    m_commandLabels = std::move(command.Labels);
    m_commandHeld = held;
    m_commandCounted = counted;
    return true;
}

TLogChanges TStatLog::ReadChanges(const std::string& path, const TLogReadState& from,
                                  DateTime lookedFor) {
    TLogChanges changes;
    changes.m_lookedFor = lookedFor;
    const TFileDescriptor file(OpenRegularFile(path));
    if (file.Get() < 0) {
        changes.m_result = TUpdateResult::CannotOpen;
        return changes;
    }
    TLogPart& part = changes.m_part;
    std::optional<std::uint64_t> size;
    try {
        size = GrownSize(file.Get(), from);
    } catch (const std::bad_alloc&) {
        changes.m_result = TUpdateResult::OutOfMemory;
        return changes;
    }
    if (size && *size == from.End) {
        changes.m_result = TUpdateResult::Unchanged;
        return changes;
    }
    // An unfinished last line is read again from its beginning, with what follows it; a file
    // that did not only grow is read again whole.
    const std::uint64_t readFrom = size ? from.TailStart : 0;
    ReadFilePart(file.Get(), {.From = readFrom, .LookFor = lookedFor}, {}, part);
    if (part.Status != TLoadStatus::Loaded)
        changes.m_result = TUpdateResult::OutOfMemory;
    else
        changes.m_result = size ? TUpdateResult::Appended : TUpdateResult::Reloaded;
    return changes;
}

TUpdateResult TStatLog::Apply(TLogChanges&& changes) {
    switch (changes.m_result) {
    case TUpdateResult::Appended:
        return AppendPart(std::move(changes.m_part), changes.m_lookedFor);
    case TUpdateResult::Reloaded:
        return ReplaceLog(std::move(changes.m_part), changes.m_lookedFor);
    default:
        return changes.m_result;
    }
}

TUpdateResult TStatLog::Update(const std::string& path) {
    return Apply(ReadChanges(path, m_log.Read, CommandLineBegin()));
}

// Whether a session of part begins when the command line's does; the reading's own answer
// when it looked for that begin.
bool TStatLog::HoldsCommandLine(const TLogPart& part, DateTime lookedFor) const {
    if (!m_command.IsValid())
        return false;
    if (lookedFor == m_command.Begin)
        return part.HoldsLookedFor;
    bool held = false;
    part.Sessions.ForEach([&held, this](const TStatSessionDesc& session) {
        held |= session.Begin == m_command.Begin;
    });
    return held;
}

// The unfinished last line read before is replaced by its reading in part: its session or
// skipped line is taken back first.
TUpdateResult TStatLog::AppendPart(TLogPart&& part, DateTime lookedFor) {
    const bool tailSession = m_log.Read.Tail == TLineOutcome::Session;
    const std::size_t keep = StableCount();
    bool held = m_commandHeld;
    if (held && tailSession && m_log.Sessions[keep].Begin == m_command.Begin) {
        // The line taken back may have been the one that held the command line's begin.
        held = false;
        for (std::size_t i = 0; i < keep && !held; ++i)
            held = m_log.Sessions[i].Begin == m_command.Begin;
    }
    held = held || HoldsCommandLine(part, lookedFor);
    const bool counted = CountsCommandLine(TLoadStatus::Loaded, m_command.IsValid(), held);
    const std::size_t added = part.Sessions.size();
    const bool inBeginOrder = StaysInBeginOrder(m_log, keep, part);
    try {
        // The added sessions' labels become ids of the store's table, which only grows.
        std::vector<TLabelComboId> ids(part.Labels.ComboCount());
        for (std::size_t combo = 0; combo < ids.size(); ++combo)
            ids[combo] = m_log.Labels.AddComboOf(part.Labels, static_cast<TLabelComboId>(combo));
        part.Sessions.ForEachToChange(
            [&ids](TStatSessionDesc& session) { session.LabelCombo = ids[session.LabelCombo]; });
        if (counted) {
            m_command = CommandSessionIn(m_log.Labels);
            part.Sessions.push_back(m_command);
        }
        m_log.Sessions.ReplaceFrom(keep, std::move(part.Sessions));
    } catch (const std::bad_alloc&) {
        return TUpdateResult::OutOfMemory;
    }
    const DateTime kept = tailSession ? m_log.EarliestBeforeLast : m_log.Earliest;
    if (added > 0)
        m_log.EarliestBeforeLast = std::min(kept, part.EarliestBeforeLast);
    m_log.Earliest = std::min(kept, part.Earliest);
    m_log.Skipped += part.Skipped - (m_log.Read.Tail == TLineOutcome::Skipped ? 1 : 0);
    m_log.Read = std::move(part.Read);
    m_log.InBeginOrder = inBeginOrder;
    m_commandHeld = held;
    m_commandCounted = counted;
    return TUpdateResult::Appended;
}

TUpdateResult TStatLog::ReplaceLog(TLogPart&& part, DateTime lookedFor) {
    const bool held = HoldsCommandLine(part, lookedFor);
    const bool counted = CountsCommandLine(TLoadStatus::Loaded, m_command.IsValid(), held);
    TStatSessionDesc command = m_command;
    try {
        if (counted) {
            command = CommandSessionIn(part.Labels);
            part.Sessions.push_back(command);
        }
    } catch (const std::bad_alloc&) {
        return TUpdateResult::OutOfMemory;
    }
    m_log = std::move(part);
    m_command = command;
    m_commandHeld = held;
    m_commandCounted = counted;
    return TUpdateResult::Reloaded;
}

TIndexRange TStatLog::MayBeginIn(DateTime a, DateTime b) const {
    const std::size_t count = m_log.Sessions.size();
    if (!m_log.InBeginOrder)
        return {0, count};
    // The first of the log's sessions [0, last) that begins at or after t.
    const auto firstFrom = [this](DateTime t, std::size_t last) {
        std::size_t low = 0;
        while (low < last) {
            const std::size_t middle = low + (last - low) / 2;
            if (m_log.Sessions[middle].Begin < t)
                low = middle + 1;
            else
                last = middle;
        }
        return low;
    };
    const std::size_t logCount = LogCount();
    TIndexRange range{firstFrom(a, logCount), firstFrom(b, logCount)};
    range.Last = std::max(range.First, range.Last);
    // The command-line session, last, is in no order with the log's.
    if (m_commandCounted && m_command.Begin >= a && m_command.Begin < b)
        range.Last = count;
    return range;
}

DateTime TStatLog::EarliestBegin() const {
    if (m_log.Sessions.empty())
        return kEmptyStoreBegin;
    return m_commandCounted ? std::min(m_log.Earliest, m_command.Begin) : m_log.Earliest;
}

} // namespace qel
