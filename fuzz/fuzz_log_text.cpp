// libFuzzer target: a whole log from arbitrary bytes, the first two bytes choosing where the
// rest splits into the file's text and the command line, and where the file is cut for a
// reading that is brought up to date when the rest is appended.
#include "log/LogLineReader.h"
#include "log/StatLog.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The sessions by the rules, one plain line at a time, and the lines skipped.
std::vector<qel::TStatSessionDesc> PlainReading(std::string_view text, std::int64_t& skipped) {
    std::vector<qel::TStatSessionDesc> sessions;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t stop = lf == std::string_view::npos ? text.size() : lf;
        std::string line(text.substr(start, std::min(stop - start, qel::TStatLog::kMaxLineLength)));
        start = stop + 1;
        line.resize(std::string(line.c_str()).size()); // a NUL ends the line
        std::size_t first = 0;
        while (first < line.size() && IsCSpace(line[first]))
            ++first;
        if (first == line.size() || line[first] == ';')
            continue;
        const qel::TStatSessionDesc session(std::string_view(line).substr(first));
        if (session.IsValid())
            sessions.push_back(session);
        else
            ++skipped;
    }
    return sessions;
}

std::vector<std::string> Lines(qel::TLogLineReader& reader) {
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = reader.Next())
        lines.emplace_back(*line);
    return lines;
}

// The lines of the text read from a file in the smallest chunks equal those read in memory.
void CheckFileLines(std::string_view text) {
    const int fd = ::memfd_create("log", MFD_CLOEXEC);
    if (fd < 0)
        return;
    if (::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::lseek(fd, 0, SEEK_SET) == 0) {
        qel::TLogLineReader fromFile(fd, 1);
        qel::TLogLineReader fromText(text);
        Check(Lines(fromFile) == Lines(fromText));
    }
    ::close(fd);
}

bool SameStore(const qel::TStatLog& a, const qel::TStatLog& b) {
    if (a.Count() != b.Count() || a.SkippedLines() != b.SkippedLines() ||
        a.EarliestBegin() != b.EarliestBegin() || a.CommandLineCounted() != b.CommandLineCounted())
        return false;
    for (std::size_t i = 0; i < a.Sessions().size(); ++i) {
        const qel::TStatSessionDesc& x = a.Sessions()[i];
        const qel::TStatSessionDesc& y = b.Sessions()[i];
        if (x.Begin != y.Begin || x.End != y.End || x.ElapsedSeconds != y.ElapsedSeconds ||
            x.TypedCharacters != y.TypedCharacters || x.ExecutedCommands != y.ExecutedCommands ||
            x.ActiveSeconds != y.ActiveSeconds)
            return false;
    }
    return true;
}

// A file holding the first cut bytes, read, then given the rest and brought up to date,
// equals the whole text read at once.
void CheckUpdate(std::string_view text, std::size_t cut, std::string_view commandLine,
                 const qel::TStatLog& whole) {
    const int fd = ::memfd_create("log", MFD_CLOEXEC);
    if (fd < 0)
        return;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (::write(fd, text.data(), cut) == static_cast<ssize_t>(cut)) {
        qel::TStatLog log(path, commandLine);
        const std::size_t rest = text.size() - cut;
        if (::write(fd, text.data() + cut, rest) == static_cast<ssize_t>(rest)) {
            const qel::TUpdateResult result = log.Update(path);
            Check(result ==
                  (rest == 0 ? qel::TUpdateResult::Unchanged : qel::TUpdateResult::Appended));
            Check(SameStore(log, whole));
        }
    }
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("TZ", "Australia/Lord_Howe", 1);
    ::tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = (std::size_t{data[0]} << 8 | data[1]) % (rest.size() + 1);
    const std::string_view text = rest.substr(0, split);
    const std::string_view commandLine = rest.substr(split);

    const qel::TStatLog log = qel::TStatLog::FromText(text, commandLine);
    Check(log.Status() == qel::TLoadStatus::Loaded);

    std::int64_t skipped = 0;
    std::vector<qel::TStatSessionDesc> expected = PlainReading(text, skipped);
    Check(log.SkippedLines() == skipped);
    // The command line counts last, unless the log holds a session of the same begin.
    if (const qel::TStatSessionDesc last(commandLine.substr(0, 511)); last.IsValid()) {
        bool held = false;
        for (const qel::TStatSessionDesc& session : expected)
            held = held || session.Begin == last.Begin;
        if (!held)
            expected.push_back(last);
    }
    Check(log.Count() == static_cast<std::int64_t>(expected.size()));
    std::size_t i = 0;
    qel::DateTime earliest = qel::kEmptyStoreBegin;
    for (const qel::TStatSessionDesc& session : log.Sessions()) {
        const qel::TStatSessionDesc& want = expected[i];
        Check(session.IsValid());
        Check(session.Begin == want.Begin && session.End == want.End);
        Check(session.ElapsedSeconds == want.ElapsedSeconds);
        Check(session.TypedCharacters == want.TypedCharacters);
        Check(session.ExecutedCommands == want.ExecutedCommands);
        Check(session.ActiveSeconds == want.ActiveSeconds);
        earliest = i == 0 || session.Begin < earliest ? session.Begin : earliest;
        ++i;
    }
    Check(log.EarliestBegin() == earliest);
    Check(log.EarliestBegin() <= log.FirstBegin());
    Check(log.CountInPeriod(0.0, 3e6) == log.Count());

    CheckFileLines(text);
    CheckUpdate(text, (std::size_t{data[1]} * 257 + data[0]) % (text.size() + 1), commandLine, log);
    return 0;
}
