// The labels a session line may carry after its five numbers: what the session was about
// (project, language, editor, machine), as tokens "key=value" separated by commas. Values are
// UTF-8 with '%', ',' and the control bytes 0x00-0x1F and 0x7F written as %XX.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// In the order the writer writes them.
enum class TLabelKey : std::uint8_t { Project, Language, Editor, Machine };
inline constexpr std::size_t kLabelKeyCount = 4;
inline constexpr std::array<TLabelKey, kLabelKeyCount> kLabelKeys = {
    TLabelKey::Project, TLabelKey::Language, TLabelKey::Editor, TLabelKey::Machine};

// "project", "language", "editor", "machine": the key as a line spells it.
std::string_view LabelKeyName(TLabelKey key);
// The key a line's spelling names (lower case only); no value for any other text.
std::optional<TLabelKey> FindLabelKey(std::string_view name);

// The most bytes of a value the writer writes, as written: escapes included.
inline constexpr std::size_t kMaxLabelValueBytes = 100;

// The decoded values of a session's labels, one per key; an empty value is no label.
struct TSessionLabels {
    std::array<std::string, kLabelKeyCount> Values;

    const std::string& operator[](TLabelKey key) const {
        return Values[static_cast<std::size_t>(key)];
    }
    std::string& operator[](TLabelKey key) { return Values[static_cast<std::size_t>(key)]; }
    // No label at all.
    bool Empty() const;
    bool operator==(const TSessionLabels&) const = default;
};

// The written form of a value: '%', ',', 0x01-0x1F and 0x7F escaped as %XX (upper-case hex),
// cut to at most maxBytes (at most kMaxLabelValueBytes) as written, before a whole character
// and never inside an escape. A value that is not UTF-8 has each of its invalid sequences
// written as U+FFFD, and NUL bytes are left out (no reader would take them), so that what is
// written always reads back: DecodeLabelValue gives what was kept. Empty for a value of which
// nothing is kept.
std::string EncodeLabelValue(std::string_view value, std::size_t maxBytes = kMaxLabelValueBytes);

// Why a token of one of the keys is ignored.
enum class TLabelFault : std::uint8_t {
    None,
    BadEscape,   // '%' not followed by two hex digits
    ControlByte, // a raw byte 0x00-0x1F or 0x7F
    NotUtf8,     // the decoded value is no UTF-8
    Nul,         // the decoded value holds NUL (%00)
    Cut,         // the line limit cut the token
};

// The fault in words, as qelstat-report --check shows it (marked for translation in the
// "SkipReason" context); empty for None.
std::string_view LabelFaultText(TLabelFault fault);

// The decoded value of a written one (either case of hex digits), or the fault that has it
// ignored. An empty text decodes to an empty value.
struct TDecodedLabelValue {
    std::string Value;
    TLabelFault Fault = TLabelFault::None;
};
TDecodedLabelValue DecodeLabelValue(std::string_view written);

// One token of a line after its fifth, leading blanks (space, tab) skipped. Without '=', of
// another key or with an empty value it is ignored silently (no Key); a token of a key with a
// fault is ignored with that fault; otherwise it gives its key and decoded value.
struct TLabelToken {
    std::optional<TLabelKey> Key;
    TLabelFault Fault = TLabelFault::None;
    std::string Value;

    bool Counts() const { return Key.has_value() && Fault == TLabelFault::None; }
};
TLabelToken ReadLabelToken(std::string_view token);

// A token of one of the keys that was ignored for a fault, as the line holds it (without its
// leading blanks).
struct TIgnoredLabel {
    std::string_view Token;
    TLabelFault Fault = TLabelFault::None;
};

// The labels of the tokens in text: the part of a line after its fifth token (see
// SessionLineLabelText), split at commas, empty tokens skipped. The first token of a key that
// is not ignored counts. lastCut: the line's limit cut the text, so its last token is ignored
// (with the fault Cut when it is one of a key). The ignored tokens of a key are added to
// ignored when it is given.
TSessionLabels ReadLabelTokens(std::string_view text, bool lastCut,
                               std::vector<TIgnoredLabel>* ignored = nullptr);

} // namespace qel
