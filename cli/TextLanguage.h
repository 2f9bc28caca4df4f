// The words of the text format in the user's language. Without translations (nullptr), or in
// English, they are the core's texts byte for byte. CSV and JSON never come here: scripts read
// their headers and keys.
#pragma once

#include <string>
#include <string_view>

namespace qel {

class TTranslations;

// A text of the core (marked with QEL_TRANSLATE_NOOP in context).
std::string InLanguage(const TTranslations* translations, const char* context,
                       std::string_view text);

} // namespace qel
