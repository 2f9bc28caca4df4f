/*
 * Turns session labels into their written form and back. EncodeLabelValue writes one value with
 * percent escapes, and DecodeLabelValue undoes it, reporting the fault it meets. ReadLabelTokens
 * splits a comma-separated text, has ReadLabelToken match the key and decode the value, and
 * collects the results by key. Both directions rest on Utf8Sequence: encoding replaces invalid
 * bytes, decoding refuses them.
 */
#include "log/SessionLabels.h"

#include "time/TextMarker.h"

#include <algorithm>

namespace qel {

namespace {

// LabelKeyName indexes this by the key's numeric value, so the names must stand in the order of
// TLabelKey.
constexpr std::array<std::string_view, kLabelKeyCount> kKeyNames = {"project", "language", "editor",
                                                                    "machine"};

bool IsControlByte(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// A comma would end the token and '%' would start an escape; a raw control byte is refused by
// DecodeLabelValue.
bool NeedsEscape(unsigned char c) {
    return IsControlByte(c) || c == '%' || c == ',';
}

// Both letter cases are read, although EncodeLabelValue writes capitals.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The UTF-8 sequence at the start of a non-empty text: its length and whether it is a
// character (no overlong form, no surrogate, nothing above U+10FFFF). An invalid one is as long
// as the bytes that one U+FFFD stands for: the lead and the continuation bytes that could still
// have followed it (the "maximal subpart"), at least one byte.
struct TUtf8Sequence {
    std::size_t Length = 1;
    bool Valid = false;
};

// The text must not be empty, as its first byte is read unchecked.
TUtf8Sequence Utf8Sequence(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, true};
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could begin only overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be overlong, and after 0xED one above 0x9F
        // would give a surrogate. The four-byte case below likewise shuts out overlong forms after
        // 0xF0 and values above U+10FFFF after 0xF4.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    // E2 82 41 stops at 0x41 with two bytes seen, an invalid sequence of length 2. ED A0 80 stops
    // at once with length 1, and its other two bytes are then judged on their own.
    std::size_t seen = 1;
    while (seen < length && seen < text.size()) {
        const unsigned char next = byte(seen);
        if (seen == 1 ? next < low || next > high : next < 0x80 || next > 0xBF)
            break;
        ++seen;
    }
    return {seen, seen == length};
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const TUtf8Sequence sequence = Utf8Sequence(text);
        if (!sequence.Valid)
            return false;
        text.remove_prefix(sequence.Length);
    }
    return true;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

} // namespace

std::string_view LabelKeyName(TLabelKey key) {
    return kKeyNames[static_cast<std::size_t>(key)];
}

std::optional<TLabelKey> FindLabelKey(std::string_view name) {
    for (const TLabelKey key : kLabelKeys)
        if (LabelKeyName(key) == name)
            return key;
    return std::nullopt;
}

bool TSessionLabels::Empty() const {
    return std::all_of(Values.begin(), Values.end(),
                       [](const std::string& value) { return value.empty(); });
}

// Stops before the first character that does not fit, so neither a character nor an escape is ever
// split, and nothing after it is taken. With maxBytes 3, "a,b" gives "a", since "%2C" would make
// four bytes.
std::string EncodeLabelValue(std::string_view value, std::size_t maxBytes) {
    // A caller can lower the limit but not raise it.
    maxBytes = std::min(maxBytes, kMaxLabelValueBytes);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string written;
    while (!value.empty()) {
        const TUtf8Sequence sequence = Utf8Sequence(value);
        const std::string_view character =
            sequence.Valid ? value.substr(0, sequence.Length) : kReplacement;
        // Moves by the length in the input, not by that of the replacement, which is three bytes
        // even for a single bad byte.
        value.remove_prefix(sequence.Length);
        // NUL is dropped rather than escaped, because DecodeLabelValue refuses "%00". The explicit
        // length is needed: the literal alone would make an empty view.
        if (character == std::string_view("\0", 1))
            continue;
        const auto byte = static_cast<unsigned char>(character[0]);
        // Bytes of multi-byte characters are written as they are; only single-byte characters can
        // need an escape.
        const bool escaped = character.size() == 1 && NeedsEscape(byte);
        if (written.size() + (escaped ? 3 : character.size()) > maxBytes)
            break;
        if (escaped) {
            written += '%';
            written += kHex[byte >> 4];
            written += kHex[byte & 0x0F];
        } else {
            written += character;
        }
    }
    return written;
}

std::string_view LabelFaultText(TLabelFault fault) {
    switch (fault) {
    case TLabelFault::None:
        break;
    case TLabelFault::BadEscape:
        return QEL_TRANSLATE_NOOP("SkipReason", "label ignored: a bad escape");
    case TLabelFault::ControlByte:
        return QEL_TRANSLATE_NOOP("SkipReason", "label ignored: a control byte");
    case TLabelFault::NotUtf8:
        return QEL_TRANSLATE_NOOP("SkipReason", "label ignored: not UTF-8");
    case TLabelFault::Nul:
        return QEL_TRANSLATE_NOOP("SkipReason", "label ignored: an escaped NUL");
    case TLabelFault::Cut:
        return QEL_TRANSLATE_NOOP("SkipReason", "label ignored: cut by the line limit");
    }
    return {};
}

// A raw control byte or a bad escape ends the decoding at once and may leave part of the value
// behind, so Value counts only when there is no fault.
TDecodedLabelValue DecodeLabelValue(std::string_view written) {
    TDecodedLabelValue decoded;
    decoded.Value.reserve(written.size());
    bool nul = false;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const auto byte = static_cast<unsigned char>(written[i]);
        // Tests the written bytes only: a raw tab is a fault, while "%09" decodes to a tab.
        if (IsControlByte(byte)) {
            decoded.Fault = TLabelFault::ControlByte;
            return decoded;
        }
        if (byte != '%') {
            decoded.Value += static_cast<char>(byte);
            continue;
        }
        // Both digits must lie within the text, so "%2" at its end is a bad escape. "%2C" gives 2
        // * 16 + 12 = 44, a comma.
        const int high = i + 2 < written.size() ? HexValue(written[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(written[i + 2]) : -1;
        if (low < 0) {
            decoded.Fault = TLabelFault::BadEscape;
            return decoded;
        }
        const auto value = static_cast<char>(high * 16 + low);
        nul = nul || value == '\0';
        decoded.Value += value;
        i += 2;
    }
    // Judged after the loop, so a later bad escape outranks a NUL: "%00%zz" is a BadEscape. UTF-8
    // has to wait as well, because one character may be spread over several escapes, as in
    // "%C3%A9".
    if (nul)
        decoded.Fault = TLabelFault::Nul;
    else if (!IsUtf8(decoded.Value))
        decoded.Fault = TLabelFault::NotUtf8;
    return decoded;
}

namespace {

// Only leading blanks go; trailing ones remain part of the value.
std::string_view SkipBlanks(std::string_view token) {
    const std::size_t first = token.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : token.substr(first);
}

// The key of a token "key=value" and where its value begins; no key for any other token.
std::optional<TLabelKey> TokenKey(std::string_view token, std::size_t& valueAt) {
    // The first '=' divides the token, so a value may hold further ones.
    const std::size_t equals = token.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    valueAt = equals + 1;
    return FindLabelKey(token.substr(0, equals));
}

} // namespace

TLabelToken ReadLabelToken(std::string_view token) {
    token = SkipBlanks(token);
    TLabelToken read;
    std::size_t valueAt = 0;
    const std::optional<TLabelKey> key = TokenKey(token, valueAt);
    // An empty value, as in "project=", counts as no label and not as a fault.
    if (!key || valueAt == token.size())
        return read;
    read.Key = key;
    TDecodedLabelValue decoded = DecodeLabelValue(token.substr(valueAt));
    read.Fault = decoded.Fault;
    if (decoded.Fault == TLabelFault::None)
        read.Value = std::move(decoded.Value);
    return read;
}

TSessionLabels ReadLabelTokens(std::string_view text, bool lastCut,
                               std::vector<TIgnoredLabel>* ignored) {
    TSessionLabels labels;
    // Marks keys that already have a valid value: the first valid one wins. A faulty token leaves
    // its key open, so "project=%zz,project=a,project=b" gives "a".
    std::array<bool, kLabelKeyCount> found{};
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const bool last = comma == std::string_view::npos;
        const std::string_view token = text.substr(0, comma);
        text.remove_prefix(last ? text.size() : comma + 1);
        if (token.empty())
            continue;
        // The end of a cut token is lost, so even a value that decodes well could be wrong. If the
        // text ends with a comma, the token before it is whole and is read as usual.
        if (last && lastCut) {
            std::size_t valueAt = 0;
            const std::string_view blankless = SkipBlanks(token);
            // Reported only when the key is known and its '=' survived the cut.
            if (ignored != nullptr && TokenKey(blankless, valueAt))
                ignored->push_back({blankless, TLabelFault::Cut});
            break;
        }
        TLabelToken read = ReadLabelToken(token);
        // Tokens with an unknown key are passed over without a report.
        if (!read.Key)
            continue;
        if (read.Fault != TLabelFault::None) {
            if (ignored != nullptr)
                ignored->push_back({SkipBlanks(token), read.Fault});
            continue;
        }
        const auto index = static_cast<std::size_t>(*read.Key);
        if (!found[index]) {
            found[index] = true;
            labels.Values[index] = std::move(read.Value);
        }
    }
    return labels;
}

} // namespace qel
