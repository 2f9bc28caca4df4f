#include "log/StatLog.h"

#include <algorithm>

namespace qel {

// Appends the stream's sessions to the store, keeping the earliest begin.
class TStoreSink final : public TSessionSink {
public:
    explicit TStoreSink(TStatLog& log) : m_log(log) {}

    void Consume(std::size_t, std::span<const TStatSessionDesc> sessions) override {
        const std::size_t before = m_log.m_sessions.size();
        try {
            m_log.m_sessions.Append(sessions);
        } catch (...) {
            // The records appended before memory ran out stay, and count for the earliest.
            KeepEarliest(sessions.first(m_log.m_sessions.size() - before), before == 0);
            throw;
        }
        KeepEarliest(sessions, before == 0);
    }

private:
    void KeepEarliest(std::span<const TStatSessionDesc> sessions, bool firstSessions) {
        if (sessions.empty())
            return;
        DateTime earliest = firstSessions ? sessions.front().Begin : m_log.m_earliestBegin;
        for (const TStatSessionDesc& session : sessions)
            earliest = std::min(earliest, session.Begin);
        m_log.m_earliestBegin = earliest;
    }

    TStatLog& m_log;
};

TStatLog::TStatLog(const std::string& path, std::string_view commandLine,
                   const TStreamOptions& options) {
    TStoreSink sink(*this);
    m_status = StreamLogFile(path, commandLine, sink, options);
}

TStatLog TStatLog::FromStream(int fd, std::string_view commandLine) {
    TStatLog log;
    TStoreSink sink(log);
    log.m_status = StreamLogDescriptor(fd, commandLine, sink);
    return log;
}

TStatLog TStatLog::FromText(std::string_view text, std::string_view commandLine,
                            const TStreamOptions& options) {
    TStatLog log;
    TStoreSink sink(log);
    log.m_status = StreamLogText(text, commandLine, sink, options);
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
