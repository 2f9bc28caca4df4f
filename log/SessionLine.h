// The numbers of a session line, read with the C library's strtok/atol rules, and the record
// they make.
#pragma once

#include "log/StatSession.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qel {

// isspace of the C locale, whatever the process's locale: the white space that the line reader
// and atol skip.
inline bool IsCLocaleSpace(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
}

struct TSessionLineValues {
    std::int64_t Begin = 0; // token 1, calendar seconds
    std::int64_t End = 0;   // token 2, calendar seconds
    std::int32_t TypedCharacters = 0;
    std::int32_t ExecutedCommands = 0;
    std::int32_t ActiveSeconds = 0;
    bool Fits = true; // false when one of the five tokens does not fit its field
};

// Splits the text at commas as strtok does (runs of commas count as one, so empty fields yield
// no token) and reads the first five tokens as atol does: leading C-locale white space, an
// optional sign, then decimal digits up to the first other character ("12abc" is 12, "abc" 0).
// The text ends at its first NUL, as a C string would.
TSessionLineValues ReadSessionLineTokens(std::string_view text);

// The common line alone, read a word at a time without the token rules: five unsigned decimal
// fields, each followed directly by a comma but the last, which may be followed by anything;
// time stamps of at most 15 digits, counts of at most 7.
// Gives what ReadSessionLineTokens gives for such a line, and no value for any other text.
std::optional<TSessionLineValues> ReadPlainSessionLine(std::string_view text);

// The usual line at the start of a text that runs on past the line's end: two time stamps of
// ten digits and three counts of at most 7 digits, and right after the last of them the line
// feed (or CR LF). Its values, as ReadSessionLineTokens gives them for the line, and the length
// of the line with its line feed; no value for any other start of a text. A reader of many
// lines takes the usual ones this way without looking for their ends first.
struct TUsualLine {
    TSessionLineValues Values;
    std::size_t Length = 0;
};
std::optional<TUsualLine> ReadUsualLine(std::string_view text);
// The usual lines that start the text, one after the other, up to lines.size() of them: each as
// ReadUsualLine gives it. The number read; the text after them starts with another line.
std::size_t ReadUsualLines(std::string_view text, std::span<TUsualLine> lines);

// What ReadSessionLineTokens gives, by way of ReadPlainSessionLine where it applies.
inline TSessionLineValues ReadSessionLine(std::string_view text) {
    if (const std::optional<TSessionLineValues> plain = ReadPlainSessionLine(text))
        return *plain;
    return ReadSessionLineTokens(text);
}

// The writer's side of the same line: the text the log holds for the values, without the line
// feed: "begin,end,characters,commands,active" in plain decimal.
std::string WriteSessionLine(const TSessionLineValues& values);

// A line given to be written to the log: its values when the text is exactly what
// WriteSessionLine writes for them (five unsigned decimal numbers that fit their fields, no
// sign, no leading zero, nothing before or after) and the reader takes it for a valid session;
// no value otherwise. So a line accepted here is read back as the same session.
std::optional<TSessionLineValues> ReadLineToWrite(std::string_view text);

// The record of the values, each time stamp turned into a DateTime by toDateTime (a callable
// CalendarSeconds -> DateTime giving 0.0 for a stamp it cannot convert). Values that do not fit
// give an all-zero record.
template <typename ToDateTime>
TStatSessionDesc MakeSession(const TSessionLineValues& values, ToDateTime&& toDateTime) {
    TStatSessionDesc session;
    if (!values.Fits)
        return session;
    if (values.Begin > 0)
        session.Begin = toDateTime(values.Begin);
    if (values.End > 0)
        session.End = toDateTime(values.End);
    if (session.Begin != 0.0 && session.End != 0.0)
        session.ElapsedSeconds = values.End - values.Begin;
    session.TypedCharacters = values.TypedCharacters;
    session.ExecutedCommands = values.ExecutedCommands;
    session.ActiveSeconds = values.ActiveSeconds;
    return session;
}

} // namespace qel
