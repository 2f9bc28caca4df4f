// The core's composed texts translated: English byte for byte the core's, German and French
// joined from their pieces with their plural forms.
#include "platform/CoreTexts.h"

#include "charts/ChartTitle.h"
#include "charts/Groupings.h"
#include "measures/Measures.h"
#include "platform/Translations.h"
#include "report/StoreCountText.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qel {
namespace {

// The expected side calls the core's own ChartTitle and StoreCountText instead of quoting them, so
// rewording a core text needs no edit here, but a translated path that fails to follow the new
// wording fails the comparison. Chart titles are checked for each pairing of a measure with a
// grouping.
TEST(CoreTextsTest, EnglishIsTheCoreText) {
    const TTranslations english;
    const TTextTranslator translate = TranslatorOf(english);
    for (const TMeasureDesc& measure : kMeasures)
        for (const TGroupingDesc& grouping : kGroupings)
            EXPECT_EQ(TranslatedChartTitle(translate, measure.Code, grouping.Code).toStdString(),
                      ChartTitle(measure.Code, grouping.Code));
    // ShowNone decides whether a skipped count of 0 is still written out.
    struct TCount {
        std::int64_t Sessions, Skipped;
        bool ShowNone;
    };
    // The rows cover both counts at zero, both singular, both plural, and a session count above
    // 2,147,483,647, which a 32-bit int cannot hold.
    for (const TCount c : {TCount{0, 0, false}, TCount{1, 1, true}, TCount{401, 3, false},
                           TCount{5'000'000'000, 0, true}})
        EXPECT_EQ(
            TranslatedStoreCountText(translate, c.Sessions, c.Skipped, c.ShowNone).toStdString(),
            StoreCountText(c.Sessions, c.Skipped, c.ShowNone));
}

TEST(CoreTextsTest, TitlesJoinTranslatedPieces) {
    const TTranslations german{"de", TQtCatalog::Skip};
    // The joining word comes with the grouping: "nach" for a day of the week here, "pro" for a
    // month increment below. One fixed word between measure and grouping could not give both
    // titles.
    EXPECT_EQ(TranslatedChartTitle(TranslatorOf(german), MeasureTime, GroupingDayOfWeek),
              QStringLiteral("Zeit nach Wochentag"));
    EXPECT_EQ(
        TranslatedChartTitle(TranslatorOf(german), MeasureInactiveTime, GroupingMonthIncrement),
        QStringLiteral("Inaktive Zeit pro Monat"));
    const TTranslations french{"fr", TQtCatalog::Skip};
    EXPECT_EQ(TranslatedChartTitle(TranslatorOf(french), MeasureCharacters, GroupingMonthOfYear),
              QStringLiteral("Caractères saisis par mois de l'année"));
    // Every row of both tables has its translation under the context the title looks in.
    for (const TMeasureDesc& measure : kMeasures)
        for (const TGroupingDesc& grouping : kGroupings)
            EXPECT_NE(TranslatedChartTitle(TranslatorOf(french), measure.Code, grouping.Code)
                          .toStdString(),
                      ChartTitle(measure.Code, grouping.Code));
}

TEST(CoreTextsTest, CountsTakeEachLanguagesPluralForms) {
    const TTranslations german{"de", TQtCatalog::Skip};
    // Each count picks its own form, so one text can mix the singular "1 Sitzung" with the plural
    // "0 Zeilen". The final true keeps the zero part.
    EXPECT_EQ(TranslatedStoreCountText(TranslatorOf(german), 1, 0, true),
              QStringLiteral("1 Sitzung, 0 Zeilen übersprungen"));
    // Without the last argument a skipped count of 0 drops out together with its comma.
    EXPECT_EQ(TranslatedStoreCountText(TranslatorOf(german), 401, 0),
              QStringLiteral("401 Sitzungen"));
    const TTranslations french{"fr", TQtCatalog::Skip};
    EXPECT_EQ(TranslatedStoreCountText(TranslatorOf(french), 0, 1),
              QStringLiteral("0 session, 1 ligne ignorée"));
    // A count beyond int keeps all its digits.
    EXPECT_EQ(TranslatedStoreCountText(TranslatorOf(french), 5'000'000'001, 2),
              QStringLiteral("5000000001 sessions, 2 lignes ignorées"));
}

TEST(CoreTextsTest, ApplicationTranslatorUsesInstalledCatalogs) {
    // QCoreApplication keeps a reference to argc and uses argv, so both must outlive it and are
    // declared first.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    // With no catalog installed the English plurals are still resolved: "1 line skipped", not "1
    // line(s) skipped".
    EXPECT_EQ(TranslatedStoreCountText(ApplicationTranslator(), 2, 1),
              QStringLiteral("2 sessions, 1 line skipped"));
    // Declared after the application, the catalogs are destroyed before it.
    const TTranslations german{"de", TQtCatalog::Skip};
    german.Install();
    EXPECT_EQ(TranslatedStoreCountText(ApplicationTranslator(), 2, 1),
              QStringLiteral("2 Sitzungen, 1 Zeile übersprungen"));
    EXPECT_EQ(TranslatedChartTitle(ApplicationTranslator(), MeasureSessions, GroupingHourOfDay),
              QStringLiteral("Sitzungen nach Tagesstunde"));
}

} // namespace
} // namespace qel
