// The small renderings that the json and text outputs share (CSV fields: report/CsvText.h).
#pragma once

#include "time/DateTime.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qel {

// A JSON string literal, quotes included; UTF-8 passes through, control characters escaped.
void AppendJsonString(std::string& out, std::string_view text);

// "YYYY-MM-DD" and "YYYY-MM-DDTHH:MM:SS" of a local DateTime.
void AppendIsoDate(std::string& out, DateTime value);
void AppendIsoDateTime(std::string& out, DateTime value);

// The shortest decimal text that reads back as the same double; "null" for NaN or infinity
// in JSON, where nothing else would parse.
void AppendShortestDouble(std::string& out, double value);

// A line of the log for a terminal, cut to its first maxCharacters characters: a backslash
// doubled, tab, carriage return and line feed as \t, \r and \n, and every other byte of a
// control character (C0, DEL, C1) or of no valid UTF-8 character as \xHH. An escape counts as
// one character.
void AppendEscapedLine(std::string& out, std::string_view text, std::size_t maxCharacters);

// A name from the log (a label) as a terminal shows it: whole, escaped as AppendEscapedLine
// escapes, so that no byte of it reaches the terminal as a control.
std::string TerminalText(std::string_view text);

// The width of a UTF-8 text on a terminal, in cells: one per character, none for combining
// marks and format characters, two for East Asian wide characters.
std::size_t DisplayWidth(std::string_view text);

} // namespace qel
