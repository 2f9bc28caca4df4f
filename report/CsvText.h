// CSV as RFC 4180 writes it: fields quoted only when they must be, one line per record.
#pragma once

#include "time/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// A CSV field as RFC 4180 quotes it: in double quotes, inner quotes doubled, when it holds a
// comma, a quote or a line break; as it is otherwise.
void AppendCsvField(std::string& out, std::string_view field);

// The fields joined by commas, then "\n".
template <typename TFields>
void AppendCsvRecord(std::string& out, const TFields& fields) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first)
            out += ',';
        first = false;
        AppendCsvField(out, field);
    }
    out += '\n';
}

// One record appended field by field, each in its form: texts quoted as AppendCsvField quotes
// them, numbers and dates as report/ValueText writes them, booleans as true and false. End()
// closes the line; a record left without it has no line feed.
class TCsvRecord {
public:
    explicit TCsvRecord(std::string& out) : m_out(out) {}

    TCsvRecord& Text(std::string_view field);
    TCsvRecord& Empty();
    TCsvRecord& Integer(std::int64_t value);
    // The shortest form; "null" for NaN or infinity, as in JSON.
    TCsvRecord& Number(double value);
    TCsvRecord& Bool(bool value);
    TCsvRecord& Date(DateTime value);
    void End() { m_out += '\n'; }

private:
    std::string& Next();

    std::string& m_out;
    bool m_any = false;
};

} // namespace qel
