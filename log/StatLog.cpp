#include "log/StatLog.h"

#include "log/LocalTimeConverter.h"
#include "log/LogFile.h"
#include "log/LogLineReader.h"
#include "log/SessionLine.h"

#include <algorithm>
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

// Closes the descriptor it holds.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : m_fd(fd) {}
    ~TFileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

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

} // namespace

// Fills a store: converts the stamps of all lines with one converter and keeps the earliest
// begin while appending.
class TStatLogLoader {
public:
    explicit TStatLogLoader(TStatLog& log) : m_log(log) {}

    void ReadLines(TLogLineReader& reader) {
        while (const std::optional<std::string_view> line = reader.Next()) {
            std::size_t first = 0;
            while (first < line->size() && IsCLocaleSpace((*line)[first]))
                ++first;
            // A NUL ends the line as it would end a C string.
            if (first == line->size() || (*line)[first] == ';' || (*line)[first] == '\0')
                continue;
            Add(line->substr(first));
        }
    }

    void Add(std::string_view line) {
        const TStatSessionDesc session = MakeSession(
            ReadSessionLine(line), [this](CalendarSeconds t) { return m_converter.Convert(t); });
        if (!session.IsValid())
            return;
        m_log.m_sessions.push_back(session);
        if (m_log.m_sessions.size() == 1 || session.Begin < m_log.m_earliestBegin)
            m_log.m_earliestBegin = session.Begin;
    }

private:
    TStatLog& m_log;
    TLocalTimeConverter m_converter;
};

TStatLog::TStatLog(const std::string& path, std::string_view commandLine)
    : TStatLog(path, commandLine, kSplitFromBytes) {}

TStatLog::TStatLog(const std::string& path, std::string_view commandLine,
                   std::uint64_t splitFromBytes) {
    const TFileDescriptor file(OpenRegularFile(path));
    if (file.Get() < 0) {
        m_status = TLoadStatus::CannotOpen;
        return;
    }
    const std::optional<std::uint64_t> split = SplitPoint(file.Get(), splitFromBytes);
    try {
        if (!split || !LoadHalves(file.Get(), *split)) {
            TStatLogLoader loader(*this);
            TLogLineReader reader(file.Get());
            loader.ReadLines(reader);
        }
        if (m_status == TLoadStatus::Loaded)
            TStatLogLoader(*this).Add(commandLine);
    } catch (const std::bad_alloc&) {
        m_status = TLoadStatus::OutOfMemory;
    }
}

// The second half is read into a store of its own on another thread, then appended: the
// result is the store a reading from start to end gives. False, with nothing read, when no
// thread can be started. A read error in the first half ends
// the reading there, as it would have, and memory running out keeps what came before it.
bool TStatLog::LoadHalves(int fd, std::uint64_t split) {
    TStatLog second;
    bool secondFailed = false;
    std::jthread worker;
    try {
        worker = std::jthread([&second, &secondFailed, fd, split] {
            try {
                TStatLogLoader loader(second);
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
        TStatLogLoader loader(*this);
        TLogLineReader reader(fd, 0, split);
        loader.ReadLines(reader);
        firstComplete = !reader.ReadFailed();
    } catch (const std::bad_alloc&) {
        m_status = TLoadStatus::OutOfMemory;
    }
    worker.join();
    if (!firstComplete)
        return true;
    if (secondFailed)
        m_status = TLoadStatus::OutOfMemory;
    if (second.m_sessions.empty())
        return true;
    if (m_sessions.empty() || second.m_earliestBegin < m_earliestBegin)
        m_earliestBegin = second.m_earliestBegin;
    m_sessions.Append(std::move(second.m_sessions));
    return true;
}

TStatLog TStatLog::FromStream(int fd, std::string_view commandLine) {
    TStatLog log;
    try {
        TStatLogLoader loader(log);
        TLogLineReader reader(fd);
        loader.ReadLines(reader);
        loader.Add(commandLine);
    } catch (const std::bad_alloc&) {
        log.m_status = TLoadStatus::OutOfMemory;
    }
    return log;
}

TStatLog TStatLog::FromText(std::string_view text, std::string_view commandLine) {
    TStatLog log;
    try {
        TStatLogLoader loader(log);
        TLogLineReader reader(text);
        loader.ReadLines(reader);
        loader.Add(commandLine);
    } catch (const std::bad_alloc&) {
        log.m_status = TLoadStatus::OutOfMemory;
    }
    return log;
}

std::int64_t TStatLog::CountInPeriod(DateTime a, DateTime b) const {
    std::int64_t count = 0;
    m_sessions.ForEachRun([&](const TStatSessionDesc* first, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            count += (a <= first[i].Begin && first[i].Begin < b) ? 1 : 0;
    });
    return count;
}

DateTime TStatLog::FirstBegin() const {
    return m_sessions.empty() ? kEmptyStoreBegin : m_sessions.front().Begin;
}

DateTime TStatLog::EarliestBegin() const {
    return m_sessions.empty() ? kEmptyStoreBegin : m_earliestBegin;
}

} // namespace qel
