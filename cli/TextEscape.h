// The terminal's renderings of text: escapes for what the log may hold, and widths in cells
// (the data outputs' texts: report/CsvText.h, report/JsonText.h, report/ValueText.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qel {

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
