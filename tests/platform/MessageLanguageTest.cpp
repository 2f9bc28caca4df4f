// The language of the texts from the locale settings, and the embedded catalogs.
#include "platform/MessageLanguage.h"

#include "platform/Translations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <ostream>

namespace qel {
namespace {

// Name serves both as gtest's printed value and as the suffix of the test's name, so it must be
// unique in the table and hold only letters, digits and underscores.
struct TLanguageCase {
    const char* Name;
    TLanguageSettings Settings;
    // The bare language code, without country, encoding or modifier; an empty string means the
    // English source texts.
    const char* Expected;
};

// Names the case in gtest's output instead of dumping its bytes.
void PrintTo(const TLanguageCase& c, std::ostream* os) {
    *os << c.Name;
}

// The instantiation prefix turns the table's suite into Settings/MessageLanguageTest, so the plain
// TEST further down under the same name forms a suite of its own.
class MessageLanguageTest : public testing::TestWithParam<TLanguageCase> {};

// The first setting that is not empty among LC_ALL, LC_MESSAGES and LANG gives the locale. If that
// is C, POSIX or C.UTF-8, or there is none, the result is English and LANGUAGE is not consulted.
// Otherwise a LANGUAGE list goes first and its first known entry wins: in "es:it_IT:de_AT" the
// first two are passed over and de_AT gives "de". An English entry ends the search as a match, so
// "en_GB:fr" gives "". A list with no known entry gives English too, even when LANG is German.
TEST_P(MessageLanguageTest, FollowsGettextPrecedence) {
    EXPECT_EQ(ChooseMessageLanguage(GetParam().Settings), GetParam().Expected);
}

// Settings: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
INSTANTIATE_TEST_SUITE_P(
    Settings, MessageLanguageTest,
    testing::Values(
        TLanguageCase{"NothingSet", {"", "", "", ""}, ""},
        TLanguageCase{"LangGerman", {"", "", "", "de_DE.UTF-8"}, "de"},
        TLanguageCase{"LangFrenchCanada", {"", "", "", "fr_CA.UTF-8"}, "fr"},
        TLanguageCase{"LangWithModifier", {"", "", "", "de_DE@euro"}, "de"},
        TLanguageCase{"LangLanguageOnly", {"", "", "", "fr"}, "fr"},
        TLanguageCase{"LangUpperCase", {"", "", "", "DE_de.utf8"}, "de"},
        TLanguageCase{"LangEnglish", {"", "", "", "en_US.UTF-8"}, ""},
        TLanguageCase{"LangUnknown", {"", "", "", "ja_JP.UTF-8"}, ""},
        TLanguageCase{"LcMessagesBeforeLang", {"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "fr"},
        TLanguageCase{"LcAllBeforeAll", {"", "de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8"}, "de"},
        TLanguageCase{"LcAllEnglishOverLang", {"", "en_GB.UTF-8", "", "de_DE.UTF-8"}, ""},
        TLanguageCase{"LcAllC", {"", "C", "", "de_DE.UTF-8"}, ""},
        TLanguageCase{"LcAllPosix", {"", "POSIX", "", "fr_FR.UTF-8"}, ""},
        TLanguageCase{"LcAllCUtf8", {"", "C.UTF-8", "", "de_DE.UTF-8"}, ""},
        TLanguageCase{"LanguageFirst", {"fr", "de_DE.UTF-8", "", ""}, "fr"},
        TLanguageCase{"LanguageListSkipsUnknown", {"es:it_IT:de_AT", "", "", "fr_FR.UTF-8"}, "de"},
        TLanguageCase{"LanguageEnglishEntryWins", {"en_GB:fr", "", "", "fr_FR.UTF-8"}, ""},
        TLanguageCase{"LanguageEmptyEntries", {"::fr:", "", "", "de_DE.UTF-8"}, "fr"},
        TLanguageCase{"LanguageNoneKnownIsEnglish", {"es:pt_BR", "", "", "de_DE.UTF-8"}, ""},
        // gettext ignores LANGUAGE in the portable locale, set or by default.
        TLanguageCase{"LanguageIgnoredUnderC", {"de", "C", "", ""}, ""},
        TLanguageCase{"LanguageIgnoredWithoutLocale", {"fr", "", "", ""}, ""},
        TLanguageCase{"LanguageWithLcMessages", {"de", "", "fr_FR.UTF-8", ""}, "de"}),
    [](const testing::TestParamInfo<TLanguageCase>& param) { return param.param.Name; });

TEST(MessageLanguageTest, OnlyAvailableLanguagesAreChosen) {
    // The second argument replaces the default set of languages, so the test does not depend on
    // which catalogs the programs have.
    const std::string_view onlyFrench[] = {"fr"};
    // A valid locale whose language is not in the set falls back to English, not to the one
    // language on offer.
    EXPECT_EQ(ChooseMessageLanguage({"", "", "", "de_DE.UTF-8"}, onlyFrench), "");
    // The entry "de" is passed over as unavailable and the search goes on to "fr", although the
    // locale itself is German.
    EXPECT_EQ(ChooseMessageLanguage({"de:fr", "", "", "de_DE.UTF-8"}, onlyFrench), "fr");
}

// Every language the programs claim has its catalog embedded, and a language without one, or
// English, loads nothing and gives the source texts.
TEST(TranslationsTest, CatalogsAreEmbedded) {
    for (const std::string_view language : kTranslatedLanguages) {
        const TTranslations translations{std::string(language), TQtCatalog::Skip};
        // Language() tells what was loaded, not what was asked for: the loop below asks for "en"
        // and "xx" and gets "". Equality here therefore shows that the catalog was found.
        EXPECT_EQ(translations.Language(), language);
    }
    // No language, English by its code, and a code without a catalog must all behave alike.
    for (const char* english : {"", "en", "xx"}) {
        const TTranslations translations{std::string(english)};
        EXPECT_EQ(translations.Language(), "");
        EXPECT_EQ(translations.TranslateUtf8("ReportTable", "Date"), "Date");
        // The count replaces %n even without a catalog, but "(s)" stays as it is, because choosing
        // a plural form needs a catalog. The null pointer means that there is no disambiguating
        // comment.
        EXPECT_EQ(translations.Translate("StoreCount", "%n session(s)", nullptr, 3),
                  QStringLiteral("3 session(s)"));
    }
}

// The catalogs translate, with each language's plural rule: French counts 0 as singular.
TEST(TranslationsTest, TranslatesWithPluralForms) {
    const TTranslations german{"de", TQtCatalog::Skip};
    EXPECT_EQ(german.TranslateUtf8("ReportTable", "Date"), "Datum");
    // A text the catalog lacks comes back unchanged, so a missing translation shows as English and
    // not as an empty string.
    EXPECT_EQ(german.TranslateUtf8("ReportTable", "Not a text of the programs"),
              "Not a text of the programs");
    // German uses the singular for 1 alone, so 0 takes the same form as 2 or more.
    EXPECT_EQ(german.Translate("StoreCount", "%n session(s)", nullptr, 0),
              QStringLiteral("0 Sitzungen"));
    EXPECT_EQ(german.Translate("StoreCount", "%n session(s)", nullptr, 1),
              QStringLiteral("1 Sitzung"));

    const TTranslations french{"fr", TQtCatalog::Skip};
    EXPECT_EQ(french.Translate("StoreCount", "%n line(s) skipped", nullptr, 0),
              QStringLiteral("0 ligne ignorée"));
    // The French plural starts at 2, so 0 and 2 together fix both sides of the rule.
    EXPECT_EQ(french.Translate("StoreCount", "%n line(s) skipped", nullptr, 2),
              QStringLiteral("2 lignes ignorées"));
}

// Installed, the catalogs serve QCoreApplication::translate: the programs' texts, the core's
// and Qt's own; they leave with the object.
TEST(TranslationsTest, InstallServesTheApplication) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    {
        // Qt's own catalog is not skipped here, unlike in the tests above, because the "Cancel"
        // lookup below needs it. The inner scope ends the object's life while the application
        // still runs.
        const TTranslations french{"fr"};
        french.Install();
        EXPECT_EQ(TranslateCore("ReportRanges", std::string_view("Last 7 days")),
                  QStringLiteral("7 derniers jours"));
        // The context is the form's class name, and the ampersand that marks the shortcut key is
        // part of the text looked up.
        EXPECT_EQ(QCoreApplication::translate("TQelStatMainForm", "&File"),
                  QStringLiteral("&Fichier"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Annuler"));
    }
    // The same lookup as inside the scope now gives the source text, which shows that destroying
    // the object took the catalogs out again.
    EXPECT_EQ(TranslateCore("ReportRanges", std::string_view("Last 7 days")),
              QStringLiteral("Last 7 days"));
}

} // namespace
} // namespace qel
