/*
 * Builds translated titles, chart plans and count texts out of pieces, each looked up through a
 * translator function that hides which catalogs stand behind it. The chart plan is first made in
 * English by the core, and its visible texts are then replaced one after another. The count text
 * probes the translator first and falls back to the core's own English when no translation
 * answers.
 */
#include "platform/CoreTexts.h"

#include "charts/Groupings.h"
#include "measures/Measures.h"
#include "platform/Translations.h"
#include "report/StoreCountText.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

namespace qel {

namespace {

constexpr char kSessionCount[] = QT_TRANSLATE_N_NOOP("StoreCount", "%n session(s)");
constexpr char kSkippedCount[] = QT_TRANSLATE_N_NOOP("StoreCount", "%n line(s) skipped");

// An empty piece stays empty without a lookup. The copy gives the translator a zero-terminated
// string, which a string_view does not promise.
QString Translated(const TTextTranslator& translate, const char* context, std::string_view text) {
    return text.empty() ? QString() : translate(context, std::string(text).c_str(), -1);
}

// The plural form of a count beyond int is the one of a large int; the figure stays whole.
QString Counted(const TTextTranslator& translate, const char* source, std::int64_t count) {
    const int chooser = static_cast<int>(std::clamp<std::int64_t>(count, 0, INT_MAX));
    QString text = translate("StoreCount", source, chooser);
    // A count of 3000000000 is looked up as 2147483647, and that figure in the text is then
    // replaced by the real one. A negative count is looked up as 0 and treated the same way.
    if (chooser != count) {
        const QString shown = QString::number(chooser);
        const qsizetype at = text.indexOf(shown);
        if (at >= 0)
            text.replace(at, shown.size(), QString::number(count));
    }
    return text;
}

} // namespace

TTextTranslator ApplicationTranslator() {
    return [](const char* context, const char* source, int n) {
        return QCoreApplication::translate(context, source, nullptr, n);
    };
}

TTextTranslator TranslatorOf(const TTranslations& translations) {
    return [&translations](const char* context, const char* source, int n) {
        return translations.Translate(context, source, nullptr, n);
    };
}

QString TranslatedChartTitle(const TTextTranslator& translate, TMeasure measure,
                             TGrouping grouping) {
    // The two pieces are joined with nothing between them, so a translated suffix must bring its
    // own leading space. A measure or grouping without a row adds nothing.
    QString title;
    if (const TMeasureDesc* row = FindMeasure(measure))
        title = Translated(translate, "Measures", row->TitleName);
    if (const TGroupingDesc* row = FindGrouping(grouping))
        title += Translated(translate, "Groupings", row->TitleSuffix);
    return title;
}

TChartPlan TranslatedChartPlan(const TTextTranslator& translate, const TChartChoices& choices) {
    TChartPlan plan = PlanChart(choices);
    // Rebuilt from the choices instead of looking up the composed English title, so the catalogs
    // need only the pieces and not each combination.
    plan.Title = TranslatedChartTitle(translate, choices.Measure, choices.Grouping).toStdString();
    for (TSeriesPlan& series : plan.Series)
        series.Title = Translated(translate, "ChartPlan", series.Title).toStdString();
    plan.TrendName = Translated(translate, "Groupings", plan.TrendName).toStdString();
    plan.NoLabelText = Translated(translate, "Groupings", plan.NoLabelText).toStdString();
    plan.OtherText = Translated(translate, "Groupings", plan.OtherText).toStdString();
    return plan;
}

QString TranslatedStoreCountText(const TTextTranslator& translate, std::int64_t sessions,
                                 std::int64_t skippedLines, bool showNoneSkipped) {
    // Without a catalog the plural sources are no English; the core's text is.
    if (translate("StoreCount", kSessionCount, 1) == QLatin1String("1 session(s)"))
        return QString::fromStdString(StoreCountText(sessions, skippedLines, showNoneSkipped));
    // Reached only when the probe with a count of 1 came back changed, so the plural sources have
    // a translation here.
    QString text = Counted(translate, kSessionCount, sessions);
    if (skippedLines != 0 || showNoneSkipped)
        text += QStringLiteral(", ") + Counted(translate, kSkippedCount, skippedLines);
    return text;
}

} // namespace qel
