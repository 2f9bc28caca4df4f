/*
 * Compiles a format string into tokens, each a field or a literal text, and renders date-time
 * values by walking them. Compile also notes which parts of a value the tokens need, so that
 * Append decodes no more than those. Names and digits come from a TLocaleTexts built beforehand,
 * which keeps rendering free of locale calls. RemoveTimeZone may edit the tokens after compiling,
 * and ToFormat writes them back as a format string.
 */
#include "platform/DateTimePattern.h"

#include <QString>
#include <algorithm>
#include <utility>

namespace qel {

namespace {

std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Characters that only set a time-zone name off from the rest of a time.
bool IsZoneSeparator(QChar c) {
    // The array also holds the literal's terminating zero, which the loop below has to pass over
    // so that a null character does not count as a separator.
    static constexpr char16_t separators[] = u",()[]\u060C\u3001\uFF0C\uFF08\uFF09";
    if (c.isSpace())
        return true;
    for (const char16_t s : separators)
        if (s != 0 && c.unicode() == s)
            return true;
    return false;
}

// Trims one side only: the end of the text before a zone or the start of the text after it. It
// works on a QString because several separators take more than one byte in UTF-8, and bytewise
// trimming could cut a character apart.
std::string TrimZoneSeparators(const std::string& text, bool atEnd) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (atEnd) {
        while (!s.isEmpty() && IsZoneSeparator(s.back()))
            s.chop(1);
    } else {
        while (!s.isEmpty() && IsZoneSeparator(s.front()))
            s.remove(0, 1);
    }
    return Utf8(s);
}

// Length of the run of equal characters that starts at this position, which must lie inside the
// format: "yyyy-MM" at 0 gives 4.
qsizetype RepeatCount(QStringView format, qsizetype at) {
    const QChar c = format[at];
    qsizetype n = 1;
    while (at + n < format.size() && format[at + n] == c)
        ++n;
    return n;
}

} // namespace

TLocaleTexts::TLocaleTexts(const QLocale& locale) {
    // QLocale numbers days from 1 = Monday and months from 1 = January, hence i + 1 for arrays
    // that start at 0.
    for (int i = 0; i < 7; ++i) {
        ShortDayNames[i] = Utf8(locale.dayName(i + 1, QLocale::ShortFormat));
        LongDayNames[i] = Utf8(locale.dayName(i + 1, QLocale::LongFormat));
    }
    for (int i = 0; i < 12; ++i) {
        ShortMonthNames[i] = Utf8(locale.monthName(i + 1, QLocale::ShortFormat));
        LongMonthNames[i] = Utf8(locale.monthName(i + 1, QLocale::LongFormat));
    }
    const QString am = locale.amText();
    const QString pm = locale.pmText();
    AmPm = {Utf8(am), Utf8(pm)};
    AmPmUpper = {Utf8(am.toUpper()), Utf8(pm.toUpper())};
    AmPmLower = {Utf8(am.toLower()), Utf8(pm.toLower())};
    // The zero digit is read as a whole code point, since some scripts' digits need two UTF-16
    // units. The other digits follow it in Unicode order: from U+0660, the digit 3 is U+0663.
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    const char32_t zeroCode = zero.isEmpty() ? U'0' : static_cast<char32_t>(zero.front());
    AsciiDigits = zeroCode == U'0';
    for (int i = 0; i < 10; ++i) {
        const char32_t code = zeroCode + static_cast<char32_t>(i);
        Digits[i] = Utf8(QString::fromUcs4(&code, 1));
    }
}

// Works in two passes: the first splits the format into tokens, the second derives from them which
// parts of a value must be decoded.
TDateTimePattern TDateTimePattern::Compile(QStringView format) {
    TDateTimePattern pattern;
    QString literal;
    // Plain characters collect in literal until a field or the end of the format, so neighbouring
    // ones become a single token, and no empty literal is stored.
    const auto flushLiteral = [&] {
        if (!literal.isEmpty())
            pattern.m_tokens.push_back({TField::Literal, Utf8(literal)});
        literal.clear();
    };
    const auto field = [&](TField f) {
        flushLiteral();
        pattern.m_tokens.push_back({f, {}});
    };

    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted text up to the closing quote; '' stands for one quote, inside or out.
            if (i + 1 < format.size() && format[i + 1] == u'\'') {
                literal += u'\'';
                i += 2;
                continue;
            }
            ++i;
            // If the closing quote is missing, the loop runs to the end of the format and the rest
            // counts as literal text.
            while (i < format.size()) {
                if (format[i] == u'\'') {
                    if (i + 1 < format.size() && format[i + 1] == u'\'') {
                        literal += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += format[i];
                ++i;
            }
            continue;
        }
        const qsizetype repeat = RepeatCount(format, i);
        qsizetype used = 0;
        switch (c.unicode()) {
        case u'd':
        case u'M': {
            // At most four letters make one field; the remainder of a longer run is read anew, so
            // "ddddd" gives dddd followed by d.
            used = repeat < 4 ? repeat : 4;
            const bool day = c == u'd';
            static constexpr TField dayFields[] = {TField::Day, TField::Day2, TField::ShortDayName,
                                                   TField::LongDayName};
            static constexpr TField monthFields[] = {TField::Month, TField::Month2,
                                                     TField::ShortMonth, TField::LongMonth};
            field(day ? dayFields[used - 1] : monthFields[used - 1]);
            break;
        }
        case u'y':
            // A single y is no field and falls through to the literal text below, so "yyy" gives a
            // two-digit year and the letter y.
            if (repeat >= 4) {
                used = 4;
                field(TField::Year4);
            } else if (repeat >= 2) {
                used = 2;
                field(TField::Year2);
            }
            break;
        case u'h':
            used = repeat < 2 ? repeat : 2;
            field(used == 1 ? TField::Hour : TField::Hour2);
            break;
        case u'H':
            used = repeat < 2 ? repeat : 2;
            field(used == 1 ? TField::Hour24 : TField::Hour24_2);
            break;
        case u'm':
            used = repeat < 2 ? repeat : 2;
            field(used == 1 ? TField::Minute : TField::Minute2);
            break;
        case u's':
            used = repeat < 2 ? repeat : 2;
            field(used == 1 ? TField::Second : TField::Second2);
            break;
        case u'z':
            // Only three letters make the padded form; "zz" is read as two separate z fields.
            used = repeat >= 3 ? 3 : 1;
            field(used == 3 ? TField::Msec3 : TField::Msec);
            break;
        case u'a':
        case u'A': {
            const bool pair =
                i + 1 < format.size() && (format[i + 1] == u'p' || format[i + 1] == u'P');
            used = pair ? 2 : 1;
            const bool upper = c == u'A';
            // Letters of different case, "Ap" or "aP", keep the locale's own spelling; otherwise
            // the first letter's case decides, also when it stands alone.
            if (pair && (format[i + 1] == u'P') != upper)
                field(TField::AmPm);
            else
                field(upper ? TField::AmPmUpper : TField::AmPmLower);
            // Only noted here and applied in Append, because the marker may come after the hour it
            // affects, as in "h:mm AP".
            pattern.m_twelveHour = true;
            break;
        }
        case u't':
            used = 1;
            field(TField::TimeZone);
            break;
        default:
            break;
        }
        // Whatever no field has taken is literal. Setting used to 1 also guarantees that the loop
        // moves on.
        if (used == 0) {
            literal += c;
            used = 1;
        }
        i += used;
    }
    flushLiteral();

    // Day names request the date as well as the weekday. The default branch covers the clock
    // fields, including AM/PM, which depends on the hour.
    for (const TToken& token : pattern.m_tokens) {
        switch (token.Field) {
        case TField::Literal:
        case TField::TimeZone:
            break;
        case TField::ShortDayName:
        case TField::LongDayName:
            pattern.m_needsDayOfWeek = true;
            pattern.m_needsDate = true;
            break;
        case TField::Day:
        case TField::Day2:
        case TField::Month:
        case TField::Month2:
        case TField::ShortMonth:
        case TField::LongMonth:
        case TField::Year2:
        case TField::Year4:
            pattern.m_needsDate = true;
            break;
        default:
            pattern.m_needsTime = true;
            break;
        }
    }
    return pattern;
}

// For "HH:mm t" the space before the zone is trimmed to nothing, the zone is erased and the empty
// literal is dropped, leaving "HH:mm". The flags set by Compile stay valid, since a zone sets none
// of them.
void TDateTimePattern::RemoveTimeZone() {
    // The index advances only past tokens that are not zones: after an erase the next token has
    // moved to i, and a zone turned into a space is passed on the next round.
    for (std::size_t i = 0; i < m_tokens.size();) {
        if (m_tokens[i].Field != TField::TimeZone) {
            ++i;
            continue;
        }
        if (i > 0 && m_tokens[i - 1].Field == TField::Literal)
            m_tokens[i - 1].Text = TrimZoneSeparators(m_tokens[i - 1].Text, true);
        if (i + 1 < m_tokens.size() && m_tokens[i + 1].Field == TField::Literal)
            m_tokens[i + 1].Text = TrimZoneSeparators(m_tokens[i + 1].Text, false);
        // A zone between two parts of the time leaves one space between them.
        const auto shows = [](const TToken& token) {
            return token.Field != TField::Literal || !token.Text.empty();
        };
        const auto at = m_tokens.begin() + static_cast<std::ptrdiff_t>(i);
        // Literals that trimming has emptied do not count as parts of the time. In "HH:mm (t) AP"
        // both brackets go, and since fields remain on either side, one space takes the zone's
        // place.
        const bool middle =
            std::any_of(m_tokens.begin(), at, shows) && std::any_of(at + 1, m_tokens.end(), shows);
        if (middle)
            m_tokens[i] = {TField::Literal, " "};
        else
            m_tokens.erase(m_tokens.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Emptied literals are removed only now, so that the indices used in the loop above stay
    // right.
    std::erase_if(m_tokens, [](const TToken& token) {
        return token.Field == TField::Literal && token.Text.empty();
    });
}

namespace {

// Digits are produced from the last to the first, padded with zeros, then written out in reverse:
// 7 with minDigits 2 is stored as '7', '0' and comes out as "07". The buffer holds the ten digits
// of a 32-bit value; minDigits must not exceed 12.
void AppendNumber(std::string& out, unsigned value, int minDigits, const TLocaleTexts& texts) {
    char buffer[12];
    int n = 0;
    do {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < minDigits)
        buffer[n++] = '0';
    if (texts.AsciiDigits) {
        while (n > 0)
            out += buffer[--n];
    } else {
        while (n > 0)
            out += texts.Digits[static_cast<std::size_t>(buffer[--n] - '0')];
    }
}

// Expects msec below 1000, as the first digit would otherwise run past '9' and index outside the
// locale's digits.
void AppendMsec(std::string& out, unsigned msec, const TLocaleTexts& texts) {
    // Three digits without the trailing zeros, at least one digit: 70 ms is "07".
    char digits[3] = {static_cast<char>('0' + msec / 100), static_cast<char>('0' + msec / 10 % 10),
                      static_cast<char>('0' + msec % 10)};
    int n = 3;
    // 120 ends as "12" and 500 as "5"; for 0 the lower bound on n keeps a single "0".
    while (n > 1 && digits[n - 1] == '0')
        --n;
    for (int i = 0; i < n; ++i)
        out += texts.AsciiDigits ? std::string(1, digits[i])
                                 : texts.Digits[static_cast<std::size_t>(digits[i] - '0')];
}

} // namespace

void TDateTimePattern::Append(std::string& out, DateTime value, const TLocaleTexts& texts) const {
    CalendarDate date;
    ClockTime time;
    int weekday = 0; // 0 = Monday
    if (m_needsDate)
        date = DecodeDate(value);
    if (m_needsTime)
        time = DecodeTime(value);
    // DayOfWeek counts from 1 = Sunday, while the name arrays start with Monday: Monday gives (2 +
    // 5) % 7 = 0 and Sunday (1 + 5) % 7 = 6.
    if (m_needsDayOfWeek)
        weekday = (DayOfWeek(value) + 5) % 7;
    // On a 12-hour clock both midnight and noon show 12, and 15 becomes 3. The h fields use this
    // hour only in a pattern with an AM/PM marker; the H fields ignore it.
    const unsigned hour12 = time.Hour % 12 == 0 ? 12u : time.Hour % 12u;
    const unsigned hour = m_twelveHour ? hour12 : time.Hour;
    // Index into the AM/PM pairs: hours 0 to 11 take the first text, later ones the second.
    const std::size_t half = time.Hour < 12 ? 0 : 1;

    for (const TToken& token : m_tokens) {
        switch (token.Field) {
        case TField::Literal:
            out += token.Text;
            break;
        case TField::Day:
            AppendNumber(out, date.Day, 1, texts);
            break;
        case TField::Day2:
            AppendNumber(out, date.Day, 2, texts);
            break;
        case TField::ShortDayName:
            out += texts.ShortDayNames[static_cast<std::size_t>(weekday)];
            break;
        case TField::LongDayName:
            out += texts.LongDayNames[static_cast<std::size_t>(weekday)];
            break;
        case TField::Month:
            AppendNumber(out, date.Month, 1, texts);
            break;
        case TField::Month2:
            AppendNumber(out, date.Month, 2, texts);
            break;
        case TField::ShortMonth:
            // Months count from 1, so the month must be a decoded one; a 0 would wrap around to a
            // huge index.
            out += texts.ShortMonthNames[date.Month - 1u];
            break;
        case TField::LongMonth:
            out += texts.LongMonthNames[date.Month - 1u];
            break;
        case TField::Year2:
            // Padding keeps the leading zero: 2005 gives "05".
            AppendNumber(out, date.Year % 100u, 2, texts);
            break;
        case TField::Year4:
            AppendNumber(out, date.Year, 4, texts);
            break;
        case TField::Hour:
            AppendNumber(out, hour, 1, texts);
            break;
        case TField::Hour2:
            AppendNumber(out, hour, 2, texts);
            break;
        case TField::Hour24:
            AppendNumber(out, time.Hour, 1, texts);
            break;
        case TField::Hour24_2:
            AppendNumber(out, time.Hour, 2, texts);
            break;
        case TField::Minute:
            AppendNumber(out, time.Min, 1, texts);
            break;
        case TField::Minute2:
            AppendNumber(out, time.Min, 2, texts);
            break;
        case TField::Second:
            AppendNumber(out, time.Sec, 1, texts);
            break;
        case TField::Second2:
            AppendNumber(out, time.Sec, 2, texts);
            break;
        case TField::Msec:
            AppendMsec(out, time.MSec, texts);
            break;
        case TField::Msec3:
            AppendNumber(out, time.MSec, 3, texts);
            break;
        case TField::AmPm:
            out += texts.AmPm[half];
            break;
        case TField::AmPmUpper:
            out += texts.AmPmUpper[half];
            break;
        case TField::AmPmLower:
            out += texts.AmPmLower[half];
            break;
        case TField::TimeZone:
            break; // wall-clock values carry no zone
        }
    }
}

QString TDateTimePattern::ToFormat() const {
    // Indexed by TField, so the entries must stay in the order of the enum, and a new field needs
    // its text at the same position.
    static constexpr const char16_t* fieldTexts[] = {
        u"",   u"d",    u"dd",  u"ddd", u"dddd", u"M",  u"MM", u"MMM", u"MMMM",
        u"yy", u"yyyy", u"h",   u"hh",  u"H",    u"HH", u"m",  u"mm",  u"s",
        u"ss", u"z",    u"zzz", u"Ap",  u"AP",   u"ap", u"t"};
    QString format;
    for (const TToken& token : m_tokens) {
        if (token.Field == TField::Literal) {
            QString text =
                QString::fromUtf8(token.Text.data(), static_cast<qsizetype>(token.Text.size()));
            // Inside quotes a quote is written twice, so the literal o'clock becomes 'o''clock'.
            text.replace(u'\'', QStringLiteral("''"));
            format += u'\'' + text + u'\'';
        } else {
            format += QString::fromUtf16(fieldTexts[static_cast<std::size_t>(token.Field)]);
        }
    }
    return format;
}

} // namespace qel
