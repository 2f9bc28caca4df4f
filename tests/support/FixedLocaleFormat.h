// A regional format that does not depend on the machine: English day and month names, dates
// as YYYY-MM-DD and times as HH:MM:SS. For tests of code that renders dates, times and names.
#pragma once

#include "time/DateTime.h"
#include "time/LocaleFormat.h"

#include <array>
#include <cstdio>
#include <string>

namespace qel::test {

class FixedLocaleFormat final : public TLocaleFormat {
public:
    std::string DateToStr(DateTime value) const override {
        const CalendarDate date = DecodeDate(value);
        char text[24];
        std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{date.Year},
                      unsigned{date.Month}, unsigned{date.Day});
        return text;
    }

    std::string TimeToStr(DateTime value) const override {
        const ClockTime time = DecodeTime(value);
        char text[24];
        std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned{time.Hour}, unsigned{time.Min},
                      unsigned{time.Sec});
        return text;
    }

    std::string ShortDayName(int dayOfWeek) const override {
        static constexpr std::array<const char*, 7> names = {"Sun", "Mon", "Tue", "Wed",
                                                             "Thu", "Fri", "Sat"};
        return dayOfWeek >= 1 && dayOfWeek <= 7 ? names[dayOfWeek - 1] : "";
    }

    std::string ShortMonthName(int month) const override {
        static constexpr std::array<const char*, 12> names = {
            "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        return month >= 1 && month <= 12 ? names[month - 1] : "";
    }
};

} // namespace qel::test
