/*
 * Turns text into numbers and fits them to the ranges of a session line. ReadNamedNumber returns a
 * bound for a number that is too large, so ClampedValues can treat it like other values.
 */
#include "record/NamedValues.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace qel {

namespace {

constexpr std::int64_t kCountLimit = std::numeric_limits<std::int32_t>::max();

std::int32_t Count(std::int64_t value) {
    // Clamped while still 64 bits wide: 4294967296 becomes 2147483647, where a bare cast would
    // give 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, kCountLimit));
}

} // namespace

std::optional<std::int64_t> ReadNamedNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    // With the characters checked here, an out-of-range result below can only mean too many
    // digits, not stray text.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return negative ? std::numeric_limits<std::int64_t>::min()
                        : std::numeric_limits<std::int64_t>::max();
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

TSessionLineValues ClampedValues(const TNamedNumbers& numbers) {
    TSessionLineValues values;
    values.Begin = std::max<std::int64_t>(numbers.Begin.value_or(0), 0);
    // Uses the Begin already clamped above: begin 100 and end 40 give end 100, which leaves 0
    // active seconds.
    values.End = std::max(numbers.End.value_or(0), values.Begin);
    values.TypedCharacters = Count(numbers.Characters.value_or(0));
    values.ExecutedCommands = Count(numbers.Commands.value_or(0));
    // Both are at least 0 here, so the difference cannot overflow.
    values.ActiveSeconds = Count(std::min(numbers.Active.value_or(0), values.End - values.Begin));
    return values;
}

} // namespace qel
