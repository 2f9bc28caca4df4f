// A session as a recorder hands it over by name (--begin, --end, --characters, ...): the values
// before the clamps, and the clamps, the one rule for every recorder.
#pragma once

#include "log/SessionLine.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace qel {

struct TNamedNumbers {
    std::optional<std::int64_t> Begin;
    std::optional<std::int64_t> End;
    std::optional<std::int64_t> Characters;
    std::optional<std::int64_t> Commands;
    std::optional<std::int64_t> Active;
};

// A whole decimal number, with an optional '-': beyond the 64-bit range it is that range's
// bound. No value for any other text (an empty one, a '+', blanks, anything after the digits).
std::optional<std::int64_t> ReadNamedNumber(std::string_view text);

// The values of the line: a missing count is 0; a negative number is 0, a count above the
// 32-bit maximum that maximum; an end before the begin is the begin; the active seconds are at
// most the seconds from the begin to the end.
TSessionLineValues ClampedValues(const TNamedNumbers& numbers);

} // namespace qel
