// The user's regional formats from Qt's locale data: QLocale::system() follows LANG, LC_ALL
// and LC_TIME. The formats are compiled once, so a date or a time renders without a locale
// call.
#pragma once

#include "time/LocaleFormat.h"
#include "platform/DateTimePattern.h"

#include <QLocale>
#include <string>

namespace qel {

class TQtLocaleFormat final : public TLocaleFormat {
public:
    TQtLocaleFormat();
    explicit TQtLocaleFormat(const QLocale& locale);

    std::string DateToStr(DateTime value) const override;
    std::string TimeToStr(DateTime value) const override;
    std::string ShortDayName(int dayOfWeek) const override;
    std::string ShortMonthName(int month) const override;
    TNumberSymbols NumberSymbols() const override { return m_numbers; }
    std::string PickerDatePattern() const override;
    std::string LocaleName() const override;

    // The date in the locale's long format ("Wednesday, January 5, 2000"), for date pickers.
    std::string LongDateToStr(DateTime value) const;

    // The same renderings appended to a buffer, for output of many rows.
    void AppendDate(std::string& out, DateTime value) const;
    void AppendTime(std::string& out, DateTime value) const;

    const QLocale& Locale() const { return m_locale; }
    const TDateTimePattern& ShortDatePattern() const { return m_shortDate; }
    const TDateTimePattern& LongTimePattern() const { return m_longTime; }
    const TDateTimePattern& LongDatePattern() const { return m_longDate; }

private:
    QLocale m_locale;
    TLocaleTexts m_texts;
    TDateTimePattern m_shortDate;
    TDateTimePattern m_longTime; // without the time zone
    TDateTimePattern m_longDate;
    TNumberSymbols m_numbers;
};

} // namespace qel
