/*
 * Converts between DateTime day counts, calendar and clock fields, C library time stamps and
 * printed durations. Encoding goes through ComposeDateTime, so a date and a time of day can simply
 * be added. Decoding first turns the value into whole milliseconds, from which the date, the time
 * and the weekday are then taken; that shared step keeps them in agreement at midnight.
 * Conversions from a stamp load the time-zone rules and then call localtime_r.
 */
#include "time/DateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace qel {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// The day number (days since 1899-12-30) of a civil date.
std::int64_t CivilDayNumber(int year, unsigned month, unsigned day) {
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                        std::chrono::day{day}};
    return date.time_since_epoch().count() + kUnixEpochDay;
}

// A value rounded to whole milliseconds, ties to even (the default rounding mode).
std::int64_t RoundedMilliseconds(DateTime value) {
    return static_cast<std::int64_t>(
        std::nearbyint(value * static_cast<double>(kMillisecondsPerDay)));
}

// The division drops the part of a day toward zero: -1.25 days is -108,000,000 ms and gives day
// -1, not -2. Subtracting kUnixEpochDay moves the count to the 1970 epoch of sys_days.
sys_days DaysOfMilliseconds(std::int64_t ms) {
    return sys_days{days{ms / kMillisecondsPerDay - kUnixEpochDay}};
}

} // namespace

DateTime EncodeDate(int year, unsigned month, unsigned day) {
    return ComposeDateTime(CivilDayNumber(year, month, day), 0);
}

DateTime EncodeTime(unsigned hour, unsigned min, unsigned sec, unsigned msec) {
    const std::int64_t ms = std::int64_t{hour} * 3'600'000 + std::int64_t{min} * 60'000 +
                            std::int64_t{sec} * 1000 + msec;
    return ComposeDateTime(0, ms);
}

CalendarDate DecodeDate(DateTime value) {
    const std::chrono::year_month_day ymd{DaysOfMilliseconds(RoundedMilliseconds(value))};
    return {static_cast<unsigned short>(static_cast<int>(ymd.year())),
            static_cast<unsigned short>(static_cast<unsigned>(ymd.month())),
            static_cast<unsigned short>(static_cast<unsigned>(ymd.day()))};
}

ClockTime DecodeTime(DateTime value) {
    // The whole value is rounded before the day is cut off. Rounding the fraction alone could give
    // 24:00 on the old day: 1.9999999999 becomes 172,800,000 ms, which is 00:00 here and day 2 in
    // DecodeDate.
    const std::int64_t ms = RoundedMilliseconds(value) % kMillisecondsPerDay;
    return {static_cast<unsigned short>(ms / 3'600'000),
            static_cast<unsigned short>(ms / 60'000 % 60),
            static_cast<unsigned short>(ms / 1000 % 60), static_cast<unsigned short>(ms % 1000)};
}

void DecodeDate(DateTime value, unsigned short& year, unsigned short& month, unsigned short& day) {
    const CalendarDate date = DecodeDate(value);
    year = date.Year;
    month = date.Month;
    day = date.Day;
}

void DecodeTime(DateTime value, unsigned short& hour, unsigned short& min, unsigned short& sec,
                unsigned short& msec) {
    const ClockTime time = DecodeTime(value);
    hour = time.Hour;
    min = time.Min;
    sec = time.Sec;
    msec = time.MSec;
}

int DayOfWeek(DateTime value) {
    const std::chrono::weekday weekday{DaysOfMilliseconds(RoundedMilliseconds(value))};
    return static_cast<int>(weekday.c_encoding()) + 1;
}

std::int64_t DayNumber(DateTime value) {
    // Unlike DecodeDate this does not round first, so 1.9999999999 still has day number 1.
    return static_cast<std::int64_t>(value);
}

DateTime Date() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    // POSIX does not require localtime_r to read the TZ setting, so the rules are loaded
    // explicitly.
    tzset();
    if (localtime_r(&now, &fields) == nullptr)
        return EncodeDate(1970, 1, 1);
    return EncodeDate(fields.tm_year + 1900, static_cast<unsigned>(fields.tm_mon + 1),
                      static_cast<unsigned>(fields.tm_mday));
}

std::optional<DateTime> LocalFieldsToDateTime(const std::tm& fields) {
    // Years are checked before the narrowing below, so an absurd tm_year cannot wrap.
    if (fields.tm_year < 1 - 1900 || fields.tm_year > 9999 - 1900)
        return std::nullopt;
    return EncodeDate(fields.tm_year + 1900, static_cast<unsigned>(fields.tm_mon + 1),
                      static_cast<unsigned>(fields.tm_mday)) +
           EncodeTime(static_cast<unsigned>(fields.tm_hour), static_cast<unsigned>(fields.tm_min),
                      static_cast<unsigned>(fields.tm_sec), 0);
}

std::optional<DateTime> SecondsToDateTime(CalendarSeconds t) {
    if (t <= 0)
        return std::nullopt;
    const std::time_t stamp = static_cast<std::time_t>(t);
    std::tm fields{};
    tzset();
    if (localtime_r(&stamp, &fields) == nullptr)
        return std::nullopt;
    return LocalFieldsToDateTime(fields);
}

CalendarSeconds DateTimeToSeconds(DateTime value) {
    const CalendarDate date = DecodeDate(value);
    const ClockTime time = DecodeTime(value);
    std::tm fields{};
    fields.tm_sec = time.Sec;
    fields.tm_min = time.Min;
    fields.tm_hour = time.Hour;
    fields.tm_mday = date.Day;
    fields.tm_mon = date.Month - 1;
    fields.tm_year = date.Year - 1900;
    fields.tm_wday = DayOfWeek(value) - 1;
    fields.tm_yday = 0;
    // Makes mktime read the fields as standard time even in summer: 12:00 in July in Berlin gives
    // the instant 11:00 UTC, though clocks there run two hours ahead of UTC. mktime ignores the
    // weekday and day of the year set above, and its -1 on failure is passed on.
    fields.tm_isdst = 0;
    return static_cast<CalendarSeconds>(std::mktime(&fields));
}

std::string FormatHms(std::int64_t seconds) {
    std::string text;
    AppendHms(text, seconds);
    return text;
}

namespace {

// The value must be below 100, or the first character would not be a digit.
void AppendTwoDigits(std::string& out, std::uint64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

} // namespace

void AppendHms(std::string& out, std::int64_t seconds) {
    // The magnitude as unsigned, so that even the most negative count has one.
    const std::uint64_t magnitude = seconds < 0
                                        ? std::uint64_t{0} - static_cast<std::uint64_t>(seconds)
                                        : static_cast<std::uint64_t>(seconds);
    if (seconds < 0)
        out += '-';
    const std::uint64_t hours = magnitude / 3600;
    if (hours < 100) {
        AppendTwoDigits(out, hours);
    } else {
        // Hours are at most 2^63 / 3600, which has 16 digits, so the buffer suffices and the
        // result needs no error check.
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, hours);
        out.append(digits, result.ptr);
    }
    out += ':';
    // For 3,725 seconds, 3725 / 60 = 62 leaves 2 minutes past the hour and 5 seconds remain,
    // giving 01:02:05.
    AppendTwoDigits(out, magnitude / 60 % 60);
    out += ':';
    AppendTwoDigits(out, magnitude % 60);
}

double SecondsToHours(std::int64_t seconds) {
    // Multiplying by the rounded reciprocal can differ in the last bit from dividing by 3600.
    return static_cast<double>(seconds) * (1.0 / 3600.0);
}

} // namespace qel
