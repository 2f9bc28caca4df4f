#include "log/StatLog.h"

#include "log/LocalTimeConverter.h"
#include "log/LogLineReader.h"
#include "log/SessionLine.h"

#include <fcntl.h>
#include <new>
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

TStatLog::TStatLog(const std::string& path, std::string_view commandLine) {
    const TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        m_status = TLoadStatus::CannotOpen;
        return;
    }
    try {
        TStatLogLoader loader(*this);
        TLogLineReader reader(file.Get());
        loader.ReadLines(reader);
        loader.Add(commandLine);
    } catch (const std::bad_alloc&) {
        m_status = TLoadStatus::OutOfMemory;
    }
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
