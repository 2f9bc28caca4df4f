// The shell completions of a program, written from its option table: bash, zsh and fish
// scripts that offer its options, the names each option takes, files where a file is asked for,
// and its commands. The build writes them with qelstat-docgen; nothing is written by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qel {

// What a shell offers for an option's value.
enum class TValueCompletion {
    Flag,         // the option takes no value
    FreeText,     // a value nothing can complete (a date, a line)
    Files,        // a file name
    FilesOrStdin, // a file name, or "-" for standard input
    Images,       // a file name of an image type the program writes
    Pids,         // a process id
    Names,        // one of the option's names
};

struct TCompletedOption {
    std::string_view Name;      // "--range"
    std::string_view Alias;     // "-h", or empty
    std::string_view Summary;   // a few words, lower case: "the report range"
    std::string_view ValueHint; // "date (YYYY-MM-DD)": what zsh says the value is
    TValueCompletion Value = TValueCompletion::Flag;
    std::vector<std::string_view> Names;
};

struct TCompletedCommand {
    std::string_view Name;
    std::string_view Summary;
};

struct TCompletionSource {
    std::string_view Program;
    std::vector<TCompletedOption> Options;
    // Sub-commands, the first word that is no option; their arguments are not completed.
    std::vector<TCompletedCommand> Commands;
};

std::string BashCompletion(const TCompletionSource& source);
std::string ZshCompletion(const TCompletionSource& source);
std::string FishCompletion(const TCompletionSource& source);

} // namespace qel
