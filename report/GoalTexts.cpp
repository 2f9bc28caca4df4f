/*
 * Words a goal and its progress for display, in the user's language where the catalog has the text
 * and in English otherwise. Each public function picks a pattern by the goal's span, has Text or
 * Counted translate it, and fills it with numbers already written in the locale's digits and
 * grouping. Numbers therefore reach FillArgs as finished strings, and the raw count goes to the
 * catalog only to choose a plural form. The pattern pairs are indexed through SpanIndex, so the
 * day's text must stand before the week's.
 */
#include "report/GoalTexts.h"

#include "measures/Measures.h"
#include "report/InsightTexts.h"
#include "report/TextArgs.h"
#include "time/TextMarker.h"
#include "time/Utf8.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace qel {

namespace {

// Must equal the context in the markers below, or the lookups find nothing. Measure names are the
// exception and are looked up under "Measures".
constexpr char kContext[] = "Goals";

// A text with plural forms: the catalog's source, and the English forms for one and for more.
struct TCountedText {
    const char* Source;
    std::string_view One;
    std::string_view Other;
};

// Texts by span, in the order of TGoalSpan.
constexpr std::array<const char*, 2> kTimeGoal = {
    QEL_TRANSLATE_NOOP("Goals", "Goal: %1 of %2 a day"),
    QEL_TRANSLATE_NOOP("Goals", "Goal: %1 of %2 a week"),
};
constexpr std::array<const char*, 2> kCountGoal = {
    QEL_TRANSLATE_NOOP("Goals", "Goal: %1 %2 a day"),
    QEL_TRANSLATE_NOOP("Goals", "Goal: %1 %2 a week"),
};
constexpr std::array<const char*, 2> kLegend = {
    QEL_TRANSLATE_NOOP("Goals", "Goal: %1 a day"),
    QEL_TRANSLATE_NOOP("Goals", "Goal: %1 a week"),
};
// %1 is the spans met, %2 the spans counted and %3 the share. The noun follows %2, so %2 decides
// the plural.
constexpr std::array<TCountedText, 2> kMet = {{
    {QEL_TRANSLATE_N_NOOP("Goals", "Met on %1 of %2 day(s) (%3)"), "Met on %1 of %2 day (%3)",
     "Met on %1 of %2 days (%3)"},
    {QEL_TRANSLATE_N_NOOP("Goals", "Met in %1 of %2 week(s) (%3)"), "Met in %1 of %2 week (%3)",
     "Met in %1 of %2 weeks (%3)"},
}};
// Here the noun follows the current streak, %1, which decides the plural; the longest streak is
// only a number in brackets.
constexpr std::array<TCountedText, 2> kStreak = {{
    {QEL_TRANSLATE_N_NOOP("Goals", "Goal streak: %1 day(s) (longest %2)"),
     "Goal streak: %1 day (longest %2)", "Goal streak: %1 days (longest %2)"},
    {QEL_TRANSLATE_N_NOOP("Goals", "Goal streak: %1 week(s) (longest %2)"),
     "Goal streak: %1 week (longest %2)", "Goal streak: %1 weeks (longest %2)"},
}};
constexpr const char* kMetMark = QEL_TRANSLATE_NOOP("Goals", "Goal met");
constexpr const char* kNotMetMark = QEL_TRANSLATE_NOOP("Goals", "Goal not met");

std::size_t SpanIndex(TGoalSpan span) {
    return span == TGoalSpan::Week ? 1 : 0;
}

std::string Text(const TTextCatalog* catalog, const char* source) {
    if (catalog != nullptr)
        if (std::optional<std::string> text = catalog->Translate(kContext, source, std::nullopt))
            return *std::move(text);
    return source;
}

// The catalog gets the count and picks among its language's plural forms. The English fallback
// uses One for exactly 1 and Other for the rest, so 0 reads "0 days".
std::string Counted(const TTextCatalog* catalog, const TCountedText& text, std::int64_t count) {
    if (catalog != nullptr)
        if (std::optional<std::string> translated =
                catalog->Translate(kContext, text.Source, count))
            return *std::move(translated);
    return std::string(count == 1 ? text.One : text.Other);
}

// The measure as a goal names it: the window's list text, in English begun in lower case
// mid-sentence ("active time").
std::string MeasureName(TMeasure measure, const TTextCatalog* catalog) {
    const TMeasureDesc* row = FindMeasure(measure);
    if (row == nullptr)
        return {};
    const std::string source(row->ListText);
    if (catalog != nullptr)
        if (std::optional<std::string> text =
                catalog->Translate("Measures", source.c_str(), std::nullopt))
            return *std::move(text);
    // Only the English fallback is lowered; a translation is returned above as it stands, since
    // its language may want the capital.
    std::string name = source;
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

// Two digits with a leading zero, built from the locale's own zero: 5 gives "05". The value must
// lie between 0 and 99, or the first digit runs past the locale's nine.
std::string Minutes2(std::int64_t minutes, const TNumberSymbols& symbols) {
    std::string text;
    AppendUtf8(text, symbols.Zero + static_cast<char32_t>(minutes / 10));
    AppendUtf8(text, symbols.Zero + static_cast<char32_t>(minutes % 10));
    return text;
}

} // namespace

std::string GoalAmountText(const TGoal& goal, const TLocaleFormat& locale) {
    const TNumberSymbols symbols = locale.NumberSymbols();
    // Counts end here; the rest of the method reads the amount as seconds.
    if (GoalUnitOf(goal.Measure) == TGoalUnit::Count)
        return GroupedCount(goal.Amount, symbols);
    // Amounts are whole minutes as they are set; seconds, should any come, follow.
    std::string text = GroupedCount(goal.Amount / 3600, symbols) + ':' +
                       Minutes2(goal.Amount % 3600 / 60, symbols);
    // 5400 shows as "1:30" and 5430 as "1:30:30", so odd seconds are not dropped.
    if (goal.Amount % 60 != 0)
        text += ':' + Minutes2(goal.Amount % 60, symbols);
    return text;
}

std::string GoalText(const TGoal& goal, const TLocaleFormat& locale, const TTextCatalog* catalog) {
    // The two sets take the same arguments, the amount as %1 and the measure as %2; only the
    // wording between them differs.
    const auto& patterns = GoalUnitOf(goal.Measure) == TGoalUnit::Seconds ? kTimeGoal : kCountGoal;
    return FillArgs(Text(catalog, patterns[SpanIndex(goal.Span)]),
                    {GoalAmountText(goal, locale), MeasureName(goal.Measure, catalog)});
}

std::string GoalLegendText(const TGoal& goal, const TLocaleFormat& locale,
                           const TTextCatalog* catalog) {
    return FillArgs(Text(catalog, kLegend[SpanIndex(goal.Span)]), {GoalAmountText(goal, locale)});
}

std::string GoalMetText(const TGoalProgress& progress, const TLocaleFormat& locale,
                        const TTextCatalog* catalog) {
    const TNumberSymbols symbols = locale.NumberSymbols();
    // The dash stays when no span has counted yet, where a percentage would divide by zero.
    std::string share = "\u2013";
    if (progress.Of > 0) {
        // Whole percent, half up; the counts are days, far from overflowing.
        const std::int64_t percent = (200 * progress.Met + progress.Of) / (2 * progress.Of);
        share = GroupedCount(percent, symbols) + " %";
    }
    return FillArgs(
        Counted(catalog, kMet[SpanIndex(progress.Goal.Span)], progress.Of),
        {GroupedCount(progress.Met, symbols), GroupedCount(progress.Of, symbols), share});
}

std::string GoalStreakText(const TGoalProgress& progress, const TLocaleFormat& locale,
                           const TTextCatalog* catalog) {
    const TNumberSymbols symbols = locale.NumberSymbols();
    // CurrentStreak is all zeros when no run is going on, and the text then reads 0 with the
    // longest streak still beside it.
    const std::int64_t count = progress.CurrentStreak.Count;
    return FillArgs(
        Counted(catalog, kStreak[SpanIndex(progress.Goal.Span)], count),
        {GroupedCount(count, symbols), GroupedCount(progress.LongestStreak.Count, symbols)});
}

std::string GoalMetMark(bool met, const TTextCatalog* catalog) {
    return Text(catalog, met ? kMetMark : kNotMetMark);
}

} // namespace qel
