// The texts of a period's insights, as the window's panel and the report tool's text output
// show them: counts and day ranges in the user's regional format.
#pragma once

#include "report/PeriodInsights.h"
#include "time/LocaleFormat.h"

#include <cstdint>
#include <string>

namespace qel {

// A whole number with the locale's digits, minus sign and thousands separator ("12,345").
std::string GroupedCount(std::int64_t value, const TNumberSymbols& symbols);

// "1 day", "9 days".
std::string DaysText(std::int64_t days, const TNumberSymbols& symbols);

// The days from first to last, the shared month and year written once: "5 Dec 2026",
// "2 \u2013 10 Dec 2026", "28 Nov \u2013 3 Dec 2026", "28 Dec 2026 \u2013 3 Jan 2027"; the
// locale's month names and digits.
std::string DayRangeText(std::int64_t firstDay, std::int64_t lastDay, const TLocaleFormat& locale);

// A period's days: "1 \u2013 31 Dec 2026 (31 days)"; "no days" for a period that covers none.
std::string PeriodDaysText(const TDayRange& days, const TLocaleFormat& locale);

// A figure's value: the times as the table writes durations ("123:04:05"), the others as
// grouped counts.
std::string FigureText(TMeasureUnit unit, std::int64_t value, const TLocaleFormat& locale);

// "9 days (2 \u2013 10 Dec 2026)", "0 days"; withDays false leaves the dates out.
std::string StreakText(const TStreak& streak, const TLocaleFormat& locale, bool withDays = true);

} // namespace qel
