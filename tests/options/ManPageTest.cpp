// The man pages' generated sections: the synopsis's brackets and fonts, the option entries'
// headings, and the template's markers.
#include "options/ManPage.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(ManPage, SynopsisNestsOptionsInsideTheOptionTheyNeed) {
    TCommandLine commandLine;
    commandLine.Program = "tool-x";
    // The fourth member is the nesting depth: --output at 1 sits inside --chart's bracket, --flat
    // and --size at 2 inside --output's. The fifth leaves out the brackets, and the sixth joins a
    // word to the one before it with a bar, as in --help|--version.
    commandLine.Synopsis = {
        {{"--log", "FILE", {}, 0, false, false},
         {"--chart", "", {"day", "hour-of-day"}, 0, false, false},
         {"--output", "FILE", {}, 1, false, false},
         {"--flat", "", {}, 2, false, false},
         {"--size", "WIDTHxHEIGHT", {}, 2, false, false}},
        {{"--help", "", {}, 0, true, false}, {"--version", "", {}, 0, true, true}},
        {{"checkpoint", "ID LINE", {}, 0, true, false}},
    };
    // Brackets close when the depth falls. After --flat comes another word at depth 2, so only its
    // own bracket closes; --size ends the form and closes three, its own, --output's and
    // --chart's. In WIDTHxHEIGHT the capitals are set in italics and the x in roman. The \: after
    // a choice's bar lets a long line break there.
    EXPECT_EQ(ManSynopsis(commandLine), ".SY tool\\-x\n"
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

TEST(ManPage, OptionEntriesHaveTheNameAliasAndValueAsHeading) {
    TCommandLine commandLine;
    commandLine.Options = {
        {.Long = "--log", .ValueName = "FILE", .Manual = "The log."},
        {.Long = "--help", .Short = "-h", .Manual = "Print the usage.\n"},
        {.Long = "--size", .ValueName = "WxH", .Manual = ".B 800x500\nby default.\n"},
        {.Long = "--no-labels"},
    };
    // The alternating font macros join their arguments without a space, so the space before a
    // value must be quoted into it, as in " FILE". A manual text ends in one newline whether it
    // brought its own, like --help's, or not, like --log's. Its roff requests pass through
    // unchanged, and an option without a text gets its heading alone.
    EXPECT_EQ(ManOptions(commandLine), ".TP\n.BI \\-\\-log \" FILE\"\nThe log.\n"
                                       ".TP\n.BR \\-h \", \" \\-\\-help\nPrint the usage.\n"
                                       ".TP\n.BI \\-\\-size \" W\" x H\n.B 800x500\nby default.\n"
                                       ".TP\n.B \\-\\-no\\-labels\n");
}

TEST(ManPage, TemplateMarkersAreReplacedAndAMissingOneFails) {
    TCommandLine commandLine;
    commandLine.Program = "tool";
    commandLine.Synopsis = {{{"--help", "", {}, 0, true, false}}};
    commandLine.Options = {{.Long = "--help", .Manual = "Help."}};
    // Each marker is a roff comment on a line of its own. The whole line gives way to the
    // generated section, so no blank line is left behind.
    const std::string page = ".TH TOOL 1\n.SH SYNOPSIS\n.\\\" generated: synopsis\n"
                             ".SH OPTIONS\n.\\\" generated: options\n.SH SEE ALSO\nnone\n";
    EXPECT_EQ(FillManTemplate(page, commandLine), ".TH TOOL 1\n.SH SYNOPSIS\n"
                                                  ".SY tool\n.B \\-\\-help\n.YS\n"
                                                  ".SH OPTIONS\n.TP\n.B \\-\\-help\nHelp.\n"
                                                  ".SH SEE ALSO\nnone\n");
    // With the options marker absent the result is empty, not a half-filled page, although the
    // synopsis marker was there to be replaced.
    EXPECT_EQ(FillManTemplate(".TH TOOL 1\n.\\\" generated: synopsis\n", commandLine), "");
}

} // namespace
} // namespace qel
