// The text of a value label and of the value axis: "#,##0.###" with the locale's separators.
#pragma once

#include <QLocale>
#include <QString>

namespace qel {

// Thousands grouped, at most three decimals with trailing zeros dropped, no decimal separator
// for a whole number; the group and decimal separators and the minus sign come from locale.
QString FormatChartValue(double value, const QLocale& locale);

} // namespace qel
