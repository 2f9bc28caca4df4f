/*
 * Writes JSON straight into the caller's string, with no tree in between. Keys, values and opening
 * brackets first ask Item() for the separator due, then append their own text. Begin and End push
 * and pop a level that holds the layout and whether an item was written. The caller keeps the
 * order: a key before each value of an object, and an End for each Begin.
 */
#include "report/JsonText.h"

#include "report/ValueText.h"

#include <cassert>

namespace qel {

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

TJsonWriter::TJsonWriter(std::string& out, std::initializer_list<TJsonLayout> open,
                         bool innermostHasItems)
    : m_out(out) {
    assert(open.size() <= kMaxDepth);
    // An outer level counts as having an item, since the next container in the list is one. Only
    // the innermost can still be empty.
    for (const TJsonLayout layout : open)
        m_levels[m_depth++] = {layout, true};
    if (m_depth > 0)
        m_levels[m_depth - 1].HasItems = innermostHasItems;
}

void TJsonWriter::NewLine(std::size_t depth) {
    m_out += '\n';
    m_out.append(2 * depth, ' ');
}

std::string& TJsonWriter::Item() {
    if (m_afterKey) {
        m_afterKey = false;
        return m_out;
    }
    // Outside any container there is nothing to separate from.
    if (m_depth == 0)
        return m_out;
    TLevel& level = m_levels[m_depth - 1];
    if (level.HasItems)
        m_out += ',';
    // For the items 1 and 2, Lines breaks before both, Wrapped only before the 2, and Inline puts
    // a space there instead.
    if (level.Layout == TJsonLayout::Lines ||
        (level.Layout == TJsonLayout::Wrapped && level.HasItems))
        NewLine(m_depth);
    else if (level.HasItems)
        m_out += ' ';
    level.HasItems = true;
    return m_out;
}

TJsonWriter& TJsonWriter::Begin(char bracket, TJsonLayout layout) {
    // Item() must run before the push, so that the separator and HasItems belong to the parent's
    // level.
    Item() += bracket;
    assert(m_depth < kMaxDepth);
    m_levels[m_depth++] = {layout, false};
    return *this;
}

TJsonWriter& TJsonWriter::End(char bracket) {
    assert(m_depth > 0);
    // Popped before the line break, so the bracket is indented one level less than the items it
    // closes.
    const TLevel level = m_levels[--m_depth];
    if (level.Layout == TJsonLayout::Lines && level.HasItems)
        NewLine(m_depth);
    m_out += bracket;
    return *this;
}

TJsonWriter& TJsonWriter::BeginObject(TJsonLayout layout) {
    return Begin('{', layout);
}

TJsonWriter& TJsonWriter::BeginArray(TJsonLayout layout) {
    return Begin('[', layout);
}

TJsonWriter& TJsonWriter::Key(std::string_view key) {
    AppendJsonString(Item(), key);
    m_out += ": ";
    // Set after Item() has placed the key's own separator; the Item() call for the value clears it
    // again.
    m_afterKey = true;
    return *this;
}

TJsonWriter& TJsonWriter::String(std::string_view text) {
    AppendJsonString(Item(), text);
    return *this;
}

TJsonWriter& TJsonWriter::Integer(std::int64_t value) {
    Item() += std::to_string(value);
    return *this;
}

TJsonWriter& TJsonWriter::Number(double value) {
    AppendShortestDouble(Item(), value);
    return *this;
}

TJsonWriter& TJsonWriter::Bool(bool value) {
    Item() += value ? "true" : "false";
    return *this;
}

TJsonWriter& TJsonWriter::Null() {
    Item() += "null";
    return *this;
}

TJsonWriter& TJsonWriter::Date(DateTime value) {
    std::string& out = Item();
    out += '"';
    AppendIsoDate(out, value);
    out += '"';
    return *this;
}

TJsonWriter& TJsonWriter::DateAndTime(DateTime value) {
    std::string& out = Item();
    out += '"';
    AppendIsoDateTime(out, value);
    out += '"';
    return *this;
}

} // namespace qel
