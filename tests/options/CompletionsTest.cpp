// The completions' scripts from a command line: what each shell offers after each kind of
// option, and the commands. (tests/install runs them in the shells themselves.)
#include "options/Completions.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// The views point at string literals, so they stay valid after the returned vector is gone.
std::vector<std::string_view> Kinds() {
    return {"line", "area"};
}

// The rows differ in how their value is completed: --kind from a list of choices, --log from file
// names or "-", --owner from process ids, while --help takes no value and stands alone. The
// scripts list the options in this order, so moving a row changes the expected texts.
TCommandLine Tool() {
    TCommandLine commandLine;
    commandLine.Program = "my-tool";
    commandLine.Options = {
        {.Long = "--kind",
         .ValueName = "NAME",
         .Choices = &Kinds,
         .Summary = "the kind",
         .ValueHint = "kind"},
        {.Long = "--log",
         .ValueName = "FILE",
         .Summary = "the log",
         .ValueHint = "log file",
         .Completion = TValueCompletion::FilesOrStdin},
        {.Long = "--owner",
         .ValueName = "PID",
         .Summary = "the owner",
         .ValueHint = "process id",
         .Completion = TValueCompletion::Pids},
        {.Long = "--help", .Short = "-h", .Summary = "show the usage", .Alone = true},
    };
    return commandLine;
}

TEST(Completions, BashOffersChoicesFilesAndNothingForFreeValues) {
    const std::string bash = BashCompletion(Tool());
    // The choices become one word list separated by spaces, which compgen splits again, so a
    // choice containing a space would be offered as two words.
    EXPECT_NE(bash.find("        --kind)\n            COMPREPLY=($(compgen -W 'line area' -- "
                        "\"$cur\"))\n"),
              std::string::npos)
        << bash;
    // With IFS set to a newline, a file name with spaces stays one suggestion. The "-" for
    // standard input is added only while the current word is still empty.
    EXPECT_NE(bash.find("        --log)\n            local IFS=$'\\n'\n            "
                        "COMPREPLY=($(compgen -f -- \"$cur\"))\n            [ -z \"$cur\" ] && "
                        "COMPREPLY+=(\"-\")\n"),
              std::string::npos)
        << bash;
    // Bash gets an empty reply for process ids, although the zsh script completes the same row
    // with _pids.
    EXPECT_NE(bash.find("        --owner)\n            COMPREPLY=()\n"), std::string::npos) << bash;
    EXPECT_NE(bash.find("COMPREPLY=($(compgen -W '--kind --log --owner --help' -- \"$cur\"))"),
              std::string::npos)
        << bash;
    // The hyphen in the program's name becomes an underscore in the function's name, my-tool
    // giving _my_tool, while the completed command keeps its hyphen.
    EXPECT_NE(bash.find("complete -F _my_tool my-tool\n"), std::string::npos) << bash;
}

TEST(Completions, ZshDescribesEachOptionAndEndsAfterOneAlone) {
    const std::string zsh = ZshCompletion(Tool());
    // The whole script is compared, so a change of spacing or order fails here too. The "(- *)"
    // before --help comes from the row's Alone and stops zsh offering other options or operands
    // after it.
    EXPECT_EQ(zsh, "#compdef my-tool\n"
                   "# zsh completion for my-tool, written by qelstat-docgen from the program's "
                   "option table.\n\n"
                   "_arguments -s \\\n"
                   "    '--kind=[the kind]:kind:(line area)' \\\n"
                   "    '--log=[the log]:log file:_files' \\\n"
                   "    '--owner=[the owner]:process id:_pids' \\\n"
                   "    '(- *)--help[show the usage]'\n");
}

TEST(Completions, FishOffersTheShortNameAndTheCommands) {
    TCommandLine commandLine = Tool();
    commandLine.Commands = {{.Name = "append", .Summary = "append a line"}};
    const std::string fish = FishCompletion(commandLine);
    // In fish, -x demands a value and keeps file names out of the suggestions, whereas --log below
    // uses -r -F to demand one and offer files. The summary gets a capital first letter.
    EXPECT_NE(fish.find("complete -c my-tool -l kind -x -a 'line area' -d 'The kind'\n"),
              std::string::npos)
        << fish;
    EXPECT_NE(fish.find("complete -c my-tool -l log -r -F -d 'The log'\n"), std::string::npos)
        << fish;
    EXPECT_NE(fish.find("complete -c my-tool -l help -s h -d 'Show the usage'\n"),
              std::string::npos)
        << fish;
    // The condition stops offering the command once it is on the line.
    EXPECT_NE(fish.find("complete -c my-tool -n 'not __fish_seen_subcommand_from append' -a "
                        "append -d 'Append a line'\n"),
              std::string::npos)
        << fish;
}

} // namespace
} // namespace qel
