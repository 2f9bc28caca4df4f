/*
 * Checks the wording of goals and their progress, in English, with another locale's digits and
 * through a translation catalog. The text functions take a goal or a progress, a locale format
 * that supplies the number symbols and, optionally, a catalog that supplies the sentence. Each
 * case calls its function while the case list is built, and one shared test compares the finished
 * strings. Two small fakes stand in for locale and catalog, so that an expected text shows which
 * of them supplied each part.
 */
#include "report/GoalTexts.h"

#include "tests/support/CaseName.h"
#include "tests/support/FixedLocaleFormat.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace qel {
namespace {

// Digits from U+0660 and a grouping sign of its own, to show whose symbols a text uses.
class ArabicDigits final : public TLocaleFormat {
public:
    // The date and name functions return nothing, as the goal texts tested with this locale
    // consist of words and numbers only.
    std::string DateToStr(DateTime) const override { return {}; }
    std::string TimeToStr(DateTime) const override { return {}; }
    std::string ShortDayName(int) const override { return {}; }
    std::string ShortMonthName(int) const override { return {}; }
    // Digits are counted up from the zero given here, so 2 becomes U+0662, and 20000 is grouped
    // with U+066C.
    TNumberSymbols NumberSymbols() const override { return {"\u066b", "\u066c", "-", U'\u0660'}; }
};

// A catalog that knows a few texts and records the counts it was asked for.
class FakeCatalog final : public TTextCatalog {
public:
    // The count is present only for texts with a plural form. The fake appends the form it chose
    // to the translation, so the expected string reveals which number the caller passed.
    std::optional<std::string> Translate(const char* context, const char* source,
                                         std::optional<std::int64_t> count) const override {
        // The context is part of the key, so the same English words can be translated differently
        // in different places.
        const std::string key = std::string(context) + '|' + source;
        const auto found = m_texts.find(key);
        // No value means that the catalog lacks the text, and the caller then falls back to the
        // English source.
        if (found == m_texts.end())
            return std::nullopt;
        if (!count)
            return found->second;
        return found->second + (*count == 1 ? " [one]" : " [many]");
    }

private:
    // The goal sentence swaps %1 and %2 on purpose: only a caller that fills placeholders by
    // number, not by position, gives "Ziel: Aktive Zeit, 2:00 pro Tag". The measure's name is
    // looked up separately, under its own context.
    std::map<std::string, std::string> m_texts = {
        {"Goals|Goal: %1 of %2 a day", "Ziel: %2, %1 pro Tag"},
        {"Measures|Active time", "Aktive Zeit"},
        {"Goals|Met on %1 of %2 day(s) (%3)", "An %1 von %2 Tagen erreicht (%3)"},
        {"Goals|Goal streak: %1 day(s) (longest %2)", "Zielserie: %1 (längste %2)"},
    };
};

// Takes the current streak before the longest, whereas the struct stores the longest first. The
// days are mere fillers that agree with the length, since the goal texts show only lengths.
TGoalProgress Progress(TGoal goal, std::int64_t met, std::int64_t of, std::int64_t current,
                       std::int64_t longest) {
    return {goal, met, of, {longest, 0, longest - 1}, {current, 0, current - 1}};
}

constexpr TGoal kTwoHours{MeasureActiveTime, 7200, TGoalSpan::Day};
constexpr TGoal kCharacters{MeasureCharacters, 20000, TGoalSpan::Week};

struct TextCase {
    std::string Name;
    // Already the result of the call under test, so the test body has nothing left to do but
    // compare.
    std::string Actual;
    std::string Expected;
};

class GoalTexts : public testing::TestWithParam<TextCase> {};

TEST_P(GoalTexts, ReadAsThePanelShowsThem) {
    EXPECT_EQ(GetParam().Actual, GetParam().Expected);
}

const test::FixedLocaleFormat kEnglish;
const FakeCatalog kCatalog;

// Seconds appear in a time only when there are some: 5400 is 1:30, but 3725 = 3600 + 120 + 5 is
// 1:02:05. Percentages round half up, so 1 of 8, or 12.5, gives 13, and 0 of 0 has no percentage
// and shows a dash. The plural of the met text follows the number of days, not the days met: "1 of
// 8 days", but "1 of 1 day". That of the streak text follows the current streak, not the longest.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalTexts,
    testing::Values(
        TextCase{"TimeGoal", GoalText(kTwoHours, kEnglish), "Goal: 2:00 of active time a day"},
        TextCase{"HourAndAHalf", GoalText({MeasureTime, 5400, TGoalSpan::Week}, kEnglish),
                 "Goal: 1:30 of time a week"},
        TextCase{"CountGoal", GoalText(kCharacters, kEnglish),
                 "Goal: 20,000 typed characters a week"},
        TextCase{"OddSeconds", GoalAmountText({MeasureTime, 3725, TGoalSpan::Day}, kEnglish),
                 "1:02:05"},
        TextCase{"Legend", GoalLegendText(kTwoHours, kEnglish), "Goal: 2:00 a day"},
        TextCase{"Met", GoalMetText(Progress(kTwoHours, 12, 20, 3, 9), kEnglish),
                 "Met on 12 of 20 days (60 %)"},
        TextCase{"MetRoundsHalfUp", GoalMetText(Progress(kTwoHours, 1, 8, 0, 1), kEnglish),
                 "Met on 1 of 8 days (13 %)"},
        TextCase{"MetOneDay", GoalMetText(Progress(kTwoHours, 1, 1, 1, 1), kEnglish),
                 "Met on 1 of 1 day (100 %)"},
        TextCase{"NoDayYet", GoalMetText(Progress(kTwoHours, 0, 0, 0, 0), kEnglish),
                 "Met on 0 of 0 days (\u2013)"},
        TextCase{"MetWeeks", GoalMetText(Progress(kCharacters, 3, 4, 1, 2), kEnglish),
                 "Met in 3 of 4 weeks (75 %)"},
        TextCase{"Streak", GoalStreakText(Progress(kTwoHours, 12, 20, 3, 9), kEnglish),
                 "Goal streak: 3 days (longest 9)"},
        TextCase{"StreakOne", GoalStreakText(Progress(kTwoHours, 1, 20, 1, 1), kEnglish),
                 "Goal streak: 1 day (longest 1)"},
        TextCase{"StreakWeeks", GoalStreakText(Progress(kCharacters, 3, 4, 0, 2), kEnglish),
                 "Goal streak: 0 weeks (longest 2)"},
        TextCase{"LocaleDigits", GoalText(kCharacters, ArabicDigits()),
                 "Goal: \u0662\u0660\u066c\u0660\u0660\u0660 typed characters a week"},
        TextCase{"LocaleDigitsInTime", GoalAmountText(kTwoHours, ArabicDigits()),
                 "\u0662:\u0660\u0660"},
        TextCase{"CatalogOrdersTheParts", GoalText(kTwoHours, kEnglish, &kCatalog),
                 "Ziel: Aktive Zeit, 2:00 pro Tag"},
        TextCase{"CatalogPluralByDays",
                 GoalMetText(Progress(kTwoHours, 1, 1, 1, 1), kEnglish, &kCatalog),
                 "An 1 von 1 Tagen erreicht (100 %) [one]"},
        TextCase{"CatalogPluralByStreak",
                 GoalStreakText(Progress(kTwoHours, 12, 20, 3, 9), kEnglish, &kCatalog),
                 "Zielserie: 3 (längste 9) [many]"},
        // A text the catalog lacks stays English.
        TextCase{"CatalogWithoutTheText", GoalLegendText(kTwoHours, kEnglish, &kCatalog),
                 "Goal: 2:00 a day"},
        TextCase{"Marks", GoalMetMark(true) + '/' + GoalMetMark(false), "Goal met/Goal not met"}),
    test::CaseName());

} // namespace
} // namespace qel
