// The number renderings of the table's cells, appended to a buffer: a listing of millions of
// sessions renders two durations and two counts per row.
#pragma once

#include "measures/Measures.h"
#include "time/DateTime.h" // AppendHms, for the durations

#include <cstdint>
#include <string>

namespace qel {

// A signed decimal count.
void AppendCount(std::string& out, std::int64_t value);

// A measure's figure as the table shows it: a duration ("125:04:05") or a count.
inline void AppendFigure(std::string& out, TMeasureUnit unit, std::int64_t value) {
    if (unit == TMeasureUnit::Seconds)
        AppendHms(out, value);
    else
        AppendCount(out, value);
}

} // namespace qel
