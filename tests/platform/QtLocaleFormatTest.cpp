/*
 * Holds the date and time texts of TQtLocaleFormat to what Qt renders for the same locale. Helpers
 * turn a QDate and a QTime into one DateTime, and the parameterised tests format it and compare
 * the result with QLocale's text over a range of locales. Qt's long time names the time zone, so
 * the suite first sets the process to UTC and the expected text has that name cut out. Further
 * tests pin literal texts, the edges of the 12-hour clock and the reading of single patterns, the
 * last again with Qt as the measure.
 */
#include "platform/QtLocaleFormat.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// A DateTime counts in days with the time as a fraction, so date and time are simply added.
// Milliseconds in the QTime are dropped; a caller that needs them adds them itself.
DateTime At(const QDate& date, const QTime& time) {
    return EncodeDate(date.year(), static_cast<unsigned>(date.month()),
                      static_cast<unsigned>(date.day())) +
           EncodeTime(static_cast<unsigned>(time.hour()), static_cast<unsigned>(time.minute()),
                      static_cast<unsigned>(time.second()), 0);
}

// Qt's own long time with the zone name taken out, as a user would read it off the screen:
// the name and the spaces, commas and brackets around it go.
std::string QtTimeWithoutZone(const QLocale& locale, const QTime& time) {
    QString text = locale.toString(time, QLocale::LongFormat);
    const qsizetype zone = text.indexOf(QStringLiteral("UTC"));
    // A long time that does not name the zone is already the expected text.
    if (zone < 0)
        return Utf8(text);
    qsizetype from = zone;
    qsizetype to = zone + 3;
    // isSpace also covers the no-break spaces that locale data puts between parts of a time.
    const auto separator = [](QChar c) {
        return c.isSpace() || c == u',' || c == u'(' || c == u')' || c == u'[' || c == u']';
    };
    // The cut grows outwards from the name over its separators, and the bounds are tested before
    // each character is read. In "13:02 (UTC) x" the name starts at 7, from goes back to 5 and to
    // goes on to 12, which leaves "13:02 x".
    while (from > 0 && separator(text[from - 1]))
        --from;
    while (to < text.size() && separator(text[to]))
        ++to;
    // A zone in the middle keeps one separator between what stood on either side.
    const bool middle = from > 0 && to < text.size();
    text.replace(from, to - from, middle ? QStringLiteral(" ") : QString());
    return Utf8(text);
}

// The parameter is a locale name. Changing TZ alone only alters the environment; tzset makes the C
// library take it up, and both happen once, before the suite's first test.
class QtLocaleFormatTest : public testing::TestWithParam<const char*> {
protected:
    // Qt names the zone of a QTime after the process's zone; UTC gives a known text.
    static void SetUpTestSuite() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};

// Single-digit days and months show the padding, and the others are a year's end, a leap day, the
// first day of Unix time and the day a signed 32-bit time runs out.
const std::vector<QDate> kDates = {QDate(2000, 1, 5), QDate(1999, 12, 31), QDate(2024, 2, 29),
                                   QDate(1970, 1, 1), QDate(2038, 1, 19)};
// The values lie on and next to midnight and noon, where a 12-hour clock changes its hour or its
// half of the day, and the single digits show the padding.
const std::vector<QTime> kTimes = {QTime(0, 0, 0),   QTime(0, 0, 1),  QTime(9, 5, 7),
                                   QTime(12, 0, 0),  QTime(13, 2, 3), QTime(23, 59, 59),
                                   QTime(11, 59, 59)};

TEST_P(QtLocaleFormatTest, RendersAsQtDoesWithoutTheZone) {
    const QLocale locale{QString::fromLatin1(GetParam())};
    const TQtLocaleFormat format(locale);
    for (const QDate& date : kDates) {
        for (const QTime& time : kTimes) {
            // Date and time go in as one value, so each formatter has to ignore the other part:
            // 23:59:59 must not push the date on to the next day.
            const DateTime value = At(date, time);
            EXPECT_EQ(format.DateToStr(value), Utf8(locale.toString(date, QLocale::ShortFormat)))
                << date.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(format.LongDateToStr(value),
                      Utf8(locale.toString(date, QLocale::LongFormat)));
            // The time is held to Qt's long form, which carries the seconds.
            EXPECT_EQ(format.TimeToStr(value), QtTimeWithoutZone(locale, time))
                << time.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST_P(QtLocaleFormatTest, NamesAreTheLocalesAbbreviations) {
    const QLocale locale{QString::fromLatin1(GetParam())};
    const TQtLocaleFormat format(locale);
    // 1 = Sunday here; Qt counts from Monday.
    EXPECT_EQ(format.ShortDayName(1), Utf8(locale.dayName(7, QLocale::ShortFormat)));
    // Every day from 2 to 7 is Qt's number plus one; only Sunday wraps round, from Qt's 7 to 1.
    EXPECT_EQ(format.ShortDayName(2), Utf8(locale.dayName(1, QLocale::ShortFormat)));
    EXPECT_EQ(format.ShortDayName(7), Utf8(locale.dayName(6, QLocale::ShortFormat)));
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(format.ShortMonthName(month),
                  Utf8(locale.monthName(month, QLocale::ShortFormat)));
    // Numbers outside the range give an empty text, tried once below it and once above.
    EXPECT_EQ(format.ShortDayName(0), "");
    EXPECT_EQ(format.ShortMonthName(13), "");
}

// 12- and 24-hour clocks, the zone before or after the time, in brackets or after a comma,
// quoted literals, and digits other than 0-9.
INSTANTIATE_TEST_SUITE_P(Locales, QtLocaleFormatTest,
                         testing::Values("en_US", "de_DE", "en_GB", "ko_KR", "zh_CN", "fa_IR",
                                         "sq_AL", "bg_BG", "ar_EG", "ja_JP", "fi_FI", "es_CO",
                                         "ta_IN", "el_GR", "my_MM", "C"));

struct TExactCase {
    const char* Locale;
    std::string Date;
    std::string Time;
    std::string DayName;
};

// The texts a user of each locale sees, for Wednesday 5 January 2000 13:02:03.
TEST(QtLocaleFormat, ShowsTheUsersTexts) {
    // These texts are literals, so unlike the comparisons with QLocale they notice when Qt's own
    // locale data changes.
    const std::vector<TExactCase> cases = {
        {"en_US", "1/5/00", "1:02:03 PM", "Wed"},
        {"de_DE", "05.01.00", "13:02:03", "Mi."},
        {"en_AU", "5/1/00", "1:02:03 PM", "Wed"},
        {"ko_KR", "00. 1. 5.", "오후 1시 2분 3초", "수"},
    };
    const DateTime value = EncodeDate(2000, 1, 5) + EncodeTime(13, 2, 3, 0);
    for (const TExactCase& c : cases) {
        const TQtLocaleFormat format(QLocale(QString::fromLatin1(c.Locale)));
        EXPECT_EQ(format.DateToStr(value), c.Date) << c.Locale;
        EXPECT_EQ(format.TimeToStr(value), c.Time) << c.Locale;
        // DayOfWeek must number the days as ShortDayName does, with 1 for Sunday, so this
        // Wednesday is 4.
        EXPECT_EQ(format.ShortDayName(DayOfWeek(value)), c.DayName) << c.Locale;
    }
}

TEST(QtLocaleFormat, TwelveHourClockAroundMidnightAndNoon) {
    const TQtLocaleFormat format(QLocale(QStringLiteral("en_US")));
    const DateTime day = EncodeDate(2000, 1, 5);
    // A bare date has the time 0, and hour 0 is written as 12 AM.
    EXPECT_EQ(format.TimeToStr(day), "12:00:00 AM");
    EXPECT_EQ(format.TimeToStr(day + EncodeTime(0, 59, 59, 0)), "12:59:59 AM");
    EXPECT_EQ(format.TimeToStr(day + EncodeTime(12, 0, 0, 0)), "12:00:00 PM");
    EXPECT_EQ(format.TimeToStr(day + EncodeTime(23, 59, 59, 0)), "11:59:59 PM");
    // Half a millisecond before midnight is the next day's midnight, for date and time alike.
    const DateTime almostMidnight = day + 1 - 0.4 / 86'400'000.0;
    // The value lies 0.4 ms before midnight, so the nearest millisecond is already 6 January. A
    // date cut off without that rounding would read 1/5/00 beside 12:00:00 AM, a whole day early.
    EXPECT_EQ(format.DateToStr(almostMidnight), "1/6/00");
    EXPECT_EQ(format.TimeToStr(almostMidnight), "12:00:00 AM");
}

TEST(DateTimePattern, ReadsQuotesAndRepeatsAsQtDoes) {
    const QLocale locale(QStringLiteral("en_US"));
    const TLocaleTexts texts(locale);
    // The 70 ms are 070 in three digits, with a zero at both ends, so the z forms show how they
    // treat leading and trailing zeros.
    const QDateTime moment(QDate(2007, 3, 9), QTime(8, 4, 5, 70));
    const DateTime value = At(moment.date(), moment.time()) + 70.0 / 86'400'000.0;
    // The patterns try doubled quotes inside and outside a literal, a quote that is never closed,
    // and runs of a letter longer than any field has.
    const std::vector<QString> formats = {
        QStringLiteral("'It''s' h 'o''clock'"),   QStringLiteral("yyy yyyyy yyyyyy y"),
        QStringLiteral("dddddd MMMMM"),           QStringLiteral("z zz zzz zzzz"),
        QStringLiteral("hh:mm:ss.zzz ap AP a A"), QStringLiteral("''"),
        QStringLiteral("'unterminated"),          QStringLiteral("H HH h hh m s"),
    };
    for (const QString& f : formats) {
        // Append adds to the string it is given, so each pattern starts with an empty one.
        std::string rendered;
        TDateTimePattern::Compile(f).Append(rendered, value, texts);
        EXPECT_EQ(rendered, Utf8(locale.toString(moment, f))) << f.toStdString();
    }
}

} // namespace
} // namespace qel
