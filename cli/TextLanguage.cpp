/*
 * Looks texts up in the user's language and, in the second overload, fills in their placeholders
 * afterwards.
 */
#include "cli/TextLanguage.h"

#include "platform/Translations.h"
#include "report/TextArgs.h"

namespace qel {

std::string InLanguage(const TTranslations* translations, const char* context,
                       std::string_view text) {
    if (translations == nullptr || translations->Language().empty())
        return std::string(text);
    return translations->TranslateUtf8(context, text);
}

std::string InLanguage(const TTranslations* translations, const char* context,
                       std::string_view text, std::initializer_list<std::string_view> args) {
    // The lookup comes first because the catalog knows the text with its placeholders, not with
    // the values in them.
    return FillArgs(InLanguage(translations, context, text), args);
}

} // namespace qel
