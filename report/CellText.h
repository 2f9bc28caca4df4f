// The number renderings of the table's cells, appended to a buffer: a listing of millions of
// sessions renders two durations and two counts per row.
#pragma once

#include "time/DateTime.h" // AppendHms, for the durations

#include <cstdint>
#include <string>

namespace qel {

// A signed decimal count.
void AppendCount(std::string& out, std::int64_t value);

} // namespace qel
