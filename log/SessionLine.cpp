#include "log/SessionLine.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace qel {

namespace {

constexpr int kTokensRead = 5;
// More significant digits than this are no 64-bit value; this many never wrap an unsigned one.
constexpr std::ptrdiff_t kMaxSignificantDigits = 19;

// A number read as atol reads it, with what is needed to tell whether it fits a field.
struct TokenNumber {
    std::uint64_t Magnitude = 0;
    bool Negative = false;
    bool TooLong = false; // more than 64 bits of magnitude

    template <typename T>
    bool Fits() const {
        const std::uint64_t limit =
            Negative ? std::uint64_t{0} - static_cast<std::uint64_t>(std::numeric_limits<T>::min())
                     : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        return !TooLong && Magnitude <= limit;
    }
    template <typename T>
    T Value() const {
        return static_cast<T>(Negative ? std::uint64_t{0} - Magnitude : Magnitude);
    }
};

constexpr std::uint64_t kPowersOfTen[9] = {1,      10,      100,      1000,     10000,
                                           100000, 1000000, 10000000, 100000000};

// The number of decimal digits that start a word of eight text bytes, the first in its lowest
// byte, without a branch per digit.
int LeadingDigits(std::uint64_t word) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr std::uint64_t kDigitHigh = 0x3030303030303030ULL;
    // A byte is a digit when it is 0x30..0x39: its high nibble is 3 before and after adding 6.
    // Carries of the addition only reach bytes after a non-digit, which are not looked at.
    const std::uint64_t nonDigit = ((word & kHighNibbles) ^ kDigitHigh) |
                                   (((word + 0x0606060606060606ULL) & kHighNibbles) ^ kDigitHigh);
    return nonDigit == 0 ? 8 : std::countr_zero(nonDigit) / 8;
}

// The value of the first count (1 to 8) digits of a word.
std::uint64_t DigitsValue(std::uint64_t word, int count) {
    // The digits move to the top bytes; the bytes below become leading zeros.
    std::uint64_t digits = (word << (8 * (8 - count))) & 0x0F0F0F0F0F0F0F0FULL;
    digits = (digits * 2561) >> 8;                                       // pairs
    digits = ((digits & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;         // fours
    return ((digits & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32; // eight
}

// Up to eight decimal digits at p at once: the number of digits that start the text, and
// their value. Bytes past the end read as NUL, which is no digit.
int ReadDigitRun(const char* p, const char* end, std::uint64_t& value) {
    std::uint64_t word = 0;
    const auto left = static_cast<std::size_t>(end - p);
    if (left >= 8)
        std::memcpy(&word, p, 8);
    else
        for (std::size_t i = 0; i < left; ++i)
            word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    const int count = LeadingDigits(word);
    if (count != 0)
        value = DigitsValue(word, count);
    return count;
}

// Reads the number at the start of a token and moves p past the token.
TokenNumber ReadToken(const char*& p, const char* end) {
    TokenNumber number;
    while (p != end && IsCLocaleSpace(*p))
        ++p;
    if (p != end && (*p == '-' || *p == '+')) {
        number.Negative = *p == '-';
        ++p;
    }
    while (p != end && *p == '0')
        ++p;
    std::ptrdiff_t significant = 0;
    for (;;) {
        std::uint64_t value = 0;
        const int count = ReadDigitRun(p, end, value);
        number.Magnitude = number.Magnitude * kPowersOfTen[count] + value;
        significant += count;
        p += count;
        if (count < 8)
            break;
        if (significant > kMaxSignificantDigits)
            break; // the rest of the digits is skipped with the rest of the token
    }
    number.TooLong = significant > kMaxSignificantDigits;
    while (p != end && *p != ',' && *p != '\0')
        ++p;
    return number;
}

// The shortest plain line, "1,1,1,1,1".
constexpr std::size_t kShortestPlainLine = 9;
// The start of a line that the fast reading looks at, copied into a buffer of NUL bytes so that
// every word is read whole, without a test of the line's end: room for five fields of usual
// length. A line whose fields reach beyond it is left to the token rules. The buffer holds two
// words more, so that a field read at the window's end, and the digit after 16, meet NULs.
constexpr std::size_t kPlainWindow = 48;

// The digits of a field of a plain line, up to 16, and the position after them; the digit
// count is 0 when there is none or when a 17th digit follows.
struct TPlainField {
    std::uint64_t Value = 0;
    std::size_t Digits = 0;
};

// A field that may fill two words: a time stamp.
TPlainField ReadWideField(const char* p) {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::memcpy(&first, p, 8);
    std::memcpy(&second, p + 8, 8);
    const int high = LeadingDigits(first);
    if (high < 8)
        return {high == 0 ? 0 : DigitsValue(first, high), static_cast<std::size_t>(high)};
    const int low = LeadingDigits(second);
    // Sixteen digits are taken when no seventeenth follows (the window has room for it).
    if (low == 8 && p[16] >= '0' && p[16] <= '9')
        return {};
    const std::uint64_t value = DigitsValue(first, 8);
    if (low == 0)
        return {value, 8};
    return {value * kPowersOfTen[low] + DigitsValue(second, low),
            8 + static_cast<std::size_t>(low)};
}

// A field of fewer than eight digits: a count.
TPlainField ReadNarrowField(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    const int digits = LeadingDigits(word);
    if (digits == 0 || digits == 8)
        return {};
    return {DigitsValue(word, digits), static_cast<std::size_t>(digits)};
}

} // namespace

std::optional<TSessionLineValues> ReadPlainSessionLine(std::string_view text) {
    if (text.size() < kShortestPlainLine)
        return std::nullopt;
    std::array<char, kPlainWindow + 17> window{};
    const std::size_t copied = std::min(text.size(), kPlainWindow);
    std::memcpy(window.data(), text.data(), copied);

    std::array<std::uint64_t, kTokensRead> fields{};
    std::size_t at = 0;
    for (std::size_t index = 0; index < kTokensRead; ++index) {
        const TPlainField field =
            index < 2 ? ReadWideField(window.data() + at) : ReadNarrowField(window.data() + at);
        // No digits, a sign or a blank first, too many digits: the token rules decide.
        if (field.Digits == 0)
            return std::nullopt;
        fields[index] = field.Value;
        at += field.Digits;
        // The digits of a field that reach the window's end may go on in the line.
        if (at >= copied && copied < text.size())
            return std::nullopt;
        // Anything may follow the last field's digits; the others end at their comma.
        if (index + 1 < kTokensRead) {
            if (window[at] != ',')
                return std::nullopt;
            ++at;
        }
    }
    TSessionLineValues values;
    values.Begin = static_cast<std::int64_t>(fields[0]);
    values.End = static_cast<std::int64_t>(fields[1]);
    values.TypedCharacters = static_cast<std::int32_t>(fields[2]);
    values.ExecutedCommands = static_cast<std::int32_t>(fields[3]);
    values.ActiveSeconds = static_cast<std::int32_t>(fields[4]);
    return values;
}

TSessionLineValues ReadSessionLineTokens(std::string_view text) {
    TSessionLineValues values;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (int index = 0; index < kTokensRead; ++index) {
        while (p != end && *p == ',')
            ++p;
        if (p == end || *p == '\0')
            break;
        const TokenNumber number = ReadToken(p, end);
        if (!(index < 2 ? number.Fits<std::int64_t>() : number.Fits<std::int32_t>())) {
            values.Fits = false;
            continue;
        }
        switch (index) {
        case 0:
            values.Begin = number.Value<std::int64_t>();
            break;
        case 1:
            values.End = number.Value<std::int64_t>();
            break;
        case 2:
            values.TypedCharacters = number.Value<std::int32_t>();
            break;
        case 3:
            values.ExecutedCommands = number.Value<std::int32_t>();
            break;
        default:
            values.ActiveSeconds = number.Value<std::int32_t>();
            break;
        }
    }
    return values;
}

} // namespace qel
