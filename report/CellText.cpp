#include "report/CellText.h"

#include <charconv>

namespace qel {

namespace {

void AppendTwoDigits(std::string& out, std::uint64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

} // namespace

void AppendHms(std::string& out, std::int64_t seconds) {
    // The magnitude as unsigned, so that even the most negative count has one.
    const std::uint64_t magnitude = seconds < 0
                                        ? std::uint64_t{0} - static_cast<std::uint64_t>(seconds)
                                        : static_cast<std::uint64_t>(seconds);
    if (seconds < 0)
        out += '-';
    const std::uint64_t hours = magnitude / 3600;
    if (hours < 100) {
        AppendTwoDigits(out, hours);
    } else {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, hours);
        out.append(digits, result.ptr);
    }
    out += ':';
    AppendTwoDigits(out, magnitude / 60 % 60);
    out += ':';
    AppendTwoDigits(out, magnitude % 60);
}

void AppendCount(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

} // namespace qel
