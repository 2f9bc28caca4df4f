// CSV as RFC 4180 writes it: fields quoted only when they must be, one line per record.
#pragma once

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

} // namespace qel
