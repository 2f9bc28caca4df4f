// One option of a program's command line as one row: its names, its value, its texts for
// --help, the man page and the shells' completions, and how it applies its value. A program's
// rows are the one source that the parser reads and every writer writes from, so that the
// parser, --help, the man page and the completions cannot drift apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qel {

// What a shell offers for the value of an option that names no choices.
enum class TValueCompletion {
    FreeText,     // nothing can complete it (a date, a line)
    Files,        // a file name
    FilesOrStdin, // a file name, or "-" for standard input
    Images,       // a file name of an image type the program writes
    Pids,         // a process id
};

// The names a value may take, from the table that defines them.
using TChoicesFn = std::vector<std::string_view> (*)();

// What a row says about its option; the writers read nothing else.
struct TOptionDoc {
    std::string_view Long{};  // "--range"
    std::string_view Short{}; // another spelling ("-h"), or empty
    // The value's placeholder in the option list ("DATE"); empty for an option without value.
    std::string_view ValueName{};
    // The placeholder in the synopsis where it says more ("YYYY-MM-DD"); the choices joined by
    // '|' stand there for an option that has them.
    std::string_view SynopsisValue{};
    TChoicesFn Choices = nullptr; // null: any value
    // The text in --help; each line after the first is indented to the help column.
    std::string_view Help{};
    // What the shells' completions say: a few words, and what the value is ("date (YYYY-MM-DD)").
    std::string_view Summary{};
    std::string_view ValueHint{};
    TValueCompletion Completion = TValueCompletion::FreeText;
    // The whole run by itself (--help, --version): zsh offers nothing after it.
    bool Alone = false;
    // The man page's entry, in roff: the option's full description.
    std::string_view Manual{};

    bool TakesValue() const { return !ValueName.empty(); }
    bool IsNamed(std::string_view name) const {
        return name == Long || (!Short.empty() && name == Short);
    }
};

// An option as the command line gave it, handed to its row's Apply.
struct TGivenOption {
    std::string_view Name{};  // the row's long name, as the program's messages name the option
    std::string_view Value{}; // empty for an option without value
};

// What applying an option did: taken ({}), refused with one line naming the fault, or taken
// as the last option read (qelstat-record's --help: the rest of the line does not matter).
struct TApplied {
    std::string Fault{};
    bool Last = false;
};

// A row: the option's texts and the function that applies its value to the program's Target,
// the value the command line is read into.
template <typename Target>
struct TOptionRow {
    TOptionDoc Doc{};
    TApplied (*Apply)(Target& target, const TGivenOption& option) = nullptr;
};

} // namespace qel
