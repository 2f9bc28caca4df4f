#include "log/SessionStream.h"

#include "log/LabelTextIndex.h"
#include "log/LogFile.h"
#include "log/LogLineReader.h"
#include "log/LogTexts.h"
#include "log/SessionLine.h"
#include "log/SkipReason.h"
#include "time/LocalTimeConverter.h"

#include <algorithm>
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
constexpr std::size_t kSequentialBlockSessions = 4096;
// What a lane's buffer of sessions holds before it grows: a block of typical lines.
constexpr std::size_t kLineBytesExpected = 24;

// Hands on the sessions of a block: the one-thread reading's end of a block, whose ids name
// the stream's table itself.
void HandOn(TSessionSink& sink, std::vector<TStatSessionDesc>& sessions,
            const TLabelTable& labels) {
    if (sessions.empty())
        return;
    sink.Prepare(0, sessions, labels);
    sink.Consume(0, sessions, labels);
    sessions.clear();
}

// The labels of a lane that reads beside another: interned into a table of the lane's own, and
// turned into ids of the stream's table in the lane's turn, when only it touches that table.
class TLaneLabels {
public:
    TLabelTable& Table() { return m_table; }

    void ToStreamIds(std::span<TStatSessionDesc> sessions, TLabelTable& stream) {
        for (std::size_t combo = m_streamIds.size(); combo < m_table.ComboCount(); ++combo)
            m_streamIds.push_back(stream.AddComboOf(m_table, static_cast<TLabelComboId>(combo)));
        for (TStatSessionDesc& session : sessions)
            session.LabelCombo = m_streamIds[session.LabelCombo];
    }

private:
    TLabelTable m_table;
    std::vector<TLabelComboId> m_streamIds; // per combination of the lane's table
};

// Interns the label text of lines: the part after their numbers, each text met before found in
// the index, a new one split into its tokens once.
class TLabelReader {
public:
    TLabelReader(TLabelTable& table, const TIgnoredLabelSink* onIgnored)
        : m_table(table), m_onIgnored(onIgnored) {}

    TLabelComboId Read(std::string_view text, bool cut, std::uint64_t number) {
        if (text.empty())
            return kNoLabels;
        // A cut line's text is met once; a line whose ignored tokens are told is read whole.
        if (cut || m_onIgnored != nullptr)
            return Intern(text, cut, number);
        if (const std::optional<TLabelComboId> known = m_known.Find(text))
            return *known;
        const TLabelComboId combo = Intern(text, cut, number);
        m_known.Add(text, combo);
        return combo;
    }

private:
    TLabelComboId Intern(std::string_view text, bool cut, std::uint64_t number) {
        if (m_onIgnored == nullptr)
            return m_table.AddLabels(ReadLabelTokens(text, cut));
        std::vector<TIgnoredLabel> ignored;
        const TLabelComboId combo = m_table.AddLabels(ReadLabelTokens(text, cut, &ignored));
        for (const TIgnoredLabel& label : ignored)
            (*m_onIgnored)({number, label});
        return combo;
    }

    TLabelTable& m_table;
    const TIgnoredLabelSink* m_onIgnored;
    TLabelTextIndex m_known;
};

// Where the reading of a part of a source ended: the store reads on from there.
struct TPartEnd {
    std::uint64_t End = 0;
    std::uint64_t TailStart = 0;
    TLineOutcome Tail = TLineOutcome::Ignored;
};

// Turns log lines into sessions, with one converter for all of them; counts the lines that are
// no session, tells of them when asked to, and notes whether a session begins at the begin
// looked for. This is the one loop over a log's lines.
class TLineParser {
public:
    // labels: the table the sessions' ids are to name; none when labels are not read.
    TLineParser(DateTime lookFor, const TSkippedLineSink* onSkipped, TLabelTable* labels,
                const TIgnoredLabelSink* onIgnoredLabel = nullptr)
        : m_lookFor(lookFor), m_onSkipped(onSkipped) {
        if (labels != nullptr)
            m_labels.emplace(*labels, onIgnoredLabel);
    }

    // Whether a session added since the last call begins at the begin looked for.
    bool TakeHeld() {
        const bool held = m_held;
        m_held = false;
        return held;
    }
    // The lines added since the last call that were no session.
    std::int64_t TakeSkipped() {
        const std::int64_t skipped = m_skipped;
        m_skipped = 0;
        return skipped;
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
                const std::size_t wanted = std::min(m_usual.size(), limit - sessions.size());
                const std::size_t count =
                    ReadUsualLines(lines.substr(used), std::span(m_usual).first(wanted));
                for (std::size_t i = 0; i < count; ++i) {
                    const TUsualLine& line = m_usual[i];
                    ++m_number;
                    const TLineOutcome outcome =
                        AddValues(line.Values, lines.substr(used, line.Length - 1), sessions);
                    if (line.LabelsLength != 0 && outcome == TLineOutcome::Session && m_labels)
                        sessions.back().LabelCombo =
                            m_labels->Read(lines.substr(used + line.LabelsStart, line.LabelsLength),
                                           false, m_number);
                    used += line.Length;
                }
                if (count < wanted)
                    break;
            }
            reader.Skip(used);
            if (used != 0 && used == lines.size())
                continue;
            if (sessions.size() >= limit)
                break;
            const std::optional<std::string_view> line = reader.Next();
            if (!line)
                return false;
            ++m_number;
            m_lastOutcome = AddLine(*line, reader.LineCut(), sessions);
        }
        return true;
    }

    // Where the reader's lines ended, once it has no more; offsets moved by base.
    TPartEnd EndOf(const TLogLineReader& reader, std::uint64_t base) const {
        TPartEnd end;
        end.End = base + reader.Position();
        end.TailStart = reader.LineEnded() ? end.End : base + reader.LineStart();
        end.Tail = reader.LineEnded() ? TLineOutcome::Ignored : m_lastOutcome;
        return end;
    }

private:
    // A line of the file: blank lines and comments hold no session.
    TLineOutcome AddLine(std::string_view line, bool cut, std::vector<TStatSessionDesc>& sessions) {
        std::size_t first = 0;
        while (first < line.size() && IsCLocaleSpace(line[first]))
            ++first;
        // A NUL ends the line as it would end a C string.
        if (first == line.size() || line[first] == ';' || line[first] == '\0')
            return TLineOutcome::Ignored;
        const std::string_view text = line.substr(first);
        const TLineOutcome outcome = AddValues(ReadSessionLine(text), line, sessions);
        if (outcome == TLineOutcome::Session && m_labels)
            sessions.back().LabelCombo = m_labels->Read(SessionLineLabelText(text), cut, m_number);
        return outcome;
    }

    TLineOutcome AddValues(const TSessionLineValues& values, std::string_view wholeLine,
                           std::vector<TStatSessionDesc>& sessions) {
        const TStatSessionDesc session =
            MakeSession(values, [this](CalendarSeconds t) { return m_converter.Convert(t); });
        if (!session.IsValid()) {
            ++m_skipped;
            if (m_onSkipped != nullptr)
                (*m_onSkipped)({m_number, SkipReason(values, session), wholeLine});
            return TLineOutcome::Skipped;
        }
        sessions.push_back(session);
        m_held = m_held || session.Begin == m_lookFor;
        return TLineOutcome::Session;
    }

    TLocalTimeConverter m_converter;
    std::optional<TLabelReader> m_labels; // none when labels are not read
    std::array<TUsualLine, 256> m_usual;  // the usual lines read at once, before their sessions
    const DateTime m_lookFor;             // NaN: nothing
    const TSkippedLineSink* m_onSkipped;
    std::uint64_t m_number = 0; // of the last line read, counted from 1
    std::int64_t m_skipped = 0;
    bool m_held = false;
    TLineOutcome m_lastOutcome = TLineOutcome::Ignored; // of the last line read one by one
};

// The command-line session last, when the rule counts it; its labels go to labels when given.
TLoadStatus AddCommandLine(TLoadStatus status, const TCommandLineSession& command, bool held,
                           TSessionSink& sink, TLabelTable* labels) {
    if (!CountsCommandLine(status, command.Session.IsValid(), held))
        return status;
    try {
        TLabelTable unread;
        std::vector<TStatSessionDesc> sessions{command.Session};
        if (labels != nullptr)
            sessions.front().LabelCombo = labels->AddLabels(command.Labels);
        HandOn(sink, sessions, labels != nullptr ? *labels : unread);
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

// Reads everything on the calling thread, from the reader's lines; base is the reader's first
// offset in the source.
TLinesRead ReadInOneLane(TLogLineReader& reader, std::uint64_t base, const TLinesRequest& request,
                         TSessionSink& sink) {
    TLinesRead read;
    try {
        TLabelTable unread;
        const TLabelTable& labels = request.Labels != nullptr ? *request.Labels : unread;
        TLineParser parser(request.LookFor, request.OnSkipped, request.Labels,
                           request.OnIgnoredLabel);
        std::vector<TStatSessionDesc> sessions;
        sessions.reserve(kSequentialBlockSessions);
        bool more = true;
        while (more) {
            more = parser.AddLines(reader, sessions, kSequentialBlockSessions);
            HandOn(sink, sessions, labels);
            read.HoldsLookedFor = parser.TakeHeld() || read.HoldsLookedFor;
            read.Skipped += parser.TakeSkipped();
        }
        const TPartEnd end = parser.EndOf(reader, base);
        read.End = end.End;
        read.TailStart = end.TailStart;
        read.Tail = end.Tail;
    } catch (const std::bad_alloc&) {
        read.Status = TLoadStatus::OutOfMemory;
    }
    return read;
}

// The blocks of a regular file from a line's start on, read with pread so that two lanes
// share the descriptor. Offsets are the file's.
class TFileBlocks {
public:
    struct Lane {
        explicit Lane(const TFileBlocks& blocks)
            : Reader(blocks.m_fd, blocks.m_from, std::uint64_t{0}, blocks.m_blockBytes) {}
        TLogLineReader Reader;
    };

    TFileBlocks(int fd, std::uint64_t from, std::uint64_t size, std::size_t blockBytes)
        : m_fd(fd), m_from(from), m_size(size), m_blockBytes(blockBytes) {}

    std::uint64_t Start() const { return m_from; }
    std::uint64_t Size() const { return m_size; }

    // The first line that begins at or after offset: just after a line feed. The size when no
    // line begins there; no value when the file cannot be read.
    std::optional<std::uint64_t> LineStart(std::uint64_t offset) const {
        if (offset == m_from)
            return offset;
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

    // The sessions of the lines from `from` up to `to` (no value: to the end of the file), and
    // where they ended. False when a read error ended the lines.
    bool ReadLines(Lane& lane, std::uint64_t from, std::optional<std::uint64_t> to,
                   TLineParser& parser, std::vector<TStatSessionDesc>& sessions,
                   TPartEnd& end) const {
        lane.Reader.Restart(from, to);
        parser.AddLines(lane.Reader, sessions, std::numeric_limits<std::size_t>::max());
        end = parser.EndOf(lane.Reader, 0);
        return !lane.Reader.ReadFailed();
    }

private:
    int m_fd;
    std::uint64_t m_from;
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

    std::uint64_t Start() const { return 0; }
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
                   std::vector<TStatSessionDesc>& sessions, TPartEnd& end) const {
        const auto first = static_cast<std::size_t>(from);
        const std::size_t last = to ? static_cast<std::size_t>(*to) : m_text.size();
        TLogLineReader reader(m_text.substr(first, last - first));
        parser.AddLines(reader, sessions, std::numeric_limits<std::size_t>::max());
        end = parser.EndOf(reader, from);
        return true;
    }

private:
    std::string_view m_text;
};

// Two lanes over the blocks of a source: block i holds the lines that begin in
// [Start + i * BlockBytes, Start + (i + 1) * BlockBytes), the last one all lines to the end. A
// lane takes the next block, reads and prepares it, waits for its turn, consumes it and passes
// the turn on. A failure in a block (a read error, an exception) lets the blocks before it be
// consumed and no block after it.
template <typename Source>
class TTwoLaneReading {
public:
    TTwoLaneReading(const Source& source, TSessionSink& sink, std::size_t blockBytes,
                    const TLinesRequest& request)
        : m_source(source), m_sink(sink), m_blockBytes(blockBytes), m_lookFor(request.LookFor),
          m_labels(request.Labels),
          m_blockCount((source.Size() - source.Start() + blockBytes - 1) / blockBytes) {}

    // No value when no second thread could be started; then nothing has been read.
    std::optional<TLinesRead> Run() {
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
        m_read.Status = StatusOf(error);
        return m_read;
    }

private:
    std::exception_ptr RunLane(std::size_t lane) {
        std::exception_ptr error;
        std::optional<typename Source::Lane> state;
        std::vector<TStatSessionDesc> sessions;
        TLaneLabels labels;
        TLineParser parser(m_lookFor, nullptr, m_labels != nullptr ? &labels.Table() : nullptr);
        const TLabelTable& streamLabels = m_labels != nullptr ? *m_labels : labels.Table();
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
            std::int64_t skipped = 0;
            std::optional<TPartEnd> end; // none when nothing of the block was read
            if (!error && !m_stop) {
                try {
                    sessions.clear();
                    complete = ReadBlock(block, *state, parser, sessions, end);
                    held = parser.TakeHeld();
                    skipped = parser.TakeSkipped();
                    m_sink.Prepare(lane, sessions, labels.Table());
                } catch (...) {
                    error = std::current_exception();
                }
            }
            for (std::uint64_t turn = m_turn.load(); turn != block; turn = m_turn.load())
                m_turn.wait(turn);
            if (!m_stop) {
                if (!error) {
                    try {
                        if (m_labels != nullptr)
                            labels.ToStreamIds(sessions, *m_labels);
                        m_sink.Consume(lane, sessions, streamLabels);
                        m_read.HoldsLookedFor = m_read.HoldsLookedFor || held;
                        m_read.Skipped += skipped;
                        if (end) {
                            m_read.End = end->End;
                            m_read.TailStart = end->TailStart;
                            m_read.Tail = end->Tail;
                        }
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

    // The sessions of the lines that begin in the block and where they ended; false after a
    // read error.
    bool ReadBlock(std::uint64_t block, typename Source::Lane& state, TLineParser& parser,
                   std::vector<TStatSessionDesc>& sessions, std::optional<TPartEnd>& end) const {
        const std::uint64_t start = m_source.Start();
        const std::optional<std::uint64_t> from = m_source.LineStart(start + block * m_blockBytes);
        std::optional<std::uint64_t> to;
        if (block + 1 < m_blockCount) {
            to = m_source.LineStart(start + (block + 1) * m_blockBytes);
            if (!to)
                return false;
        }
        if (!from)
            return false;
        end = TPartEnd{*from, *from, TLineOutcome::Ignored};
        if (to && *from >= *to)
            return true;
        return m_source.ReadLines(state, *from, to, parser, sessions, *end);
    }

    const Source& m_source;
    TSessionSink& m_sink;
    const std::size_t m_blockBytes;
    const DateTime m_lookFor;
    TLabelTable* const m_labels; // the stream's; written only in a lane's turn
    const std::uint64_t m_blockCount;
    std::atomic<std::uint64_t> m_nextBlock{0};
    std::atomic<std::uint64_t> m_turn{0};
    std::atomic<bool> m_stop{false};
    std::optional<std::size_t> m_failedLane; // written only in a lane's turn
    TLinesRead m_read;                       // likewise
};

// Whether a source of size bytes is read by two lanes: only when nobody numbers its lines.
bool TwoLanes(std::uint64_t size, const TLinesRequest& request, const TStreamOptions& options) {
    return request.OnSkipped == nullptr && request.OnIgnoredLabel == nullptr &&
           size >= options.TwoLanesFromBytes && size > options.BlockBytes &&
           std::thread::hardware_concurrency() >= 2;
}

template <typename Source>
std::optional<TLinesRead> ReadInTwoLanes(const Source& source, const TLinesRequest& request,
                                         TSessionSink& sink, const TStreamOptions& options) {
    TTwoLaneReading<Source> reading(source, sink, options.BlockBytes, request);
    return reading.Run();
}

// The sessions of the log, then the command-line session when it counts.
template <typename ReadLines>
TLoadStatus StreamWithCommandLine(std::string_view commandLine, TSessionSink& sink,
                                  const TLogRequest& log, ReadLines&& readLines) {
    const TCommandLineSession command = ReadCommandLineSession(commandLine);
    TLinesRequest request;
    request.Labels = log.Labels;
    request.OnSkipped = log.OnSkipped;
    request.OnIgnoredLabel = log.OnIgnoredLabel;
    if (command.Session.IsValid())
        request.LookFor = command.Session.Begin;
    const TLinesRead read = readLines(request);
    if (log.OnSkipped != nullptr && !commandLine.empty() && !command.SkipReason.empty())
        (*log.OnSkipped)({0, command.SkipReason, commandLine.substr(0, kCommandLineLength)});
    if (log.OnIgnoredLabel != nullptr)
        for (const TIgnoredLabel& label : command.IgnoredLabels)
            (*log.OnIgnoredLabel)({0, label});
    return AddCommandLine(read.Status, command, read.HoldsLookedFor, sink, log.Labels);
}

} // namespace

TCommandLineSession ReadCommandLineSession(std::string_view commandLine) {
    const std::string_view text = commandLine.substr(0, kCommandLineLength);
    const TSessionLineValues values = ReadSessionLine(text);
    TCommandLineSession command;
    command.Session =
        MakeSession(values, [](CalendarSeconds t) { return SecondsToDateTime(t).value_or(0.0); });
    command.SkipReason = SkipReason(values, command.Session);
    if (command.Session.IsValid()) {
        // A text of the full length may have been cut there: its last token is then ignored.
        const bool cut = commandLine.size() > kCommandLineLength;
        command.Labels = ReadLabelTokens(SessionLineLabelText(text), cut, &command.IgnoredLabels);
    }
    return command;
}

TLinesRead StreamLogLines(int fd, TSessionSink& sink, const TLinesRequest& request,
                          const TStreamOptions& options) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const auto size = static_cast<std::uint64_t>(info.st_size);
        const std::uint64_t from = std::min(request.From, size);
        if (TwoLanes(size - from, request, options)) {
            if (std::optional<TLinesRead> read = ReadInTwoLanes(
                    TFileBlocks(fd, from, size, options.BlockBytes), request, sink, options))
                return *read;
        }
        try {
            TLogLineReader reader(fd, from, std::nullopt);
            return ReadInOneLane(reader, 0, request, sink);
        } catch (const std::bad_alloc&) {
            return {.Status = TLoadStatus::OutOfMemory};
        }
    }
    try {
        TLogLineReader reader(fd);
        return ReadInOneLane(reader, 0, request, sink);
    } catch (const std::bad_alloc&) {
        return {.Status = TLoadStatus::OutOfMemory};
    }
}

TLinesRead StreamTextLines(std::string_view text, TSessionSink& sink, const TLinesRequest& request,
                           const TStreamOptions& options) {
    if (TwoLanes(text.size(), request, options)) {
        if (std::optional<TLinesRead> read =
                ReadInTwoLanes(TTextBlocks(text), request, sink, options))
            return *read;
    }
    TLogLineReader reader(text);
    return ReadInOneLane(reader, 0, request, sink);
}

TLoadStatus StreamLogFile(const std::string& path, std::string_view commandLine, TSessionSink& sink,
                          const TStreamOptions& options, const TLogRequest& request) {
    const TFileDescriptor file(OpenRegularFile(path));
    if (file.Get() < 0)
        return TLoadStatus::CannotOpen;
    return StreamLogDescriptor(file.Get(), commandLine, sink, options, request);
}

TLoadStatus StreamLogDescriptor(int fd, std::string_view commandLine, TSessionSink& sink,
                                const TStreamOptions& options, const TLogRequest& request) {
    return StreamWithCommandLine(commandLine, sink, request, [&](const TLinesRequest& lines) {
        return StreamLogLines(fd, sink, lines, options);
    });
}

TLoadStatus StreamLogText(std::string_view text, std::string_view commandLine, TSessionSink& sink,
                          const TStreamOptions& options, const TLogRequest& request) {
    return StreamWithCommandLine(commandLine, sink, request, [&](const TLinesRequest& lines) {
        return StreamTextLines(text, sink, lines, options);
    });
}

} // namespace qel
