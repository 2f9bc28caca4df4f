/*
 * Turns a command line into a completion script for bash, zsh or fish, built up as one string from
 * the option rows and the commands. OfferOf decides what a shell can offer for an option's value,
 * and each of the three writers puts that answer in its shell's own terms, so a new kind of offer
 * needs a branch in all three. Summaries and choice lists are quoted for the shell, but option
 * names in bash's case patterns and fish's arguments go in bare and must hold no shell syntax. No
 * state is kept between calls.
 */
#include "options/Completions.h"

namespace qel {

namespace {

// "qelstat-report" -> "_qelstat_report", a shell function's name.
std::string FunctionName(std::string_view program) {
    std::string name = "_";
    for (const char c : program)
        name += c == '-' ? '_' : c;
    return name;
}

// The separator is added only once there is text before it: "a" and "b" with " | " give "a | b",
// and an empty list gives an empty string.
std::string Joined(const std::vector<std::string_view>& words, std::string_view separator) {
    std::string text;
    for (const std::string_view word : words) {
        if (!text.empty())
            text += separator;
        text += word;
    }
    return text;
}

// A text within single quotes for a shell: ' closes, \' and opens again.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// A zsh _arguments description: brackets and colons would end it.
std::string ZshText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '[' || c == ']' || c == ':' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string Capitalized(std::string_view text) {
    std::string result(text);
    // Only ASCII a to z change, whatever the locale, so a first character of several UTF-8 bytes
    // stays intact.
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z')
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

std::string Header(std::string_view shell, const TCommandLine& commandLine) {
    return "# " + std::string(shell) + " completion for " + std::string(commandLine.Program) +
           ", written by qelstat-docgen from the program's option table.\n";
}

// What a shell offers after an option.
enum class TOffer { Nothing, FreeText, Files, FilesOrStdin, Images, Pids, Choices };

// The order of the tests matters: an option without a value still carries the default Completion,
// FreeText, and a Choices table outranks whatever Completion says.
TOffer OfferOf(const TOptionDoc& option) {
    if (!option.TakesValue())
        return TOffer::Nothing;
    if (option.Choices != nullptr)
        return TOffer::Choices;
    switch (option.Completion) {
    case TValueCompletion::FreeText:
        return TOffer::FreeText;
    case TValueCompletion::Files:
        return TOffer::Files;
    case TValueCompletion::FilesOrStdin:
        return TOffer::FilesOrStdin;
    case TValueCompletion::Images:
        return TOffer::Images;
    case TValueCompletion::Pids:
        return TOffer::Pids;
    }
    // Reached only when Completion holds none of the enumerators; with no default above, a
    // compiler can warn of a missing case.
    return TOffer::FreeText;
}

} // namespace

std::string BashCompletion(const TCommandLine& commandLine) {
    const std::string function = FunctionName(commandLine.Program);
    std::string out = Header("bash", commandLine);
    out += "\n" + function + "() {\n";
    // For "--range=al" bash sees the words --range, = and al, so prev is "=" and the option stands
    // two words back. Right after "=" the current word is the sign itself: it is emptied so that
    // every value matches, and prev is already the option.
    out += R"(    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # --option=VALUE: bash splits the word at "=" (COMP_WORDBREAKS)
    if [ "$cur" = "=" ]; then
        cur=""
    elif [ "$prev" = "=" ] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    case $prev in
)";
    // Options whose value bash has no candidates for, process ids included, are gathered here to
    // share one branch after the loop.
    std::vector<std::string_view> free;
    for (const TOptionDoc& option : commandLine.Options) {
        switch (OfferOf(option)) {
        case TOffer::Nothing:
            break;
        case TOffer::FreeText:
        case TOffer::Pids:
            free.push_back(option.Long);
            break;
        case TOffer::Choices:
            out += "        " + std::string(option.Long) + ")\n";
            // compgen splits the word list at blanks, so a choice with a space in it would be
            // offered as two.
            out += "            COMPREPLY=($(compgen -W " + Quoted(Joined(option.Choices(), " ")) +
                   " -- \"$cur\"))\n            return 0 ;;\n";
            break;
        case TOffer::Files:
        case TOffer::Images:
        case TOffer::FilesOrStdin:
            out += "        " + std::string(option.Long) + ")\n";
            // Splitting at line ends alone keeps a file name with spaces as one candidate; being
            // local, the change ends with the function.
            out += "            local IFS=$'\\n'\n";
            out += "            COMPREPLY=($(compgen -f -- \"$cur\"))\n";
            // The dash is offered only while nothing has been typed.
            if (OfferOf(option) == TOffer::FilesOrStdin)
                out += "            [ -z \"$cur\" ] && COMPREPLY+=(\"-\")\n";
            // compopt has readline treat the candidates as file names, for instance with a slash
            // after a directory; a shell without it stays silent.
            out += "            compopt -o filenames 2>/dev/null\n            return 0 ;;\n";
            break;
        }
    }
    // With no such option the branch is left out, since a case branch without a pattern is a
    // syntax error in the script.
    if (!free.empty())
        out += "        " + Joined(free, " | ") +
               ")\n            COMPREPLY=()\n            return 0 ;;\n";
    out += "    esac\n";
    // The script gets past esac only when the word before the cursor is no option that takes a
    // value, as each branch above returns.
    std::vector<std::string_view> options;
    for (const TOptionDoc& option : commandLine.Options)
        options.push_back(option.Long);
    if (commandLine.Commands.empty()) {
        out += "    COMPREPLY=($(compgen -W " + Quoted(Joined(options, " ")) + " -- \"$cur\"))\n";
    } else {
        std::vector<std::string_view> commands;
        for (const TCommandDoc& command : commandLine.Commands)
            commands.push_back(command.Name);
        out += "    # After the command come its arguments, which nothing can complete.\n";
        // The slice holds the words between the program and the cursor: with COMP_CWORD at 3,
        // words 1 and 2.
        out += "    local word\n    for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n";
        out += "        case $word in\n            " + Joined(commands, " | ") +
               ")\n                COMPREPLY=()\n                return 0 ;;\n        esac\n"
               "    done\n";
        // A program with commands offers its options only after a dash is typed, and its commands
        // otherwise.
        out += "    if [[ $cur == -* ]]; then\n";
        out += "        COMPREPLY=($(compgen -W " + Quoted(Joined(options, " ")) +
               " -- \"$cur\"))\n    else\n";
        out += "        COMPREPLY=($(compgen -W " + Quoted(Joined(commands, " ")) +
               " -- \"$cur\"))\n    fi\n";
    }
    out += "}\n\ncomplete -F " + function + " " + std::string(commandLine.Program) + "\n";
    return out;
}

std::string ZshCompletion(const TCommandLine& commandLine) {
    // The #compdef line must come first, because zsh's completion system looks for it on the first
    // line; the header follows it.
    std::string out =
        "#compdef " + std::string(commandLine.Program) + "\n" + Header("zsh", commandLine);
    out += "\n_arguments -s";
    for (const TOptionDoc& option : commandLine.Options) {
        // The exclusion list "(- *)" stops zsh from offering any other option or operand beside
        // this one.
        std::string argument = option.Alone ? "(- *)" : "";
        argument += std::string(option.Long);
        const std::string summary = "[" + ZshText(option.Summary) + "]";
        // What follows the value's description: how zsh completes it.
        std::string action;
        switch (OfferOf(option)) {
        case TOffer::Nothing:
        // The action stays empty, so a free value gets its description and no candidates.
        case TOffer::FreeText:
            break;
        case TOffer::Pids:
            action = "_pids";
            break;
        case TOffer::Files:
        case TOffer::FilesOrStdin:
            action = "_files";
            break;
        case TOffer::Images:
            action = "_files -g \"*.(svg|png|pdf)\"";
            break;
        case TOffer::Choices:
            action.append("(").append(Joined(option.Choices(), " ")).append(")");
            break;
        }
        // The "=" lets the value follow in the same word or as the next one. An option with a file
        // value becomes --log=[summary]:hint:_files, one without a value just --help[summary].
        if (OfferOf(option) == TOffer::Nothing)
            argument += summary;
        else
            argument.append("=")
                .append(summary)
                .append(":")
                .append(ZshText(option.ValueHint))
                .append(":")
                .append(action);
        // Shell quoting comes last, around the finished specification, so that the backslashes
        // from ZshText reach _arguments unchanged.
        out += " \\\n    " + Quoted(argument);
    }
    if (!commandLine.Commands.empty()) {
        std::string commands = "1:command:((";
        for (std::size_t i = 0; i < commandLine.Commands.size(); ++i) {
            if (i > 0)
                commands += ' ';
            // Each entry reads name\:"summary"; the backslash keeps the colon from ending the
            // specification's field.
            commands += std::string(commandLine.Commands[i].Name) + "\\:\"" +
                        std::string(commandLine.Commands[i].Summary) + "\"";
        }
        // The first operand is the command; the last specification takes all the operands after it
        // and offers nothing for them.
        out += " \\\n    " + Quoted(commands + "))") + " \\\n    '*::argument:'";
    }
    return out + "\n";
}

std::string FishCompletion(const TCommandLine& commandLine) {
    const std::string program(commandLine.Program);
    // The first complete line turns file names off for the whole program; options that want them
    // turn them on again with -F.
    std::string out = Header("fish", commandLine) + "\ncomplete -c " + program + " -f\n";
    for (const TOptionDoc& option : commandLine.Options) {
        // fish takes names without dashes: "--range" is written as range. A long name under two
        // characters would make substr throw.
        out += "complete -c " + program + " -l " + std::string(option.Long.substr(2));
        // Only a dash and one character fits -s, so "-h" gives h and a spelling of another length
        // is left out.
        if (option.Short.size() == 2)
            out += " -s " + std::string(option.Short.substr(1));
        switch (OfferOf(option)) {
        case TOffer::Nothing:
            break;
        case TOffer::FreeText:
        case TOffer::Pids:
            // -x asks for a value and offers no files; with no -a list, nothing is suggested.
            out += " -x";
            break;
        case TOffer::Files:
        case TOffer::FilesOrStdin:
        case TOffer::Images:
            // -r asks for a value and -F allows files, images without a filter on their type.
            out += " -r -F";
            break;
        case TOffer::Choices:
            out += " -x -a " + Quoted(Joined(option.Choices(), " "));
            break;
        }
        out += " -d " + Quoted(Capitalized(option.Summary)) + "\n";
    }
    if (!commandLine.Commands.empty()) {
        std::vector<std::string_view> names;
        for (const TCommandDoc& command : commandLine.Commands)
            names.push_back(command.Name);
        // Commands are offered until one of them is on the line; the condition is quoted so that
        // fish gets it as a single argument of -n.
        const std::string condition =
            "'not __fish_seen_subcommand_from " + Joined(names, " ") + "'";
        for (const TCommandDoc& command : commandLine.Commands)
            out.append("complete -c ")
                .append(program)
                .append(" -n ")
                .append(condition)
                .append(" -a ")
                .append(command.Name)
                .append(" -d ")
                .append(Quoted(Capitalized(command.Summary)))
                .append("\n");
    }
    return out;
}

} // namespace qel
