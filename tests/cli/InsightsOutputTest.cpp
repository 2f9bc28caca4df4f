// The report tool's insight outputs, byte for byte: text for a terminal, csv and json.
#include "cli/InsightsOutput.h"

#include "tests/support/FixedLocaleFormat.h"
#include "tests/support/InsightFigureValues.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace qel {
namespace {

// Runs the printer against a stream in memory and returns what it wrote. The checks inside are
// EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
// that returns a string.
std::string Printed(const TInsights& insights, TOutputFormat format, const TLocaleFormat& locale) {
    char* buffer = nullptr;
    std::size_t size = 0;
    // open_memstream sets buffer and size reliably only once the stream is flushed or closed, so
    // neither may be read before the fclose below.
    std::FILE* file = open_memstream(&buffer, &size);
    {
        // The inner block ends the life of out before the stream it writes to is closed.
        TOutput out(file);
        EXPECT_EQ(PrintInsights(insights, format, out, locale), TExitCode::Success);
        EXPECT_TRUE(out.Finish());
    }
    std::fclose(file);
    std::string text(buffer, size);
    // The buffer was allocated by open_memstream and belongs to the caller, even after fclose; the
    // text has been copied by now.
    std::free(buffer);
    return text;
}

// Turns a calendar date into the day number in which ranges and streaks are expressed.
std::int64_t Day(int year, unsigned month, unsigned day) {
    return DayOf(EncodeDate(year, month, day));
}

// December 2026 against November: some figures up, some down, one from nothing.
TInsights December() {
    TInsights insights;
    // A range is its first day and a number of days, so 1 December with 31 ends on the 31st.
    insights.Days = {Day(2026, 12, 1), 31};
    insights.PreviousDays = TDayRange{Day(2026, 11, 1), 30};
    // The order is sessions, seconds, active seconds, characters, commands and active days, as the
    // rows of the expected outputs show.
    insights.Current = test::InsightFigures({32, 450'245, 300'000, 1'234'567, 19, 20});
    // The 0 characters are the case "from nothing": there is a previous figure to print but no
    // percentage to derive from it.
    insights.Previous = test::InsightFigures({25, 400'000, 320'000, 0, 20, 18});
    insights.LongestStreak = {9, Day(2026, 12, 2), Day(2026, 12, 10)};
    insights.CurrentStreak = {4, Day(2026, 12, 14), Day(2026, 12, 17)};
    return insights;
}

// "All": no previous period, and no current streak.
TInsights AllTime() {
    TInsights insights;
    // Twenty days from 28 November end on 17 December: three in November and seventeen in
    // December.
    insights.Days = {Day(2026, 11, 28), 20};
    insights.Current = test::InsightFigures({3, 3600, 1800, 10, 1, 1});
    // CurrentStreak, PreviousDays and Previous keep their defaults, which the outputs have to show
    // as a streak of 0 and as missing values.
    insights.LongestStreak = {1, Day(2026, 12, 1), Day(2026, 12, 1)};
    return insights;
}

TEST(InsightsOutput, TextIsThePanelsContent) {
    const test::FixedLocaleFormat locale;
    // The text rounds changes to whole percent: sessions give (32 - 25) / 25 = +28 %, time 12.56
    // becomes +13 %, active time -6.25 becomes 6 % with a true minus sign. Hours run past 24,
    // 450245 seconds being 125:04:05. The Previous column is as wide as its longest entry,
    // 111:06:40.
    EXPECT_EQ(Printed(December(), TOutputFormat::Text, locale),
              "Period: 1 \u2013 31 Dec 2026 (31 days)\n"
              "Previous period: 1 \u2013 30 Nov 2026 (30 days)\n"
              "\n"
              "             This period   Previous  Change\n"
              "Sessions              32         25   +28 %\n"
              "Time           125:04:05  111:06:40   +13 %\n"
              "Active time     83:20:00   88:53:20    \u22126 %\n"
              "Characters     1,234,567          0       \u2013\n"
              "Commands              19         20    \u22125 %\n"
              "Active days           20         18   +11 %\n"
              "\n"
              "Longest streak: 9 days (2 \u2013 10 Dec 2026)\n"
              "Current streak: 4 days\n");
    // Without a previous period both the previous value and the change are dashes, whereas a
    // previous 0 above is printed and only its change is a dash.
    EXPECT_EQ(Printed(AllTime(), TOutputFormat::Text, locale),
              "Period: 28 Nov \u2013 17 Dec 2026 (20 days)\n"
              "Previous period: none\n"
              "\n"
              "             This period  Previous  Change\n"
              "Sessions               3         \u2013       \u2013\n"
              "Time            01:00:00         \u2013       \u2013\n"
              "Active time     00:30:00         \u2013       \u2013\n"
              "Characters            10         \u2013       \u2013\n"
              "Commands               1         \u2013       \u2013\n"
              "Active days            1         \u2013       \u2013\n"
              "\n"
              "Longest streak: 1 day (1 Dec 2026)\n"
              "Current streak: 0 days\n");
}

// German separators, Eastern Arabic digits and month names of the locale.
class TFakeLocale final : public TLocaleFormat {
public:
    // The question marks stand for the parts of the locale the expected texts do not contain; one
    // turning up inside an expected line would make the search for it fail.
    std::string DateToStr(DateTime) const override { return "?"; }
    std::string TimeToStr(DateTime) const override { return "?"; }
    std::string ShortDayName(int) const override { return "?"; }
    std::string ShortMonthName(int month) const override { return "M" + std::to_string(month); }
    // The last symbol is the digit zero, and the other digits follow it in Unicode, so 2 is
    // U+0662. The full stop groups thousands.
    TNumberSymbols NumberSymbols() const override { return {",", ".", "-", U'\u0660'}; }
};

TEST(InsightsOutput, TextFollowsTheLocale) {
    TInsights insights = December();
    // Eight days from 28 December end on 4 January 2027. As the range crosses the year, the year
    // is printed at both ends and not once at the last.
    insights.Days = {Day(2026, 12, 28), 8};
    insights.PreviousDays = TDayRange{Day(2026, 12, 21), 7};
    // From 1 to 2500 is a rise of 249900 %, large enough to show that the percentage is grouped
    // and written in the locale's digits like the counts.
    insights.Current.Totals[kSessionsSlot] = 2500;
    insights.Previous->Totals[kSessionsSlot] = 1;
    insights.LongestStreak = {3, Day(2026, 12, 30), Day(2027, 1, 1)};
    const std::string text = Printed(insights, TOutputFormat::Text, TFakeLocale());
    EXPECT_NE(text.find("Period: \u0662\u0668 M12 \u0662\u0660\u0662\u0666 \u2013 \u0664 M1 "
                        "\u0662\u0660\u0662\u0667 (\u0668 days)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\u0662.\u0665\u0660\u0660  "), std::string::npos) << text;
    EXPECT_NE(text.find("+\u0662\u0664\u0669.\u0669\u0660\u0660 %\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Longest streak: \u0663 days (\u0663\u0660 M12 \u0662\u0660\u0662\u0666 "
                        "\u2013 \u0661 M1 \u0662\u0660\u0662\u0667)\n"),
              std::string::npos)
        << text;
}

TEST(InsightsOutput, CsvHasAFixedHeaderAndARowPerFigureAndStreak) {
    const test::FixedLocaleFormat locale;
    // Csv is for programs: times stay in seconds, dates are ISO, and changes are not rounded, as
    // in 50245 / 400000 = 12.56125 %. Every row has six columns, and the change from 0 characters
    // is an empty field.
    EXPECT_EQ(Printed(December(), TOutputFormat::Csv, locale),
              "figure,this,previous,change,first,last\n"
              "period,31,,,2026-12-01,2026-12-31\n"
              "previousPeriod,30,,,2026-11-01,2026-11-30\n"
              "sessions,32,25,28,,\n"
              "sessionSeconds,450245,400000,12.56125,,\n"
              "activeSeconds,300000,320000,-6.25,,\n"
              "typedCharacters,1234567,0,,,\n"
              "executedCommands,19,20,-5,,\n"
              "activeDays,20,18,11.11111111111111,,\n"
              "longestStreak,9,,,2026-12-02,2026-12-10\n"
              "currentStreak,4,,,2026-12-14,2026-12-17\n");
    // The row of a missing previous period is still written, with its fields empty, so the number
    // and order of the rows do not depend on the data. A streak of 0 has no dates.
    EXPECT_EQ(Printed(AllTime(), TOutputFormat::Csv, locale),
              "figure,this,previous,change,first,last\n"
              "period,20,,,2026-11-28,2026-12-17\n"
              "previousPeriod,,,,,\n"
              "sessions,3,,,,\n"
              "sessionSeconds,3600,,,,\n"
              "activeSeconds,1800,,,,\n"
              "typedCharacters,10,,,,\n"
              "executedCommands,1,,,,\n"
              "activeDays,1,,,,\n"
              "longestStreak,1,,,2026-12-01,2026-12-01\n"
              "currentStreak,0,,,,\n");
}

TEST(InsightsOutput, JsonKeepsTheChangeUnroundedAndNullsWhatIsMissing) {
    const test::FixedLocaleFormat locale;
    // The change is null for the characters although their previous value is 0; a reader tells
    // this from a missing period by the previous value, which is null there.
    EXPECT_EQ(
        Printed(December(), TOutputFormat::Json, locale),
        "{\n"
        "  \"period\": {\"begin\": \"2026-12-01\", \"end\": \"2026-12-31\", \"days\": 31},\n"
        "  \"previous\": {\"begin\": \"2026-11-01\", \"end\": \"2026-11-30\", \"days\": 30},\n"
        "  \"figures\": {\n"
        "    \"sessions\": {\"this\": 32, \"previous\": 25, \"change\": 28},\n"
        "    \"sessionSeconds\": {\"this\": 450245, \"previous\": 400000, \"change\": "
        "12.56125},\n"
        "    \"activeSeconds\": {\"this\": 300000, \"previous\": 320000, \"change\": "
        "-6.25},\n"
        "    \"typedCharacters\": {\"this\": 1234567, \"previous\": 0, \"change\": null},\n"
        "    \"executedCommands\": {\"this\": 19, \"previous\": 20, \"change\": -5},\n"
        "    \"activeDays\": {\"this\": 20, \"previous\": 18, \"change\": "
        "11.11111111111111}\n"
        "  },\n"
        "  \"longestStreak\": {\"days\": 9, \"first\": \"2026-12-02\", \"last\": "
        "\"2026-12-10\"},\n"
        "  \"currentStreak\": {\"days\": 4, \"first\": \"2026-12-14\", \"last\": "
        "\"2026-12-17\"}\n"
        "}\n");
    const std::string all = Printed(AllTime(), TOutputFormat::Json, locale);
    EXPECT_NE(all.find("  \"previous\": null,\n"), std::string::npos) << all;
    EXPECT_NE(all.find("    \"sessions\": {\"this\": 3, \"previous\": null, \"change\": null},\n"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("  \"currentStreak\": {\"days\": 0, \"first\": null, \"last\": null}\n"),
              std::string::npos)
        << all;
}

TEST(InsightsOutput, APeriodOfNoDaysEndsTheDayBeforeItBegins) {
    TInsights insights;
    // The last day is the first plus the count less one, so a count of 0 from 5 December gives the
    // 4th.
    insights.Days = {Day(2026, 12, 5), 0};
    const test::FixedLocaleFormat locale;
    EXPECT_NE(Printed(insights, TOutputFormat::Json, locale)
                  .find("\"period\": {\"begin\": \"2026-12-05\", \"end\": \"2026-12-04\", "
                        "\"days\": 0}"),
              std::string::npos);
    // The text says so in words and does not print a range that runs backwards.
    EXPECT_NE(Printed(insights, TOutputFormat::Text, locale).find("Period: no days\n"),
              std::string::npos);
}

} // namespace
} // namespace qel
