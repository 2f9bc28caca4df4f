// The core's composed texts in the language of the translations: the pieces that the core joins
// in English are translated one by one and joined again, and English stays byte for byte the
// core's text. Both programs use them: the window through the catalogs installed in its
// application, the report tool through its TTranslations object.
#pragma once

#include "charts/ChartCodes.h"
#include "charts/ChartPlan.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace qel {

class TTranslations;

// Translates source (UTF-8) in context; n >= 0 chooses a plural form and replaces "%n". Returns
// source itself, "%n" replaced, when there is no translation.
using TTextTranslator = std::function<QString(const char* context, const char* source, int n)>;

// Through the catalogs installed in the application (QCoreApplication::translate).
TTextTranslator ApplicationTranslator();
// Through the object's own catalogs; it must outlive the translator.
TTextTranslator TranslatorOf(const TTranslations& translations);

// The chart's title (ChartTitle): the measure's title name in "Measures" and the grouping's
// suffix in "Groupings".
QString TranslatedChartTitle(const TTextTranslator& translate, TMeasure measure,
                             TGrouping grouping);

// The chart's plan for the choices (PlanChart) with the texts it shows in the language: the title
// as TranslatedChartTitle, the series' titles in "ChartPlan", the trend's name and the label groupings' point texts
// in "Groupings".
// The window and the report tool's images both show it; the value names stay the core's, since
// the tooltips translate them where they are told.
TChartPlan TranslatedChartPlan(const TTextTranslator& translate, const TChartChoices& choices);

// The counts of sessions and skipped lines (StoreCountText), with each language's plural forms
// ("%n session(s)" and "%n line(s) skipped" in "StoreCount").
QString TranslatedStoreCountText(const TTextTranslator& translate, std::int64_t sessions,
                                 std::int64_t skippedLines, bool showNoneSkipped = false);

} // namespace qel
