/*
 * Builds display texts from day numbers, counts and durations. Numbers are written by
 * std::to_chars into a stack buffer and then passed to the locale digit helpers; dates are decoded
 * from day numbers and always put together as day, month, year. The longer texts are made of the
 * shorter ones: a period or a streak is a day count and a day range, one of them in brackets.
 */
#include "report/InsightTexts.h"

#include "time/LocaleDigits.h"

#include <charconv>

namespace qel {

namespace {

// The digits of a number without grouping: a day of the month, a year.
std::string PlainNumber(unsigned value, const TNumberSymbols& symbols) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    std::string out;
    // to_chars writes no terminating zero, so the length of the view has to come from result.ptr.
    AppendLocaleDigits(out, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)),
                       symbols.Zero);
    return out;
}

CalendarDate DateOfDay(std::int64_t day) {
    return DecodeDate(static_cast<DateTime>(day));
}

} // namespace

std::string GroupedCount(std::int64_t value, const TNumberSymbols& symbols) {
    // The magnitude as unsigned, so that even the most negative count has one.
    const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    // A 64-bit magnitude has at most 20 digits, so to_chars cannot run out of room here.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    const std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string out;
    if (value < 0)
        out += symbols.Minus;
    AppendGroupedDigits(out, digits, symbols);
    return out;
}

std::string DaysText(std::int64_t days, const TNumberSymbols& symbols) {
    // Exactly 1 takes the singular; 0 gives "0 days".
    return GroupedCount(days, symbols) + (days == 1 ? " day" : " days");
}

std::string DayRangeText(std::int64_t firstDay, std::int64_t lastDay, const TLocaleFormat& locale) {
    const TNumberSymbols symbols = locale.NumberSymbols();
    const CalendarDate first = DateOfDay(firstDay);
    const CalendarDate last = DateOfDay(lastDay);
    const auto dayText = [&](const CalendarDate& date) { return PlainNumber(date.Day, symbols); };
    const auto monthText = [&](const CalendarDate& date) {
        return locale.ShortMonthName(date.Month);
    };
    const auto yearText = [&](const CalendarDate& date) { return PlainNumber(date.Year, symbols); };
    const std::string lastText = dayText(last) + ' ' + monthText(last) + ' ' + yearText(last);
    if (firstDay == lastDay)
        return lastText;
    std::string firstText = dayText(first);
    // The first date names only what differs from the last. The year is compared here too: 5 Dec
    // 2026 to 5 Dec 2027 share the month, yet both dates must be written in full.
    if (first.Month != last.Month || first.Year != last.Year)
        firstText += ' ' + monthText(first);
    if (first.Year != last.Year)
        firstText += ' ' + yearText(first);
    return firstText + " \u2013 " + lastText;
}

std::string PeriodDaysText(const TDayRange& days, const TLocaleFormat& locale) {
    // With a count of 0, Last() is the day before First, so the range would read backwards; it is
    // answered before that.
    if (days.Count == 0)
        return "no days";
    return DayRangeText(days.First, days.Last(), locale) + " (" +
           DaysText(days.Count, locale.NumberSymbols()) + ')';
}

std::string FigureText(TMeasureUnit unit, std::int64_t value, const TLocaleFormat& locale) {
    if (unit == TMeasureUnit::Seconds)
        return FormatHms(value);
    return GroupedCount(value, locale.NumberSymbols());
}

std::string StreakText(const TStreak& streak, const TLocaleFormat& locale, bool withDays) {
    std::string text = DaysText(streak.Days, locale.NumberSymbols());
    // A streak of 0 days has no first or last day to show.
    if (withDays && streak.Days > 0)
        text += " (" + DayRangeText(streak.FirstDay, streak.LastDay, locale) + ')';
    return text;
}

} // namespace qel
