// JSON as the report tool lays it out: a container's items either inline, separated by ", ",
// or each on a line of its own, indented two spaces per level, with the closing bracket on a
// line of its own. Keys and strings are escaped as AppendJsonString escapes them, numbers and
// dates take the forms of report/ValueText.
#pragma once

#include "time/DateTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qel {

// A JSON string literal, quotes included; UTF-8 passes through, control characters escaped.
void AppendJsonString(std::string& out, std::string_view text);

enum class TJsonLayout {
    Inline, // {"a": 1, "b": 2}
    Lines,  // each item on a new line, the closing bracket too; empty: {} or []
    Wrapped // the first item inline, the others on new lines, the closing bracket inline
};

class TJsonWriter {
public:
    explicit TJsonWriter(std::string& out) : m_out(out) {}
    // A writer that goes on inside containers another writer opened and left open (a document
    // written in pieces): their layouts from the outermost in, and whether the innermost holds
    // an item already. Containers nest at most eight deep.
    TJsonWriter(std::string& out, std::initializer_list<TJsonLayout> open, bool innermostHasItems);

    TJsonWriter& BeginObject(TJsonLayout layout = TJsonLayout::Inline);
    TJsonWriter& EndObject() { return End('}'); }
    TJsonWriter& BeginArray(TJsonLayout layout = TJsonLayout::Inline);
    TJsonWriter& EndArray() { return End(']'); }
    // An object's key; its value follows.
    TJsonWriter& Key(std::string_view key);

    TJsonWriter& String(std::string_view text);
    TJsonWriter& Integer(std::int64_t value);
    // The shortest form; null for NaN or infinity.
    TJsonWriter& Number(double value);
    TJsonWriter& Bool(bool value);
    TJsonWriter& Null();
    // "YYYY-MM-DD" and "YYYY-MM-DDTHH:MM:SS" strings.
    TJsonWriter& Date(DateTime value);
    TJsonWriter& DateAndTime(DateTime value);

private:
    struct TLevel {
        TJsonLayout Layout = TJsonLayout::Inline;
        bool HasItems = false;
    };

    // The separator before an item of the innermost container: none after a key.
    std::string& Item();
    TJsonWriter& Begin(char bracket, TJsonLayout layout);
    TJsonWriter& End(char bracket);
    void NewLine(std::size_t depth);

    // No allocation: the table writes a session at a time, millions of them.
    static constexpr std::size_t kMaxDepth = 8;

    std::string& m_out;
    std::array<TLevel, kMaxDepth> m_levels{};
    std::size_t m_depth = 0; // the containers open
    bool m_afterKey = false;
};

} // namespace qel
