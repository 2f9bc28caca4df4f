#include "log/SessionStream.h"

#include "time/LocalTimeConverter.h"
#include "log/LogFile.h"
#include "log/LogLineReader.h"
#include "log/LogTexts.h"
#include "log/SessionLine.h"

#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qel {

namespace {

// Sessions a block of the one-thread reading holds before it is handed on.
constexpr std::size_t kSequentialBlockSessions = 16384;
// What a lane's buffer of sessions holds before it grows: a block of typical lines.
constexpr std::size_t kLineBytesExpected = 24;

// Hands on the sessions of a block: the one-thread reading's end of a block.
void HandOn(TSessionSink& sink, std::vector<TStatSessionDesc>& sessions) {
    if (sessions.empty())
        return;
    sink.Prepare(0, sessions);
    sink.Consume(0, sessions);
    sessions.clear();
}

// Turns log lines into sessions, with one converter for all of them, and notes whether a
// session begins when the command-line session does.
class TLineParser {
public:
    explicit TLineParser(DateTime lookFor) : m_lookFor(lookFor) {}

    // Whether a session added since the last call begins at the begin looked for.
    bool TakeHeld() {
        const bool held = m_held;
        m_held = false;
        return held;
    }

    // A line of the file: blank lines and comments hold no session.
    void AddLine(std::string_view line, std::vector<TStatSessionDesc>& sessions) {
        std::size_t first = 0;
        while (first < line.size() && IsCLocaleSpace(line[first]))
            ++first;
        // A NUL ends the line as it would end a C string.
        if (first == line.size() || line[first] == ';' || line[first] == '\0')
            return;
        AddText(line.substr(first), sessions);
    }

    // A session line as it is.
    void AddText(std::string_view text, std::vector<TStatSessionDesc>& sessions) {
        AddValues(ReadSessionLine(text), sessions);
    }

    // The reader's lines until the sessions reach limit: the usual lines straight from its
    // buffer, without looking for their ends first, the others one by one. False once the
    // reader has no more lines.
    bool AddLines(TLogLineReader& reader, std::vector<TStatSessionDesc>& sessions,
                  std::size_t limit) {
        while (sessions.size() < limit) {
            const std::string_view lines = reader.BufferedLines();
            std::size_t used = 0;
            while (used < lines.size() && sessions.size() < limit) {
                const std::optional<TUsualLine> line = ReadUsualLine(lines.substr(used));
                if (!line)
                    break;
                AddValues(line->Values, sessions);
                used += line->Length;
            }
            reader.Skip(used);
            if (used != 0 && used == lines.size())
                continue;
            if (sessions.size() >= limit)
                break;
            const std::optional<std::string_view> line = reader.Next();
            if (!line)
                return false;
            AddLine(*line, sessions);
        }
        return true;
    }

private:
    void AddValues(const TSessionLineValues& values, std::vector<TStatSessionDesc>& sessions) {
        const TStatSessionDesc session =
            MakeSession(values, [this](CalendarSeconds t) { return m_converter.Convert(t); });
        if (session.IsValid()) {
            sessions.push_back(session);
            m_held = m_held || session.Begin == m_lookFor;
        }
    }

    TLocalTimeConverter m_converter;
    DateTime m_lookFor; // NaN: nothing
    bool m_held = false;
};

// The command-line session, as the store reads it: its first kCommandLineLength characters as
// one session line; no value when they hold no valid session.
std::optional<TStatSessionDesc> CommandSession(std::string_view commandLine) {
    const TStatSessionDesc session(commandLine.substr(0, kCommandLineLength));
    if (!session.IsValid())
        return std::nullopt;
    return session;
}

// The begin that the reading looks for: the command-line session's, or NaN.
DateTime LookFor(const std::optional<TStatSessionDesc>& command) {
    return command ? command->Begin : std::numeric_limits<DateTime>::quiet_NaN();
}

// The command-line session last, after a reading that ended well, unless a session of the log
// begins when it does (then the log holds it already).
TLoadStatus AddCommandLine(TLoadStatus status, const std::optional<TStatSessionDesc>& command,
                           bool held, TSessionSink& sink) {
    if (status != TLoadStatus::Loaded || !command || held)
        return status;
    try {
        std::vector<TStatSessionDesc> sessions{*command};
        HandOn(sink, sessions);
    } catch (const std::bad_alloc&) {
        return TLoadStatus::OutOfMemory;
    }
    return status;
}

// The outcome of a reading that an exception ended: memory running out is a status, anything
// else goes on to the caller.
TLoadStatus StatusOf(const std::exception_ptr& error) {
    if (!error)
        return TLoadStatus::Loaded;
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return TLoadStatus::OutOfMemory;
    }
}

// Reads everything on the calling thread, from the reader's lines.
TLoadStatus ReadInOneLane(TLogLineReader& reader, std::string_view commandLine,
                          TSessionSink& sink) {
    const std::optional<TStatSessionDesc> command = CommandSession(commandLine);
    bool held = false;
    try {
        TLineParser parser(LookFor(command));
        std::vector<TStatSessionDesc> sessions;
        sessions.reserve(kSequentialBlockSessions);
        while (parser.AddLines(reader, sessions, kSequentialBlockSessions)) {
            HandOn(sink, sessions);
            held = parser.TakeHeld() || held;
        }
        HandOn(sink, sessions);
        held = parser.TakeHeld() || held;
    } catch (const std::bad_alloc&) {
        return TLoadStatus::OutOfMemory;
    }
    return AddCommandLine(TLoadStatus::Loaded, command, held, sink);
}

// The blocks of a regular file, read with pread so that two lanes share the descriptor.
class TFileBlocks {
public:
    struct Lane {
        explicit Lane(const TFileBlocks& blocks)
            : Reader(blocks.m_fd, 0, std::uint64_t{0}, blocks.m_blockBytes) {}
        TLogLineReader Reader;
    };

    TFileBlocks(int fd, std::uint64_t size, std::size_t blockBytes)
        : m_fd(fd), m_size(size), m_blockBytes(blockBytes) {}

    std::uint64_t Size() const { return m_size; }

    // The first line that begins at or after offset: just after a line feed. The size when no
    // line begins there; no value when the file cannot be read.
    std::optional<std::uint64_t> LineStart(std::uint64_t offset) const {
        if (offset == 0)
            return 0;
        std::array<char, 4096> buffer{};
        for (std::uint64_t at = offset - 1; at < m_size;) {
            const ssize_t n = ::pread(m_fd, buffer.data(), buffer.size(), static_cast<off_t>(at));
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break;
            if (const void* lf = std::memchr(buffer.data(), '\n', static_cast<std::size_t>(n)))
                return at +
                       static_cast<std::uint64_t>(static_cast<const char*>(lf) - buffer.data()) + 1;
            at += static_cast<std::uint64_t>(n);
        }
        return m_size;
    }

    // The sessions of the lines from `from` up to `to` (no value: to the end of the file).
    // False when a read error ended the lines.
    bool ReadLines(Lane& lane, std::uint64_t from, std::optional<std::uint64_t> to,
                   TLineParser& parser, std::vector<TStatSessionDesc>& sessions) const {
        lane.Reader.Restart(from, to);
        parser.AddLines(lane.Reader, sessions, std::numeric_limits<std::size_t>::max());
        return !lane.Reader.ReadFailed();
    }

private:
    int m_fd;
    std::uint64_t m_size;
    std::size_t m_blockBytes;
};

// The blocks of a text in memory.
class TTextBlocks {
public:
    struct Lane {
        explicit Lane(const TTextBlocks&) {}
    };

    explicit TTextBlocks(std::string_view text) : m_text(text) {}

    std::uint64_t Size() const { return m_text.size(); }

    std::optional<std::uint64_t> LineStart(std::uint64_t offset) const {
        if (offset == 0)
            return 0;
        if (offset > m_text.size())
            return m_text.size();
        const std::size_t lf = m_text.find('\n', static_cast<std::size_t>(offset - 1));
        return lf == std::string_view::npos ? m_text.size() : lf + 1;
    }

    bool ReadLines(Lane&, std::uint64_t from, std::optional<std::uint64_t> to, TLineParser& parser,
                   std::vector<TStatSessionDesc>& sessions) const {
        const auto first = static_cast<std::size_t>(from);
        const std::size_t last = to ? static_cast<std::size_t>(*to) : m_text.size();
        TLogLineReader reader(m_text.substr(first, last - first));
        parser.AddLines(reader, sessions, std::numeric_limits<std::size_t>::max());
        return true;
    }

private:
    std::string_view m_text;
};

// Two lanes over the blocks of a source: block i holds the lines that begin in
// [i * BlockBytes, (i + 1) * BlockBytes), the last one all lines to the end. A lane takes the
// next block, reads and prepares it, waits for its turn, consumes it and passes the turn on. A
// failure in a block (a read error, an exception) lets the blocks before it be consumed and no
// block after it.
template <typename Source>
class TTwoLaneReading {
public:
    TTwoLaneReading(const Source& source, TSessionSink& sink, std::size_t blockBytes,
                    DateTime lookFor)
        : m_source(source), m_sink(sink), m_blockBytes(blockBytes), m_lookFor(lookFor),
          m_blockCount((source.Size() + blockBytes - 1) / blockBytes) {}

    // Whether a consumed session begins at the begin looked for.
    bool Held() const { return m_held; }

    // False when no second thread could be started; then nothing has been read.
    std::optional<TLoadStatus> Run() {
        std::array<std::exception_ptr, TSessionSink::kLanes> errors;
        {
            std::jthread second;
            try {
                second = std::jthread([this, &errors] { errors[1] = RunLane(1); });
            } catch (const std::system_error&) {
                return std::nullopt;
            }
            errors[0] = RunLane(0);
        }
        // The first failure in file order decides; the other lane stopped after it.
        const std::exception_ptr& error = m_failedLane ? errors[*m_failedLane] : errors[0];
        return StatusOf(error);
    }

private:
    std::exception_ptr RunLane(std::size_t lane) {
        std::exception_ptr error;
        std::optional<typename Source::Lane> state;
        std::vector<TStatSessionDesc> sessions;
        TLineParser parser(m_lookFor);
        try {
            state.emplace(m_source);
            sessions.reserve(m_blockBytes / kLineBytesExpected);
        } catch (...) {
            error = std::current_exception();
        }
        for (;;) {
            const std::uint64_t block = m_nextBlock.fetch_add(1);
            if (block >= m_blockCount)
                break;
            bool complete = true;
            bool held = false;
            if (!error && !m_stop) {
                try {
                    sessions.clear();
                    complete = ReadBlock(block, *state, parser, sessions);
                    held = parser.TakeHeld();
                    m_sink.Prepare(lane, sessions);
                } catch (...) {
                    error = std::current_exception();
                }
            }
            for (std::uint64_t turn = m_turn.load(); turn != block; turn = m_turn.load())
                m_turn.wait(turn);
            if (!m_stop) {
                if (!error) {
                    try {
                        m_sink.Consume(lane, sessions);
                        m_held = m_held || held;
                    } catch (...) {
                        error = std::current_exception();
                    }
                }
                if (error) {
                    m_failedLane = lane;
                    m_stop = true;
                } else if (!complete) {
                    m_stop = true;
                }
            }
            m_turn.store(block + 1);
            m_turn.notify_all();
            if (m_stop)
                break;
        }
        return error;
    }

    // The sessions of the lines that begin in the block; false after a read error.
    bool ReadBlock(std::uint64_t block, typename Source::Lane& state, TLineParser& parser,
                   std::vector<TStatSessionDesc>& sessions) const {
        const std::optional<std::uint64_t> from = m_source.LineStart(block * m_blockBytes);
        std::optional<std::uint64_t> to;
        if (block + 1 < m_blockCount) {
            to = m_source.LineStart((block + 1) * m_blockBytes);
            if (!to)
                return false;
        }
        if (!from)
            return false;
        if (to && *from >= *to)
            return true;
        return m_source.ReadLines(state, *from, to, parser, sessions);
    }

    const Source& m_source;
    TSessionSink& m_sink;
    const std::size_t m_blockBytes;
    const DateTime m_lookFor;
    const std::uint64_t m_blockCount;
    std::atomic<std::uint64_t> m_nextBlock{0};
    std::atomic<std::uint64_t> m_turn{0};
    std::atomic<bool> m_stop{false};
    std::optional<std::size_t> m_failedLane; // written only in a lane's turn
    bool m_held = false;                     // likewise
};

bool TwoLanes(std::uint64_t size, const TStreamOptions& options) {
    return size >= options.TwoLanesFromBytes && size > options.BlockBytes &&
           std::thread::hardware_concurrency() >= 2;
}

template <typename Source>
std::optional<TLoadStatus> ReadInTwoLanes(const Source& source, std::string_view commandLine,
                                          TSessionSink& sink, const TStreamOptions& options) {
    const std::optional<TStatSessionDesc> command = CommandSession(commandLine);
    TTwoLaneReading<Source> reading(source, sink, options.BlockBytes, LookFor(command));
    const std::optional<TLoadStatus> status = reading.Run();
    if (!status)
        return std::nullopt;
    return AddCommandLine(*status, command, reading.Held(), sink);
}

} // namespace

TLoadStatus StreamLogFile(const std::string& path, std::string_view commandLine, TSessionSink& sink,
                          const TStreamOptions& options) {
    const TFileDescriptor file(OpenRegularFile(path));
    if (file.Get() < 0)
        return TLoadStatus::CannotOpen;
    return StreamLogDescriptor(file.Get(), commandLine, sink, options);
}

TLoadStatus StreamLogDescriptor(int fd, std::string_view commandLine, TSessionSink& sink,
                                const TStreamOptions& options) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const auto size = static_cast<std::uint64_t>(info.st_size);
        if (TwoLanes(size, options)) {
            if (const std::optional<TLoadStatus> status = ReadInTwoLanes(
                    TFileBlocks(fd, size, options.BlockBytes), commandLine, sink, options))
                return *status;
        }
        try {
            TLogLineReader reader(fd, 0, std::nullopt);
            return ReadInOneLane(reader, commandLine, sink);
        } catch (const std::bad_alloc&) {
            return TLoadStatus::OutOfMemory;
        }
    }
    try {
        TLogLineReader reader(fd);
        return ReadInOneLane(reader, commandLine, sink);
    } catch (const std::bad_alloc&) {
        return TLoadStatus::OutOfMemory;
    }
}

TLoadStatus StreamLogText(std::string_view text, std::string_view commandLine, TSessionSink& sink,
                          const TStreamOptions& options) {
    if (TwoLanes(text.size(), options)) {
        if (const std::optional<TLoadStatus> status =
                ReadInTwoLanes(TTextBlocks(text), commandLine, sink, options))
            return *status;
    }
    TLogLineReader reader(text);
    return ReadInOneLane(reader, commandLine, sink);
}

} // namespace qel
