/*
 * Builds the label from a fixed three-decimal text: the value is rounded, written without its
 * sign, split at the point, stripped of trailing zeros and put together again with the locale's
 * symbols. With English symbols, 1234.5 becomes "1234.500", then "1234" and "5", then "1,234.5".
 */
#include "charts/ChartValueFormat.h"

#include "time/LocaleDigits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace qel {

std::string FormatChartValue(double value, const TNumberSymbols& symbols) {
    // NaN and infinity leave here, as they have no digits to split or group.
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? symbols.Minus + "inf" : "inf";
    // Round first so that a value that shows as zero carries no minus sign.
    double rounded = std::round(value * 1000.0) / 1000.0;
    if (rounded == 0.0)
        rounded = 0.0;
    // The largest double has 309 digits before the point.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(rounded), std::chars_format::fixed, 3);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    // 2.000 loses its whole fraction, and with it the separator.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);

    std::string out;
    if (rounded < 0.0)
        out += symbols.Minus;
    AppendGroupedDigits(out, whole, symbols);
    if (!fraction.empty()) {
        out += symbols.Decimal;
        AppendLocaleDigits(out, fraction, symbols.Zero);
    }
    return out;
}

} // namespace qel
