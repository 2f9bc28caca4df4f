/*
 * Lays out the synopsis, option list and command list of --help as plain text, each built from the
 * command line's tables into a new string. Both lists share AppendListLine, which sets the column
 * where the help begins, while the synopsis works out its own indent from the width of the usage
 * word.
 */
#include "options/HelpText.h"

namespace qel {

namespace {

// The head ("  --log FILE"), then the help from the column on (one space after a longer head),
// its later lines indented to the column.
void AppendListLine(std::string& out, const std::string& head, std::string_view help,
                    std::size_t column) {
    out += "  " + head;
    // The two leading spaces count too: "--log FILE" uses 12 columns, so a column of 20 leaves 8
    // spaces. A head that just reaches the column still gets one.
    const std::size_t used = head.size() + 2;
    out.append(used < column ? column - used : 1, ' ');
    for (const char c : help) {
        out += c;
        if (c == '\n')
            out.append(column, ' ');
    }
    out += '\n';
}

} // namespace

std::string SynopsisText(const TCommandLine& commandLine, std::string_view usage) {
    // The width of a UTF-8 text on a terminal, one column a character.
    std::size_t usageColumns = 1;
    // UTF-8 continuation bytes, 10xxxxxx in binary, are skipped. The count starts at 1 for the
    // space after usage, so "Usage:" gives 7.
    for (const char c : usage)
        usageColumns += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    // The other forms start under the program's name, the continued lines two further in.
    const std::string formIndent(usageColumns, ' ');
    const std::string indent = formIndent + "  ";
    std::string out;
    for (const TSynopsisLine& line : commandLine.Synopsis) {
        // Each form ends with a line break, so out is empty for the first form alone.
        out += out.empty() ? std::string(usage) + ' ' : formIndent;
        out.append(commandLine.Program) += ' ';
        for (std::size_t i = 0; i < line.size(); ++i) {
            const TSynopsisWord& word = line[i];
            // The first word needs no separator, as the space after the program's name is already
            // there.
            if (i > 0)
                out += word.NewLine       ? '\n' + indent + std::string(word.Depth, ' ')
                       : word.Alternative ? "|"
                                          : " ";
            out += word.Required ? "" : "[";
            out += word.Name;
            // A list of names takes the place of Value, as in "--range today|week".
            if (!word.Names.empty()) {
                for (std::size_t n = 0; n < word.Names.size(); ++n)
                    out.append(n == 0 ? " " : "|").append(word.Names[n]);
            } else if (!word.Value.empty()) {
                out.append(" ").append(word.Value);
            }
            // One word may close several brackets, its own and those of groups that end with it.
            out.append(SynopsisClosingBrackets(line, i), ']');
        }
        out += '\n';
    }
    return out;
}

std::string OptionListText(const TCommandLine& commandLine, std::size_t column,
                           const TTranslateFn& translate) {
    std::string out;
    for (const TOptionDoc& option : commandLine.Options) {
        std::string head = option.Short.empty() ? "" : std::string(option.Short) + ", ";
        head += option.Long;
        if (option.TakesValue())
            head.append(" ").append(option.ValueName);
        // An unset translate gives the table's text. The temporary string lives until the call
        // returns, which is as long as AppendListLine reads it.
        AppendListLine(out, head, translate ? translate(option.Help) : std::string(option.Help),
                       column);
    }
    return out;
}

std::string CommandListText(const TCommandLine& commandLine, std::size_t column) {
    std::string out;
    for (const TCommandDoc& command : commandLine.Commands) {
        std::string head(command.Name);
        if (!command.Arguments.empty())
            head.append(" ").append(command.Arguments);
        // A command's help goes out as the table has it, without translation.
        AppendListLine(out, head, command.Help, column);
    }
    return out;
}

} // namespace qel
