// The number renderings of the table's cells, appended to a buffer: a listing of millions of
// sessions renders two durations and two counts per row.
#pragma once

#include <cstdint>
#include <string>

namespace qel {

// The same text as FormatHms: "HH:MM:SS" with hours not reduced modulo 24, a negative count
// as "-" and its absolute value.
void AppendHms(std::string& out, std::int64_t seconds);

// A signed decimal count.
void AppendCount(std::string& out, std::int64_t value);

} // namespace qel
