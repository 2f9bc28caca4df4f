// Sets the process's time zone for the life of a scope and restores the previous one; and UTC
// readings as calendar seconds. Shared by the date, store, report and chart tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace qel::test {

class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            m_previous = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZoneScope() {
        if (m_previous)
            ::setenv("TZ", m_previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    std::optional<std::string> m_previous;
};

// Calendar seconds of a UTC reading.
inline std::int64_t UtcStamp(int year, unsigned month, unsigned day, int hour = 0, int min = 0,
                             int sec = 0) {
    const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                                     std::chrono::day{day}};
    return date.time_since_epoch().count() * 86400 + hour * 3600 + min * 60 + sec;
}

} // namespace qel::test
