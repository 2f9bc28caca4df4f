// The words of the text format in the user's language. Without translations (nullptr), or in
// English, they are the core's texts byte for byte. CSV and JSON never come here: scripts read
// their headers and keys.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qel {

class TTranslations;

// A text of the core (marked with QEL_TRANSLATE_NOOP in context).
std::string InLanguage(const TTranslations* translations, const char* context,
                       std::string_view text);

// The same with its placeholders %1, %2, ... filled in by args, in one pass, so that an
// argument that holds "%2" (a user's value) stays as it is.
std::string InLanguage(const TTranslations* translations, const char* context,
                       std::string_view text, std::initializer_list<std::string_view> args);

} // namespace qel
