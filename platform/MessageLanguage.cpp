/*
 * Picks the language of the texts from four locale variables. The process's environment is read
 * into a plain struct first, so the choice itself depends only on its arguments. The locale that
 * applies to messages is found before the LANGUAGE list is looked at, because a portable locale
 * overrules that list.
 */
#include "platform/MessageLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace qel {

namespace {

// An unset variable and one set to nothing both come back empty, so later steps treat them alike.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// "de_DE.UTF-8@euro" -> "de", lower case.
std::string LanguageOf(std::string_view localeName) {
    const std::size_t end = localeName.find_first_of("_.@");
    std::string language(localeName.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

// "C.UTF-8" is cut to "c" before the comparison, and an empty name counts as portable too.
bool IsPortableLocale(std::string_view localeName) {
    const std::string language = LanguageOf(localeName);
    return language.empty() || language == "c" || language == "posix";
}

// Whether the programs speak the language; chosen becomes it, or "" for English.
bool Resolve(const std::string& language, std::span<const std::string_view> available,
             std::string& chosen) {
    // English succeeds with an empty result, so it ends the search through a list: "en:de" gives
    // English and not German.
    if (language == "en") {
        chosen.clear();
        return true;
    }
    if (std::find(available.begin(), available.end(), language) == available.end())
        return false;
    chosen = language;
    return true;
}

} // namespace

TLanguageSettings LanguageSettingsOfProcess() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string ChooseMessageLanguage(const TLanguageSettings& settings,
                                  std::span<const std::string_view> available) {
    std::string_view locale;
    for (const std::string* value : {&settings.LcAll, &settings.LcMessages, &settings.Lang}) {
        if (!value->empty()) {
            locale = *value;
            break;
        }
    }
    // As gettext: the portable locale means untranslated texts, whatever LANGUAGE lists.
    if (IsPortableLocale(locale))
        return {};

    std::string chosen;
    if (!settings.Language.empty()) {
        // With "de" and "fr" available, "it:fr:de" passes over "it" and returns "fr". Empty
        // entries, as in "::fr", are skipped.
        std::string_view list = settings.Language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            if (!entry.empty() && Resolve(LanguageOf(entry), available, chosen))
                return chosen;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        return {};
    }
    if (Resolve(LanguageOf(locale), available, chosen))
        return chosen;
    return {};
}

} // namespace qel
