// The text of a value label and of the value axis: "#,##0.###" with the locale's signs.
#pragma once

#include "time/LocaleFormat.h"

#include <string>

namespace qel {

// Thousands grouped, at most three decimals with trailing zeros dropped, no decimal separator
// for a whole number; the group and decimal separators, the minus sign and the digits come
// from the symbols. A value that rounds to zero has no sign.
std::string FormatChartValue(double value, const TNumberSymbols& symbols);

} // namespace qel
