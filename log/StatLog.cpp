#include "log/StatLog.h"

#include "time/LocalTimeConverter.h"
#include "log/LogFile.h"
#include "log/LogLineReader.h"
#include "log/LogTexts.h"
#include "log/SessionLine.h"
#include "log/SkipReason.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace qel {

namespace {

constexpr DateTime kLookForNothing = std::numeric_limits<DateTime>::quiet_NaN();

// Where the second half of a file begins: just after the first line feed from its middle on.
// No value when the file is too small, not a regular file, or has no line feed there.
std::optional<std::uint64_t> SplitPoint(int fd, std::uint64_t splitFromBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) < splitFromBytes ||
        std::thread::hardware_concurrency() < 2)
        return std::nullopt;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    char buffer[4096];
    for (std::uint64_t at = size / 2; at < size;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(at));
        if (n <= 0)
            return std::nullopt;
        if (const void* lf = std::memchr(buffer, '\n', static_cast<std::size_t>(n)))
            return at + static_cast<std::uint64_t>(static_cast<const char*>(lf) - buffer) + 1;
        at += static_cast<std::uint64_t>(n);
    }
    return std::nullopt;
}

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

// A session line read with the reader's rules, and why it is no session when it is not.
struct TReadLine {
    TStatSessionDesc Session;
    std::string_view SkipReason;
};

TReadLine ReadCommandLine(std::string_view text) {
    const TSessionLineValues values = ReadSessionLine(text);
    TReadLine line;
    line.Session =
        MakeSession(values, [](CalendarSeconds t) { return SecondsToDateTime(t).value_or(0.0); });
    line.SkipReason = SkipReason(values, line.Session);
    return line;
}

} // namespace

// Fills a part of a log: converts the stamps of all lines with one converter, keeps the
// earliest begin and counts skipped lines while appending, and notes what an unfinished last
// line gave.
class TLogPartLoader {
public:
    TLogPartLoader(TLogPart& part, DateTime lookFor, const TSkippedLineSink* onSkipped = nullptr)
        : m_part(part), m_lookFor(lookFor), m_onSkipped(onSkipped) {}

    void ReadLines(TLogLineReader& reader) {
        TLineOutcome outcome = TLineOutcome::Ignored;
        for (;;) {
            // The usual lines straight from the reader's buffer, without looking for their ends
            // first; any other line, and an unfinished last one, line by line.
            const std::string_view lines = reader.BufferedLines();
            std::size_t used = 0;
            while (used < lines.size()) {
                const std::optional<TUsualLine> usual = ReadUsualLine(lines.substr(used));
                if (!usual)
                    break;
                ++m_number;
                Add(usual->Values, lines.substr(used, usual->Length - 1));
                used += usual->Length;
            }
            reader.Skip(used);
            if (used != 0 && used == lines.size())
                continue;
            const std::optional<std::string_view> line = reader.Next();
            if (!line)
                break;
            ++m_number;
            std::size_t first = 0;
            while (first < line->size() && IsCLocaleSpace((*line)[first]))
                ++first;
            // A NUL ends the line as it would end a C string.
            if (first == line->size() || (*line)[first] == ';' || (*line)[first] == '\0') {
                outcome = TLineOutcome::Ignored;
                continue;
            }
            outcome = Add(ReadSessionLine(line->substr(first)), *line);
        }
        TLogReadState& read = m_part.Read;
        read.End = reader.Position();
        read.TailStart = reader.LineEnded() ? read.End : reader.LineStart();
        read.Tail = reader.LineEnded() ? TLineOutcome::Ignored : outcome;
    }

private:
    TLineOutcome Add(const TSessionLineValues& values, std::string_view wholeLine) {
        const TStatSessionDesc session =
            MakeSession(values, [this](CalendarSeconds t) { return m_converter.Convert(t); });
        if (!session.IsValid()) {
            ++m_part.Skipped;
            if (m_onSkipped != nullptr)
                (*m_onSkipped)({m_number, SkipReason(values, session), wholeLine});
            return TLineOutcome::Skipped;
        }
        m_part.Sessions.push_back(session);
        m_part.InBeginOrder = m_part.InBeginOrder && !(session.Begin < m_lastBegin);
        m_lastBegin = session.Begin;
        m_part.EarliestBeforeLast = m_part.Earliest;
        m_part.Earliest = std::min(m_part.Earliest, session.Begin);
        m_part.HoldsLookedFor |= session.Begin == m_lookFor;
        return TLineOutcome::Session;
    }

    TLogPart& m_part;
    const DateTime m_lookFor; // NaN: nothing
    const TSkippedLineSink* m_onSkipped;
    std::uint64_t m_number = 0;
    DateTime m_lastBegin = -std::numeric_limits<DateTime>::infinity();
    TLocalTimeConverter m_converter;
};

namespace {

// Whether the sessions of back, appended to the first count of front, keep the order of their
// begins.
bool StaysInBeginOrder(const TLogPart& front, std::size_t count, const TLogPart& back) {
    if (!front.InBeginOrder || !back.InBeginOrder)
        return false;
    return count == 0 || back.Sessions.empty() ||
           !(back.Sessions[0].Begin < front.Sessions[count - 1].Begin);
}

} // namespace

namespace {

// The second half is read into a part of its own on another thread, then appended: the
// result is the part a reading from start to end gives. False, with nothing read, when no
// thread can be started. A read error in the first half ends the reading there, as it would
// have, and memory running out keeps what came before it.
bool LoadHalves(int fd, std::uint64_t split, DateTime lookFor, TLogPart& part) {
    TLogPart second;
    bool secondFailed = false;
    std::jthread worker;
    try {
        worker = std::jthread([&second, &secondFailed, fd, split, lookFor] {
            try {
                TLogPartLoader loader(second, lookFor);
                TLogLineReader reader(fd, split, std::nullopt);
                loader.ReadLines(reader);
            } catch (const std::bad_alloc&) {
                secondFailed = true;
            }
        });
    } catch (const std::system_error&) {
        return false; // no thread to be had: nothing is read yet, the caller reads it whole
    }
    bool firstComplete = false;
    try {
        TLogPartLoader loader(part, lookFor);
        TLogLineReader reader(fd, 0, split);
        loader.ReadLines(reader);
        firstComplete = !reader.ReadFailed();
    } catch (const std::bad_alloc&) {
        part.Status = TLoadStatus::OutOfMemory;
    }
    worker.join();
    if (!firstComplete)
        return true;
    if (secondFailed)
        part.Status = TLoadStatus::OutOfMemory;
    if (!second.Sessions.empty())
        part.EarliestBeforeLast = std::min(part.Earliest, second.EarliestBeforeLast);
    part.InBeginOrder = StaysInBeginOrder(part, part.Sessions.size(), second);
    part.Sessions.Append(std::move(second.Sessions));
    part.Earliest = std::min(part.Earliest, second.Earliest);
    part.Skipped += second.Skipped;
    part.HoldsLookedFor = part.HoldsLookedFor || second.HoldsLookedFor;
    part.Read = std::move(second.Read);
    return true;
}

// Reads the whole file into part; memory running out keeps what was read before.
void LoadWhole(int fd, std::uint64_t splitFromBytes, DateTime lookFor,
               const TSkippedLineSink* onSkipped, TLogPart& part) {
    try {
        const std::optional<std::uint64_t> split =
            onSkipped == nullptr ? SplitPoint(fd, splitFromBytes) : std::nullopt;
        if (!split || !LoadHalves(fd, *split, lookFor, part)) {
            TLogPartLoader loader(part, lookFor, onSkipped);
            TLogLineReader reader(fd);
            loader.ReadLines(reader);
        }
        if (part.Status == TLoadStatus::Loaded)
            CompleteReadState(fd, part.Read);
    } catch (const std::bad_alloc&) {
        part.Status = TLoadStatus::OutOfMemory;
    }
}

} // namespace

TStatLog::TStatLog(const std::string& path, std::string_view commandLine)
    : TStatLog(path, commandLine, kSplitFromBytes) {}

TStatLog::TStatLog(const std::string& path, std::string_view commandLine,
                   std::uint64_t splitFromBytes) {
    TakeCommandLine(commandLine);
    const TFileDescriptor file(OpenRegularFile(path));
    if (file.Get() < 0) {
        m_log.Status = TLoadStatus::CannotOpen;
        return;
    }
    LoadWhole(file.Get(), splitFromBytes, CommandLineBegin(), nullptr, m_log);
    CountCommandLineIfLoaded();
}

TStatLog::TStatLog(const std::string& path, std::string_view commandLine,
                   const TSkippedLineSink& onSkipped) {
    TakeCommandLine(commandLine);
    const TFileDescriptor file(OpenRegularFile(path));
    if (file.Get() < 0) {
        m_log.Status = TLoadStatus::CannotOpen;
        return;
    }
    LoadWhole(file.Get(), kSplitFromBytes, CommandLineBegin(), &onSkipped, m_log);
    CountCommandLineIfLoaded();
    TellSkippedCommandLine(onSkipped);
}

void TStatLog::TellSkippedCommandLine(const TSkippedLineSink& onSkipped) const {
    if (m_commandText.empty())
        return;
    if (const TReadLine line = ReadCommandLine(m_commandText); !line.SkipReason.empty())
        onSkipped({0, line.SkipReason, m_commandText});
}

TStatLog TStatLog::FromStream(int fd, std::string_view commandLine,
                              const TSkippedLineSink* onSkipped) {
    try {
        TLogLineReader reader(fd);
        return FromReader(reader, commandLine, onSkipped);
    } catch (const std::bad_alloc&) { // no buffer to read into
        TStatLog log;
        log.m_log.Status = TLoadStatus::OutOfMemory;
        return log;
    }
}

TStatLog TStatLog::FromText(std::string_view text, std::string_view commandLine) {
    TLogLineReader reader(text);
    return FromReader(reader, commandLine, nullptr);
}

// A log that is no file: the next update reads the path given to it whole.
TStatLog TStatLog::FromReader(TLogLineReader& reader, std::string_view commandLine,
                              const TSkippedLineSink* onSkipped) {
    TStatLog log;
    log.TakeCommandLine(commandLine);
    try {
        TLogPartLoader loader(log.m_log, log.CommandLineBegin(), onSkipped);
        loader.ReadLines(reader);
    } catch (const std::bad_alloc&) {
        log.m_log.Status = TLoadStatus::OutOfMemory;
    }
    log.CountCommandLineIfLoaded();
    if (onSkipped != nullptr)
        log.TellSkippedCommandLine(*onSkipped);
    return log;
}

void TStatLog::TakeCommandLine(std::string_view text) {
    m_commandText = std::string(text.substr(0, kCommandLineLength));
    m_command = ReadCommandLine(m_commandText).Session;
}

// After a load: the command line counts unless the log holds its begin or was not all read.
void TStatLog::CountCommandLineIfLoaded() {
    m_commandHeld = m_command.IsValid() && m_log.HoldsLookedFor;
    if (m_log.Status != TLoadStatus::Loaded || !m_command.IsValid() || m_commandHeld)
        return;
    try {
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
    const TStatSessionDesc session = ReadCommandLine(newText).Session;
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
    const bool counted = session.IsValid() && !held && m_log.Status == TLoadStatus::Loaded;
    try {
        TStatSessionCont last;
        if (counted)
            last.push_back(session);
        m_log.Sessions.ReplaceFrom(logCount, std::move(last));
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_commandText = newText;
    m_command = session;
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
    try {
        const std::optional<std::uint64_t> size = GrownSize(file.Get(), from);
        if (!size) {
            LoadWhole(file.Get(), kSplitFromBytes, lookedFor, nullptr, part);
            changes.m_result = part.Status == TLoadStatus::Loaded ? TUpdateResult::Reloaded
                                                                  : TUpdateResult::OutOfMemory;
            return changes;
        }
        if (*size == from.End) {
            changes.m_result = TUpdateResult::Unchanged;
            return changes;
        }
        // An unfinished last line is read again from its beginning, with what follows it.
        TLogPartLoader loader(part, lookedFor);
        TLogLineReader reader(file.Get(), from.TailStart, std::nullopt);
        loader.ReadLines(reader);
        CompleteReadState(file.Get(), part.Read);
        changes.m_result = TUpdateResult::Appended;
    } catch (const std::bad_alloc&) {
        changes.m_result = TUpdateResult::OutOfMemory;
    }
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
    const bool counted = m_command.IsValid() && !held;
    const std::size_t added = part.Sessions.size();
    const bool inBeginOrder = StaysInBeginOrder(m_log, keep, part);
    try {
        if (counted)
            part.Sessions.push_back(m_command);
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
    const bool counted = m_command.IsValid() && !held;
    try {
        if (counted)
            part.Sessions.push_back(m_command);
    } catch (const std::bad_alloc&) {
        return TUpdateResult::OutOfMemory;
    }
    m_log = std::move(part);
    m_commandHeld = held;
    m_commandCounted = counted;
    return TUpdateResult::Reloaded;
}

std::int64_t TStatLog::CountInPeriod(DateTime a, DateTime b) const {
    std::int64_t count = 0;
    m_log.Sessions.ForEachRun([&](const TStatSessionDesc* first, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            count += (a <= first[i].Begin && first[i].Begin < b) ? 1 : 0;
    });
    return count;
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

DateTime TStatLog::FirstBegin() const {
    return m_log.Sessions.empty() ? kEmptyStoreBegin : m_log.Sessions.front().Begin;
}

DateTime TStatLog::EarliestBegin() const {
    if (m_log.Sessions.empty())
        return kEmptyStoreBegin;
    return m_commandCounted ? std::min(m_log.Earliest, m_command.Begin) : m_log.Earliest;
}

} // namespace qel
