/*
 * Turns the text of single options into typed fields and answers each with a TApplied, whose Fault
 * stays empty when the value was taken. A named value's optional is empty until its option is
 * read, so it shows both whether the value was given and whether it is given again. Values are not
 * compared with one another here.
 */
#include "record/RecordArguments.h"

#include <algorithm>
#include <charconv>

namespace qel {

namespace {

std::optional<std::int64_t> ReadPid(std::string_view text) {
    std::int64_t pid = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), pid);
    // from_chars stops at the first character that is no digit, so the end pointer refuses "12x";
    // ids run from 1 to 0x3fffffff (1073741823).
    if (text.empty() || text.front() == '-' || result.ec != std::errc() ||
        result.ptr != text.data() + text.size() || pid <= 0 || pid > 0x3fffffff)
        return std::nullopt;
    return pid;
}

TApplied GivenTwice(const TGivenOption& option) {
    return {.Fault = std::string(option.Name) + " given twice"};
}

} // namespace

bool TRecordArguments::AnyNamedValue() const {
    return Numbers.Begin || Numbers.End || Numbers.Characters || Numbers.Commands ||
           Numbers.Active || std::any_of(Labels.begin(), Labels.end(), [](const auto& label) {
               return label.has_value();
           });
}

TApplied TRecordArguments::Owner(const TGivenOption& option) {
    // Assigned without a test for an earlier value: a second --owner replaces the first.
    Request.Owner = ReadPid(option.Value);
    if (!Request.Owner)
        return {.Fault = "invalid process id '" + ShownArgument(option.Value) + "'"};
    return {};
}

TApplied TRecordArguments::Number(const TGivenOption& option, std::optional<std::int64_t>& number) {
    if (number)
        return GivenTwice(option);
    number = ReadNamedNumber(option.Value);
    if (!number)
        return {.Fault = "invalid number '" + ShownArgument(option.Value) + "' for " +
                         std::string(option.Name)};
    return {};
}

TApplied TRecordArguments::Label(const TGivenOption& option, TLabelKey key) {
    std::optional<std::string>& label = Labels[static_cast<std::size_t>(key)];
    if (label)
        return GivenTwice(option);
    label = std::string(option.Value);
    return {};
}

std::string ShownArgument(std::string_view text) {
    constexpr std::size_t kShownBytes = 80;
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string shown;
    for (const char c : text.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, so that a typed "\x0a" and a real newline look different.
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            // The high half of the byte comes first: 0x1b gives "\x1b".
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        }
    }
    if (text.size() > kShownBytes)
        shown += "...";
    return shown;
}

} // namespace qel
