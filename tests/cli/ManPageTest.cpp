// The man pages' generated sections: the synopsis's brackets and fonts, the option entries'
// headings, and the template's markers.
#include "cli/ManPage.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(ManPage, SynopsisNestsOptionsInsideTheOptionTheyNeed) {
    TManPageSource source;
    source.Program = "tool-x";
    // The number after the choices is the nesting depth. The first flag marks an entry written
    // without brackets, and the second one joined to the entry before it by a bar. Each inner list
    // is one form of the command.
    source.Synopsis = {
        {{"--log", "FILE", {}, 0, false, false},
         {"--chart", "", {"day", "hour-of-day"}, 0, false, false},
         {"--output", "FILE", {}, 1, false, false},
         {"--flat", "", {}, 2, false, false},
         {"--size", "WIDTHxHEIGHT", {}, 2, false, false}},
        {{"--help", "", {}, 0, true, false}, {"--version", "", {}, 0, true, true}},
        {{"checkpoint", "ID LINE", {}, 0, true, false}},
    };
    // An option's bracket stays open until the options nested in it are written, so the three that
    // end --size close --size, --output and --chart. Hyphens are escaped to print as plain minus
    // signs, and \: lets a long list of choices break after a bar.
    EXPECT_EQ(ManSynopsis(source), ".SY tool\\-x\n"
                                   ".RB [ \\-\\-log\n"
                                   ".IR FILE ]\n"
                                   ".RB [ \\-\\-chart\n"
                                   ".BR day |\\: hour\\-of\\-day\n"
                                   ".RB [ \\-\\-output\n"
                                   ".I FILE\n"
                                   ".RB [ \\-\\-flat ]\n"
                                   ".RB [ \\-\\-size\n"
                                   ".IR WIDTH x HEIGHT ]]]\n"
                                   ".YS\n"
                                   ".SY tool\\-x\n"
                                   ".B \\-\\-help\n"
                                   "|\n"
                                   ".B \\-\\-version\n"
                                   ".YS\n"
                                   ".SY tool\\-x\n"
                                   ".B checkpoint\n"
                                   ".I ID LINE\n"
                                   ".YS\n");
}

// --help's layout of the same lines: new lines indented under the program's name, however wide
// the translated "Usage:" is in characters (not bytes).
TEST(ManPage, HelpSynopsisAlignsFormsUnderTheProgramName) {
    // The seventh value, true for --chart and --trend, starts a new line before the option.
    const std::vector<TSynopsisLine> lines = {
        {{"--log", "FILE", {}, 0, false, false, false},
         {"--chart", "", {"day", "week"}, 0, false, false, true},
         {"--trend", "", {}, 1, false, false, true}},
        {{"--help", "", {}, 0, true, false, false}, {"--version", "", {}, 0, true, true, false}},
    };
    // A further form starts at column 7, below the program's name. Broken option lines stand two
    // columns further in, and --trend one more for its depth of 1.
    EXPECT_EQ(SynopsisText(lines, "tool", "Usage:"), "Usage: tool [--log FILE]\n"
                                                     "         [--chart day|week\n"
                                                     "          [--trend]]\n"
                                                     "       tool --help|--version\n");
    // "Übung:" has 6 characters but 7 bytes in UTF-8. Counting bytes would indent the second line
    // by 10 spaces and not by the 9 expected here.
    const std::string wide = "Übung: tool [--log FILE]\n         [--chart";
    EXPECT_EQ(SynopsisText(lines, "tool", "Übung:").substr(0, wide.size()), wide);
}

TEST(ManPage, OptionEntriesHaveTheNameAliasAndValueAsHeading) {
    TManPageSource source;
    // The fields are name, alias, value and description. The descriptions end with a newline,
    // without one, or are empty, to cover the three cases of joining entries.
    source.Options = {
        {"--log", "", "FILE", "The log."},
        {"--help", "-h", "", "Print the usage.\n"},
        {"--size", "", "WxH", ".B 800x500\nby default.\n"},
        {"--no-labels", "", "", ""},
    };
    // A missing final newline is added, a present one is not doubled, and an empty description
    // leaves no blank line. The alias goes before the long name, and in WxH the letters are italic
    // but the x is bold like the option.
    EXPECT_EQ(ManOptions(source), ".TP\n.BI \\-\\-log \" FILE\"\nThe log.\n"
                                  ".TP\n.BR \\-h \", \" \\-\\-help\nPrint the usage.\n"
                                  ".TP\n.BI \\-\\-size \" W\" x H\n.B 800x500\nby default.\n"
                                  ".TP\n.B \\-\\-no\\-labels\n");
}

TEST(ManPage, TemplateMarkersAreReplacedAndAMissingOneFails) {
    TManPageSource source;
    source.Program = "tool";
    source.Synopsis = {{{"--help", "", {}, 0, true, false}}};
    source.Options = {{"--help", "", "", "Help."}};
    // The markers are roff comments, so the template is a valid page even before it is filled.
    const std::string page = ".TH TOOL 1\n.SH SYNOPSIS\n.\\\" generated: synopsis\n"
                             ".SH OPTIONS\n.\\\" generated: options\n.SH SEE ALSO\nnone\n";
    // The whole marker line is replaced, while the text around it is kept as it stands.
    EXPECT_EQ(FillManTemplate(page, source), ".TH TOOL 1\n.SH SYNOPSIS\n"
                                             ".SY tool\n.B \\-\\-help\n.YS\n"
                                             ".SH OPTIONS\n.TP\n.B \\-\\-help\nHelp.\n"
                                             ".SH SEE ALSO\nnone\n");
    // The options marker is absent, and the result is empty even though the synopsis could have
    // been filled in. A caller has to take an empty page as failure.
    EXPECT_EQ(FillManTemplate(".TH TOOL 1\n.\\\" generated: synopsis\n", source), "");
}

} // namespace
} // namespace qel
