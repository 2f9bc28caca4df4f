#include "cli/TextLanguage.h"

#include "platform/Translations.h"

namespace qel {

std::string InLanguage(const TTranslations* translations, const char* context,
                       std::string_view text) {
    if (translations == nullptr || translations->Language().empty())
        return std::string(text);
    return translations->TranslateUtf8(context, text);
}

} // namespace qel
