// Shared pieces of the report tests: a fixed regional format and session
// lines from local wall-clock readings.
#pragma once

#include "time/DateTime.h"
#include "time/LocaleFormat.h"
#include "tests/support/TimeZoneScope.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace qel::test {

// Dates as D.M.YYYY and times as H:MM:SS, so that a cell shows which rendering it came from.
class TFixedLocale final : public TLocaleFormat {
public:
    std::string DateToStr(DateTime value) const override {
        const CalendarDate d = DecodeDate(value);
        char text[32];
        std::snprintf(text, sizeof text, "%u.%u.%u", unsigned{d.Day}, unsigned{d.Month},
                      unsigned{d.Year});
        return text;
    }
    std::string TimeToStr(DateTime value) const override {
        const ClockTime t = DecodeTime(value);
        char text[32];
        std::snprintf(text, sizeof text, "%u:%02u:%02u", unsigned{t.Hour}, unsigned{t.Min},
                      unsigned{t.Sec});
        return text;
    }
    std::string ShortDayName(int dayOfWeek) const override { return std::to_string(dayOfWeek); }
    std::string ShortMonthName(int month) const override { return std::to_string(month); }
};

// Calendar seconds of a local wall-clock reading in the current time zone.
inline long long LocalStamp(int year, int month, int day, int hour = 0, int min = 0, int sec = 0) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = min;
    fields.tm_sec = sec;
    fields.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&fields));
}

// A log line: begin and end in calendar seconds, then characters, commands, active seconds.
inline std::string SessionLine(long long begin, long long end, long long characters = 0,
                               long long commands = 0, long long active = 0) {
    return std::to_string(begin) + ',' + std::to_string(end) + ',' + std::to_string(characters) +
           ',' + std::to_string(commands) + ',' + std::to_string(active) + '\n';
}

inline DateTime At(int year, unsigned month, unsigned day, unsigned hour = 0, unsigned min = 0,
                   unsigned sec = 0) {
    return EncodeDate(year, month, day) + EncodeTime(hour, min, sec, 0);
}

} // namespace qel::test
