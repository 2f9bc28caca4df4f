/*
 * Finds how wide standard output is and whether it shows UTF-8. The character set comes from the
 * first non-empty locale variable, the width from the terminal driver.
 */
#include "cli/Terminal.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace qel {

namespace {

// The locale that decides the character set, as the C library picks it.
std::string_view CharacterLocale() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset: LC_ALL="" falls through to LC_CTYPE.
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

} // namespace

bool LocaleIsUtf8(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return false;
    std::string_view charset = name.substr(dot + 1);
    // "de_DE.UTF-8@euro" leaves "UTF-8", folded below to "utf8"; without an '@', find gives npos
    // and the whole rest stays.
    charset = charset.substr(0, charset.find('@'));
    std::string folded;
    for (const char c : charset)
        if (c != '-' && c != '_')
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded == "utf8";
}

TTerminal StandardOutputTerminal() {
    TTerminal terminal;
    terminal.Utf8 = LocaleIsUtf8(CharacterLocale());
    winsize size{};
    // A terminal may report 0 columns when its size is unknown; the default width then stays.
    if (::isatty(STDOUT_FILENO) == 1 && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 &&
        size.ws_col > 0)
        terminal.Width = size.ws_col;
    return terminal;
}

} // namespace qel
