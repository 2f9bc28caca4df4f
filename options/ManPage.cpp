/*
 * Writes the synopsis and option list of a man page in roff and puts them into a template in place
 * of its marker lines. Text is first gathered as segments of one font each, which MacroLine then
 * turns into a single font macro line. Names and placeholders are escaped before they become
 * segments, whereas an option's manual text is roff already and is copied as it is.
 */
#include "options/ManPage.h"

#include <cctype>

namespace qel {

namespace {

enum class TFont { Bold, Italic, Roman };

struct TSegment {
    TFont Font;
    std::string Text;
};

// A text as roff takes it literally: a hyphen is a minus sign, so that a name can be searched
// and copied.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '-')
            out += "\\-";
        else if (c == '\\')
            out += "\\e";
        else
            out += c;
    }
    return out;
}

// Joining text of the same font to the last segment keeps neighbouring segments in different
// fonts, which MacroLine's alternation relies on.
void Append(std::vector<TSegment>& segments, TFont font, const std::string& text) {
    if (!segments.empty() && segments.back().Font == font)
        segments.back().Text += text;
    else
        segments.push_back({font, text});
}

// Hyphen and space count as placeholder, so "YYYY-MM-DD" stays one run. The cast is needed because
// isupper is undefined for negative values.
bool IsPlaceholderChar(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0 || c == '-' || c == ' ';
}

// A placeholder's upper-case runs in `placeholder`, the rest (the "x" of "WIDTHxHEIGHT") in
// `literal`.
void AppendValue(std::vector<TSegment>& segments, std::string_view value, TFont placeholder,
                 TFont literal) {
    // "WIDTHxHEIGHT" is cut into WIDTH, x and HEIGHT. The inner loop always takes at least one
    // character, and escaping comes after the cut so that added backslashes are not sorted as
    // literals.
    std::size_t i = 0;
    while (i < value.size()) {
        const bool isPlaceholder = IsPlaceholderChar(value[i]);
        std::size_t end = i;
        while (end < value.size() && IsPlaceholderChar(value[end]) == isPlaceholder)
            ++end;
        Append(segments, isPlaceholder ? placeholder : literal, Escaped(value.substr(i, end - i)));
        i = end;
    }
}

// A macro line of alternating fonts (.BR, .IR, .BI) or a single font (.B, .I).
std::string MacroLine(const std::vector<TSegment>& segments) {
    // The macro's name comes from the first two segments and roff alternates those fonts over the
    // arguments, so there must be at least one segment and no third font among them.
    const auto letter = [](TFont font) {
        return font == TFont::Bold ? 'B' : font == TFont::Italic ? 'I' : 'R';
    };
    std::string line = ".";
    line += letter(segments.front().Font);
    if (segments.size() > 1)
        line += letter(segments[1].Font);
    for (const TSegment& segment : segments) {
        line += ' ';
        // Quotes keep a segment with a space as one argument; unquoted, it would shift the fonts
        // of all that follow. A single-font macro needs none, since it joins its arguments with
        // spaces.
        const bool quote = segment.Text.find(' ') != std::string::npos && segments.size() > 1;
        line += quote ? "\"" + segment.Text + "\"" : segment.Text;
    }
    return line + '\n';
}

// An optional --log with the value FILE gives ".RB [ \-\-log" and then ".IR FILE ]". NewLine and
// Depth are not read here, so line breaks are left to roff.
std::string SynopsisWord(const TSynopsisLine& line, std::size_t i) {
    const TSynopsisWord& word = line[i];
    const std::string closing(SynopsisClosingBrackets(line, i), ']');
    std::string out;
    if (word.Alternative)
        out += "|\n";
    std::vector<TSegment> head;
    if (!word.Required)
        Append(head, TFont::Roman, "[");
    Append(head, TFont::Bold, Escaped(word.Name));
    const bool hasValue = !word.Value.empty() || !word.Names.empty();
    // Closing brackets belong after the word's last part, so they join the name only when no value
    // follows.
    if (!hasValue && !closing.empty())
        Append(head, TFont::Roman, closing);
    out += MacroLine(head);
    if (!hasValue)
        return out;
    std::vector<TSegment> value;
    if (!word.Names.empty()) {
        for (std::size_t n = 0; n < word.Names.size(); ++n) {
            // The \: after the bar lets roff break a long list of names there without adding a
            // hyphen.
            if (n > 0)
                Append(value, TFont::Roman, "|\\:");
            Append(value, TFont::Bold, Escaped(word.Names[n]));
        }
    } else {
        AppendValue(value, word.Value, TFont::Italic, TFont::Roman);
    }
    if (!closing.empty())
        Append(value, TFont::Roman, closing);
    return out + MacroLine(value);
}

} // namespace

std::string ManSynopsis(const TCommandLine& commandLine) {
    std::string out;
    for (const TSynopsisLine& line : commandLine.Synopsis) {
        out += ".SY " + Escaped(commandLine.Program) + '\n';
        for (std::size_t i = 0; i < line.size(); ++i)
            out += SynopsisWord(line, i);
        out += ".YS\n";
    }
    return out;
}

std::string ManOptions(const TCommandLine& commandLine) {
    std::string out;
    for (const TOptionDoc& option : commandLine.Options) {
        out += ".TP\n";
        std::vector<TSegment> head;
        if (!option.Short.empty()) {
            Append(head, TFont::Bold, Escaped(option.Short));
            Append(head, TFont::Roman, ", ");
        }
        Append(head, TFont::Bold, Escaped(option.Long));
        if (!option.ValueName.empty()) {
            // ".BI \-\-log " FILE"": the space before the value belongs to the value.
            std::vector<TSegment> value;
            // Literal parts are bold here, because they are typed as they stand; the synopsis sets
            // them in roman.
            AppendValue(value, option.ValueName, TFont::Italic, TFont::Bold);
            // ValueName is not empty, so there is a first segment. If it is bold, the loop below
            // merges it with the option's name.
            value.front().Text.insert(0, " ");
            for (const TSegment& segment : value)
                Append(head, segment.Font, segment.Text);
        }
        out += MacroLine(head);
        out += option.Manual;
        // The line must end here, or the next .TP would not start a line and roff would print it
        // as text.
        if (!option.Manual.empty() && option.Manual.back() != '\n')
            out += '\n';
    }
    return out;
}

std::string FillManTemplate(std::string_view page, const TCommandLine& commandLine) {
    // Both markers are roff comments and must fill their whole line; one with a trailing space is
    // copied like any other line.
    constexpr std::string_view kSynopsisMarker = ".\\\" generated: synopsis";
    constexpr std::string_view kOptionsMarker = ".\\\" generated: options";
    std::string out;
    bool synopsis = false;
    bool options = false;
    while (!page.empty()) {
        const std::size_t end = page.find('\n');
        const std::string_view line = page.substr(0, end);
        // A last line without a line break is still handled, and gains one in the output.
        page = end == std::string_view::npos ? std::string_view() : page.substr(end + 1);
        if (line == kSynopsisMarker) {
            out += ManSynopsis(commandLine);
            synopsis = true;
        } else if (line == kOptionsMarker) {
            out += ManOptions(commandLine);
            options = true;
        } else {
            out.append(line) += '\n';
        }
    }
    // Both sections must have been placed; a marker that occurs twice gets its section twice.
    return synopsis && options ? out : std::string();
}

} // namespace qel
