// The numbers of a session line, read with the C library's strtok/atol rules, and the record
// they make.
#pragma once

#include "log/LogTexts.h"
#include "log/SessionLabels.h"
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
// feed (or CR LF), or a comma, labels and the line feed within kMaxUsualLineLength bytes. Its
// values, as ReadSessionLineTokens gives them for the line, where its labels are (what
// SessionLineLabelText gives for it), and the length of the line with its line feed; no value
// for any other start of a text. A reader of many lines takes the usual ones this way.
struct TUsualLine {
    TSessionLineValues Values;
    std::size_t Length = 0;
    std::size_t LabelsStart = 0; // offset of the labels from the line's start
    std::size_t LabelsLength = 0;
};
// The longest usual line, its line feed not counted: the reader's limit, so that no usual line
// is one the limit cuts.
inline constexpr std::size_t kMaxUsualLineLength = kMaxLogLineLength;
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

// The part of a line after its fifth token (split as ReadSessionLineTokens splits it), past
// the comma that ends that token: where the line's labels are (ReadLabelTokens). Empty when the
// fifth token is not followed by a comma (a NUL, as it ends the numbers, ends the line here
// too). A carriage return that ends the line is not part of it.
std::string_view SessionLineLabelText(std::string_view line);

// The writer's side of the same line: the text the log holds for the values, without the line
// feed: "begin,end,characters,commands,active" in plain decimal.
std::string WriteSessionLine(const TSessionLineValues& values);
// The same followed by ",key=value" for each label, in the order of the keys, each value as
// EncodeLabelValue writes it (a value of which nothing is kept gives no label). The line stays
// within kCommandLineLength bytes, so that it can be handed to the window as it is: with values
// that make a valid session it always does (each value at most kMaxLabelValueBytes); only
// negative numbers, which make none, cut the last values shorter.
std::string WriteSessionLine(const TSessionLineValues& values, const TSessionLabels& labels);

// A line given to be written to the log: its values and labels when the text is exactly what
// the writer writes for a valid session: WriteSessionLine's five numbers (no sign, no leading
// zero, fitting their fields, making a session the reader takes as valid), then only tokens
// ",key=value" of the four keys, each key at most once, each value not empty, at most
// kMaxLabelValueBytes as written, of valid escapes (of either case) and no control byte,
// decoding to UTF-8 without NUL; nothing before or after, no blank. No value otherwise. So a
// line accepted here is read back as the same session with the same labels.
struct TLineToWrite {
    TSessionLineValues Values;
    TSessionLabels Labels;
};
std::optional<TLineToWrite> ReadLineToWrite(std::string_view text);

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
