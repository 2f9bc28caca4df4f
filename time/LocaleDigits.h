// ASCII digits written in the locale's digits, and whole numbers grouped by thousands with the
// locale's separator: the one grouping rule of the value labels and the insight texts.
#pragma once

#include "time/LocaleFormat.h"
#include "time/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qel {

// Each ASCII digit as the digit counted from zero (U'0' keeps the bytes as they are).
inline void AppendLocaleDigits(std::string& out, std::string_view digits, char32_t zero) {
    if (zero == U'0') {
        out += digits;
        return;
    }
    for (const char digit : digits)
        AppendUtf8(out, zero + static_cast<char32_t>(digit - '0'));
}

// The ASCII digits of a whole number (not empty), the group separator before every three from
// the right: "1234567" gives "1,234,567".
inline void AppendGroupedDigits(std::string& out, std::string_view digits,
                                const TNumberSymbols& symbols) {
    const std::size_t head = (digits.size() - 1) % 3 + 1; // digits before the first group
    AppendLocaleDigits(out, digits.substr(0, head), symbols.Zero);
    for (std::size_t from = head; from < digits.size(); from += 3) {
        out += symbols.Group;
        AppendLocaleDigits(out, digits.substr(from, 3), symbols.Zero);
    }
}

} // namespace qel
