// Writes a man page's synopsis and option list in roff from a program's option table.
#include "cli/ManPage.h"

#include <cctype>

namespace qel {

namespace {

enum class TFont { Bold, Italic, Roman };

// A run of text in one font, already escaped for roff.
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

// Joins text to the last segment when the font is the same, so that neighbouring segments differ
// in font. MacroLine needs this, since roff's two-font macros switch font at each argument.
void Append(std::vector<TSegment>& segments, TFont font, const std::string& text) {
    if (!segments.empty() && segments.back().Font == font)
        segments.back().Text += text;
    else
        segments.push_back({font, text});
}

// A hyphen and a space count as part of a placeholder, so one of several words stays a single run.
// Digits and lower-case letters are literal.
bool IsPlaceholderChar(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0 || c == '-' || c == ' ';
}

// A placeholder's upper-case runs in `placeholder`, the rest (the "x" of "WIDTHxHEIGHT") in
// `literal`.
void AppendValue(std::vector<TSegment>& segments, std::string_view value, TFont placeholder,
                 TFont literal) {
    std::size_t i = 0;
    while (i < value.size()) {
        const bool isPlaceholder = IsPlaceholderChar(value[i]);
        // The character at i matches its own kind, so each pass moves on by at least one.
        // "WIDTHxHEIGHT" gives the runs 0 to 5, 5 to 6 and 6 to 12: placeholder, literal,
        // placeholder.
        std::size_t end = i;
        while (end < value.size() && IsPlaceholderChar(value[end]) == isPlaceholder)
            ++end;
        Append(segments, isPlaceholder ? placeholder : literal, Escaped(value.substr(i, end - i)));
        i = end;
    }
}

// A macro line of alternating fonts (.BR, .IR, .BI) or a single font (.B, .I).
std::string MacroLine(const std::vector<TSegment>& segments) {
    const auto letter = [](TFont font) {
        return font == TFont::Bold ? 'B' : font == TFont::Italic ? 'I' : 'R';
    };
    // There must be at least one segment. The first two name the macro: a roman "[" before a bold
    // "\-\-log" gives ".RB [ \-\-log".
    std::string line = ".";
    line += letter(segments.front().Font);
    if (segments.size() > 1)
        line += letter(segments[1].Font);
    for (const TSegment& segment : segments) {
        line += ' ';
        // Spaces separate a macro's arguments, so in a two-font macro an unquoted space would
        // switch the font too early. A single-font macro sets its arguments with spaces between
        // them and needs no quotes.
        const bool quote = segment.Text.find(' ') != std::string::npos && segments.size() > 1;
        line += quote ? "\"" + segment.Text + "\"" : segment.Text;
    }
    return line + '\n';
}

// Writes the name on one macro line and the value on a second. An optional "--log" with the value
// "FILE" gives ".RB [ \-\-log" and then ".IR FILE ]".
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
    // The closing brackets follow the last thing written: the name here, or the value further
    // down.
    if (!hasValue && !closing.empty())
        Append(head, TFont::Roman, closing);
    out += MacroLine(head);
    if (!hasValue)
        return out;
    std::vector<TSegment> value;
    // Accepted names win over the placeholder, as in SynopsisText, so that --help and the man page
    // agree. The "\:" after each bar lets roff break a long list there without a hyphen.
    if (!word.Names.empty()) {
        for (std::size_t n = 0; n < word.Names.size(); ++n) {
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

// For "[--a [--b]]" the first word has depth 0 and the next 1, so it closes nothing; the second
// has depth 1 with nothing after it, so it closes its own bracket and one more, 2 in all.
unsigned SynopsisClosingBrackets(const TSynopsisLine& line, std::size_t i) {
    const TSynopsisWord& word = line[i];
    const unsigned nextDepth = i + 1 < line.size() ? line[i + 1].Depth : 0;
    if (i + 1 < line.size() && nextDepth > word.Depth)
        return 0; // the next words are inside this one's bracket
    const unsigned own = word.Required ? 0 : 1;
    // The depths are unsigned, so they are subtracted only when the depth falls; otherwise the
    // result would wrap to a huge count.
    return own + (word.Depth > nextDepth ? word.Depth - nextDepth : 0);
}

std::string SynopsisText(const std::vector<TSynopsisLine>& lines, std::string_view program,
                         std::string_view usage) {
    // The width of a UTF-8 text on a terminal, one column a character.
    std::size_t usageColumns = 1;
    // Bytes of the form 10xxxxxx continue a character and are not counted. The count starts at 1
    // for the space after the usage word, so "Usage:" gives 7.
    for (const char c : usage)
        usageColumns += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    // The other forms start under the program's name, the continued lines two further in.
    const std::string formIndent(usageColumns, ' ');
    const std::string indent = formIndent + "  ";
    std::string out;
    for (const TSynopsisLine& line : lines) {
        // The text is empty only before the first form, so the usage word appears once.
        out += out.empty() ? std::string(usage) + ' ' : formIndent;
        out.append(program) += ' ';
        for (std::size_t i = 0; i < line.size(); ++i) {
            const TSynopsisWord& word = line[i];
            // A new line takes precedence over the bar and the space. After "Usage:" a wrapped
            // word of depth 1 is indented by 7 + 2 + 1 = 10 spaces.
            if (i > 0)
                out += word.NewLine       ? '\n' + indent + std::string(word.Depth, ' ')
                       : word.Alternative ? "|"
                                          : " ";
            out += word.Required ? "" : "[";
            out += word.Name;
            if (!word.Names.empty()) {
                for (std::size_t n = 0; n < word.Names.size(); ++n)
                    out.append(n == 0 ? " " : "|").append(word.Names[n]);
            } else if (!word.Value.empty()) {
                out.append(" ").append(word.Value);
            }
            out.append(SynopsisClosingBrackets(line, i), ']');
        }
        out += '\n';
    }
    return out;
}

std::string ManSynopsis(const TManPageSource& source) {
    std::string out;
    for (const TSynopsisLine& line : source.Synopsis) {
        out += ".SY " + Escaped(source.Program) + '\n';
        for (std::size_t i = 0; i < line.size(); ++i)
            out += SynopsisWord(line, i);
        out += ".YS\n";
    }
    return out;
}

std::string ManOptions(const TManPageSource& source) {
    std::string out;
    for (const TManOption& option : source.Options) {
        out += ".TP\n";
        std::vector<TSegment> head;
        if (!option.Alias.empty()) {
            Append(head, TFont::Bold, Escaped(option.Alias));
            Append(head, TFont::Roman, ", ");
        }
        Append(head, TFont::Bold, Escaped(option.Name));
        if (!option.ValueName.empty()) {
            // ".BI \-\-log " FILE"": the space before the value belongs to the value.
            std::vector<TSegment> value;
            AppendValue(value, option.ValueName, TFont::Italic, TFont::Bold);
            // There is a first segment, because a value name that is not empty gives at least one
            // run.
            value.front().Text.insert(0, " ");
            for (const TSegment& segment : value)
                Append(head, segment.Font, segment.Text);
        }
        out += MacroLine(head);
        // The manual text is already roff and must not be escaped again. It has to end with a
        // newline, because roff recognises the next entry's ".TP" only at the start of a line.
        out += option.Manual;
        if (!option.Manual.empty() && option.Manual.back() != '\n')
            out += '\n';
    }
    return out;
}

std::string FillManTemplate(std::string_view page, const TManPageSource& source) {
    constexpr std::string_view kSynopsisMarker = ".\\\" generated: synopsis";
    constexpr std::string_view kOptionsMarker = ".\\\" generated: options";
    std::string out;
    bool synopsis = false;
    bool options = false;
    while (!page.empty()) {
        const std::size_t end = page.find('\n');
        // Without a final newline, find() gives npos and substr() takes all that is left; the next
        // line then empties the page, which ends the loop.
        const std::string_view line = page.substr(0, end);
        page = end == std::string_view::npos ? std::string_view() : page.substr(end + 1);
        // The whole line must equal the marker. With a trailing space it would be copied as
        // ordinary text, and the result would be empty for want of that section.
        if (line == kSynopsisMarker) {
            out += ManSynopsis(source);
            synopsis = true;
        } else if (line == kOptionsMarker) {
            out += ManOptions(source);
            options = true;
        } else {
            out.append(line) += '\n';
        }
    }
    return synopsis && options ? out : std::string();
}

} // namespace qel
