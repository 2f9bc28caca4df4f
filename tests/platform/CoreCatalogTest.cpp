// The goal's texts through the programs' catalogs: English the core's own, German and French with
// their plural forms, the same through a TTranslations object and through the application.
#include "platform/CoreCatalog.h"

#include "platform/Translations.h"
#include "report/GoalTexts.h"
#include "tests/support/FixedLocaleFormat.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qel {
namespace {

// The amount is in seconds: 7200 is shown as 2:00.
constexpr TGoal kTwoHours{MeasureActiveTime, 7200, TGoalSpan::Day};
constexpr TGoal kCharacters{MeasureCharacters, 20000, TGoalSpan::Week};

// Both streaks are a length followed by the first and last index. The longest is fixed at 9, from
// 0 to 8, so the texts end in 9. A current length of 0 gives a last index of -1, before the first,
// which stands for an empty streak.
TGoalProgress Progress(TGoal goal, std::int64_t met, std::int64_t of, std::int64_t current) {
    return {goal, met, of, {9, 0, 8}, {current, 0, current - 1}};
}

TEST(CoreCatalogTest, EnglishIsTheCoresText) {
    const TTranslations english;
    const TTranslationsCatalog catalog(english);
    const test::FixedLocaleFormat locale;
    // The text without a catalog is the reference here, so rewording the core's English does not
    // break this line.
    EXPECT_EQ(GoalText(kTwoHours, locale, &catalog), GoalText(kTwoHours, locale));
    EXPECT_EQ(GoalMetText(Progress(kTwoHours, 1, 1, 1), locale, &catalog),
              "Met on 1 of 1 day (100 %)");
    EXPECT_EQ(GoalStreakText(Progress(kTwoHours, 1, 1, 1), locale, &catalog),
              "Goal streak: 1 day (longest 9)");
}

TEST(CoreCatalogTest, GermanAndFrenchChooseTheirPluralForms) {
    const test::FixedLocaleFormat locale;
    const TTranslations german{"de", TQtCatalog::Skip};
    const TTranslationsCatalog de(german);
    EXPECT_EQ(GoalText(kTwoHours, locale, &de), "Ziel: Aktive Zeit, 2:00 pro Tag");
    // The digits are grouped by the locale format, not the catalog, so the fixed format's comma
    // appears in the German text too.
    EXPECT_EQ(GoalText(kCharacters, locale, &de), "Ziel: Eingegebene Zeichen, 20,000 pro Woche");
    // The share is 12 / 20 = 60 %. The noun follows the second number, "20 Tagen" here and "1 Tag"
    // below.
    EXPECT_EQ(GoalMetText(Progress(kTwoHours, 12, 20, 3), locale, &de),
              "Erreicht an 12 von 20 Tagen (60 %)");
    EXPECT_EQ(GoalMetText(Progress(kTwoHours, 1, 1, 1), locale, &de),
              "Erreicht an 1 von 1 Tag (100 %)");
    // The noun follows the current streak of 1, not the longest of 9.
    EXPECT_EQ(GoalStreakText(Progress(kTwoHours, 12, 20, 1), locale, &de),
              "Zielserie: 1 Tag (längste 9)");
    // The goal's span picks the noun, so a weekly goal counts in Wochen.
    EXPECT_EQ(GoalStreakText(Progress(kCharacters, 3, 4, 3), locale, &de),
              "Zielserie: 3 Wochen (längste 9)");

    const TTranslations french{"fr", TQtCatalog::Skip};
    const TTranslationsCatalog fr(french);
    // French counts 0 as one.
    EXPECT_EQ(GoalStreakText(Progress(kTwoHours, 0, 20, 0), locale, &fr),
              "Série de l'objectif : 0 jour (la plus longue : 9)");
    EXPECT_EQ(GoalMetMark(false, &fr), "Objectif non atteint");
}

TEST(CoreCatalogTest, TheApplicationsCatalogsGiveTheSame) {
    // QCoreApplication keeps referring to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const test::FixedLocaleFormat locale;
    // Created before any translation is installed and used again afterwards: the same object must
    // answer in English first and then in German, so its texts cannot be fixed at construction.
    const TApplicationCatalog catalog;
    EXPECT_EQ(GoalLegendText(kTwoHours, locale, &catalog), "Goal: 2:00 a day");
    const TTranslations german{"de", TQtCatalog::Skip};
    // Installing needs the application object to exist already. Being declared after it, the
    // translations are also destroyed before it.
    german.Install();
    EXPECT_EQ(GoalLegendText(kTwoHours, locale, &catalog), "Ziel: 2:00 pro Tag");
    EXPECT_EQ(GoalMetText(Progress(kTwoHours, 2, 5, 0), locale, &catalog),
              "Erreicht an 2 von 5 Tagen (40 %)");
}

} // namespace
} // namespace qel
