/*
 * Builds CSV records in a string the caller owns. The typed appends of TCsvRecord share Next(),
 * which writes the separating comma and hands back the buffer; only texts go through the quoting.
 */
#include "report/CsvText.h"

#include "report/ValueText.h"

namespace qel {

void AppendCsvField(std::string& out, std::string_view field) {
    bool quote = false;
    for (const char c : field)
        quote = quote || c == ',' || c == '"' || c == '\r' || c == '\n';
    if (!quote) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        // A quote is written twice: a"b becomes "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string& TCsvRecord::Next() {
    if (m_any)
        m_out += ',';
    m_any = true;
    return m_out;
}

TCsvRecord& TCsvRecord::Text(std::string_view field) {
    AppendCsvField(Next(), field);
    return *this;
}

TCsvRecord& TCsvRecord::Empty() {
    // An empty first field writes nothing, yet sets m_any, so the next field still gets its comma.
    Next();
    return *this;
}

TCsvRecord& TCsvRecord::Integer(std::int64_t value) {
    Next() += std::to_string(value);
    return *this;
}

TCsvRecord& TCsvRecord::Number(double value) {
    AppendShortestDouble(Next(), value);
    return *this;
}

TCsvRecord& TCsvRecord::Bool(bool value) {
    Next() += value ? "true" : "false";
    return *this;
}

TCsvRecord& TCsvRecord::Date(DateTime value) {
    AppendIsoDate(Next(), value);
    return *this;
}

} // namespace qel
