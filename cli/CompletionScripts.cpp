/*
 * Builds whole bash, zsh and fish completion scripts as strings, each from the same table of
 * options and commands. Each generator writes a header, walks the options in table order and lets
 * the kind of value decide what the shell offers, then adds the commands if there are some. The
 * helpers join and quote texts, so that names and summaries reach the shell as single words.
 * Nothing is kept between calls, so the same source gives the same script.
 */
#include "cli/CompletionScripts.h"

namespace qel {

namespace {

// "qelstat-report" -> "_qelstat_report", a shell function's name.
std::string FunctionName(std::string_view program) {
    // Only '-' is replaced; other characters pass through, so the rest of the program's name must
    // already be fit for a function name.
    std::string name = "_";
    for (const char c : program)
        name += c == '-' ? '_' : c;
    return name;
}

std::string Joined(const std::vector<std::string_view>& words, std::string_view separator) {
    std::string text;
    for (const std::string_view word : words) {
        // The test is on the text so far, not on a position, so the first word gets no separator
        // before it and an empty list gives an empty text.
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
        // A shell has no escape for ' inside single quotes, so the quote is closed, written and
        // opened again: it's becomes 'it'\''s'.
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
        // The backslash is escaped too, or one in the text would escape the character after it.
        // "a: b" becomes "a\: b".
        if (c == '[' || c == ']' || c == ':' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Changes an ASCII first letter only, whatever the locale: "the report range" becomes "The report
// range". Empty texts and other first characters come back as they are.
std::string Capitalized(std::string_view text) {
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z')
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

// One line that is a comment in all three shells, with its line break.
std::string Header(std::string_view shell, const TCompletionSource& source) {
    return "# " + std::string(shell) + " completion for " + std::string(source.Program) +
           ", written by qelstat-docgen from the program's option table.\n";
}

} // namespace

// The script is one shell function and the line that registers it. The function first looks at the
// word before the cursor: an option that takes a value has a case that fills COMPREPLY and
// returns. Only when no case matches does it go on to offer options and commands.
std::string BashCompletion(const TCompletionSource& source) {
    const std::string function = FunctionName(source.Program);
    std::string out = Header("bash", source);
    out += "\n" + function + "() {\n";
    // With "--range=we" bash sees the words "--range", "=" and "we", so the option is two words
    // back from the cursor. Right after the "=" the current word is the "=" itself and the option
    // is already the previous word, so only cur has to be emptied.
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
    // Options whose value cannot be offered share one case, written after the loop, that clears
    // COMPREPLY.
    std::vector<std::string_view> free;
    for (const TCompletedOption& option : source.Options) {
        // A flag gets no case: the word after it is completed like any other.
        switch (option.Value) {
        case TValueCompletion::Flag:
            break;
        case TValueCompletion::FreeText:
        case TValueCompletion::Pids:
            free.push_back(option.Name);
            break;
        case TValueCompletion::Names:
            out += "        " + std::string(option.Name) + ")\n";
            // compgen -W splits its list at white space, so each name must be a single word.
            out += "            COMPREPLY=($(compgen -W " + Quoted(Joined(option.Names, " ")) +
                   " -- \"$cur\"))\n            return 0 ;;\n";
            break;
        case TValueCompletion::Files:
        case TValueCompletion::Images:
        case TValueCompletion::FilesOrStdin:
            out += "        " + std::string(option.Name) + ")\n";
            // Splitting at line breaks only keeps a file name with spaces in one piece; local ends
            // the change with the function. compopt makes bash treat the replies as file names,
            // and its error is hidden where the command does not exist.
            out += "            local IFS=$'\\n'\n";
            out += "            COMPREPLY=($(compgen -f -- \"$cur\"))\n";
            if (option.Value == TValueCompletion::FilesOrStdin)
                out += "            [ -z \"$cur\" ] && COMPREPLY+=(\"-\")\n";
            out += "            compopt -o filenames 2>/dev/null\n            return 0 ;;\n";
            break;
        }
    }
    // Without such options the case would have no pattern before its ")", which is a syntax error
    // in bash.
    if (!free.empty())
        out += "        " + Joined(free, " | ") +
               ")\n            COMPREPLY=()\n            return 0 ;;\n";
    out += "    esac\n";
    std::vector<std::string_view> options;
    for (const TCompletedOption& option : source.Options)
        options.push_back(option.Name);
    // Without commands the options are offered even for an empty word. With commands they are
    // offered only once the word begins with "-", and the commands otherwise.
    if (source.Commands.empty()) {
        out += "    COMPREPLY=($(compgen -W " + Quoted(Joined(options, " ")) + " -- \"$cur\"))\n";
    } else {
        std::vector<std::string_view> commands;
        for (const TCompletedCommand& command : source.Commands)
            commands.push_back(command.Name);
        out += "    # After the command come its arguments, which nothing can complete.\n";
        // The slice skips the program's name and stops before the word at the cursor: with
        // COMP_CWORD at 3 it holds words 1 and 2. A command still being typed is therefore
        // completed and not taken for one already given.
        out += "    local word\n    for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n";
        out += "        case $word in\n            " + Joined(commands, " | ") +
               ")\n                COMPREPLY=()\n                return 0 ;;\n        esac\n"
               "    done\n";
        out += "    if [[ $cur == -* ]]; then\n";
        out += "        COMPREPLY=($(compgen -W " + Quoted(Joined(options, " ")) +
               " -- \"$cur\"))\n    else\n";
        out += "        COMPREPLY=($(compgen -W " + Quoted(Joined(commands, " ")) +
               " -- \"$cur\"))\n    fi\n";
    }
    out += "}\n\ncomplete -F " + function + " " + std::string(source.Program) + "\n";
    return out;
}

// Writes a single _arguments call with one quoted specification per option, each on a continued
// line. The #compdef line has to come first, because zsh reads it there to learn which program the
// script serves.
std::string ZshCompletion(const TCompletionSource& source) {
    std::string out = "#compdef " + std::string(source.Program) + "\n" + Header("zsh", source);
    out += "\n_arguments -s";
    for (const TCompletedOption& option : source.Options) {
        // The exclusion list "(- *)" stops zsh from offering other options or arguments beside
        // these two.
        const bool ends = option.Name == "--help" || option.Name == "--version";
        std::string argument = ends ? "(- *)" : "";
        argument += std::string(option.Name);
        const std::string summary = "[" + ZshText(option.Summary) + "]";
        // What follows the value's description: how zsh completes it.
        std::string action;
        switch (option.Value) {
        case TValueCompletion::Flag:
        case TValueCompletion::FreeText:
            break;
        case TValueCompletion::Pids:
            action = "_pids";
            break;
        case TValueCompletion::Files:
        case TValueCompletion::FilesOrStdin:
            action = "_files";
            break;
        case TValueCompletion::Images:
            // Only the zsh script narrows images by their extension; bash and fish offer files for
            // them as for the other file options.
            action = "_files -g \"*.(svg|png|pdf)\"";
            break;
        case TValueCompletion::Names:
            action.append("(").append(Joined(option.Names, " ")).append(")");
            break;
        }
        // A flag is name and summary. Other options read like "--range=[the report range]:date
        // (YYYY-MM-DD):", where "=" lets the value follow in the same word or the next. For free
        // text the action after the last colon stays empty, so zsh shows the hint and offers
        // nothing.
        if (option.Value == TValueCompletion::Flag)
            argument += summary;
        else
            argument.append("=")
                .append(summary)
                .append(":")
                .append(ZshText(option.ValueHint))
                .append(":")
                .append(action);
        out += " \\\n    " + Quoted(argument);
    }
    if (!source.Commands.empty()) {
        // The first argument is one of the commands, each written as name\:"summary" inside the
        // double parentheses. The colon is escaped because a bare one would end the field. The
        // last specification takes the remaining arguments without completing them.
        std::string commands = "1:command:((";
        for (std::size_t i = 0; i < source.Commands.size(); ++i) {
            if (i > 0)
                commands += ' ';
            commands += std::string(source.Commands[i].Name) + "\\:\"" +
                        std::string(source.Commands[i].Summary) + "\"";
        }
        out += " \\\n    " + Quoted(commands + "))") + " \\\n    '*::argument:'";
    }
    return out + "\n";
}

// Writes one complete command per option and per command. The first line's -f turns file names off
// for the whole program; options that take a file turn them on again with -F.
std::string FishCompletion(const TCompletionSource& source) {
    const std::string program(source.Program);
    std::string out = Header("fish", source) + "\ncomplete -c " + program + " -f\n";
    for (const TCompletedOption& option : source.Options) {
        // fish wants the long name without its dashes: "--range" gives "range". A name must have
        // at least two characters, or substr throws.
        out += "complete -c " + program + " -l " + std::string(option.Name.substr(2));
        // Only a dash and one character make a short option: "-h" gives "-s h". An empty alias
        // adds nothing.
        if (option.Alias.size() == 2)
            out += " -s " + std::string(option.Alias.substr(1));
        // -x requires a value and offers no files; -r only requires the value, so -F can go with
        // it.
        switch (option.Value) {
        case TValueCompletion::Flag:
            break;
        case TValueCompletion::FreeText:
        case TValueCompletion::Pids:
            out += " -x";
            break;
        case TValueCompletion::Files:
        case TValueCompletion::FilesOrStdin:
        case TValueCompletion::Images:
            out += " -r -F";
            break;
        case TValueCompletion::Names:
            out += " -x -a " + Quoted(Joined(option.Names, " "));
            break;
        }
        out += " -d " + Quoted(Capitalized(option.Summary)) + "\n";
    }
    if (!source.Commands.empty()) {
        std::vector<std::string_view> names;
        for (const TCompletedCommand& command : source.Commands)
            names.push_back(command.Name);
        // Commands are offered only until one of them stands on the line. The quotes keep the
        // condition a single argument of -n.
        const std::string condition =
            "'not __fish_seen_subcommand_from " + Joined(names, " ") + "'";
        for (const TCompletedCommand& command : source.Commands)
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
