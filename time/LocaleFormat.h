// The user's regional renderings of dates, times and names. The core receives an
// implementation: the programs plug in one built on the system locale, tests a fixed one.
#pragma once

#include "time/DateTime.h"

#include <string>

namespace qel {

struct TNumberSymbols {
    std::string Decimal = ".";
    std::string Group = ",";
    std::string Minus = "-";
    char32_t Zero = U'0'; // the digits are Zero to Zero + 9
};

class TLocaleFormat {
public:
    virtual ~TLocaleFormat() = default;

    // The date of a value in the user's short date format.
    virtual std::string DateToStr(DateTime value) const = 0;
    // The time of day of a value in the user's long time format (hours, minutes and seconds,
    // the locale's separators and 12- or 24-hour convention), without a time-zone name.
    virtual std::string TimeToStr(DateTime value) const = 0;
    // Abbreviated day name; dayOfWeek 1 = Sunday ... 7 = Saturday.
    virtual std::string ShortDayName(int dayOfWeek) const = 0;
    // Abbreviated month name; month 1 = January ... 12 = December.
    virtual std::string ShortMonthName(int month) const = 0;
    // The signs and digits of numbers; English ones unless the format says otherwise.
    virtual TNumberSymbols NumberSymbols() const { return {}; }
    // The date pickers' long date in Qt's pattern letters (d, dd, ddd, dddd, M ... MMMM, yy,
    // yyyy) and the name of the locale whose day and month names fill it ("C": English).
    virtual std::string PickerDatePattern() const { return "dddd, yyyy-MM-dd"; }
    virtual std::string LocaleName() const { return "C"; }

protected:
    TLocaleFormat() = default;
    TLocaleFormat(const TLocaleFormat&) = default;
    TLocaleFormat& operator=(const TLocaleFormat&) = default;
};

} // namespace qel
