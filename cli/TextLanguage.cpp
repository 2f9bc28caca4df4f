#include "cli/TextLanguage.h"

#include "platform/Translations.h"

namespace qel {

std::string InLanguage(const TTranslations* translations, const char* context,
                       std::string_view text) {
    if (translations == nullptr || translations->Language().empty())
        return std::string(text);
    return translations->TranslateUtf8(context, text);
}

std::string InLanguage(const TTranslations* translations, const char* context,
                       std::string_view text, std::initializer_list<std::string_view> args) {
    const std::string translated = InLanguage(translations, context, text);
    std::string out;
    out.reserve(translated.size());
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const char next = i + 1 < translated.size() ? translated[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (translated[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += *(args.begin() + index);
            ++i;
        } else {
            out += translated[i];
        }
    }
    return out;
}

} // namespace qel
