#include "log/SessionLine.h"

#include <cstdint>
#include <limits>

namespace qel {

namespace {

constexpr int kTokensRead = 5;

// isspace of the C locale, whatever the process's locale.
bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct TokenNumber {
    bool Negative = false;
    std::uint64_t Magnitude = 0;
    bool Overflow = false; // more than 64 bits of magnitude
};

template <typename T>
bool Fits(const TokenNumber& number) {
    const std::uint64_t maxMagnitude =
        number.Negative
            ? std::uint64_t{0} - static_cast<std::uint64_t>(std::numeric_limits<T>::min())
            : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    return !number.Overflow && number.Magnitude <= maxMagnitude;
}

template <typename T>
T Value(const TokenNumber& number) {
    return number.Negative ? static_cast<T>(std::uint64_t{0} - number.Magnitude)
                           : static_cast<T>(number.Magnitude);
}

} // namespace

TSessionLineValues ReadSessionLine(std::string_view text) {
    TSessionLineValues values;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (int index = 0; index < kTokensRead; ++index) {
        while (p != end && *p == ',')
            ++p;
        if (p == end || *p == '\0')
            break;

        TokenNumber number;
        while (p != end && IsCSpace(*p))
            ++p;
        if (p != end && (*p == '+' || *p == '-')) {
            number.Negative = *p == '-';
            ++p;
        }
        for (; p != end && IsDigit(*p); ++p) {
            const auto digit = static_cast<std::uint64_t>(*p - '0');
            if (number.Magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
                number.Overflow = true;
            else
                number.Magnitude = number.Magnitude * 10 + digit;
        }
        while (p != end && *p != ',' && *p != '\0')
            ++p;

        const bool fits = index < 2 ? Fits<std::int64_t>(number) : Fits<std::int32_t>(number);
        if (!fits) {
            values.Fits = false;
            continue;
        }
        switch (index) {
        case 0:
            values.Begin = Value<std::int64_t>(number);
            break;
        case 1:
            values.End = Value<std::int64_t>(number);
            break;
        case 2:
            values.TypedCharacters = Value<std::int32_t>(number);
            break;
        case 3:
            values.ExecutedCommands = Value<std::int32_t>(number);
            break;
        default:
            values.ActiveSeconds = Value<std::int32_t>(number);
            break;
        }
    }
    return values;
}

} // namespace qel
