// How a figure changed against the previous period, and its text.
#pragma once

#include "time/LocaleFormat.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qel {

// (current - previous) / |previous| * 100, unrounded (the exact quotient rounded once to a
// double); none without a previous figure or when it is 0.
std::optional<double> PercentChange(std::int64_t current, std::optional<std::int64_t> previous);

// The change as a whole percent, rounded half away from zero, with its sign: "+28 %",
// "\u22125 %" (a minus sign), "0 %" for a change that rounds to nothing, "\u2013" (an en dash)
// for none. The digits and the thousands separator are the locale's.
std::string PercentChangeText(std::optional<double> change, const TNumberSymbols& symbols);

} // namespace qel
