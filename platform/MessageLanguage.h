// The language of the programs' texts, chosen from the locale settings as GNU gettext chooses
// the language of its messages, so that both programs speak the language of the rest of the
// system.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace qel {

// The languages the programs are translated into. English is the source language and always
// there.
inline constexpr std::array<std::string_view, 2> kTranslatedLanguages = {"de", "fr"};

// The environment's values; an unset variable is empty.
struct TLanguageSettings {
    std::string Language;   // LANGUAGE: a colon-separated list of preferred languages
    std::string LcAll;      // LC_ALL
    std::string LcMessages; // LC_MESSAGES
    std::string Lang;       // LANG
};

// The settings of this process.
TLanguageSettings LanguageSettingsOfProcess();

// "de", "fr" (one of available) or "" for English. The locale of the messages is the first set
// of LC_ALL, LC_MESSAGES and LANG; when it is "C" or "POSIX" (also unset, or "C.UTF-8") the
// texts are English whatever LANGUAGE says. Otherwise the first entry of LANGUAGE that is
// English or available wins, and a LANGUAGE without one gives English; without LANGUAGE the
// locale's language is taken if available. Only the language part of a name counts
// ("fr_CA.UTF-8@euro" is "fr").
std::string
ChooseMessageLanguage(const TLanguageSettings& settings,
                      std::span<const std::string_view> available = kTranslatedLanguages);

} // namespace qel
