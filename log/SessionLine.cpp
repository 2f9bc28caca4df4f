#include "log/SessionLine.h"

#include "log/LogTexts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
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

// The shortest plain line, "1,1,1,1,1": longer than a word, so that a word read ending at the
// line's end never starts before the line.
constexpr std::size_t kShortestPlainLine = 9;

// The eight bytes from p on, the first in the lowest byte, those at or past the end as NUL; p
// lies within a line of at least eight bytes. Near the line's end the word ending there is read
// and shifted: no byte outside the line is read, and no branch taken by the field's length.
std::uint64_t WordAt(const char* p, const char* end) {
    const char* const from = std::min(p, end - 8);
    std::uint64_t word = 0;
    std::memcpy(&word, from, 8);
    const auto skipped = static_cast<unsigned>(p - from); // 0 to 8
    return skipped == 8 ? 0 : word >> (8 * skipped);
}

// The digits of a plain field at p and their number, 0 when the field is not plain: a time
// stamp of at most 15 digits, a count of at most 7.
struct TPlainField {
    std::uint64_t Value = 0;
    std::size_t Digits = 0;
};

TPlainField ReadCount(const char* p, const char* end) {
    const std::uint64_t word = WordAt(p, end);
    const int digits = LeadingDigits(word);
    if (digits == 0 || digits == 8)
        return {};
    return {DigitsValue(word, digits), static_cast<std::size_t>(digits)};
}

TPlainField ReadStamp(const char* p, const char* end) {
    const std::uint64_t high = WordAt(p, end);
    const int highDigits = LeadingDigits(high);
    if (highDigits == 0)
        return {};
    if (highDigits < 8)
        return {DigitsValue(high, highDigits), static_cast<std::size_t>(highDigits)};
    const std::uint64_t low = WordAt(p + 8, end);
    const int lowDigits = LeadingDigits(low);
    if (lowDigits == 0)
        return {DigitsValue(high, 8), 8};
    if (lowDigits == 8)
        return {};
    return {DigitsValue(high, 8) * kPowersOfTen[lowDigits] + DigitsValue(low, lowDigits),
            8 + static_cast<std::size_t>(lowDigits)};
}

// Whether every byte of a word is a decimal digit.
bool AllDigits(std::uint64_t word) {
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr std::uint64_t kDigitHigh = 0x3030303030303030ULL;
    return (((word & kHighNibbles) ^ kDigitHigh) |
            (((word + 0x0606060606060606ULL) & kHighNibbles) ^ kDigitHigh)) == 0;
}

// The usual line's time stamps: both of exactly ten digits, each followed by a comma, at fixed
// places (2001-09-09 to 2286-11-20: the stamps of every log of this century). Read side by
// side, without a digit count: the first eight digits of each from one word, the last two of
// both from one more. False for anything else; the line holds at least 22 characters.
// Inlined into the loop over many usual lines, where a call per line would cost as much.
[[gnu::always_inline]] inline bool ReadTenDigitStamps(const char* p, TSessionLineValues& values) {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    std::uint16_t beginLast = 0;
    std::uint16_t endLast = 0;
    std::memcpy(&begin, p, 8);
    std::memcpy(&beginLast, p + 8, 2);
    std::memcpy(&end, p + 11, 8);
    std::memcpy(&endLast, p + 19, 2);
    // The four last digits as one word, the others NUL-free digits too ('0').
    const std::uint64_t last =
        std::uint64_t{beginLast} | std::uint64_t{endLast} << 16 | 0x3030303000000000ULL;
    if (!AllDigits(begin) || !AllDigits(end) || !AllDigits(last) || p[10] != ',' || p[21] != ',')
        return false;
    const auto lastTwo = [](std::uint64_t pair) { return (pair & 0x0F) * 10 + (pair >> 8 & 0x0F); };
    values.Begin = static_cast<std::int64_t>(DigitsValue(begin, 8) * 100 + lastTwo(last));
    values.End = static_cast<std::int64_t>(DigitsValue(end, 8) * 100 + lastTwo(last >> 16));
    return true;
}

// The three counts from p on, each but the last followed by its comma; where the last count's
// digits end, or null when the counts are not plain.
const char* ReadCounts(const char* p, const char* end, TSessionLineValues& values) {
    std::array<std::uint64_t, 3> counts{};
    for (std::size_t index = 0; index < counts.size(); ++index) {
        const TPlainField field = ReadCount(p, end);
        if (field.Digits == 0)
            return nullptr;
        counts[index] = field.Value;
        p += field.Digits;
        if (index + 1 < counts.size()) {
            if (p == end || *p != ',')
                return nullptr;
            ++p;
        }
    }
    values.TypedCharacters = static_cast<std::int32_t>(counts[0]);
    values.ExecutedCommands = static_cast<std::int32_t>(counts[1]);
    values.ActiveSeconds = static_cast<std::int32_t>(counts[2]);
    return p;
}

// One flag (the byte's top bit) for each byte of a word that is no decimal digit; exact for
// every byte, whatever the bytes before it (no carry crosses a byte).
std::uint64_t NonDigitFlags(std::uint64_t word) {
    const std::uint64_t x = word ^ 0x3030303030303030ULL; // digits become 0 to 9
    const std::uint64_t bad =
        (x & 0xF0F0F0F0F0F0F0F0ULL) |
        (((x & 0x0F0F0F0F0F0F0F0FULL) + 0x0606060606060606ULL) & 0x1010101010101010ULL);
    return (((bad & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | bad) & 0x8080808080808080ULL;
}

// The flags of a word as one bit per byte, byte i as bit i.
unsigned FlagBits(std::uint64_t flags) {
    return static_cast<unsigned>(((flags >> 7) * 0x0102040810204080ULL) >> 56);
}

// ReadCounts for counts that end within 16 bytes, where at least 24 bytes can be read from p
// on: the places of the first three non-digits found at once, then each count from one word.
// Null when the counts are not plain or reach further, so that ReadCounts decides.
[[gnu::always_inline]] inline const char* ReadShortCounts(const char* p,
                                                          TSessionLineValues& values) {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, p, 8);
    std::memcpy(&high, p + 8, 8);
    // Bit 16 stands for "no further non-digit in the window".
    unsigned marks = FlagBits(NonDigitFlags(low)) | FlagBits(NonDigitFlags(high)) << 8 | 1U << 16;
    const auto first = static_cast<unsigned>(std::countr_zero(marks));
    marks &= marks - 1;
    const auto second = static_cast<unsigned>(std::countr_zero(marks));
    marks &= marks - 1;
    const auto third = static_cast<unsigned>(std::countr_zero(marks));
    // Each count of 1 to 7 digits; the first two followed by their commas.
    if (third >= 16 || first - 1 >= 7 || second - first - 2 >= 7 || third - second - 2 >= 7 ||
        p[first] != ',' || p[second] != ',')
        return nullptr;
    const auto count = [p](unsigned from, unsigned to) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + from, 8);
        return static_cast<std::int32_t>(DigitsValue(word, static_cast<int>(to - from)));
    };
    values.TypedCharacters = count(0, first);
    values.ExecutedCommands = count(first + 1, second);
    values.ActiveSeconds = count(second + 1, third);
    return p + third;
}

} // namespace

std::optional<TSessionLineValues> ReadPlainSessionLine(std::string_view text) {
    if (text.size() < kShortestPlainLine)
        return std::nullopt;
    const char* p = text.data();
    const char* const end = p + text.size();
    TSessionLineValues values;
    // The usual line's stamps lie at fixed places and are read side by side; other plain
    // stamps one after the other.
    if (text.size() >= 27 && ReadTenDigitStamps(p, values)) {
        p += 22;
    } else {
        for (std::int64_t* stamp : {&values.Begin, &values.End}) {
            const TPlainField field = ReadStamp(p, end);
            if (field.Digits == 0)
                return std::nullopt;
            *stamp = static_cast<std::int64_t>(field.Value);
            p += field.Digits;
            if (p == end || *p != ',')
                return std::nullopt;
            ++p;
        }
    }
    // Anything may follow the last count's digits.
    if (ReadCounts(p, end, values) == nullptr)
        return std::nullopt;
    return values;
}

namespace {

// The usual line at first, within a text that ends at end: false for any other start.
[[gnu::always_inline]] inline bool ReadUsualLineAt(const char* const first, const char* const end,
                                                   TUsualLine& line) {
    // The shortest usual line and its line feed.
    if (end - first < 28 || !ReadTenDigitStamps(first, line.Values))
        return false;
    const char* last = end - first >= 22 + 24 ? ReadShortCounts(first + 22, line.Values) : nullptr;
    if (last == nullptr)
        last = ReadCounts(first + 22, end, line.Values);
    if (last == nullptr || last == end)
        return false;
    line.LabelsStart = 0;
    line.LabelsLength = 0;
    if (*last == '\n') {
        line.Length = static_cast<std::size_t>(last - first) + 1;
    } else if (end - last >= 2 && last[0] == '\r' && last[1] == '\n') {
        line.Length = static_cast<std::size_t>(last - first) + 2;
    } else if (*last == ',') {
        // Labels: the line ends at its line feed, found many bytes at a time.
        const auto* lf =
            static_cast<const char*>(std::memchr(last, '\n', static_cast<std::size_t>(end - last)));
        if (lf == nullptr || static_cast<std::size_t>(lf - first) > kMaxUsualLineLength)
            return false;
        line.Length = static_cast<std::size_t>(lf - first) + 1;
        const char* labelsEnd = lf[-1] == '\r' ? lf - 1 : lf;
        line.LabelsStart = static_cast<std::size_t>(last + 1 - first);
        line.LabelsLength = static_cast<std::size_t>(std::max(labelsEnd, last + 1) - (last + 1));
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<TUsualLine> ReadUsualLine(std::string_view text) {
    TUsualLine line;
    if (!ReadUsualLineAt(text.data(), text.data() + text.size(), line))
        return std::nullopt;
    return line;
}

std::size_t ReadUsualLines(std::string_view text, std::span<TUsualLine> lines) {
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t count = 0;
    while (count < lines.size()) {
        TUsualLine& line = lines[count];
        line.Values = {};
        if (!ReadUsualLineAt(p, end, line))
            break;
        p += line.Length;
        ++count;
    }
    return count;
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

std::string WriteSessionLine(const TSessionLineValues& values) {
    std::string line;
    line.reserve(64);
    const auto add = [&line](std::int64_t value) {
        char digits[24];
        const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
        line.append(digits, result.ptr);
    };
    add(values.Begin);
    for (const std::int64_t value :
         {std::int64_t{values.End}, std::int64_t{values.TypedCharacters},
          std::int64_t{values.ExecutedCommands}, std::int64_t{values.ActiveSeconds}}) {
        line += ',';
        add(value);
    }
    return line;
}

std::string_view SessionLineLabelText(std::string_view line) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int index = 0; index < kTokensRead; ++index) {
        while (p != end && *p == ',')
            ++p;
        if (p == end || *p == '\0')
            return {};
        while (p != end && *p != ',' && *p != '\0')
            ++p;
    }
    if (p == end || *p != ',')
        return {};
    std::string_view text(p + 1, static_cast<std::size_t>(end - p - 1));
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    return text;
}

std::string WriteSessionLine(const TSessionLineValues& values, const TSessionLabels& labels) {
    std::string line = WriteSessionLine(values);
    for (const TLabelKey key : kLabelKeys) {
        const std::string_view name = LabelKeyName(key);
        // The comma, the name and '=' come before the value.
        const std::size_t before = line.size() + 1 + name.size() + 1;
        if (labels[key].empty() || before >= kCommandLineLength)
            continue;
        const std::string value = EncodeLabelValue(labels[key], kCommandLineLength - before);
        if (value.empty())
            continue;
        line.append(",").append(name).append("=").append(value);
    }
    return line;
}

namespace {

// The five numbers that start a line to write, as WriteSessionLine writes them, and where they
// end; no value for any other start.
std::optional<TSessionLineValues> ReadNumbersToWrite(std::string_view text, std::size_t& used) {
    // Five fields of digits; from_chars takes no sign when the type's values are read from
    // digits only, which is checked first.
    std::array<std::int64_t, 5> fields{};
    const char* p = text.data();
    const char* const end = p + text.size();
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (p == end || *p < '0' || *p > '9')
            return std::nullopt;
        const auto result = std::from_chars(p, end, fields[index]);
        if (result.ec != std::errc())
            return std::nullopt;
        p = result.ptr;
        if (index + 1 < fields.size()) {
            if (p == end || *p != ',')
                return std::nullopt;
            ++p;
        }
    }
    constexpr std::int64_t kCountLimit = std::numeric_limits<std::int32_t>::max();
    if (fields[2] > kCountLimit || fields[3] > kCountLimit || fields[4] > kCountLimit)
        return std::nullopt;
    TSessionLineValues values;
    values.Begin = fields[0];
    values.End = fields[1];
    values.TypedCharacters = static_cast<std::int32_t>(fields[2]);
    values.ExecutedCommands = static_cast<std::int32_t>(fields[3]);
    values.ActiveSeconds = static_cast<std::int32_t>(fields[4]);
    used = static_cast<std::size_t>(p - text.data());
    // Leading zeros are refused by comparing with the written form.
    const std::string_view numbers = text.substr(0, used);
    if (WriteSessionLine(values) != numbers || !TStatSessionDesc(numbers).IsValid())
        return std::nullopt;
    return values;
}

// The labels of ",key=value" tokens that are each well formed, of distinct keys.
std::optional<TSessionLabels> ReadLabelsToWrite(std::string_view text) {
    TSessionLabels labels;
    while (!text.empty()) {
        if (text.front() != ',')
            return std::nullopt;
        text.remove_prefix(1);
        const std::string_view token = text.substr(0, text.find(','));
        text.remove_prefix(token.size());
        const std::size_t equals = token.find('=');
        if (equals == std::string_view::npos || equals + 1 == token.size() ||
            token.size() - equals - 1 > kMaxLabelValueBytes)
            return std::nullopt;
        const std::optional<TLabelKey> key = FindLabelKey(token.substr(0, equals));
        if (!key || !labels[*key].empty())
            return std::nullopt;
        TDecodedLabelValue decoded = DecodeLabelValue(token.substr(equals + 1));
        if (decoded.Fault != TLabelFault::None)
            return std::nullopt;
        labels[*key] = std::move(decoded.Value);
    }
    return labels;
}

} // namespace

std::optional<TLineToWrite> ReadLineToWrite(std::string_view text) {
    std::size_t used = 0;
    const std::optional<TSessionLineValues> values = ReadNumbersToWrite(text, used);
    if (!values)
        return std::nullopt;
    std::optional<TSessionLabels> labels = ReadLabelsToWrite(text.substr(used));
    if (!labels)
        return std::nullopt;
    return TLineToWrite{*values, std::move(*labels)};
}

} // namespace qel
