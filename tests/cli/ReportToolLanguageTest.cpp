// qelstat-report in German and French: its text format reads in the language that the locale
// settings choose, while CSV and JSON, which scripts read, stay the English bytes.
#include "ToolRunner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::RunProgram;
using test::TRunResult;

const std::string kProgram = QELSTAT_REPORT_PATH;

// Monday 2000-01-03 09:00, Wednesday 2000-01-05 13:02 and a line that gives no session.
const std::string kLog = "946890000,946890035,100,5,30\n"
                         "not a session\n"
                         "947077323,947080984,7,-1,-5\n";

struct TLanguageCase {
    std::string Locale;
    // Expected pieces of the text outputs.
    std::string TableHeader;
    std::string TotalCaption;
    std::string ChartTitle;
    std::string HeatMapLargest;
    std::string CheckReason;
    std::string CheckCounts;
    // A message on standard error: the log read from standard input holds no session.
    std::string EmptyInputMessage;
    // --help's first line and its line of an option, and two usage errors on standard error.
    std::string HelpFirstLine;
    std::string HelpSummaryLine;
    std::string UnknownRange;
    std::string BadDate; // of --today %2, a value that looks like a placeholder
    // The image module's failure to write PATH, as the tool tells it.
    std::string CannotWriteImage;
};

const std::vector<TLanguageCase> kLanguages = {
    {"de_DE.UTF-8", "Sitzungsdauer", "Summe:", "Zeit pro Tag\n", "Höchstwert: ",
     "2: keine Beginnzeit über 0: not a session\n", "2 Sitzungen, 1 Zeile übersprungen\n",
     "qelstat-report: Standardeingabe: Die Datei „stats.log“ kann nicht geöffnet werden oder ist "
     "leer\n",
     "Aufruf: qelstat-report [--log FILE] [--session LINE] [--today YYYY-MM-DD]\n",
     "\n  --summary         nur die Zusammenfassung: Summen, Durchschnitte, Höchstwerte, "
     "Sitzungen\n",
     "qelstat-report: range: unbekannter Wert 'bogus'\n"
     "'qelstat-report --help' gibt weitere Informationen.\n",
     "qelstat-report: --today: '%2' ist kein Datum der Form YYYY-MM-DD\n",
     "qelstat-report: PATH kann nicht geschrieben werden: der Ordner existiert nicht\n"},
    {"fr_FR.UTF-8", "Durée de session", "Total :", "Temps par jour\n", "Valeur maximale : ",
     "2: pas d'heure de début supérieure à 0: not a session\n", "2 sessions, 1 ligne ignorée\n",
     "qelstat-report: entrée standard: Impossible d'ouvrir le fichier « stats.log », ou le fichier "
     "« stats.log » est vide\n",
     "Utilisation : qelstat-report [--log FILE] [--session LINE] [--today YYYY-MM-DD]\n",
     "\n  --summary         seulement le résumé : totaux, moyennes, maxima, nombre de sessions\n",
     "qelstat-report: range : valeur inconnue 'bogus'\n"
     "Essayez 'qelstat-report --help' pour plus d'informations.\n",
     "qelstat-report: --today : '%2' n'est pas une date de la forme YYYY-MM-DD\n",
     "qelstat-report: impossible d'écrire PATH : le dossier n'existe pas\n"},
};

class ReportToolLanguageTest : public testing::TestWithParam<TLanguageCase> {
protected:
    void SetUp() override { test::WriteFile(m_log, kLog); }

    // With the language alone (LC_MESSAGES), dates and numbers keep their English formats, so
    // that the outputs differ by their words only; "" is English.
    TRunResult Run(std::vector<std::string> args, const std::string& messages) const {
        args.insert(args.begin(), {"--log", m_log, "--today", "2000-01-05"});
        std::map<std::string, std::string> env = {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}};
        if (!messages.empty())
            env["LC_MESSAGES"] = messages;
        return RunProgram(kProgram, args, env);
    }

    // Everything in the language, as a user of that locale runs it.
    TRunResult RunInLocale(std::vector<std::string> args, const std::string& locale) const {
        // --check takes no period.
        if (args.front() != "--check")
            args.insert(args.begin(), {"--today", "2000-01-05"});
        args.insert(args.begin(), {"--log", m_log});
        return RunProgram(kProgram, args, {{"LC_ALL", locale}, {"LANG", locale}});
    }

    test::TScratchDir m_dir;
    std::string m_log = (m_dir.Path() / "stats.log").string();
};

TEST_P(ReportToolLanguageTest, TextOutputsAreTranslated) {
    const TLanguageCase& c = GetParam();
    const TRunResult table = RunInLocale({"--range", "all"}, c.Locale);
    EXPECT_EQ(table.Status, 0) << table.Err;
    EXPECT_NE(table.Out.find(c.TableHeader), std::string::npos) << table.Out;
    EXPECT_NE(table.Out.find(c.TotalCaption), std::string::npos) << table.Out;
    EXPECT_EQ(table.Out.find("Session Time"), std::string::npos) << table.Out;

    const TRunResult chart = RunInLocale({"--range", "all", "--chart", "day"}, c.Locale);
    EXPECT_EQ(chart.Status, 0) << chart.Err;
    EXPECT_EQ(chart.Out.substr(0, c.ChartTitle.size()), c.ChartTitle) << chart.Out;

    const TRunResult heatMap = RunInLocale({"--range", "all", "--chart", "weekday-hour"}, c.Locale);
    EXPECT_EQ(heatMap.Status, 0) << heatMap.Err;
    EXPECT_NE(heatMap.Out.find('\n' + c.HeatMapLargest), std::string::npos) << heatMap.Out;

    const TRunResult check = RunInLocale({"--check"}, c.Locale);
    EXPECT_EQ(check.Status, 3) << check.Err;
    EXPECT_EQ(check.Out, c.CheckReason + c.CheckCounts);
}

// The messages on standard error read in the language too, whatever the output.
TEST_P(ReportToolLanguageTest, MessagesAreTranslated) {
    const TLanguageCase& c = GetParam();
    for (const char* output : {"--insights", "--summary"}) {
        SCOPED_TRACE(output);
        const TRunResult r = RunProgram(kProgram, {output, "--log", "-"},
                                        {{"LC_ALL", c.Locale}, {"LANG", c.Locale}});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, c.EmptyInputMessage);
    }
    // The image module answers with a code; the tool says it.
    const std::string image = (m_dir.Path() / "missing" / "chart.svg").string();
    const TRunResult r = RunInLocale({"--chart", "day", "--output", image}, c.Locale);
    EXPECT_EQ(r.Status, 1);
    std::string expected = c.CannotWriteImage;
    expected.replace(expected.find("PATH"), 4, image);
    EXPECT_EQ(r.Err, expected);
}

// The texts an SVG image draws: its <text> elements' contents.
std::vector<std::string> SvgTexts(const std::string& svg) {
    std::vector<std::string> texts;
    for (std::size_t at = svg.find("<text"); at != std::string::npos;
         at = svg.find("<text", at + 1)) {
        const std::size_t open = svg.find('>', at);
        const std::size_t close = svg.find("</text>", open);
        if (open == std::string::npos || close == std::string::npos)
            break;
        texts.push_back(svg.substr(open + 1, close - open - 1));
    }
    return texts;
}

// The image module carries no catalog: the tool hands it the texts in the language.
TEST_F(ReportToolLanguageTest, GermanImagesReadInGerman) {
    const std::string image = (m_dir.Path() / "chart.svg").string();
    const auto textsOf = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--range", "all", "--output", image});
        const TRunResult r = RunInLocale(args, "de_DE.UTF-8");
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Err, "");
        return SvgTexts(test::ReadFile(image));
    };
    const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    const auto stacked = textsOf({"--chart", "day", "--kind", "area", "--trend"});
    for (const char* text : {"Zeit pro Tag", "Inaktive Zeit", "Aktive Zeit", "7-Tage-Durchschnitt"})
        EXPECT_TRUE(has(stacked, text)) << text << " in " << testing::PrintToString(stacked);
    for (const char* text : {"Time by Day", "Inactive time", "Active time", "7-day average"})
        EXPECT_FALSE(has(stacked, text)) << text;

    // The calendar's weekday and month names are the locale's, as in the text output.
    const auto calendar = textsOf({"--chart", "calendar"});
    for (const std::string& name : {std::string("Mi"), std::string("Jan")})
        EXPECT_TRUE(std::any_of(calendar.begin(), calendar.end(),
                                [&](const std::string& t) { return t.rfind(name, 0) == 0; }))
            << name << " in " << testing::PrintToString(calendar);
    EXPECT_FALSE(has(calendar, "Wed")) << testing::PrintToString(calendar);
}

// The option names, value names and the names an option takes stay as typed.
TEST_P(ReportToolLanguageTest, HelpAndUsageErrorsAreTranslated) {
    const TLanguageCase& c = GetParam();
    const TRunResult help = RunProgram(kProgram, {"--help"}, {{"LC_ALL", c.Locale}});
    EXPECT_EQ(help.Status, 0) << help.Err;
    EXPECT_EQ(help.Out.substr(0, c.HelpFirstLine.size()), c.HelpFirstLine) << help.Out;
    EXPECT_NE(help.Out.find(c.HelpSummaryLine), std::string::npos) << help.Out;
    EXPECT_NE(help.Out.find("[--range all|specified|this-month"), std::string::npos) << help.Out;
    EXPECT_EQ(help.Out.find("show this text"), std::string::npos) << help.Out;

    const TRunResult range = RunProgram(kProgram, {"--range", "bogus"}, {{"LC_ALL", c.Locale}});
    EXPECT_EQ(range.Status, 2);
    EXPECT_EQ(range.Out, "");
    EXPECT_EQ(range.Err, c.UnknownRange);

    // A value is never read as one of the message's placeholders.
    const TRunResult date = RunProgram(kProgram, {"--today", "%2"}, {{"LC_ALL", c.Locale}});
    EXPECT_EQ(date.Status, 2);
    EXPECT_EQ(date.Err.substr(0, date.Err.find('\n') + 1), c.BadDate);
}

TEST_P(ReportToolLanguageTest, CsvAndJsonAreTheEnglishBytes) {
    const TLanguageCase& c = GetParam();
    const std::vector<std::vector<std::string>> outputs = {
        {},
        {"--summary"},
        {"--chart", "day"},
        {"--chart", "weekday-hour"},
        {"--chart", "calendar"},
        {"--chart", "hour-of-day", "--measure", "commands"}};
    for (const std::string format : {"csv", "json"})
        for (std::vector<std::string> args : outputs) {
            args.insert(args.end(), {"--range", "all", "--format", format});
            const TRunResult english = Run(args, "");
            const TRunResult translated = Run(args, c.Locale);
            EXPECT_EQ(english.Status, 0) << english.Err;
            EXPECT_FALSE(english.Out.empty());
            EXPECT_EQ(translated.Out, english.Out) << format << ' ' << args[0];
        }
    // The words alone differ in the text format: the same run's text is translated.
    EXPECT_NE(Run({"--range", "all"}, c.Locale).Out, Run({"--range", "all"}, "").Out);

    // In the full locale, dates and numbers change, the CSV header and JSON keys do not.
    const TRunResult csv = RunInLocale({"--range", "all", "--format", "csv"}, c.Locale);
    EXPECT_EQ(csv.Out.substr(0, csv.Out.find('\n')),
              "Date,Begin,End,Session Time,Active "
              "Time,Characters,Commands,Project,Language,Editor,Machine");
    const TRunResult json =
        RunInLocale({"--range", "all", "--format", "json", "--chart", "day"}, c.Locale);
    EXPECT_NE(json.Out.find("\"title\": \"Time by Day Increment\""), std::string::npos) << json.Out;
}

TEST(ReportToolLanguage, OtherLanguagesAreEnglish) {
    test::TScratchDir dir;
    const std::string log = (dir.Path() / "stats.log").string();
    test::WriteFile(log, kLog);
    const TRunResult english = RunProgram(kProgram, {"--log", log, "--check"});
    const TRunResult other = RunProgram(kProgram, {"--log", log, "--check"},
                                        {{"LC_ALL", ""}, {"LC_MESSAGES", "xx_YY.UTF-8"}});
    EXPECT_EQ(english.Out, "2: no begin time above 0: not a session\n"
                           "2 sessions, 1 line skipped\n");
    EXPECT_EQ(other.Out, english.Out);

    const TRunResult usage = RunProgram(kProgram, {"--range", "bogus"},
                                        {{"LC_ALL", ""}, {"LC_MESSAGES", "xx_YY.UTF-8"}});
    EXPECT_EQ(usage.Err, "qelstat-report: unknown range 'bogus'\n"
                         "Try 'qelstat-report --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportToolLanguageTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<TLanguageCase>& param) {
                             return param.param.Locale.substr(0, 2);
                         });

} // namespace
} // namespace qel
