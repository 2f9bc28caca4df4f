/*
 * Renders dates and times with patterns compiled from a QLocale once, in the constructor, along
 * with the locale's names and number signs. The functions that return a string start from an empty
 * one and append to it through the same patterns as the Append functions, so both give the same
 * text.
 */
#include "platform/QtLocaleFormat.h"

namespace qel {

TQtLocaleFormat::TQtLocaleFormat() : TQtLocaleFormat(QLocale::system()) {}

TQtLocaleFormat::TQtLocaleFormat(const QLocale& locale)
    : m_locale(locale), m_texts(locale),
      m_shortDate(TDateTimePattern::Compile(locale.dateFormat(QLocale::ShortFormat))),
      m_longTime(TDateTimePattern::Compile(locale.timeFormat(QLocale::LongFormat))),
      m_longDate(TDateTimePattern::Compile(locale.dateFormat(QLocale::LongFormat))) {
    // Done once here, so that every later rendering of a time finds no zone field in the pattern.
    m_longTime.RemoveTimeZone();
    m_numbers.Decimal = locale.decimalPoint().toStdString();
    m_numbers.Group = locale.groupSeparator().toStdString();
    m_numbers.Minus = locale.negativeSign().toStdString();
    const QString zero = locale.zeroDigit();
    // Taken as a code point, as the digit may span two UTF-16 units; a plain 0 stands in if the
    // locale names none.
    m_numbers.Zero = zero.isEmpty() ? U'0' : zero.toUcs4().value(0, U'0');
}

// Returns the locale's format text itself, without going through the compiled pattern.
std::string TQtLocaleFormat::PickerDatePattern() const {
    return m_locale.dateFormat(QLocale::LongFormat).toStdString();
}

std::string TQtLocaleFormat::LocaleName() const {
    return m_locale.bcp47Name().toStdString();
}

std::string TQtLocaleFormat::DateToStr(DateTime value) const {
    std::string text;
    AppendDate(text, value);
    return text;
}

std::string TQtLocaleFormat::TimeToStr(DateTime value) const {
    std::string text;
    AppendTime(text, value);
    return text;
}

std::string TQtLocaleFormat::LongDateToStr(DateTime value) const {
    std::string text;
    m_longDate.Append(text, value, m_texts);
    return text;
}

void TQtLocaleFormat::AppendDate(std::string& out, DateTime value) const {
    m_shortDate.Append(out, value, m_texts);
}

void TQtLocaleFormat::AppendTime(std::string& out, DateTime value) const {
    m_longTime.Append(out, value, m_texts);
}

std::string TQtLocaleFormat::ShortDayName(int dayOfWeek) const {
    // Numbers outside the week give an empty name instead of wrapping around in the modulo below.
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return {};
    // Sunday is 1 here and the last of the locale's Monday-first list.
    return m_texts.ShortDayNames[static_cast<std::size_t>((dayOfWeek + 5) % 7)];
}

std::string TQtLocaleFormat::ShortMonthName(int month) const {
    if (month < 1 || month > 12)
        return {};
    return m_texts.ShortMonthNames[static_cast<std::size_t>(month - 1)];
}

} // namespace qel
