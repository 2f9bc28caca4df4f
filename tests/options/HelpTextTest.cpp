// --help's parts from the command line: the synopsis's layout and the option and command lists.
#include "options/HelpText.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// New lines indented under the program's name, however wide the translated "Usage:" is in
// characters (not bytes).
TEST(HelpText, SynopsisAlignsFormsUnderTheProgramName) {
    TCommandLine commandLine;
    commandLine.Program = "tool";
    commandLine.Synopsis = {
        {{"--log", "FILE", {}, 0, false, false, false},
         {"--chart", "", {"day", "week"}, 0, false, false, true},
         {"--trend", "", {}, 1, false, false, true}},
        {{"--help", "", {}, 0, true, false, false}, {"--version", "", {}, 0, true, true, false}},
    };
    EXPECT_EQ(SynopsisText(commandLine, "Usage:"), "Usage: tool [--log FILE]\n"
                                                   "         [--chart day|week\n"
                                                   "          [--trend]]\n"
                                                   "       tool --help|--version\n");
    const std::string wide = "Übung: tool [--log FILE]\n         [--chart";
    EXPECT_EQ(SynopsisText(commandLine, "Übung:").substr(0, wide.size()), wide);
}

std::vector<std::string_view> Days() {
    return {"mon", "tue"};
}

// An option's word in the synopsis: its choices in place of its value, the synopsis value in
// place of the list's.
TEST(HelpText, SynopsisWordsComeFromTheOptions) {
    TCommandLine commandLine;
    commandLine.Program = "tool";
    commandLine.Options = {
        {.Long = "--today", .ValueName = "DATE", .SynopsisValue = "YYYY-MM-DD"},
        {.Long = "--day", .ValueName = "NAME", .Choices = &Days},
    };
    commandLine.Synopsis = {{SynopsisWordOf(commandLine.Option("--today")),
                             SynopsisWordOf(commandLine.Option("--day"), {.Required = true})}};
    EXPECT_EQ(SynopsisText(commandLine, "Usage:"),
              "Usage: tool [--today YYYY-MM-DD] --day mon|tue\n");
    EXPECT_THROW(commandLine.Option("--none"), std::logic_error);
}

TEST(HelpText, OptionListPutsEachHelpAtTheColumn) {
    TCommandLine commandLine;
    commandLine.Options = {
        {.Long = "--log", .ValueName = "FILE", .Help = "the log"},
        {.Long = "--help", .Short = "-h", .Help = "show this text"},
        {.Long = "--chart", .ValueName = "GROUPING", .Help = "the chart;\nits points"},
        {.Long = "--a-long-option", .ValueName = "VALUE", .Help = "past the column"},
    };
    EXPECT_EQ(OptionListText(commandLine, 16), "  --log FILE    the log\n"
                                               "  -h, --help    show this text\n"
                                               "  --chart GROUPING the chart;\n"
                                               "                its points\n"
                                               "  --a-long-option VALUE past the column\n");
    // Each help in the user's language; the option and its value as typed.
    EXPECT_EQ(OptionListText({.Options = {commandLine.Options[0]}}, 16,
                             [](std::string_view help) { return "[" + std::string(help) + "]"; }),
              "  --log FILE    [the log]\n");
}

TEST(HelpText, CommandListShowsEachCommandWithItsArguments) {
    TCommandLine commandLine;
    commandLine.Commands = {{"append", "LINE", "append the line", "append"},
                            {"recover", "", "recover the sessions", "recover"}};
    EXPECT_EQ(CommandListText(commandLine, 16), "  append LINE   append the line\n"
                                                "  recover       recover the sessions\n");
}

} // namespace
} // namespace qel
