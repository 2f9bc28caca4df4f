// Date-time values: a double counting days since 1899-12-30, its fraction the time of day,
// always local wall-clock time. Calendar arithmetic goes through std::chrono.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace qel {

using DateTime = double;

// Calendar seconds: seconds since 1970-01-01 00:00:00 UTC. 64 bits wide so that the log is
// not bound to 2038.
using CalendarSeconds = std::int64_t;

// Day number of 1970-01-01 (day 0 is 1899-12-30).
inline constexpr std::int64_t kUnixEpochDay = 25569;
inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

struct CalendarDate {
    unsigned short Year = 0;  // 1..9999
    unsigned short Month = 0; // 1..12
    unsigned short Day = 0;   // 1..31
};

struct ClockTime {
    unsigned short Hour = 0; // 0..23
    unsigned short Min = 0;  // 0..59
    unsigned short Sec = 0;  // 0..59
    unsigned short MSec = 0; // 0..999
};

// The DateTime of a Gregorian date at 00:00, a whole number. Fields must be valid.
DateTime EncodeDate(int year, unsigned month, unsigned day);

// The fraction of a day for a time of day. Fields must be valid.
DateTime EncodeTime(unsigned hour, unsigned min, unsigned sec, unsigned msec);

// A day number plus milliseconds of that day, the one composition every DateTime of a day and a
// time of day goes through: ComposeDateTime(day, ms) equals EncodeDate(...) + EncodeTime(...)
// of the same fields bit for bit.
inline DateTime ComposeDateTime(std::int64_t dayNumber, std::int64_t millisecondOfDay) {
    return static_cast<double>(dayNumber) +
           static_cast<double>(millisecondOfDay) / static_cast<double>(kMillisecondsPerDay);
}

// The DateTime of a wall-clock reading given as seconds since 1970-01-01 00:00 of that clock.
inline DateTime LocalSecondsToDateTime(std::int64_t localSeconds) {
    const auto reading = std::chrono::sys_seconds{std::chrono::seconds{localSeconds}};
    const auto day = std::chrono::floor<std::chrono::days>(reading);
    const std::int64_t secondOfDay = (reading - day).count();
    return ComposeDateTime(day.time_since_epoch().count() + kUnixEpochDay, secondOfDay * 1000);
}

// EncodeDate + EncodeTime of the fields of a broken-down local time, whole seconds; no value
// when the year lies outside 1..9999.
std::optional<DateTime> LocalFieldsToDateTime(const std::tm& fields);

// Both decoders first round the value to the nearest millisecond (ties to even), so they
// always agree: half a millisecond before midnight decodes as 00:00:00.000 of the next day.
CalendarDate DecodeDate(DateTime value);
ClockTime DecodeTime(DateTime value);
void DecodeDate(DateTime value, unsigned short& year, unsigned short& month, unsigned short& day);
void DecodeTime(DateTime value, unsigned short& hour, unsigned short& min, unsigned short& sec,
                unsigned short& msec);

// 1 = Sunday ... 7 = Saturday, after the rounding rule above. DayOfWeek(0.0) is 7.
int DayOfWeek(DateTime value);

// The day number of a value: its integer part, truncated toward zero.
std::int64_t DayNumber(DateTime value);

// Today's local date at 00:00. Reads the system clock: only the program entry points call
// it; everything else takes "today" as an argument.
DateTime Date();

// The local DateTime of an instant, whole seconds; no value when the C library cannot convert
// it, when it is not positive, or when its local date lies after 9999-12-31. The result equals,
// bit for bit, EncodeDate(y, m, d) + EncodeTime(h, mi, s, 0) of the local fields.
std::optional<DateTime> SecondsToDateTime(CalendarSeconds t);

// Calendar seconds of the wall-clock reading taken as local standard time (mktime with
// tm_isdst = 0). Kept for callers that need a DateTime turned back into seconds; session
// lengths never use it (see SessionSeconds).
CalendarSeconds DateTimeToSeconds(DateTime value);

// A count of seconds as hours, minutes and seconds: "%02d:%02d:%02d", hours not reduced
// modulo 24. A negative count shows as "-" followed by its absolute value ("-00:00:01").
std::string FormatHms(std::int64_t seconds);
// The same text appended to a buffer: listings of millions of rows render durations this way.
void AppendHms(std::string& out, std::int64_t seconds);

// A count of seconds in hours, not rounded.
double SecondsToHours(std::int64_t seconds);

} // namespace qel
