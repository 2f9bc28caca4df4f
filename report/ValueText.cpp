/*
 * Appends dates, times and doubles to a caller's string without any locale; the date-time form
 * builds on the date form.
 */
#include "report/ValueText.h"

#include <charconv>
#include <cmath>

namespace qel {

namespace {

// Digits are collected lowest first, padded with zeros and then appended in reverse: 7 at width 2
// gives "07". The buffer limits value and width to 8 digits.
void AppendDigits(std::string& out, unsigned value, int width) {
    char digits[8];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < width)
        digits[n++] = '0';
    while (n > 0)
        out += digits[--n];
}

} // namespace

void AppendIsoDate(std::string& out, DateTime value) {
    const CalendarDate date = DecodeDate(value);
    AppendDigits(out, date.Year, 4);
    out += '-';
    AppendDigits(out, date.Month, 2);
    out += '-';
    AppendDigits(out, date.Day, 2);
}

void AppendIsoDateTime(std::string& out, DateTime value) {
    AppendIsoDate(out, value);
    const ClockTime time = DecodeTime(value);
    out += 'T';
    AppendDigits(out, time.Hour, 2);
    out += ':';
    AppendDigits(out, time.Min, 2);
    out += ':';
    AppendDigits(out, time.Sec, 2);
}

void AppendShortestDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The shortest form of a finite double takes at most 24 characters, so the conversion cannot
    // run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace qel
