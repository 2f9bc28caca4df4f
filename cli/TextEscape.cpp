#include "cli/TextEscape.h"

#include <QChar>
#include <utility>

namespace qel {

namespace {

// The length of the valid UTF-8 character that starts text, or 0 when it starts with no valid
// one (a lead byte, the right number of continuation bytes, no overlong form, no surrogate,
// nothing beyond U+10FFFF) or with a C1 control character (U+0080 to U+009F).
std::size_t PrintableUtf8Length(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80; // the allowed range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        low = lead == 0xC2 ? 0xA0 : 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

// East Asian wide and fullwidth characters, which take two cells on a terminal.
constexpr std::pair<char32_t, char32_t> kWideRanges[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},  {0x3041, 0x33FF}, {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},   {0xA960, 0xA97F},  {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},  {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};

// The cells a character takes: none for combining marks and format characters (the marks of
// Indic and Thai day names, the direction marks of Arabic numbers), two for wide ones.
std::size_t CellsOf(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        break;
    }
    for (const auto& [first, last] : kWideRanges)
        if (c >= first && c <= last)
            return 2;
    return 1;
}

} // namespace

void AppendEscapedLine(std::string& out, std::string_view text, std::size_t maxCharacters) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < maxCharacters; ++characters) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            if (byte == '\\')
                out += '\\';
            out += text[i++];
            continue;
        }
        if (byte >= 0x80) {
            if (const std::size_t length = PrintableUtf8Length(text.substr(i)); length != 0) {
                out += text.substr(i, length);
                i += length;
                continue;
            }
        }
        ++i;
        if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\n') {
            out += "\\n";
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
}

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++width;
            ++i;
            continue;
        }
        // The length of the sequence from its lead byte; a stray byte counts as one cell.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
        std::size_t n = 1;
        for (; n < length && i + n < text.size(); ++n) {
            const auto next = static_cast<unsigned char>(text[i + n]);
            if ((next & 0xC0) != 0x80)
                break;
            c = (c << 6) | (next & 0x3Fu);
        }
        i += n;
        width += n == length && length > 1 ? CellsOf(c) : 1;
    }
    return width;
}

std::string TerminalText(std::string_view text) {
    std::string out;
    AppendEscapedLine(out, text, text.size());
    return out;
}

} // namespace qel
