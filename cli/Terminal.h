// What the text output knows of the terminal it writes to: how many columns it has and
// whether it shows UTF-8, so that bars and shades fit and show.
#pragma once

#include <string_view>

namespace qel {

struct TTerminal {
    int Width = 80;   // columns
    bool Utf8 = true; // block characters; plain ASCII otherwise
};

// Standard output's terminal: its width when it is one, else 80 columns; its character set
// from the locale's environment (LC_ALL, LC_CTYPE, LANG, the first one set).
TTerminal StandardOutputTerminal();

// Whether a locale name ("de_DE.UTF-8", "C", "ja_JP.eucJP@euro") names UTF-8 text. An empty
// name is the C locale, which is ASCII.
bool LocaleIsUtf8(std::string_view name);

} // namespace qel
