// A date or time format of the locale, compiled once into a list of fields and literal texts,
// so that rendering a value costs a few appends instead of a locale call.
#pragma once

#include "time/DateTime.h"

#include <QLocale>
#include <QStringView>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

// The names and digits of a locale that its formats refer to, in UTF-8.
struct TLocaleTexts {
    std::array<std::string, 7> ShortDayNames;    // index 0 = Monday ... 6 = Sunday
    std::array<std::string, 7> LongDayNames;     // index 0 = Monday ... 6 = Sunday
    std::array<std::string, 12> ShortMonthNames; // index 0 = January
    std::array<std::string, 12> LongMonthNames;  // index 0 = January
    std::array<std::string, 2> AmPm;             // as the locale writes them
    std::array<std::string, 2> AmPmUpper;
    std::array<std::string, 2> AmPmLower;
    std::array<std::string, 10> Digits; // the locale's digits; "0".."9" in most locales
    bool AsciiDigits = true;

    explicit TLocaleTexts(const QLocale& locale);
};

class TDateTimePattern {
public:
    enum class TField : std::uint8_t {
        Literal,
        Day,          // d
        Day2,         // dd
        ShortDayName, // ddd
        LongDayName,  // dddd
        Month,        // M
        Month2,       // MM
        ShortMonth,   // MMM
        LongMonth,    // MMMM
        Year2,        // yy
        Year4,        // yyyy
        Hour,         // h: 12-hour when the pattern shows AM/PM, else 24-hour
        Hour2,        // hh
        Hour24,       // H
        Hour24_2,     // HH
        Minute,       // m
        Minute2,      // mm
        Second,       // s
        Second2,      // ss
        Msec,         // z: milliseconds without trailing zeros
        Msec3,        // zzz
        AmPm,         // Ap, aP: the locale's own case
        AmPmUpper,    // AP, A
        AmPmLower,    // ap, a
        TimeZone,     // t
    };

    struct TToken {
        TField Field = TField::Literal;
        std::string Text; // the literal's UTF-8 text
    };

    TDateTimePattern() = default;
    // Reads a format in QLocale's syntax: letters as above, text in single quotes, '' for a
    // quote, every other character as itself.
    static TDateTimePattern Compile(QStringView format);

    // Removes the time-zone field and the spaces, commas and brackets that set it off: a
    // session's wall-clock time carries no zone.
    void RemoveTimeZone();

    // Appends the value rendered with the locale's names and digits.
    void Append(std::string& out, DateTime value, const TLocaleTexts& texts) const;

    const std::vector<TToken>& Tokens() const { return m_tokens; }
    // The pattern back in QLocale's syntax, every literal quoted.
    QString ToFormat() const;

private:
    std::vector<TToken> m_tokens;
    bool m_twelveHour = false;
    bool m_needsDate = false;
    bool m_needsTime = false;
    bool m_needsDayOfWeek = false;
};

} // namespace qel
