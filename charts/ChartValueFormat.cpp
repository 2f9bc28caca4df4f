#include "charts/ChartValueFormat.h"

#include "time/Utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace qel {
namespace {

void AppendDigits(std::string& out, std::string_view digits, char32_t zero) {
    if (zero == U'0') {
        out += digits;
        return;
    }
    for (const char d : digits)
        AppendUtf8(out, zero + static_cast<char32_t>(d - '0'));
}

} // namespace

std::string FormatChartValue(double value, const TNumberSymbols& symbols) {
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
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);

    std::string out;
    if (rounded < 0.0)
        out += symbols.Minus;
    const std::size_t head = (whole.size() - 1) % 3 + 1; // digits before the first group
    AppendDigits(out, whole.substr(0, head), symbols.Zero);
    for (std::size_t from = head; from < whole.size(); from += 3) {
        out += symbols.Group;
        AppendDigits(out, whole.substr(from, 3), symbols.Zero);
    }
    if (!fraction.empty()) {
        out += symbols.Decimal;
        AppendDigits(out, fraction, symbols.Zero);
    }
    return out;
}

} // namespace qel
